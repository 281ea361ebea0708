#pragma once

#include <QProcess>

/// An X server of a test's own, with a keyboard to type on.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// For a program that is to show its window here.
    QProcessEnvironment environment() const;
    /// Begins to type into the app's window, at a wedge's speed.
    void startTyping(const QString &text);
    void stopTyping();

private:
    QProcess m_server;
    QProcess m_typist;
    QString m_name;
};
