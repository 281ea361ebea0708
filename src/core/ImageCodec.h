#pragma once

#include <QImage>

/// Pictures as bytes and as Base64 text. Safe on any thread.
namespace ImageCodec {

/// Null for bytes that are no whole picture, or that claim an absurd size.
QImage decode(const QByteArray &bytes);
QImage fromBase64(const QString &text);

/// A quality of -1 is the encoder's default.
QByteArray toJpeg(const QImage &picture, int quality = -1);
QString toBase64Jpeg(const QImage &picture, int quality = -1);

} // namespace ImageCodec
