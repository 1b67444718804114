/*
 * Converts controls between BMML and the document model, guided by a `KindForm` that describes one
 * kind of control as data. On import the element and its parts are built from the form, text goes
 * through `readRows` into labels, rows or pages, and `finishImport` then corrects the selected
 * index. On export the rows become the `text` property and the form's settings become further
 * properties. Where the selection is part of the text, the data must be visited before the
 * advanced properties, because the rows wait in `exportedData` until the index is known.
 */
#include "bmml/KindConverters.h"

#include "base/Numbers.h"
#include "base/StringUtils.h"
#include "bmml/BmmlNames.h"
#include "bmml/ConstantConversion.h"
#include "bmml/ItemGrammars.h"
#include "bmml/KindTexts.h"
#include "bmml/KindValues.h"

#include <algorithm>
#include <optional>

namespace {

using V = KindValue;

QString str(QStringView view)
{
    return view.toString();
}

// The node is passed by value but shares its element with the caller's copy, so the attributes
// land in the caller's tree. Of two pairs with one name, the later wins.
void setPairs(XmlNode element, KindPairs pairs)
{
    for (const auto& [name, value] : pairs)
        element.setAttribute(str(name), str(value));
}

void replaceChildren(XmlNode parent, const QList<XmlNode>& children)
{
    parent.removeChildren();
    for (const XmlNode& child : children)
        parent.appendChild(child);
}

/// The tab page that stands for a caption.
XmlNode tabPage(const QString& caption)
{
    XmlNode page = XmlNode::element(QStringLiteral("container"));
    page.setAttribute(QStringLiteral("name"), caption);
    return page;
}

} // namespace

// Copies the two form values that the base class reads from fields of its own.
WFParserKind::WFParserKind(const KindForm& form)
    : form(form)
{
    isAutoSizeReq = form.autoSize;
    defaultWidth = form.unmeasuredWidth;
}

XmlNode WFParserKind::convertToMockup(const XmlNode& bmmlControl)
{
    // The base conversion must end first: `finishImport` needs the tabs that were read and the
    // advanced element.
    const XmlNode out = WFParserControl::convertToMockup(bmmlControl);
    finishImport();
    return out;
}

void WFParserKind::createMocUpOutXML()
{
    createOutElement(str(form.element), str(form.kind));
    if (form.newId)
        _xmlMouckUpOut.setAttribute(QStringLiteral("id"), newControlId());
    setPairs(_xmlMouckUpOut, form.marks);
    // `data` and `components` are made only for forms that use them. Where they are missing,
    // `readRows` and `clearPages` leave the control without rows or pages.
    if (form.rows.size() > 0 || !form.defaultText.isEmpty()) {
        xmlData = XmlNode::element(QStringLiteral("data"));
        _xmlMouckUpOut.appendChild(xmlData);
    }
    if (form.pages != KindPages::None) {
        xmlComponents = XmlNode::element(QStringLiteral("components"));
        _xmlMouckUpOut.appendChild(xmlComponents);
    }
    for (const KindRow& row : form.rows) {
        XmlNode element = ItemGrammars::textElement(str(row.element), str(row.text));
        setPairs(element, row.attributes);
        xmlData.appendChild(element);
        // The page takes the label's text as its name and is added in the same step, so labels and
        // pages stay in the same order.
        if (form.pages == KindPages::OnePerLabel)
            xmlComponents.appendChild(tabPage(str(row.text)));
    }
    if (!form.defaultText.isEmpty()) {
        // The default text takes the same path as imported text, so both give rows of the same
        // shape. Text read later replaces these rows, along with the `dataprovider` around them.
        readRows(str(form.defaultText));
        if (form.reading == TextGrammar::Table) {
            // The default table stands as a shown table keeps it.
            XmlNode provider = XmlNode::element(QStringLiteral("dataprovider"));
            for (const XmlNode& row : xmlData.elements())
                provider.appendChild(row);
            xmlData.appendChild(provider);
        }
    }
}

void WFParserKind::createMockupTextXML()
{
    if (!form.standardText && form.text.size() == 0)
        return;
    XmlNode text = ensureMockupText();
    if (form.standardText) {
        setPairs(text,
            {{u"fontSize", u"13"}, {u"color", u"0x000000"}, {u"fontWeight", u"normal"}, {u"textDecoration", u"none"},
                {u"fontStyle", u"normal"}});
    }
    // Comes after the standard values, so a form can replace one of them, such as the font size of
    // 13.
    setPairs(text, form.text);
}

