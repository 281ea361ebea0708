#pragma once

#include "events/Payloads.h"

/// Trimming, escaping and the replacement of unsafe characters.
class StringManager
{
public:
    StringManager() = delete;

    /// Strips white space and control characters from both ends.
    static QString trim(const QString &text);
    static Text removeUnsafeCharacters(const Text &text, const QString &replacement = "");

    /// Puts a backslash before each of the characters.
    static QString slashUnsafeChars(const QString &text, const QString &characters = "\"");
    static QString addSlashes(const QString &text, const QString &characters = "\"");
    static QString stripSlashes(const QString &text, const QString &characters = "\"");
    static QString removeMultipleSingleQoutes(const QString &text);

    static QString ucFirst(const QString &text);
    static QString ucWords(const QString &text);

    /// Writes the common emoji as "[emoji[56832]emoji]" markers; decodeString reads them back.
    static QString encodeString(const QString &text);
    static QString decodeString(const QString &text);

    static bool keywordExists(const Text &text, const Text &keyword);
};
