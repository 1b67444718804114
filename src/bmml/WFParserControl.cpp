/*
 * Holds the steps that every control conversion shares, in both directions. On import a converter
 * creates the output element, then text, style and transform, passes each BMML property to a hook
 * found by name in a table, and finally handles the children of a group. On export it creates the
 * BMML control with its property element and hands each known child of the model's control to a
 * step of its own. The steps work on element members that earlier steps have set, so their order
 * matters. Converters of one run share its counters and limits through `ConversionRun`, which a
 * held converter takes over from its holder.
 */
#include "bmml/WFParserControl.h"

#include "base/GUID.h"
#include "base/Numbers.h"
#include "base/StringUtils.h"
#include "bmml/BmmlNames.h"
#include "bmml/ConstantConversion.h"
#include "bmml/ImportExportConfiguration.h"

#include <algorithm>

namespace {

// One BMML property name and the hooks that receive it. `second` is null unless two hooks listen
// to the same property, as for `state` and `dragger`.
struct PropertyHookRow {
    QStringView property;
    WFParserControl::PropertyHook first;
    WFParserControl::PropertyHook second = nullptr;
};

/// Text of a number attribute, read as a number; missing counts as 0.
double numberAttribute(const XmlNode& element, QStringView name)
{
    return Numbers::parse(element.attribute(name), 0);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

/// A BMML flag of the text style and the `text` attribute it stands for, with the values for on and off.
struct TextFlag {
    QStringView property;
    QStringView attribute;
    QStringView on;
    QStringView off;
};

/// In the order export writes them.
constexpr TextFlag kTextFlags[] = {
    {u"bold", u"fontWeight", u"bold", u"normal"},
    {u"underline", u"textDecoration", u"underline", u"none"},
    {u"italic", u"fontStyle", u"italic", u"normal"},
};

// The hooks are protected members; the table is built inside a member so that it may name them.
struct WFParserControlHooks : WFParserControl {
    // C++ lets a derived class take the address of a protected base member only when it is named
    // through the derived class, hence the alias `C`. The pointers still belong to
    // `WFParserControl` and call virtually, so an override in a concrete converter is the one that
    // runs.
    static const std::vector<PropertyHookRow>& rows()
    {
        using C = WFParserControlHooks;
        // Built once, on the first call. Each property name has a single row, because the dispatch
        // stops at the first match; a property that needs two hooks uses the second field instead
        // of a second row.
        static const std::vector<PropertyHookRow> table = {
            {u"text", static_cast<PropertyHook>(&C::parseText)},
            {u"bold", static_cast<PropertyHook>(&C::parseBold)},
            {u"italic", static_cast<PropertyHook>(&C::parseToItalic)},
            {u"underline", static_cast<PropertyHook>(&C::parseToUnderline)},
            {u"color", static_cast<PropertyHook>(&C::parseColor)},
            {u"align", static_cast<PropertyHook>(&C::parseToAlign)},
            {u"textOrientation", static_cast<PropertyHook>(&C::parseToTextOrientation)},
            {u"size", static_cast<PropertyHook>(&C::parseSize)},
            {u"icon", static_cast<PropertyHook>(&C::parseIcon)},
            {u"rotation", static_cast<PropertyHook>(&C::parseToIconRotation)},
            {u"selectedIndex", static_cast<PropertyHook>(&C::parseToMockUpSelectedIndex)},
            {u"verticalScrollbar", static_cast<PropertyHook>(&C::parseToMockUpVerticalScrollbar)},
            {u"curvature", static_cast<PropertyHook>(&C::parseToMockUPCurvature)},
            {u"direction", static_cast<PropertyHook>(&C::parseToMockUpDirection)},
            {u"rightArrow", static_cast<PropertyHook>(&C::parseToMockUpRightArrow)},
            {u"leftArrow", static_cast<PropertyHook>(&C::parseToMockUpLeftArrow)},
            {u"tooltipDirection", static_cast<PropertyHook>(&C::parseToMockUpToolTipDirection)},
            {u"state", static_cast<PropertyHook>(&C::parseToMockUpState), static_cast<PropertyHook>(&C::parseToState)},
            {u"rowHeight", static_cast<PropertyHook>(&C::parseToMockRowHeight)},
            {u"onOffState", static_cast<PropertyHook>(&C::parseToOnOffState)},
            {u"scrollBarValue", static_cast<PropertyHook>(&C::parseToScrollBarValue)},
            {u"value", static_cast<PropertyHook>(&C::parseToValue)},
            {u"shape", static_cast<PropertyHook>(&C::parseToShape)},
            {u"bottomheight", static_cast<PropertyHook>(&C::parseToBottomheight)},
            {u"close", static_cast<PropertyHook>(&C::parseToClose)},
            {u"dragger", static_cast<PropertyHook>(&C::parseToDragger), static_cast<PropertyHook>(&C::parseToDrag)},
            {u"maximizeRestore", static_cast<PropertyHook>(&C::parseToMaximizeRestore)},
            {u"minimize", static_cast<PropertyHook>(&C::parseToMinimize)},
            {u"topheight", static_cast<PropertyHook>(&C::parseToTopheight)},
            {u"tabVPosition", static_cast<PropertyHook>(&C::parseToTabVPosition)},
            {u"tabHPosition", static_cast<PropertyHook>(&C::parseToTabHPosition)},
            {u"src", static_cast<PropertyHook>(&C::parseToSrc)},
            {u"filter", static_cast<PropertyHook>(&C::parseToFilter)},
            {u"position", static_cast<PropertyHook>(&C::parseToPosition)},
            {u"labelPosition", static_cast<PropertyHook>(&C::parseTolabelPosition)},
            {u"borderStyle", static_cast<PropertyHook>(&C::parseToBorderStyle)},
            {u"backgroundAlpha", static_cast<PropertyHook>(&C::parseToBackgroundAlpha)},
            {u"borderColor", static_cast<PropertyHook>(&C::parseToBorderColor)},
            {u"hasHeader", static_cast<PropertyHook>(&C::parseToHasHeader)},
            {u"orientation", static_cast<PropertyHook>(&C::parseToOrientaion)},
            {u"bgPattern", static_cast<PropertyHook>(&C::parseToPattern)},
            {u"topBar", static_cast<PropertyHook>(&C::parseToTopBar)},
            {u"bgTransparent", static_cast<PropertyHook>(&C::parseToBgTransparent)},
            {u"hLines", static_cast<PropertyHook>(&C::parseToHLines)},
            {u"vLines", static_cast<PropertyHook>(&C::parseToVLines)},
            {u"alternateRowColor", static_cast<PropertyHook>(&C::parseAlternateRowColor)},
            {u"indeterminate", static_cast<PropertyHook>(&C::parseToProgressBarType)},
            {u"customID", static_cast<PropertyHook>(&C::parseNotesCustomID)},
            {u"customData", static_cast<PropertyHook>(&C::parseNotesCustomData)},
        };
        return table;
    }
};

// A group is never passed to `visit` itself, only its members, each level one deeper. The
// outermost list has depth 0, so lists down to depth 100 are visited and deeper ones are left out
// without notice.
void visitControls(const XmlNode& holder, int depth, const std::function<void(const XmlNode&)>& visit)
{
    if (holder.isNull() || depth > ConversionRun::kMaxDepth)
        return;
    for (const XmlNode& control : holder.elements()) {
        if (control.attribute(BmmlNames::CONTROL_TYPE_ID) == BmmlNames::TYPE_GROUP)
            visitControls(control.firstElement(BmmlNames::GROUP_CHILDREN), depth + 1, visit);
        else
            visit(control);
    }
}

} // namespace

void ConversionRun::forEachControl(const XmlNode& controls, const std::function<void(const XmlNode&)>& visit)
{
    visitControls(controls, 0, visit);
}

std::vector<XmlNode> ConversionRun::importControls(const QList<XmlNode>& bmmlControls, IparserControl* holder)
{
    std::vector<XmlNode> converted;
    for (const XmlNode& control : bmmlControls) {
        // A type without a converter is skipped before `admitControl` is asked, so it uses up
        // nothing of the run's limit.
        std::unique_ptr<WFParserControl> converter = config->getImporter(control.attribute(BmmlNames::CONTROL_TYPE_ID));
        if (!converter || !admitControl())
            continue;
        // A held converter gets its run through `setParent`, which also tells it how its holder
        // places it; at the top there is no holder and the run is set directly.
        if (holder)
            converter->setParent(holder);
        else
            converter->setRun(this);
        const XmlNode result = converter->convertToMockup(control);
        if (!result.isNull())
            converted.push_back(result);
    }
    // Compares numbers, not text: "10" comes after "9", where a text comparison would put it
    // first. The stable sort keeps controls with equal or missing `zOrder` in document order.
    std::stable_sort(converted.begin(), converted.end(), [](const XmlNode& a, const XmlNode& b) {
        return Numbers::parse(a.attribute(BmmlNames::Z_ORDER), 0) < Numbers::parse(b.attribute(BmmlNames::Z_ORDER), 0);
    });
    return converted;
}

// The run is copied at this moment, so the holder must have joined its run before it takes in a
// child. A holder that is not a `WFParserControl` leaves the run as it was. The parent is only
// pointed to and has to outlive its use here.
void WFParserControl::setParent(IparserControl* parent)
{
    _parent = parent;
    if (auto* holder = dynamic_cast<WFParserControl*>(parent))
        _run = holder->_run;
}

// Text and style come before the properties, because hooks such as `parseSize` write into the
// `text` element and drop their value when there is none. The transform comes before the group
// children, because a group member adds its holder's position to its own.
XmlNode WFParserControl::convertToMockup(const XmlNode& bmmlControl)
{
    _xmlBalSource = bmmlControl;
    createMocUpOutXML();
    // Set here and not in the step before, so that it also reaches an element made by an
    // overridden `createMocUpOutXML`. `importControls` sorts by this copy.
    _xmlMouckUpOut.setAttribute(BmmlNames::Z_ORDER, bmmlControl.attribute(BmmlNames::Z_ORDER));
    createMockupTextXML();
    createMockupStyleXML();
    toMockupTransform();
    toMockUpAdvancedProperties();
    toMockUpParseControllProperties();
    toParseMockGroupChildrenDescriptors();
    return _xmlMouckUpOut;
}

// The control element and its `controlProperties` come first, since the steps for the children
// write into them. The children are then taken in the order in which the model holds them, and
// those with other names are passed over. Group members follow last, when the group's own children
// have been handled.
XmlNode WFParserControl::convertToVezizuza(const XmlNode& control, int count)
{
    _count = count;
    _xmlMockupSource = control;
    createVezizuzaOutXML();
    createVezizuzaControlPropertiesXML();
    for (const XmlNode& child : control.elements()) {
        const QString name = child.name();
        if (name == u"data")
            parseMockupDataToVezizuza(child);
        else if (name == u"style")
            parseMockupStyleToVezizuza(child);
        else if (name == u"text")
            parseMockupTextToVezizuza(child);
        else if (name == u"transform")
            parseMockupTransformToVezizuza(child);
        else if (name == u"advancedproperties")
            parseMockupadvancedpropertiesToVezizuza(child);
        else if (name == u"notes")
            parseMockupNotesToVezizuza(child);
    }
    toParseMockGroupTOVezizuza();
    return _xmlVezizuzaOut;
}

void WFParserControl::createMocUpOutXML()
{
    _xmlMouckUpOut = XmlNode::element(QStringLiteral("control"));
}

void WFParserControl::toMockupTransform()
{
    _xmlTransform = XmlNode::element(QStringLiteral("transform"));
    _xmlTransform.setAttribute(QStringLiteral("aspectratio"), QStringLiteral("false"));
    _xmlMouckUpOut.appendChild(_xmlTransform);

    const double x = numberAttribute(_xmlBalSource, u"x");
    const double y = numberAttribute(_xmlBalSource, u"y");
    const HolderKind holder = _parent ? _parent->holderKind() : HolderKind::None;
    // Inside a group or a symbol the control also keeps its own, unshifted position, relative to
    // the holder.
    if (holder != HolderKind::None) {
        _xmlTransform.setAttribute(QStringLiteral("xgroup"), Numbers::format(x));
        _xmlTransform.setAttribute(QStringLiteral("ygroup"), Numbers::format(y));
    }
    // A group member stands on the page at its group's place plus its own.
    const bool inGroup = holder == HolderKind::Group;
    // The group's `x` and `y` are page positions already, so nesting adds up: in a group at x 100,
    // an inner group at 20 lands at 120 and its member at 5 lands at 125, with `xgroup` 5. A
    // control held by a symbol is not shifted.
    const XmlNode groupTransform = inGroup ? _parent->xmlMockUPTransform() : XmlNode();
    _xmlTransform.setAttribute(
        QStringLiteral("x"), Numbers::format(inGroup ? x + numberAttribute(groupTransform, u"x") : x));
    _xmlTransform.setAttribute(
        QStringLiteral("y"), Numbers::format(inGroup ? y + numberAttribute(groupTransform, u"y") : y));

    const QString w = _xmlBalSource.attribute(u"w");
    const QString h = _xmlBalSource.attribute(u"h");
    QString width = _xmlBalSource.attribute(u"measuredW");
    QString height = _xmlBalSource.attribute(u"measuredH");
    // A size of -1 asks for the measured one: `w` "-1" with `measuredW` "120" gives the width 120,
    // while `w` "200" gives 200 whatever was measured.
    if (w != u"-1")
        width = w;
    if (h != u"-1")
        height = h;
    // Both sides must be automatic; with `w` "-1" and `h` "40" the control has a fixed size and
    // takes its measured width.
    _isAutoSize = w == u"-1" && h == u"-1";
    // The default steps in only when the source gives neither a width of its own nor a measured
    // one, and the converter has set a default other than 0.
    if ((!_xmlBalSource.hasAttribute(u"w") || w == u"-1") && !_xmlBalSource.hasAttribute(u"measuredW")
        && defaultWidth != 0)
        width = Numbers::format(defaultWidth);
    _xmlTransform.setAttribute(QStringLiteral("width"), width);
    _xmlTransform.setAttribute(QStringLiteral("height"), height);

    if (isAutoSizeReq)
        _xmlTransform.setAttribute(QStringLiteral("isAutoSize"), flag(_isAutoSize));
    // A source without `locked` leaves the attribute out; any value but "true" is written as
    // "false".
    if (_xmlBalSource.hasAttribute(u"locked"))
        _xmlTransform.setAttribute(QStringLiteral("isLocked"), flag(_xmlBalSource.attribute(u"locked") == u"true"));
}

// Appended even when it stays empty; the member lets later steps of a converter add to it.
void WFParserControl::toMockUpAdvancedProperties()
{
    _xmlMockUpAdvancedProp = XmlNode::element(QStringLiteral("advancedproperties"));
    _xmlMouckUpOut.appendChild(_xmlMockUpAdvancedProp);
}

// Properties are handled in document order, so when two of them set the same attribute the later
// one wins. A name without a row in the table is ignored, and a control without
// `controlProperties` keeps what the earlier steps gave it.
void WFParserControl::toMockUpParseControllProperties()
{
    const XmlNode properties = _xmlBalSource.firstElement(BmmlNames::CONTROL_PROPERTIES);
    if (properties.isNull())
        return;
    const auto& hooks = WFParserControlHooks::rows();
    for (const XmlNode& property : properties.elements()) {
        const QString name = property.name();
        for (const PropertyHookRow& row : hooks) {
            if (row.property != name)
                continue;
            (this->*row.first)(property);
            // Both hooks get the same property, the second after the first; a converter overrides
            // the one it needs, as the base versions do nothing.
            if (row.second)
                (this->*row.second)(property);
            break;
        }
    }
}

// Takes effect only in converters that created the `text` element beforehand, in
// `createMockupTextXML` for instance; for the others the size is dropped.
void WFParserControl::parseSize(const XmlNode& property)
{
    if (!_xmlMockUpText.isNull())
        _xmlMockUpText.setAttribute(QStringLiteral("fontSize"), ConstantConversion::getTextValue(property));
}

void WFParserControl::parseBold(const XmlNode& property)
{
    importTextFlag(property);
}

void WFParserControl::parseToItalic(const XmlNode& property)
{
    importTextFlag(property);
}

void WFParserControl::parseToUnderline(const XmlNode& property)
{
    importTextFlag(property);
}

// Serves three hooks and tells them apart by the property's own name. For `bold` the text "true"
// sets `fontWeight` to "bold" and any other text sets it to "normal". A flag that the source
// leaves out is not touched, so the value from the text step stays.
void WFParserControl::importTextFlag(const XmlNode& property)
{
    if (_xmlMockUpText.isNull())
        return;
    const bool on = ConstantConversion::getTextValue(property) == u"true";
    for (const TextFlag& textFlag : kTextFlags) {
        if (textFlag.property == property.name())
            _xmlMockUpText.setAttribute(textFlag.attribute.toString(), (on ? textFlag.on : textFlag.off).toString());
    }
}

// Creates the element on first use, so a control without an id or data gets no `notes` at all.
// Once created it carries all three attributes, and `tooltip` stays empty because neither hook
// here fills it.
XmlNode WFParserControl::ensureNotes()
{
    if (_xmlMockUpNotes.isNull()) {
        _xmlMockUpNotes = XmlNode::element(QStringLiteral("notes"));
        _xmlMockUpNotes.setAttribute(QStringLiteral("name"), {});
        _xmlMockUpNotes.setAttribute(QStringLiteral("tooltip"), {});
        _xmlMockUpNotes.setAttribute(QStringLiteral("desc"), {});
        _xmlMouckUpOut.appendChild(_xmlMockUpNotes);
    }
    return _xmlMockUpNotes;
}

// Stored unescaped; the export escapes it again. An empty id does not create the `notes` element.
void WFParserControl::parseNotesCustomID(const XmlNode& property)
{
    const QString value = StringUtils::unescapeText(ConstantConversion::getTextValue(property));
    if (!value.isEmpty())
        ensureNotes().setAttribute(QStringLiteral("name"), value);
}

void WFParserControl::parseNotesCustomData(const XmlNode& property)
{
    const QString value = StringUtils::unescapeText(ConstantConversion::getTextValue(property));
    if (!value.isEmpty())
        ensureNotes().setAttribute(QStringLiteral("desc"), value);
}

// In a run the counter is raised before use, so ids start at 1. A group numbered 0 takes id 1, two
// members written in its last step take 2 and 3, and the control numbered 1 after it takes 4.
// Without a run the id is just the count plus one.
void WFParserControl::createVezizuzaOutXML()
{
    _xmlVezizuzaOut = XmlNode::element(BmmlNames::CONTROL);
    // `zOrder` follows the number the holder gives; `controlID` is unique over the whole mockup.
    const int id = _run ? ++_run->lastControlId : _count + 1;
    _xmlVezizuzaOut.setAttribute(BmmlNames::CONTROL_ID, Numbers::format(id));
    _xmlVezizuzaOut.setAttribute(BmmlNames::Z_ORDER, Numbers::format(_count));
}

// Later steps test this element for null and write no properties without it, so an override that
// creates none turns them off.
void WFParserControl::createVezizuzaControlPropertiesXML()
{
    _xmlBalControlProperties = XmlNode::element(BmmlNames::CONTROL_PROPERTIES);
    _xmlVezizuzaOut.appendChild(_xmlBalControlProperties);
}

// Size, colour and alignment are left out when the model has no value for them, so no empty
// property is written.
void WFParserControl::parseMockupTextToVezizuza(const XmlNode& text)
{
    if (_xmlBalControlProperties.isNull())
        return;
    const QString fontSize = text.attribute(u"fontSize");
    if (!fontSize.isEmpty())
        setBmmlProperty(QStringLiteral("size"), fontSize);
    const QString color = text.attribute(u"color");
    if (!color.isEmpty())
        setBmmlProperty(QStringLiteral("color"), ConstantConversion::getColorNumber(color));
    // Unlike the other properties, the three flags are written in any case: a missing attribute,
    // or any value but the "on" one, gives "false".
    for (const TextFlag& textFlag : kTextFlags)
        setBmmlProperty(textFlag.property.toString(), flag(text.attribute(textFlag.attribute) == textFlag.on));
    const QString align = text.attribute(u"textAlign");
    if (!align.isEmpty())
        setBmmlProperty(QStringLiteral("align"), align);
}

void WFParserControl::parseMockupTransformToVezizuza(const XmlNode& transform)
{
    // The counterpart of the import: a group member is written with its position inside the group,
    // not the one on the page.
    const bool inGroup = isInGroupHolder();
    _xmlVezizuzaOut.setAttribute(
        QStringLiteral("x"), Numbers::format(numberAttribute(transform, inGroup ? u"xgroup" : u"x")));
    _xmlVezizuzaOut.setAttribute(
        QStringLiteral("y"), Numbers::format(numberAttribute(transform, inGroup ? u"ygroup" : u"y")));
    // An automatic size is written as -1 with the real size beside it: width 120 becomes `w` "-1"
    // and `measuredW` "120", which the import turns back into 120. A fixed size goes into `w` and
    // `h` alone, without measured values.
    if (transform.attribute(u"isAutoSize") == u"true") {
        _xmlVezizuzaOut.setAttribute(QStringLiteral("w"), QStringLiteral("-1"));
        _xmlVezizuzaOut.setAttribute(QStringLiteral("h"), QStringLiteral("-1"));
        _xmlVezizuzaOut.setAttribute(QStringLiteral("measuredW"), transform.attribute(u"width"));
        _xmlVezizuzaOut.setAttribute(QStringLiteral("measuredH"), transform.attribute(u"height"));
    } else {
        _xmlVezizuzaOut.setAttribute(QStringLiteral("w"), transform.attribute(u"width"));
        _xmlVezizuzaOut.setAttribute(QStringLiteral("h"), transform.attribute(u"height"));
    }
    _xmlVezizuzaOut.setAttribute(QStringLiteral("locked"), flag(transform.attribute(u"isLocked") == u"true"));
}

// Only `name` and `desc` have a BMML property here; `tooltip` is not written.
void WFParserControl::parseMockupNotesToVezizuza(const XmlNode& notes)
{
    if (_xmlBalControlProperties.isNull())
        return;
    // The property panel stores notes escaped already; unescaping first keeps them from being escaped twice.
    const QString name = StringUtils::unescapeText(notes.attribute(u"name"));
    if (!name.isEmpty())
        setBmmlProperty(QStringLiteral("customID"), StringUtils::escapeText(name));
    const QString desc = StringUtils::unescapeText(notes.attribute(u"desc"));
    if (!desc.isEmpty())
        setBmmlProperty(QStringLiteral("customData"), StringUtils::escapeText(desc));
}

// Replaces the current output element, so it has to run before anything is appended; children
// added earlier would stay behind on the old element.
XmlNode WFParserControl::createOutElement(const QString& element, const QString& name)
{
    _xmlMouckUpOut = XmlNode::element(element);
    _xmlMouckUpOut.setAttribute(QStringLiteral("name"), name);
    return _xmlMouckUpOut;
}

// Not remembered in a member: each call appends another `data`, so a converter calls it once and
// keeps the result.
XmlNode WFParserControl::appendEmptyLabelData()
{
    XmlNode data = XmlNode::element(QStringLiteral("data"));
    data.appendChild(XmlNode::element(QStringLiteral("label")));
    _xmlMouckUpOut.appendChild(data);
    return data;
}

// Once this has run, the size and flag hooks have an element to write into. Repeated calls return
// the same one.
XmlNode WFParserControl::ensureMockupText()
{
    if (_xmlMockUpText.isNull()) {
        _xmlMockUpText = XmlNode::element(QStringLiteral("text"));
        _xmlMouckUpOut.appendChild(_xmlMockUpText);
    }
    return _xmlMockUpText;
}

// Each call appends a new element and makes it the current style, so a second call would leave two
// `style` children in the output.
XmlNode WFParserControl::appendMockupStyle(std::initializer_list<std::pair<QString, QString>> attributes)
{
    _xmlMockUpStyle = XmlNode::element(QStringLiteral("style"));
    for (const auto& [name, value] : attributes)
        _xmlMockUpStyle.setAttribute(name, value);
    _xmlMouckUpOut.appendChild(_xmlMockUpStyle);
    return _xmlMockUpStyle;
}

void WFParserControl::setControlTypeID(const QString& bmmlType)
{
    _xmlVezizuzaOut.setAttribute(BmmlNames::CONTROL_TYPE_ID, BmmlNames::typeId(bmmlType));
}

// Setting a property twice leaves a single element with the later value, so a converter can
// correct what a shared step wrote.
void WFParserControl::setBmmlProperty(const QString& name, const QString& value)
{
    if (!_xmlBalControlProperties.isNull())
        _xmlBalControlProperties.firstOrAppendElement(name).setText(value);
}

// Drawing on the run's counter keeps converters of one run from starting over at the same number;
// the private counter serves a converter used on its own.
QString WFParserControl::newControlId()
{
    return GUID::create(_run ? _run->idCounter : ownIdCounter);
}
