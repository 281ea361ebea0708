#pragma once

#include "models/vo/VisualCheck.h"
#include "views/UiView.h"

#include <QImage>

class PhotoCapture;

/// One row of the visual check: a box to tick and, for what can be seen on the skin, a photo.
class VisualCheckItem : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(bool isChecked READ isChecked NOTIFY changed)
    Q_PROPERTY(bool hasPhotoButton READ hasPhotoButton NOTIFY changed)
    Q_PROPERTY(QImage photo MEMBER m_photo NOTIFY changed)

public:
    VisualCheckItem(VisualCheck item, PhotoCapture &capture) : m_item(std::move(item)), m_capture(capture) {}

    Q_INVOKABLE void onCheck();
    Q_INVOKABLE void onCameraEvent();

    const VisualCheck &item() const { return m_item; }
    QString code() const { return m_item.value.value_or(""); }
    /// In the loaded language, unlike the item's title.
    QString label() const;
    bool isChecked() const;
    bool hasPhotoButton() const { return isChecked() && isPhotoItem(); }

private:
    bool isPhotoItem() const;
    void addRemoveImageIcon(bool isAdded);
    void setPhoto(const QImage &photo, const QString &base64);

    VisualCheck m_item;
    PhotoCapture &m_capture;
    QImage m_photo;
};
