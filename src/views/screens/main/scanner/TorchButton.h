/*
 * Keeps the user's wish for light apart from its suspension, and lights the torch only when the
 * first holds without the second. Both changes go through switchTo(), which calls the controller
 * only if isLit() has changed.
 */
#pragma once

#include "platform/camera/TorchController.h"
#include "views/UiView.h"

#include <optional>

/// The footer button that switches the torch, which only Android has. The open scanner suspends the light.
class TorchButton : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(bool isLit READ isLit NOTIFY changed)
    Q_PROPERTY(bool isSuspended MEMBER m_isSuspended NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)

public:
    TorchButton();

    void cleanUp() override;

    bool isAvailable() const { return m_controller.has_value(); }
    // A wanted light goes out while suspended and comes back afterwards, since m_isWanted is kept.
    bool isLit() const { return m_isWanted && !m_isSuspended; }
    QString symbol() const { return isLit() ? "torchconnected" : "torch"; }

    void toggle() { switchTo(!m_isWanted, m_isSuspended); }
    void setSuspended(bool isSuspended) { switchTo(m_isWanted, isSuspended); }

private:
    void switchTo(bool isWanted, bool isSuspended);

    // Set in the constructor or not at all. Without it switchTo() returns early and m_isWanted
    // stays false.
    std::optional<TorchController> m_controller;
    bool m_isWanted = false;
    bool m_isSuspended = false;
};
