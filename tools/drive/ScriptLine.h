#pragma once

#include <QString>
#include <QStringList>

/// One line of a drive script, split into words; a word in double quotes may hold blanks, and \" and \\ stand
/// for a quote and a backslash inside it.
struct ScriptLine {
    QStringList words;
    /// Which words were written in quotes, so `"12"` is a text and 12 a number.
    QList<bool> quoted;
    QString error;

    bool isEmpty() const { return words.isEmpty() && error.isEmpty(); }
};

/// Splits a line; blank lines and lines starting with '#' give no words.
ScriptLine splitScriptLine(const QString& line);