void WFParserKind::createMockupStyleXML()
{
    if (form.style.size() == 0)
        return;
    setPairs(appendMockupStyle({}), form.style);
}

void WFParserKind::toMockupTransform()
{
    // The base class fills the transform first, so that the form's values can replace its own.
    WFParserControl::toMockupTransform();
    setPairs(_xmlTransform, form.transform);
    if (form.fixedWidth != 0)
        _xmlTransform.setAttribute(QStringLiteral("width"), Numbers::format(form.fixedWidth));
    // Read after the form's own attributes, so a height given there is limited too. A missing
    // height counts as 0 and is raised to the minimum. A limit of 0 means no limit: with a minimum
    // of 30 and no maximum, 12 becomes 30 and 200 stays.
    const double height = Numbers::parse(_xmlTransform.attribute(u"height"), 0);
    if (form.minHeight != 0 && height < form.minHeight)
        _xmlTransform.setAttribute(QStringLiteral("height"), Numbers::format(form.minHeight));
    if (form.maxHeight != 0 && height > form.maxHeight)
        _xmlTransform.setAttribute(QStringLiteral("height"), Numbers::format(form.maxHeight));
}

void WFParserKind::toMockUpAdvancedProperties()
{
    // Leaving here makes no advanced element, which is why `readRows` and `finishImport` test it
    // for null. `emptyAdvanced` asks for the element even when there are no values to put in it.
    if (form.advanced.size() == 0 && !form.emptyAdvanced)
        return;
    WFParserControl::toMockUpAdvancedProperties();
    setPairs(_xmlMockUpAdvancedProp, form.advanced);
}

void WFParserKind::parseText(const XmlNode& property)
{
    // Unescaping comes first because the grammars look for real commas and line breaks, not for
    // their escaped forms.
    readRows(StringUtils::unescapeText(ConstantConversion::getTextValue(property)));
}

void WFParserKind::readRows(const QString& text)
{
    using G = TextGrammar;
    switch (form.reading) {
    // The page grammars fill labels and pages together and return here. The others need just
    // `xmlData` and replace all its children.
    case G::None:
        return;
    case G::TabsByComma:
        readPages(text.split(u','));
        return;
    case G::TabsByLine:
        readPages(text.split(u'\n'));
        return;
    case G::Accordion:
        readAccordion(text);
        return;
    default:
        break;
    }
    if (xmlData.isNull())
        return;
    const KindTexts::TextRows read = KindTexts::readRows(form, text);
    replaceChildren(xmlData, read.rows);
    // A grammar that knows nothing of a selection leaves `selected` empty, and the index stays as
    // it was.
    if (read.selected && !_xmlMockUpAdvancedProp.isNull())
        _xmlMockUpAdvancedProp.setAttribute(QStringLiteral("selectedIndex"), QString::number(*read.selected));
}

// Labels and pages are emptied together or not at all, so a label never keeps the page of an older
// text. On false nothing has changed.
bool WFParserKind::clearPages()
{
    if (xmlData.isNull() || xmlComponents.isNull())
        return false;
    xmlData.removeChildren();
    xmlComponents.removeChildren();
    return true;
}

void WFParserKind::readPages(const QStringList& captions)
{
    if (!clearPages())
        return;
    for (const QString& caption : captions) {
        xmlData.appendChild(ItemGrammars::textElement(QStringLiteral("label"), caption));
        xmlComponents.appendChild(tabPage(caption));
    }
}

