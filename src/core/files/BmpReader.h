#pragma once

#include <QImage>

/// Reads a BMP file of uncompressed 24-bit rows, stored bottom-up. Null when its header does not fit the bytes.
QImage readBmp(const QByteArray &bytes);
