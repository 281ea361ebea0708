#pragma once

#include "events/Payloads.h"
#include "framework/Stage.h"
#include "views/UiView.h"

/// The busy indicator. A modal one dims the screen and takes every touch.
class StatusSpinner : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool modal READ isModal CONSTANT)
    Q_PROPERTY(bool isCovered READ isCovered NOTIFY changed)

public:
    explicit StatusSpinner(const Text &message = {}, bool modal = false);

    /// A new indicator, on the screen until it is dropped.
    static ViewPtr<StatusSpinner> show(const Text &message, bool modal, Stage::Layer layer);
    /// A modal indicator is on the screen, so that no touch reaches what lies below it.
    static bool coversTheScreen();

    QString message() const { return m_message; }
    bool isModal() const { return m_isModal; }
    /// Another indicator lies above this one. Drawing both would dim the screen twice.
    bool isCovered() const;

private:
    QString m_message;
    bool m_isModal;
};
