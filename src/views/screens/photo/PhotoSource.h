#pragma once

#include "views/UiView.h"

#include <QImage>

/// A picture as its source hands it over.
struct Shot
{
    /// Null when it is no picture. Slow for a file; safe on any thread.
    QImage read() const;

    QImage picture;
    QString filePath;
};

/// A screen on which the user comes by one picture, or gives up.
class PhotoSource : public UiView
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void cancel() { ended(std::nullopt); }

    Callbacks<std::optional<Shot>> ended;
};