namespace {

// Blanks around the line do not matter, but one after the hyphen does: "  - Apples" is a sub-item
// and "-Apples" is not. A bare "- " is trimmed to "-" and counts as an item.
bool isSubItem(const QString& line)
{
    return line.trimmed().startsWith(u"- ");
}

/// The sub-item list that an accordion page shows under its caption.
XmlNode accordionList(const XmlNode& accordionTransform)
{
    XmlNode list = XmlNode::element(QStringLiteral("control"));
    list.setAttribute(QStringLiteral("name"), QStringLiteral("List"));
    list.setAttribute(QStringLiteral("isList"), QStringLiteral("true"));
    list.appendChild(XmlNode::element(QStringLiteral("data")));
    XmlNode transform = XmlNode::element(QStringLiteral("transform"));
    setPairs(transform, {{u"x", u"5"}, {u"y", u"0"}, {u"aspectratio", u"false"}, {u"isAutoSize", u"false"}});
    // The list is 8 narrower than the accordion, so 200 gives 192. The accordion's transform must
    // therefore have its width before the text is read.
    transform.setAttribute(
        QStringLiteral("width"), Numbers::format(Numbers::parse(accordionTransform.attribute(u"width"), 0) - 8));
    // Starts at 0 and is set again by `readAccordion` with each row that it adds.
    transform.setAttribute(QStringLiteral("height"), QStringLiteral("0"));
    list.appendChild(transform);
    XmlNode text = XmlNode::element(QStringLiteral("text"));
    setPairs(text,
        {{u"fontSize", u"12"}, {u"color", u"0x000000"}, {u"fontWeight", u"bold"}, {u"textDecoration", u"none"},
            {u"fontStyle", u"normal"}});
    list.appendChild(text);
    XmlNode style = XmlNode::element(QStringLiteral("style"));
    style.setAttribute(QStringLiteral("borderColor"), QStringLiteral("0x000000"));
    list.appendChild(style);
    XmlNode advanced = XmlNode::element(QStringLiteral("advancedproperties"));
    setPairs(advanced,
        {{u"selectedIndex", u"-1"}, {u"rowHeight", u"25"}, {u"vScrollBar", u"false"}, {u"vScrollBarPosition", u"0"},
            {u"borderStyle", u"none"}, {u"hasHeader", u"false"}, {u"alternatingRowColors", u"0xFFFFFF,0xFFFFFF"}});
    list.appendChild(advanced);
    return list;
}

} // namespace

void WFParserKind::readAccordion(const QString& text)
{
    if (!clearPages())
        return;
    const XmlNode properties = _xmlBalSource.firstElement(BmmlNames::CONTROL_PROPERTIES);
    const XmlNode selected = properties.isNull() ? XmlNode() : properties.firstElement(u"selectedIndex");
    // -1 matches no line, so no sub-item is selected when the property is missing.
    const double selectedLine = selected.isNull() ? -1 : Numbers::parse(ConstantConversion::getTextValue(selected), 0);

    const QStringList lines = text.split(u'\n');
    XmlNode current;
    XmlNode list;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (!isSubItem(trimmed)) {
            xmlData.appendChild(ItemGrammars::textElement(QStringLiteral("label"), trimmed));
            current = tabPage(lines.at(i));
            xmlComponents.appendChild(current);
            // Forgets the list of the previous item, so the next sub-item starts a new one on its
            // own page. An item without sub-items keeps an empty page.
            list = {};
            continue;
        }
        // Sub-items before the first item have no page to stand on, and are left out.
        if (current.isNull())
            continue;
        if (list.isNull()) {
            list = accordionList(_xmlTransform);
            current.appendChild(list);
        }
        XmlNode data = list.firstElement(u"data");
        XmlNode row = ItemGrammars::textElement(QStringLiteral("label"), trimmed.mid(2));
        // The selected line counts items and sub-items alike. For the lines "Fruit", "- Apples",
        // "- Pears" and "Nuts", a `selectedIndex` of 2 marks "Pears".
        row.setAttribute(
            QStringLiteral("selected"), selectedLine == i ? QStringLiteral("true") : QStringLiteral("false"));
        data.appendChild(row);
        // Each row adds 25, the `rowHeight` of the list, so three sub-items give a height of 75.
        list.firstElement(u"transform").setAttribute(QStringLiteral("height"), QString::number(25 * data.childCount()));
    }
}

void WFParserKind::finishImport()
{
    const XmlNode properties = _xmlBalSource.firstElement(BmmlNames::CONTROL_PROPERTIES);
    if (properties.isNull() || _xmlMockUpAdvancedProp.isNull())
        return;
    const XmlNode selected = properties.firstElement(u"selectedIndex");
    if (selected.isNull())
        return;
    for (const KindSetting& setting : form.settings) {
        if (setting.way == KindWay::Export || setting.property != u"selectedIndex")
            continue;
        const qint64 index = ConstantConversion::getWholeNumber(ConstantConversion::getTextValue(selected));
        if (setting.value == V::LastTab) {
            // Limited once every property has been read, so that tabs named later count.
            const qint64 last = xmlData.isNull() ? -1 : xmlData.elements(u"label").size() - 1;
            // With three tabs an index of 5 becomes 2, and without tabs it becomes -1. A negative
            // index passes unchanged.
            _xmlMockUpAdvancedProp.setAttribute(
                QStringLiteral("selectedIndex"), QString::number(std::min(index, last)));
        } else if (setting.value == V::ItemIndex) {
            // BMML counts the sub-item lines too; the model counts items only.
            const XmlNode text = properties.firstElement(u"text");
            const QStringList lines = StringUtils::unescapeText(ConstantConversion::getTextValue(text)).split(u'\n');
            qint64 subItems = 0;
            // The selected line itself is counted, so a sub-item leads to the item above it. With
            // the lines "Fruit", "- Apples", "- Pears" and "Nuts", index 2 gives 2 - 2 = 0, and
            // index 3 gives 3 - 2 = 1.
            for (qint64 i = 0; !text.isNull() && i <= index && i < lines.size(); ++i)
                subItems += isSubItem(lines.at(i)) ? 1 : 0;
            _xmlMockUpAdvancedProp.setAttribute(QStringLiteral("selectedIndex"), QString::number(index - subItems));
        }
    }
}

