#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QString>

/// The small languages in which BMML writes the items of menus, trees, tables and pickers into one text,
/// read into the rows of the document model and written back. The texts here are already unescaped.
namespace ItemGrammars {

/// An element that holds only the text, as the rows of `data` are.
XmlNode textElement(const QString& name, const QString& text);

/// Menu lines: separators, "text,shortcut", disabled "-text-", and icon markers before or after the text.
QList<XmlNode> menuRows(const QString& text);
QString menuText(const XmlNode& data);

/// Phone menu lines: indent or icon marker first, then the text and an icon or label after a comma.
QList<XmlNode> iPhoneMenuRows(const QString& text);
QString iPhoneMenuText(const XmlNode& data);

/// Check-box group lines: "[x]" or "[ ]" and disabled "-line-".
QList<XmlNode> checkBoxGroupRows(const QString& text);
QString checkBoxGroupText(const XmlNode& data);

/// Radio-button group lines: "(o)" or "( )" and disabled "-line-". `selected` becomes the index of the last
/// line with "(o)", or -1 when none has it.
QList<XmlNode> radioButtonGroupRows(const QString& text, int& selected);
QString radioButtonGroupText(const XmlNode& data, qint64 selected);

/// Tree lines: dots or blanks for the depth, then an icon marker.
QList<XmlNode> treeRows(const QString& text);
QString treeText(const XmlNode& data);

/// Table lines: the first the header, cells separated by unescaped commas or tabs, a last line of column
/// widths dropped.
QList<XmlNode> tableRows(const QString& text);
/// Already escaped: cells are escaped one by one so that their commas and line breaks stay in the cell.
QString tableText(const XmlNode& data);

/// Picker lines: at most three cells each, the first line the header.
QList<XmlNode> pickerRows(const QString& text);
/// Already escaped, as `tableText`.
QString pickerText(const XmlNode& data);

} // namespace ItemGrammars
