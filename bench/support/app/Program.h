#pragma once

#include <QProcess>

/// A program of this build, running until this is destroyed. Its warnings are passed on.
class Program
{
public:
    Program(const QString &name, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~Program();

    /// The next line that it prints; none when it stays silent for that long.
    std::optional<QString> readLine(std::chrono::milliseconds patience = std::chrono::seconds(30));
    void writeLine(const QString &line);
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
};

/// All that the process holds in memory, its share of libraries and fonts counted in full.
double residentMegabytes(qint64 processId);
