/*
 * Cuts one script line into words in a single pass from left to right, noting for each word
 * whether it stood in quotes, and stops with an error at a quote that is never closed.
 */
#include "ScriptLine.h"

ScriptLine splitScriptLine(const QString& line)
{
    ScriptLine result;
    const QString text = line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
        return result;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at].isSpace()) {
            ++at;
            continue;
        }
        QString word;
        if (text[at] == QLatin1Char('"')) {
            ++at;
            bool closed = false;
            while (at < text.size()) {
                const QChar c = text[at++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                // The character after a backslash is taken as it is, so an escaped quote does not
                // end the text.
                if (c == QLatin1Char('\\') && at < text.size())
                    word += text[at++];
                else
                    word += c;
            }
            if (!closed) {
                result.error = QStringLiteral("a quoted text is not closed");
                return result;
            }
            // Appended even when empty, so "" still counts as a word.
            result.words.append(word);
            result.quoted.append(true);
            continue;
        }
        while (at < text.size() && !text[at].isSpace())
            word += text[at++];
        result.words.append(word);
        result.quoted.append(false);
    }
    return result;
}
