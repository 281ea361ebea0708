#include "views/ui/item/VisualCheckItem.h"

#include "core/AppConfig.h"
#include "core/Manager.h"
#include "views/screens/photo/PhotoCapture.h"

#include <QPointer>

void VisualCheckItem::onCheck()
{
    change(m_item.checked, QString::number(Manager::boolToInt(!isChecked())));
    if (isPhotoItem())
        addRemoveImageIcon(isChecked());
}

// The button itself follows the tick, and comes back without a photo.
void VisualCheckItem::addRemoveImageIcon(bool isAdded)
{
    if (!isAdded)
        setPhoto({}, "");
}

void VisualCheckItem::onCameraEvent()
{
    if (m_capture.isUnderWay())
        return;
    const auto onEnd = [row = QPointer(this)](const PhotoCapture::Result &result) {
        if (row && row->hasPhotoButton() && result.outcome == PhotoCapture::Outcome::Photo)
            row->setPhoto(result.photo, result.base64);
    };
    m_capture.take({.camera = CameraMode::BACK, .onEnd = onEnd});
}

QString VisualCheckItem::label() const
{
    return AppConfig::visualCheck()[code()].text;
}

bool VisualCheckItem::isChecked() const
{
    return Manager::toBoolean(m_item.checked);
}

bool VisualCheckItem::isPhotoItem() const
{
    return QStringList{"VC5", "VC10", "VC11", "VC13"}.contains(code());
}

void VisualCheckItem::setPhoto(const QImage &photo, const QString &base64)
{
    m_item.image = base64;
    change(m_photo, photo);
}
