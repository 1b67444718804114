/*
 * Reads the item text of a control into row elements and writes row elements back as text, with a
 * reader and a writer for each grammar. A reader splits the text at line breaks, turns markers
 * into attributes and leaves the rest as the row's text; menu, group and tree rows are `label`
 * elements. Table and picker rows are `header` and `row` elements whose cells are the attributes
 * `col1`, `col2` and so on. The table and picker writers return escaped text, the other writers
 * plain text. Nothing is kept from one call to the next.
 */
#include "bmml/ItemGrammars.h"

#include "base/StringUtils.h"
#include "bmml/ConstantConversion.h"

#include <QRegularExpression>

namespace ItemGrammars {

namespace {

/// Depths and cell counts read from a document are held below this, so that a hostile value cannot make
/// the written text grow without bound.
constexpr int kMaxRun = 1000;

// Text that is not a number counts as 0, because `toInt` gives 0 on failure. A negative value
// becomes 0 as well, and "2500" becomes 1000.
int boundedCount(QStringView text)
{
    return std::clamp(text.toInt(), 0, kMaxRun);
}

XmlNode label(const QString& text)
{
    return textElement(QStringLiteral("label"), text);
}

// An empty text still gives one empty line, so callers may take the first or last line without a
// check. Blank lines stay in the list, so line numbers equal row numbers wherever each line makes
// a row.
QStringList lines(const QString& text)
{
    return text.split(u'\n');
}

/// A line of at least two characters between two "-" is a disabled row; the hyphens go.
QString takeDisabled(const QString& line, XmlNode& row)
{
    // "-Cut-" becomes "Cut" with `enabled` set to "false". The length test is for a lone "-",
    // which both starts and ends with a hyphen but stays ordinary text; "--" gives a disabled row
    // without text.
    if (line.size() >= 2 && line.startsWith(u'-') && line.endsWith(u'-')) {
        row.setAttribute(QStringLiteral("enabled"), QStringLiteral("false"));
        return line.mid(1, line.size() - 2);
    }
    return line;
}

// Puts back the hyphens that `takeDisabled` removed. A row without the attribute counts as
// enabled.
QString wrapDisabled(const XmlNode& row, const QString& line)
{
    return row.attribute(u"enabled") == u"false" ? u'-' + line + u'-' : line;
}

/// Removes the first of the markers that stands earliest in the text; false when none does.
bool removeFirstOf(QString& text, std::initializer_list<QStringView> markers)
{
    // The position in the text decides, not the order of the list: in "a [ ] b []" the "[ ]" at 2
    // wins over the "[]" at 8. One marker is removed per call, so a later one stays in the text.
    qsizetype best = -1;
    qsizetype length = 0;
    for (QStringView marker : markers) {
        const qsizetype at = text.indexOf(marker);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            length = marker.size();
        }
    }
    if (best < 0)
        return false;
    text.remove(best, length);
    return true;
}

QList<XmlNode> labelChildren(const XmlNode& data)
{
    return data.isNull() ? QList<XmlNode>() : data.elements(u"label");
}

/// The rows of a table or picker: inside `dataprovider` once the control has been shown, else in `data`.
QList<XmlNode> cellRows(const XmlNode& data)
{
    if (data.isNull())
        return {};
    // The rows are taken from one of the two places, not from both. Children with other names,
    // such as `columnorder`, are passed over.
    const XmlNode provider = data.firstElement(u"dataprovider");
    QList<XmlNode> rows;
    for (const XmlNode& row : (provider.isNull() ? data : provider).elements()) {
        if (row.name() == u"header" || row.name() == u"row")
            rows.append(row);
    }
    return rows;
}

/// One cell escaped so that its separators and line breaks stay inside it when read back.
QString escapedCell(const QString& cell)
{
    // The text is escaped first, and the steps below work on the escaped forms. A comma in a cell
    // thus ends as "%5C%2C", an escaped backslash and comma, while the bare "%2C" is left to
    // separate cells.
    QString escaped = StringUtils::escapeText(cell);
    escaped.replace(QStringLiteral("%2C"), QStringLiteral("%5C%2C"));
    escaped.replace(QStringLiteral("%09"), QStringLiteral("%5C%09"));
    // The pair must go before its two halves, or one Windows line break would become two "%5Cr".
    // Unescaped, "%5Cr" is a backslash and an "r", which `tableCell` turns into a line break
    // again.
    escaped.replace(QStringLiteral("%0D%0A"), QStringLiteral("%5Cr"));
    escaped.replace(QStringLiteral("%0A"), QStringLiteral("%5Cr"));
    escaped.replace(QStringLiteral("%0D"), QStringLiteral("%5Cr"));
    return escaped;
}

/// A marker and the text after it. Reading keeps the blank that follows a marker in the text, so a text
/// that begins with one gets no second blank, and a row comes back as it was read.
QString afterMarker(const QString& marker, const QString& text)
{
    return text.startsWith(u' ') ? QString(marker + text) : QString(marker + u' ' + text);
}

// Cell attributes count from 1, so index 0 is "col1".
QString column(int index)
{
    return QStringLiteral("col") + QString::number(index + 1);
}

/// A last line such as "{50L,30R,20}" gives column widths and alignments, which the model does not keep.
bool isAlignmentLine(const QString& line)
{
    if (line.size() < 2 || !line.startsWith(u'{') || !line.endsWith(u'}'))
        return false;
    static const QRegularExpression piece(QStringLiteral("\\d$|\\d[RLC]"));
    // An empty piece matches nothing, so "{}" or "{50,}" is kept as an ordinary table line.
    const QStringList pieces = line.mid(1, line.size() - 2).split(u',');
    for (const QString& p : pieces) {
        if (!piece.match(p).hasMatch())
            return false;
    }
    return true;
}

QString tableCell(QString cell)
{
    // The text holds a backslash and an "r" here, two characters, and not a carriage return.
    cell.replace(QStringLiteral("\\r"), QStringLiteral("\n"));
    cell = ConstantConversion::removeVezizuzaColorInfo(cell);
    cell = ConstantConversion::removeUnderScorePattern(cell);
    cell = ConstantConversion::removeHyphenPattern(cell);
    cell = ConstantConversion::removeAmpersandPattern(cell);
    // `removeSquarePattern` would see the brackets of a check-box mark, so a cell that holds such
    // a mark anywhere skips that step as a whole.
    if (!cell.contains(u"[x]") && !cell.contains(u"[]") && !cell.contains(u"[ ]"))
        cell = ConstantConversion::removeSquarePattern(cell);
    return ConstantConversion::removeStarPattern(cell);
}

} // namespace

