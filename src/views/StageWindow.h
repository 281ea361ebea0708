#pragma once

#include "framework/Stage.h"
#include "views/UiView.h"

#include <QImage>

/// What the window shows: the root view, the stage's overlays above it and, at the start, the launch image.
class StageWindow : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(UiView *root MEMBER m_root NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel *overlays READ overlays CONSTANT)
    Q_PROPERTY(QImage launchImage MEMBER m_launchImage NOTIFY changed)

public:
    QAbstractItemModel *overlays() const { return &Stage::current().overlays(); }
    void setRoot(UiView *root) { change(m_root, root); }
    void setLaunchImage(const QImage &image) { change(m_launchImage, image); }

private:
    UiView *m_root = nullptr;
    QImage m_launchImage;
};
