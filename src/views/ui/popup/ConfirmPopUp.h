#pragma once

#include "events/Payloads.h"
#include "views/UiView.h"

#include <QColor>
#include <QSizeF>

#include <any>

/// The modal message box. It answers PopupEvent::OK or PopupEvent::CANCEL on itself and then closes; dropping it
/// closes it too.
class ConfirmPopUp : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QSizeF size MEMBER m_size CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasHeader READ hasHeader NOTIFY changed)
    Q_PROPERTY(bool hasCancel MEMBER m_hasCancel NOTIFY changed)
    Q_PROPERTY(bool hasButton MEMBER m_hasButton NOTIFY changed)
    Q_PROPERTY(QString contents MEMBER m_contents NOTIFY changed)
    Q_PROPERTY(bool isHTML MEMBER m_isHTML NOTIFY changed)
    Q_PROPERTY(double textSize MEMBER m_textSize NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY changed)

public:
    /// In stage pixels.
    ConfirmPopUp(double width, double height) : m_size(width, height), m_textSize(0.08 * height) {}

    /// A box of these shares of the stage; by default the size of a question.
    static ViewPtr<ConfirmPopUp> make(double widthShare = 0.75, double heightShare = 0.3);

    /// Without a title there is no header, and so no close icon.
    void showMessage(const Text &title, const QString &contents, bool hasCancel = true, bool hasButton = true,
                     bool isHTML = false);
    void bigFont(QRgb color = 0x000000);
    void close();
    bool isOpen();

    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

    QString title() const { return m_title.value_or(""); }
    bool hasHeader() const { return m_title.has_value(); }

    /// The caller's payload.
    std::any data;

private:
    QSizeF m_size;
    Text m_title;
    QString m_contents;
    bool m_hasCancel = false;
    bool m_hasButton = false;
    bool m_isHTML = false;
    double m_textSize;
    QColor m_textColor = Qt::black;
};
