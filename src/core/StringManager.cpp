/*
 * Cleans and rewrites strings without keeping any state. Two pairs belong together: stripSlashes
 * takes out the backslashes that addSlashes put in, when both get the same characters, and
 * decodeString turns the markers of encodeString back into emoji.
 */
#include "core/StringManager.h"

#include <QRegularExpression>

namespace {

constexpr QChar emojiLead(char16_t(55357));

bool isBlank(QChar character)
{
    return character.isSpace() || character.category() == QChar::Other_Control;
}

} // namespace

QString StringManager::trim(const QString &text)
{
    // The view shrinks from both ends without copying, and a text of blanks only ends as an empty
    // string.
    QStringView rest = text;
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    return rest.toString();
}

Text StringManager::removeUnsafeCharacters(const Text &text, const QString &replacement)
{
    static const QRegularExpression unsafe(R"([~%&\\;:"',<>?#\s])");
    // Each unsafe character is replaced on its own: "a, b" with "-" gives "a--b", for the comma
    // and the space.
    return text ? Text(text->split(unsafe).join(replacement)) : std::nullopt;
}

QString StringManager::slashUnsafeChars(const QString &text, const QString &characters)
{
    QString slashed;
    for (const QChar character : text) {
        if (characters.contains(character))
            slashed += '\\';
        slashed += character;
    }
    return slashed;
}

QString StringManager::addSlashes(const QString &text, const QString &characters)
{
    return slashUnsafeChars(text, characters);
}

QString StringManager::stripSlashes(const QString &text, const QString &characters)
{
    QString stripped;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Only a backslash before one of the characters is dropped, so with the default a\"b
        // becomes a"b while a\n keeps its backslash. The size test keeps a backslash at the very
        // end.
        if (text[at] == '\\' && at + 1 < text.size() && characters.contains(text[at + 1]))
            ++at;
        stripped += text[at];
    }
    return stripped;
}

QString StringManager::removeMultipleSingleQoutes(const QString &text)
{
    static const QRegularExpression quotes("'+");
    return QString(text).replace(quotes, "'");
}

QString StringManager::ucFirst(const QString &text)
{
    // The rest is put in lower case, unlike in ucWords: "anna LEE" gives "Anna lee" here and "Anna
    // LEE" there.
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString StringManager::ucWords(const QString &text)
{
    QString words = text;
    for (qsizetype at = 0; at < words.size(); ++at) {
        if (at == 0 || words[at - 1].isSpace())
            words[at] = words[at].toUpper();
    }
    return words;
}

QString StringManager::encodeString(const QString &text)
{
    QString encoded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // 55357 is the first UTF-16 half of many emoji. It is dropped and the second half is
        // written as a number, so U+1F600, the pair 55357 and 56832, becomes
        // "[emoji[56832]emoji]". Emoji with another first half pass unchanged.
        if (text[at] == emojiLead && at + 1 < text.size())
            encoded += QString("[emoji[%1]emoji]").arg(int(text[++at].unicode()));
        else
            encoded += text[at];
    }
    return encoded;
}

QString StringManager::decodeString(const QString &text)
{
    // Second halves run from 56320 to 57343, so five digits fit each of them.
    static const QRegularExpression marker(R"(\[emoji\[([0-9]{5})\]emoji\])");
    QString decoded;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text)) {
        decoded +=
            text.sliced(copied, match.capturedStart() - copied) + emojiLead + QChar(match.captured(1).toUShort());
        copied = match.capturedEnd();
    }
    return decoded + text.sliced(copied);
}

bool StringManager::keywordExists(const Text &text, const Text &keyword)
{
    // A missing text or keyword gives false, but an empty keyword is found in any text.
    return text && keyword && text->contains(*keyword, Qt::CaseInsensitive);
}
