/*
 * Turns a log into one line of text, its colour and the question asked before it is deleted. The
 * log's action picks a row of one table, which supplies the label, the question and the function
 * that formats the value, so text and deleteQuestion know the same actions. A log without a row
 * still shows its time and teacher, but no value.
 */
#include "views/screens/record/LogSentence.h"

#include "core/AppConfig.h"
#include "core/LooseValue.h"
#include "core/Manager.h"
#include "core/MyConstants.h"
#include "models/vo/AttendanceLog.h"
#include "models/vo/AttendanceModeType.h"
#include "models/vo/VisualCheck.h"
#include "views/screens/record/FeverBands.h"

namespace {

QString statusText(const QString &value)
{
    // A value that cannot be mapped counts as NOT_MARK and reads Label84.
    switch (AttendanceModeType::ofLogValue(value).value_or(AttendanceModeType::NOT_MARK)) {
    case AttendanceModeType::PRESENT:
        return AppConfig::uiMsg("Label85");
    case AttendanceModeType::ABSENT:
        return AppConfig::uiMsg("Label86");
    case AttendanceModeType::GONE_HOME:
        return AppConfig::uiMsg("Label87");
    default:
        return AppConfig::uiMsg("Label84");
    }
}

QString temperatureText(const QString &value)
{
    return value + ' ' + MyConstants::TEMP_DEGREE;
}

QString findingsText(const QString &value)
{
    // Empty text means no findings and skips the parser, so it ends as Label83 and not as a
    // question mark.
    const auto items = Manager::isTextEmpty(value) ? VisualCheckList() : parseVisualCheckText(value);
    // A check that cannot be read must not pass for a clean one.
    if (!items)
        return "?";
    QStringList names;
    // The configured text comes first, then the item's own title, then a question mark.
    for (const VisualCheck &item : *items)
        names.append(AppConfig::visualCheck().textOf(item.value.value_or("")).value_or(item.title.value_or("?")));
    return names.isEmpty() ? AppConfig::uiMsg("Label83") : names.join(',');
}

QString remarkText(const QString &value)
{
    return value;
}

struct Kind
{
    const char *action;
    const char *labelKey;
    const char *questionKey;
    QString (*valueText)(const QString &);
};

constexpr Kind kinds[] = {
    {AttendanceLog::MODE, "Label88", "Text49", statusText},
    {AttendanceLog::TEMP_CHECK, "Label59", "Text37", temperatureText},
    {AttendanceLog::VISUAL_CHECK, "Label68", "Text38", findingsText},
    {AttendanceLog::REMARKS, "Label71", "Text39", remarkText},
};

const Kind *kindOf(const AttendanceLog &log)
{
    const auto *found = std::ranges::find_if(kinds, [&](const Kind &kind) { return log.action == kind.action; });
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace

QString LogSentence::text(const AttendanceLog &log)
{
    // A TEMP_CHECK log with time "08:15", remark "36.5" and teacher "T" becomes "08:15", the text
    // of Label59, ": 36.5", the unit and "(T)".
    QString sentence = log.time.value_or("");
    if (const Kind *kind = kindOf(log))
        sentence += ' ' + AppConfig::uiMsg(kind->labelKey) + ": " + kind->valueText(log.remark.value_or(""));
    sentence += " (" + log.teacherName.value_or("") + ')';
    if (log.action == AttendanceLog::MODE && !Manager::isTextEmpty(log.authWith))
        sentence += ' ' + AppConfig::uiMsg("Label174").toLower() + ' ' + log.authWith.value_or("").remove('\\');
    return sentence;
}

QRgb LogSentence::color(const AttendanceLog &log)
{
    // A remark of 36.5 stays black, 37.4 turns orange red and 37.6 red.
    return log.action == AttendanceLog::TEMP_CHECK ? FeverBands::colorOf(Loose::number(log.remark)) : FeverBands::BLACK;
}

QString LogSentence::deleteQuestion(const AttendanceLog &log)
{
    const Kind *kind = kindOf(log);
    return kind ? AppConfig::sysMsg(kind->questionKey) : QString();
}