XmlNode textElement(const QString& name, const QString& text)
{
    XmlNode element = XmlNode::element(name);
    element.setText(text);
    return element;
}

// The forms are tried in a fixed order: separator, comma, leading hyphen, icon at the end, icon at
// the start. The first that fits ends the line, so a row gets at most one attribute, which is what
// `menuText` counts on.
QList<XmlNode> menuRows(const QString& text)
{
    QList<XmlNode> rows;
    for (const QString& line : lines(text)) {
        // A line of exactly one blank makes no row at all, while an empty line makes a row without
        // text.
        if (line == u" ")
            continue;
        XmlNode row = label({});
        // The row joins the list before it is filled. This works because copies of an `XmlNode`
        // share one element, so the changes below show in the list too.
        rows.append(row);
        // A separator is a `label` without text or attributes. Both spellings end as the same row,
        // and `menuText` writes it as "---".
        if (line == u"---" || line == u"=")
            continue;
        // The last comma splits the line, so commas in the text survive: "Cut, copy,Ctrl+X" gives
        // the text "Cut, copy" and the suffix "Ctrl+X".
        if (const qsizetype comma = line.lastIndexOf(u','); comma >= 0) {
            row.setText(line.left(comma));
            row.setAttribute(QStringLiteral("suffixLabel"), line.mid(comma + 1));
            continue;
        }
        if (line.startsWith(u'-')) {
            row.setAttribute(QStringLiteral("enabled"), QStringLiteral("false"));
            row.setText(ConstantConversion::removeOuterHyphens(line));
            continue;
        }
        const qsizetype lastBlank = line.lastIndexOf(u' ');
        // Without a blank `lastBlank` is -1, so `mid(0)` tests the whole line. A line that is just
        // an icon word then becomes a suffix icon with empty text.
        const QString lastIcon = ConstantConversion::getImportMenuConstMatch(line.mid(lastBlank + 1));
        if (!lastIcon.isEmpty()) {
            row.setAttribute(QStringLiteral("suffixIcon"), lastIcon);
            row.setText(line.left(std::max<qsizetype>(lastBlank, 0)));
            continue;
        }
        const qsizetype firstBlank = line.indexOf(u' ');
        const QString firstIcon
            = ConstantConversion::getImportMenuConstMatch(firstBlank < 0 ? line : line.left(firstBlank));
        if (!firstIcon.isEmpty()) {
            row.setAttribute(QStringLiteral("prefixIcon"), firstIcon);
            row.setText(firstBlank < 0 ? QString() : line.mid(firstBlank + 1));
            continue;
        }
        row.setText(line);
    }
    return rows;
}

