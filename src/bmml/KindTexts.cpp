/*
 * Turns BMML text into rows with one switch over the form's `reading`, and rows back into text
 * with another over the `TextWriting` that `writing` resolves. Export has two entries:
 * `writtenRows` needs `data` alone, while `writtenSelection` also takes the selected index, and
 * `writesSelection` tells which of them a writing needs. What import strips from a text,
 * `keptUnderScores` protects again on export, so a change to one side of a grammar needs its
 * counterpart on the other. No state is kept between calls.
 */
#include "bmml/KindTexts.h"

#include "base/StringUtils.h"
#include "bmml/ConstantConversion.h"
#include "bmml/ItemGrammars.h"

namespace KindTexts {

namespace {

// A line that is not there reads as empty, so short texts still fill every row of a fixed layout.
// Only the upper bound is checked: the index must not be negative.
QString lineAt(const QStringList& lines, int index)
{
    return index < lines.size() ? lines.at(index) : QString();
}

// A child without text still takes its place between separators: "a" and an empty text joined with
// "," give "a,", which keeps the number of rows on the next import.
QString joinedTexts(const QList<XmlNode>& children, QStringView separator)
{
    QStringList texts;
    for (const XmlNode& child : children)
        texts.append(child.text());
    return texts.join(separator);
}

/// The writing that mirrors each reading.
TextWriting writingOf(TextGrammar reading)
{
    using G = TextGrammar;
    using W = TextWriting;
    // Without a `default`, a compiler can warn when a new grammar has no writing here; the return
    // after the switch covers values outside the enumeration.
    switch (reading) {
    case G::None:
        return W::None;
    case G::Whole:
    case G::Stripped:
    case G::Bulleted:
        return W::Joined;
    case G::Paragraph:
        return W::JoinedOrStar;
    case G::BrowserWindow:
    case G::Lines:
    case G::List:
    case G::TabsByLine:
    case G::Accordion:
        return W::Lines;
    case G::Alert:
        return W::Alert;
    // The "..." that `readRows` adds to a lone breadcrumb is an ordinary row and is exported too.
    // With `label` rows, "Home" goes out as "Home,...", which reads back as two parts, so no
    // further "..." is added.
    case G::Commas:
    case G::BreadCrumbs:
    case G::TabsByComma:
        return W::Commas;
    case G::Menu:
        return W::Menu;
    case G::IPhoneMenu:
        return W::IPhoneMenu;
    case G::CheckBoxGroup:
        return W::CheckBoxGroup;
    case G::RadioButtonGroup:
        return W::RadioButtonGroup;
    case G::Tree:
        return W::Tree;
    case G::Table:
        return W::Table;
    case G::Picker:
        return W::Picker;
    }
    return W::None;
}

// Goes by the form's `reading`, not its writing: a form that names its own writing still gets the
// escaping that fits how its text is read.
QString keptUnderScores(const KindForm& form, const QString& text)
{
    using G = TextGrammar;
    // Import takes underscore pairs for markup; the text that it made keeps its pairs escaped, so that the
    // next import gives it back as it stands.
    switch (form.reading) {
    case G::Stripped:
    case G::Bulleted:
        return ConstantConversion::keepUnderScorePattern(text);
    // Works line by line because `readRows` strips these two grammars line by line as well.
    case G::Paragraph:
    case G::List: {
        QStringList lines = text.split(u'\n');
        for (QString& line : lines)
            line = ConstantConversion::keepUnderScorePattern(line);
        return lines.join(u'\n');
    }
    default:
        return text;
    }
}

} // namespace

// Splitting an empty text gives one empty part, so the grammars that make a row per line or per
// comma yield a single empty row for it, not none.
TextRows readRows(const KindForm& form, const QString& text)
{
    using G = TextGrammar;
    const QString element = form.textElement.toString();
    TextRows read;
    QList<XmlNode>& rows = read.rows;
    const QStringList lines = text.split(u'\n');
    switch (form.reading) {
    case G::Whole:
        rows = {ItemGrammars::textElement(element, text)};
        break;
    case G::Stripped:
        rows = {ItemGrammars::textElement(element, ConstantConversion::removeUnderScorePattern(text))};
        break;
    case G::Bulleted:
        // Underscore pairs go first, so the bullet markers are looked for in text already free of
        // them.
        rows = {ItemGrammars::textElement(
            element, ConstantConversion::removeBulletPattern(ConstantConversion::removeUnderScorePattern(text)))};
        break;
    case G::Paragraph: {
        QStringList stripped;
        for (const QString& line : lines)
            stripped.append(ConstantConversion::removeUnderScorePattern(line));
        rows = {ItemGrammars::textElement(element, stripped.join(u'\n'))};
        break;
    }
    case G::BrowserWindow:
        rows = {ItemGrammars::textElement(QStringLiteral("title"), lineAt(lines, 0)),
            ItemGrammars::textElement(QStringLiteral("link"), lineAt(lines, 1))};
        break;
    // "Quit\nSure?\nNo,Yes" gives title "Quit", message "Sure?", `lblone` "No" and `lbltwo` "Yes".
    // Without a third line both labels are empty; a third label or a fourth line is not read.
    case G::Alert: {
        const QStringList buttons = lineAt(lines, 2).split(u',');
        rows = {ItemGrammars::textElement(QStringLiteral("title"), lineAt(lines, 0)),
            ItemGrammars::textElement(QStringLiteral("message"), lineAt(lines, 1)),
            ItemGrammars::textElement(QStringLiteral("lblone"), lineAt(buttons, 0)),
            ItemGrammars::textElement(QStringLiteral("lbltwo"), lineAt(buttons, 1))};
        break;
    }
    case G::Lines:
        for (const QString& line : lines)
            rows.append(ItemGrammars::textElement(element, line));
        break;
    case G::List:
        for (const QString& line : lines)
            rows.append(ItemGrammars::textElement(element, ConstantConversion::removeUnderScorePattern(line)));
        break;
    case G::Commas:
    case G::BreadCrumbs: {
        const QStringList parts = text.split(u',');
        for (const QString& part : parts)
            rows.append(ItemGrammars::textElement(element, part));
        if (form.reading == G::BreadCrumbs && parts.size() == 1)
            rows.append(ItemGrammars::textElement(element, QStringLiteral("...")));
        break;
    }
    case G::Menu:
        rows = ItemGrammars::menuRows(text);
        break;
    case G::IPhoneMenu:
        rows = ItemGrammars::iPhoneMenuRows(text);
        break;
    case G::CheckBoxGroup:
        rows = ItemGrammars::checkBoxGroupRows(text);
        break;
    case G::RadioButtonGroup: {
        // Set for this grammar even when it stays -1, so a caller can tell a group with no
        // selected row from a kind that has no selection at all.
        int selected = -1;
        rows = ItemGrammars::radioButtonGroupRows(text, selected);
        read.selected = selected;
        break;
    }
    case G::Tree:
        rows = ItemGrammars::treeRows(text);
        break;
    case G::Table:
        rows = ItemGrammars::tableRows(text);
        break;
    case G::Picker:
        rows = ItemGrammars::pickerRows(text);
        break;
    case G::None:
    case G::TabsByComma:
    case G::TabsByLine:
    case G::Accordion:
        break;
    }
    return read;
}

// The result is never `AsRead`, as `writingOf` does not return it. Code that switches on a form's
// writing should ask here, not read the field.
TextWriting writing(const KindForm& form)
{
    return form.writing == TextWriting::AsRead ? writingOf(form.reading) : form.writing;
}

bool writesSelection(TextWriting writing)
{
    return writing == TextWriting::SelectedRow || writing == TextWriting::RadioButtonGroup;
}

QString writtenRows(const KindForm& form, const XmlNode& data)
{
    using W = TextWriting;
    switch (writing(form)) {
    // These two return at once, past the common escaping at the end: their text leaves just as
    // `ItemGrammars` built it.
    case W::Table:
        return ItemGrammars::tableText(data);
    case W::Picker:
        return ItemGrammars::pickerText(data);
    default:
        break;
    }
    QString text;
    switch (writing(form)) {
    case W::Joined:
        text = keptUnderScores(form, joinedTexts(data.elements(), u""));
        break;
    case W::JoinedOrStar:
        // The rows are joined without separator, so several rows that are all empty count as no
        // text too and give "*".
        text = keptUnderScores(form, joinedTexts(data.elements(), u""));
        if (text.isEmpty())
            text = QStringLiteral("*");
        break;
    case W::Lines:
        text = keptUnderScores(form, joinedTexts(data.elements(), u"\n"));
        break;
    case W::Alert:
        // Both line feeds and the comma are written even around empty parts, since import finds
        // each part by its position. Title "Quit", no message and the single label "OK" give
        // "Quit\n\nOK,".
        text = data.firstElement(u"title").text() + u'\n' + data.firstElement(u"message").text() + u'\n'
            + data.firstElement(u"lblone").text() + u',' + data.firstElement(u"lbltwo").text();
        break;
    case W::Commas:
        text = joinedTexts(data.elements(u"label"), u",");
        break;
    case W::Menu:
        text = ItemGrammars::menuText(data);
        break;
    case W::IPhoneMenu:
        text = ItemGrammars::iPhoneMenuText(data);
        break;
    case W::CheckBoxGroup:
        text = ItemGrammars::checkBoxGroupText(data);
        break;
    case W::Tree:
        text = ItemGrammars::treeText(data);
        break;
    // Nothing is written for these here: the two selection writings wait for `writtenSelection`,
    // and table and picker have returned above.
    case W::AsRead:
    case W::None:
    case W::SelectedRow:
    case W::RadioButtonGroup:
    case W::Table:
    case W::Picker:
        break;
    }
    return StringUtils::escapeText(text);
}

QString writtenSelection(const KindForm& form, const XmlNode& data, qint64 selected)
{
    if (writing(form) == TextWriting::RadioButtonGroup)
        return StringUtils::escapeText(ItemGrammars::radioButtonGroupText(data, selected));
    // A null `data` counts as having no rows, and an index of -1 or past the last row gives an
    // empty text. With rows "a" and "b", index 1 gives "b" and index 2 gives nothing.
    const QList<XmlNode> rows = data.isNull() ? QList<XmlNode>() : data.elements(u"label");
    return StringUtils::escapeText(selected >= 0 && selected < rows.size() ? rows.at(selected).text() : QString());
}

} // namespace KindTexts