XmlNode WFParserKind::target(KindPlace place) const
{
    switch (place) {
    case KindPlace::Text:
        return _xmlMockUpText;
    case KindPlace::Style:
        return _xmlMockUpStyle;
    case KindPlace::Advanced:
        return _xmlMockUpAdvancedProp;
    }
    return {};
}

// The loop does not stop at the first match, so one BMML property can fill several attributes.
void WFParserKind::importSetting(const XmlNode& property)
{
    const QString name = property.name();
    const QString value = ConstantConversion::getTextValue(property);
    const XmlNode properties = _xmlBalSource.firstElement(BmmlNames::CONTROL_PROPERTIES);
    for (const KindSetting& setting : form.settings) {
        if (setting.way != KindWay::Export && setting.property == name)
            KindValues::importValue(setting, target(setting.place), value, properties);
    }
}

void WFParserKind::createVezizuzaOutXML()
{
    WFParserControl::createVezizuzaOutXML();
    // `writtenType` serves kinds whose exported type differs from `type`; when it is empty, `type`
    // is used.
    setControlTypeID(str(form.writtenType.isEmpty() ? form.type : form.writtenType));
}

void WFParserKind::parseMockupDataToVezizuza(const XmlNode& data)
{
    // Kept for `parseMockupadvancedpropertiesToVezizuza`: where the text marks the selected row,
    // it cannot be written until the index is known.
    exportedData = data;
    const TextWriting writing = KindTexts::writing(form);
    if (writing == TextWriting::None || KindTexts::writesSelection(writing))
        return;
    setBmmlProperty(QStringLiteral("text"), KindTexts::writtenRows(form, data));
}

void WFParserKind::parseMockupTextToVezizuza(const XmlNode& text)
{
    // A form without text style skips the base export, but its own text settings are still
    // written.
    if (!form.noTextStyle)
        WFParserControl::parseMockupTextToVezizuza(text);
    exportSettings(text, KindPlace::Text);
}

void WFParserKind::parseMockupTransformToVezizuza(const XmlNode& transform)
{
    WFParserControl::parseMockupTransformToVezizuza(transform);
    // Set after the base export, so that -1 replaces the height written there.
    if (form.autoHeight)
        _xmlVezizuzaOut.setAttribute(QStringLiteral("h"), QStringLiteral("-1"));
}

void WFParserKind::parseMockupadvancedpropertiesToVezizuza(const XmlNode& advanced)
{
    exportSettings(advanced, KindPlace::Advanced);
    if (!KindTexts::writesSelection(KindTexts::writing(form)))
        return;
    const QString index = advanced.attribute(u"selectedIndex");
    // A missing index selects the first row.
    const qint64 selected = index.isEmpty() ? 0 : ConstantConversion::getWholeNumber(index);
    setBmmlProperty(QStringLiteral("text"), KindTexts::writtenSelection(form, exportedData, selected));
}

void WFParserKind::exportSettings(const XmlNode& source, KindPlace place)
{
    for (const KindSetting& setting : form.settings) {
        if (setting.way == KindWay::Import || setting.place != place)
            continue;
        // The condition attribute must be exactly "true"; a missing one skips the setting.
        if (!setting.onlyIf.isEmpty() && source.attribute(setting.onlyIf) != u"true")
            continue;
        // The value comes from the attribute, then from `orAttribute`, then from the fallback. If
        // all three are empty the property is left out, unless `always` lets the empty value go
        // on.
        QString value = source.attribute(setting.attribute);
        if (value.isEmpty() && !setting.orAttribute.isEmpty())
            value = source.attribute(setting.orAttribute);
        if (value.isEmpty() && !setting.fallback.isEmpty())
            value = str(setting.fallback);
        else if (value.isEmpty() && !setting.always)
            continue;
        // `exportValue` can still decline by returning nothing, and then the property is not
        // written.
        if (const std::optional<QString> written = KindValues::exportValue(setting, source, value))
            setBmmlProperty(str(setting.property), *written);
    }
}