QString menuText(const XmlNode& data)
{
    QStringList out;
    for (const XmlNode& row : labelChildren(data)) {
        const QString text = row.text();
        if (text.isEmpty()) {
            out.append(QStringLiteral("---"));
            continue;
        }
        // A row with no attribute, or with more than one, is written as its bare text, since a
        // menu line has room for one marker.
        if (row.attributes().size() != 1) {
            out.append(text);
            continue;
        }
        const QString name = row.attributes().constFirst().first;
        const QString value = row.attributes().constFirst().second;
        if (name == u"suffixLabel")
            out.append(text + u',' + value);
        else if (name == u"suffixIcon")
            out.append(text + u' ' + ConstantConversion::getExportMenuConstMatch(value));
        else if (name == u"prefixIcon")
            out.append(ConstantConversion::getExportMenuConstMatch(value) + u' ' + text);
        else if (name == u"enabled" && value == u"false")
            out.append(u'-' + text + u'-');
        else
            out.append(text);
    }
    return out.join(u'\n');
}

QList<XmlNode> iPhoneMenuRows(const QString& text)
{
    QList<XmlNode> rows;
    for (QString line : lines(text)) {
        XmlNode row = label({});
        rows.append(row);
        // A marker needs a blank after it, so a line that is only "_" stays text.
        if (const qsizetype blank = line.indexOf(u' '); blank >= 0) {
            const QString word = line.left(blank);
            const QString icon = ConstantConversion::getIPhoneMatch(word);
            if (word == u"_" || word == u"__")
                row.setAttribute(QStringLiteral("indent"), QString::number(word.size()));
            else if (!icon.isEmpty())
                row.setAttribute(QStringLiteral("prefixIcon"), icon);
            // The marker goes but the blank after it stays: "__ Home" gives `indent` "2" and the
            // text " Home". `afterMarker` relies on that blank when the row is written.
            if (!row.attributes().isEmpty())
                line.remove(0, blank);
        }
        // The split comes after the marker is gone, so the first part is the pure text. It must
        // yield at least one part even for an empty line, as `constFirst` needs one.
        const QStringList parts = ConstantConversion::customSplitComa(line);
        row.setText(QString(parts.constFirst()).replace(QStringLiteral("\\r"), QStringLiteral("\r")));
        if (parts.size() < 2)
            continue;
        // The suffix is the last part, so in a line with three parts the middle one is not read.
        const QString suffix = parts.constLast().trimmed();
        if (suffix.isEmpty())
            continue;
        // The first word of the suffix decides: a known icon name makes a suffix icon, and words
        // after it are not read. Otherwise the whole suffix becomes the label.
        const QString icon = ConstantConversion::getIPhoneMatch(suffix.section(u' ', 0, 0));
        if (!icon.isEmpty())
            row.setAttribute(QStringLiteral("suffixIcon"), icon);
        else
            row.setAttribute(QStringLiteral("suffixLabel"), suffix);
    }
    return rows;
}

QString iPhoneMenuText(const XmlNode& data)
{
    QStringList out;
    for (const XmlNode& row : labelChildren(data)) {
        // A comma of the text itself is escaped, or it would split the row when read back.
        const QString text = QString(row.text()).replace(u',', QStringLiteral("\\,"));
        if (text.isEmpty())
            continue;
        if (row.hasAttribute(u"indent")) {
            // An `indent` of "2" with the text " Home" is written as "__ Home".
            const int depth = boundedCount(row.attribute(u"indent"));
            out.append(afterMarker(QString(depth, u'_'), text));
            continue;
        }
        QString line = row.hasAttribute(u"prefixIcon")
            ? afterMarker(ConstantConversion::getExportIPhoneMatch(row.attribute(u"prefixIcon")), text)
            : text;
        if (row.hasAttribute(u"suffixIcon"))
            line += u',' + ConstantConversion::getExportIPhoneMatch(row.attribute(u"suffixIcon"));
        else if (row.hasAttribute(u"suffixLabel"))
            line += u',' + row.attribute(u"suffixLabel");
        out.append(line);
    }
    return out.join(u'\n');
}

