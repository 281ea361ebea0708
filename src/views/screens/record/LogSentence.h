#pragma once

#include <QRgb>
#include <QString>

class AttendanceLog;

/// A log as the teacher reads it, in the loaded language.
namespace LogSentence {

QString text(const AttendanceLog &log);
QRgb color(const AttendanceLog &log);
/// What is asked before the log is deleted; "" for a log of an unknown kind.
QString deleteQuestion(const AttendanceLog &log);

} // namespace LogSentence
