#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

/// The one place where control text turns from its stored wiki markup into what a label shows.
///
/// Labels call `WikiTextHook::format` and nothing else of the markup, so the markup renderer can change
/// behind this hook without touching the controls. The markup itself is `WikiText` (skinning/wiki).
namespace WikiTextHook {

/// What a label shows: plain text ("\n" breaks lines) and the ranges that format parts of it.
struct FormattedText {
    QString text;
    QList<QTextLayout::FormatRange> ranges;
};

FormattedText format(const QString& storedText);

} // namespace WikiTextHook