QList<XmlNode> checkBoxGroupRows(const QString& text)
{
    QList<XmlNode> rows;
    for (const QString& line : lines(text)) {
        XmlNode row = label({});
        rows.append(row);
        // The outer hyphens go before the box is looked for, so "-[x] Mail-" gives a disabled,
        // selected row with the text " Mail".
        QString rest = takeDisabled(line, row);
        if (removeFirstOf(rest, {u"[]", u"[ ]"}))
            row.setAttribute(QStringLiteral("selected"), QStringLiteral("false"));
        else if (removeFirstOf(rest, {u"[x]"}))
            row.setAttribute(QStringLiteral("selected"), QStringLiteral("true"));
        row.setText(rest);
    }
    return rows;
}

QString checkBoxGroupText(const XmlNode& data)
{
    QStringList out;
    for (const XmlNode& row : labelChildren(data)) {
        // There are three states: "true" writes a ticked box, a missing attribute writes no box,
        // and any other value writes an empty box.
        const QString selected = row.attribute(u"selected");
        QString line = selected == u"true" ? QStringLiteral("[x] ")
            : selected.isEmpty()           ? QString()
                                           : QStringLiteral("[ ] ");
        out.append(wrapDisabled(row, line + row.text()));
    }
    return out.join(u'\n');
}

QList<XmlNode> radioButtonGroupRows(const QString& text, int& selected)
{
    QList<XmlNode> rows;
    // Set before the loop, so that a value left by the caller does not survive when no line has
    // "(o)".
    selected = -1;
    const QStringList all = lines(text);
    for (int i = 0; i < all.size(); ++i) {
        XmlNode row = label({});
        rows.append(row);
        QString rest = takeDisabled(all.at(i), row);
        rest.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
        if (removeFirstOf(rest, {u"(o)"}))
            selected = i;
        else
            removeFirstOf(rest, {u"()", u"( )"});
        row.setText(rest);
    }
    return rows;
}

QString radioButtonGroupText(const XmlNode& data, qint64 selected)
{
    QStringList out;
    const QList<XmlNode> rows = labelChildren(data);
    // The index counts all labels, which matches the reader, where every line makes one label.
    for (int i = 0; i < rows.size(); ++i)
        out.append(wrapDisabled(
            rows.at(i), (i == selected ? QStringLiteral("(o) ") : QStringLiteral("( ) ")) + rows.at(i).text()));
    return out.join(u'\n');
}

QList<XmlNode> treeRows(const QString& text)
{
    // Longer markers first, so that "[x]" is not read as "[" and so on.
    static const QStringView markers[] = {u"[ ]", u"[x]", u"[-]", u"[+]", u"[]", u"f", u"F", u">", u"v", u"-", u"_"};
    QList<XmlNode> rows;
    for (QString line : lines(text)) {
        XmlNode row = label({});
        rows.append(row);
        if (!line.isEmpty() && (line.front() == u'.' || line.front() == u' ' || line.front() == u'\t')) {
            const QChar first = line.front();
            qsizetype depth = 0;
            // The run counts its first character only, so a depth cannot mix dots, blanks and
            // tabs. "..f Docs" gives `indent` "2" and leaves "f Docs" for the marker search.
            while (depth < line.size() && line.at(depth) == first)
                ++depth;
            row.setAttribute(QStringLiteral("indent"), QString::number(depth));
            line.remove(0, depth);
        }
        for (QStringView marker : markers) {
            if (!line.startsWith(marker))
                continue;
            // A letter marker must stand alone, so that "vacation" and "file" stay words.
            const bool letter = marker == u"f" || marker == u"F" || marker == u"v";
            if (letter && line.size() > 1 && line.at(1) != u' ')
                continue;
            line.remove(0, marker.size());
            // The marker is already removed at this point, so one without an icon leaves no trace
            // in the row.
            const QString icon = ConstantConversion::getImportTreeConstMatch(marker.toString());
            if (!icon.isEmpty())
                row.setAttribute(QStringLiteral("prefixIcon"), icon);
            break;
        }
        row.setText(ConstantConversion::removeUnderScorePattern(line));
    }
    return rows;
}

