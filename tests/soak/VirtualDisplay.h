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
    /// Begins to type digits and full stops into the app's window, at a wedge's speed.
    void startTyping(const QString &text);
    /// Whether the typist has pressed and released every key of the text and ended by itself.
    bool hasTyped() const;
    /// Leaves no key down.
    void stopTyping();

private:
    QProcess m_server;
    QProcess m_typist;
    QString m_name;
    QString m_text;
};
