#pragma once

#include "framework/Subscription.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PictureOwner;

/// The picture of a person, class or centre as a view shows it: at once when it is loaded, else when it arrives.
class LivePicture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QImage image READ image NOTIFY changed)

public:
    /// Replaces what is shown. A failed load is started again until the attempts are used up.
    void show(std::shared_ptr<PictureOwner> owner, int attempts = 1);
    /// Shows the picture at this address without the file cache.
    void showAddress(const QString &address);
    void showImage(const QImage &image);
    void clear() { showImage({}); }

    QImage image() const { return m_image; }

signals:
    void changed();

private:
    void load(int attempts);
    void onAnswer(int attemptsLeft);

    std::shared_ptr<PictureOwner> m_owner;
    QImage m_image;
    Subscription m_answer;
};
