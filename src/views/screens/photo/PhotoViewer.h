#pragma once

#include "events/PopupEvent.h"
#include "views/UiView.h"
#include "views/ui/custom/LivePicture.h"

/// One photo of a log line over the whole screen. Its close icon raises PopupEvent::CANCEL.
class PhotoViewer : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(LivePicture *picture READ picture CONSTANT)

public:
    void setPhotoTexture(const QImage &texture) { m_picture.showImage(texture); }
    void setPhotoURL(const QString &address) { m_picture.showAddress(address); }
    void cleanUp() override { m_picture.clear(); }

    Q_INVOKABLE void cancel() { dispatch(PopupEvent::CANCEL); }

    LivePicture *picture() { return &m_picture; }

private:
    LivePicture m_picture;
};