QString treeText(const XmlNode& data)
{
    QStringList out;
    for (const XmlNode& row : labelChildren(data)) {
        if (row.text().isEmpty())
            continue;
        const QString icon = row.attribute(u"prefixIcon");
        // A row without an icon still gets a marker. Without "_", a text such as "-5 degrees"
        // would be read back as the marker "-" and "5 degrees".
        const QString marker = icon.isEmpty() ? QStringLiteral("_") : ConstantConversion::getExportTreeConstMatch(icon);
        const int depth = boundedCount(row.attribute(u"indent"));
        out.append(afterMarker(QString(depth, u'.') + marker, ConstantConversion::keepUnderScorePattern(row.text())));
    }
    return out.join(u'\n');
}

QList<XmlNode> tableRows(const QString& text)
{
    QStringList all = lines(text);
    // The widths go before rows are built, or they would become a row of their own. A text that
    // holds nothing but such a line gives no rows.
    if (isAlignmentLine(all.constLast()))
        all.removeLast();
    QList<XmlNode> rows;
    for (const QString& line : all) {
        XmlNode row = XmlNode::element(rows.isEmpty() ? QStringLiteral("header") : QStringLiteral("row"));
        const QStringList cells = ConstantConversion::customSplitComaTab(line);
        for (int i = 0; i < cells.size(); ++i)
            row.setAttribute(column(i), tableCell(cells.at(i)));
        rows.append(row);
    }
    return rows;
}

QString tableText(const XmlNode& data)
{
    const QList<XmlNode> rows = cellRows(data);
    QStringList columns;
    const XmlNode order = data.isNull() ? XmlNode() : data.firstElement(u"columnorder");
    // The column order can differ from the numbering: with `col2` listed before `col1`, each line
    // starts with its `col2` cell. The header follows the same order, so captions stay above their
    // cells.
    if (!order.isNull()) {
        for (const XmlNode& c : order.elements(u"column"))
            columns.append(c.attribute(u"name"));
    } else if (!rows.isEmpty()) {
        // A table that has not been shown yet has no column order: its header's cells give it.
        for (const XmlNode::Attribute& a : rows.constFirst().attributes())
            columns.append(a.first);
    }
    QStringList out;
    for (const XmlNode& row : rows) {
        QStringList cells;
        // A column that the row lacks is written as an empty cell, so later cells keep their
        // places.
        for (const QString& name : columns)
            cells.append(escapedCell(row.attribute(name)));
        out.append(cells.join(QStringLiteral("%2C")));
    }
    return out.join(QStringLiteral("%0A"));
}

QList<XmlNode> pickerRows(const QString& text)
{
    QList<XmlNode> rows;
    for (const QString& line : lines(text)) {
        XmlNode row = XmlNode::element(rows.isEmpty() ? QStringLiteral("header") : QStringLiteral("row"));
        const QStringList cells = ConstantConversion::customSplitComa(line);
        // Cells after the third are dropped.
        for (int i = 0; i < std::min<qsizetype>(cells.size(), 3); ++i)
            row.setAttribute(column(i), cells.at(i));
        rows.append(row);
    }
    return rows;
}

QString pickerText(const XmlNode& data)
{
    QStringList out;
    for (const XmlNode& row : cellRows(data)) {
        // Cells up to the last one the row has; one missing before it is written empty.
        int count = 0;
        // With just `col1` and `col3` the count is 3, and the second cell is written empty. A name
        // such as "color" has no number after "col" and adds nothing.
        for (const XmlNode::Attribute& a : row.attributes()) {
            if (a.first.startsWith(u"col"))
                count = std::max(count, boundedCount(QStringView(a.first).mid(3)));
        }
        QStringList cells;
        for (int i = 0; i < count; ++i)
            cells.append(escapedCell(row.attribute(column(i))));
        out.append(cells.join(QStringLiteral("%2C")));
    }
    return out.join(QStringLiteral("%0A"));
}

} // namespace ItemGrammars
