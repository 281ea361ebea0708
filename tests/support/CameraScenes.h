#pragma once

#include <QImage>
#include <QStringList>

// Things to hold up to a camera. The codes are drawn by other programs, qrencode and zint, and ImageMagick spoils them.

QImage qrCode(const QByteArray &bytes);
/// The symbology by zint's name for it; the options as on zint's command line, such as "--eci=29".
QImage barcode(const QString &text, const QString &symbology = "CODE128", const QStringList &options = {});
/// A photograph of a face.
QImage portrait();

/// The scene after ImageMagick's convert has taken these steps, given as on its command line, saved as a JPEG: how a
/// poor camera sees it. A step "-quality N" chooses how rough the JPEG is.
QImage photographed(const QImage &scene, const QString &steps);
