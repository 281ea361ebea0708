#pragma once

#include <QImage>

// Things to hold up to a camera. The codes are drawn by other programs, qrencode and zint.

QImage qrCode(const QByteArray &bytes);
/// The symbology by zint's name for it.
QImage barcode(const QString &text, const QString &symbology = "CODE128");
/// A photograph of a face.
QImage portrait();
