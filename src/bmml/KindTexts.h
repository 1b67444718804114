#pragma once

#include "bmml/KindConverters.h"

#include <QList>

#include <optional>

/// How the BMML `text` of a kind is read into the rows of its `data` and written back, by the grammar that its
/// `KindForm` names. The texts read are unescaped already; the texts written come out escaped.
namespace KindTexts {

/// The rows a text reads as, and for a radio-button group the index of its selected row (-1 for none).
struct TextRows {
    QList<XmlNode> rows;
    std::optional<int> selected;
};

/// The rows that the kind's grammar reads from the text; none for the grammars of tabs and accordions, whose
/// captions the converter reads into its pages.
TextRows readRows(const KindForm& form, const QString& text);

/// The writing that the form names, or else the one that mirrors its reading.
TextWriting writing(const KindForm& form);
/// Whether the writing needs the selected index, which comes with the advanced properties.
bool writesSelection(TextWriting writing);

/// The text of the rows of `data`, for the writings that need no selected index.
QString writtenRows(const KindForm& form, const XmlNode& data);
/// The text of the rows of `data` for the writings that need the selected index: that row alone, or every row
/// with the selected one marked.
QString writtenSelection(const KindForm& form, const XmlNode& data, qint64 selected);

} // namespace KindTexts
