#pragma once

#include <QByteArrayView>
#include <QMap>

#include <optional>

/// The whole-number tags of a photo's main EXIF directory.
struct ExifBlocks
{
    static constexpr quint16 ORIENTATION = 0x0112;

    /// None when the bytes are no JPEG file with an EXIF block. Of a damaged block, what can be read.
    static std::optional<ExifBlocks> read(QByteArrayView jpeg);

    /// 0 without that tag.
    int orientation() const { return int(tags.value(ORIENTATION)); }

    QMap<quint16, quint32> tags;
};
