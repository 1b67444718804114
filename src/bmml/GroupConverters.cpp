/*
 * Converts groups in both directions and expands symbol instances into groups. A group hands its
 * members to the converters of the current run and collects the results under its own member
 * element. A symbol first builds an ordinary BMML group from the library entry, applies the
 * instance's overrides to it, and then sends it through a group converter. Nesting is bounded by
 * the depth counter on the shared run, which must be lowered again after each descent.
 */
#include "bmml/GroupConverters.h"

#include "base/Numbers.h"
#include "bmml/BmmlNames.h"
#include "bmml/ConstantConversion.h"
#include "bmml/ImportExportConfiguration.h"

#include <algorithm>
#include <limits>

namespace {

// Import writes the members under this name and export looks for them there, so both directions
// must use the same one.
const QString kGroupControls = QStringLiteral("groupcontrols");

/// Copies the instance's geometry attributes that it has onto the control.
void copyGeometry(const XmlNode& from, XmlNode& to, std::initializer_list<QStringView> names)
{
    for (QStringView name : names) {
        // An attribute the instance lacks is skipped rather than written empty, so the target
        // keeps the value it already had.
        if (from.hasAttribute(name))
            to.setAttribute(name.toString(), from.attribute(name));
    }
}

constexpr std::initializer_list<QStringView> kPlacement
    = {u"x", u"y", u"measuredW", u"measuredH", u"zOrder", u"w", u"h"};

XmlNode newBmmlGroup(const XmlNode& instance)
{
    XmlNode group = XmlNode::element(BmmlNames::CONTROL);
    group.setAttribute(BmmlNames::CONTROL_TYPE_ID, BmmlNames::TYPE_GROUP);
    copyGeometry(instance, group, kPlacement);
    return group;
}

// Looks at direct children only and returns the first match, or a null node when there is none.
// Deeper members are reached by calling it once for each id of a path.
XmlNode memberWithControlId(const XmlNode& holder, const QString& id)
{
    for (const XmlNode& member : holder.firstElement(BmmlNames::GROUP_CHILDREN).elements()) {
        if (member.attribute(BmmlNames::CONTROL_ID).trimmed() == id.trimmed())
            return member;
    }
    return {};
}

} // namespace

// The member holder created here is what toParseMockGroupChildrenDescriptors appends to, so this
// has to run before it.
void WFParserGroup::createMocUpOutXML()
{
    createOutElement(QStringLiteral("group"), QStringLiteral("Group"));
    _xmlMouckUpOut.setAttribute(QStringLiteral("isGroup"), QStringLiteral("true"));
    appendEmptyLabelData();
    groupControls = XmlNode::element(kGroupControls);
    _xmlMouckUpOut.appendChild(groupControls);
}

void WFParserGroup::toParseMockGroupChildrenDescriptors()
{
    ConversionRun* conversion = run();
    const XmlNode members = _xmlBalSource.firstElement(BmmlNames::GROUP_CHILDREN);
    // At the depth limit the group itself is kept but its members are left out.
    if (members.isNull() || !conversion || !conversion->config || conversion->depth >= ConversionRun::kMaxDepth)
        return;
    ++conversion->depth;
    const std::vector<XmlNode> converted = conversion->importControls(members.elements(), this);
    --conversion->depth;
    for (const XmlNode& control : converted)
        groupControls.appendChild(control);
}

void WFParserGroup::createVezizuzaOutXML()
{
    WFParserControl::createVezizuzaOutXML();
    setControlTypeID(BmmlNames::TYPE_GROUP);
}

// The members element is attached before the checks, so a group whose members cannot be converted
// is still written with an empty one.
void WFParserGroup::toParseMockGroupTOVezizuza()
{
    XmlNode descriptors = XmlNode::element(BmmlNames::GROUP_CHILDREN);
    _xmlVezizuzaOut.appendChild(descriptors);
    ConversionRun* conversion = run();
    if (!conversion || !conversion->config || conversion->depth >= ConversionRun::kMaxDepth)
        return;
    ++conversion->depth;
    // Numbers advance only for members that are written. With `_count` at 4 and three members, the
    // second of which has no converter, the other two get 5 and 6.
    int number = _count + 1;
    // The id is read from the output element, so it must have been set there before this method
    // runs.
    const QString groupId = _xmlVezizuzaOut.attribute(BmmlNames::CONTROL_ID);
    for (const XmlNode& member : _xmlMockupSource.firstElement(kGroupControls).elements()) {
        // The lookup is by the model's control name, so the run must hold the export table here.
        std::unique_ptr<WFParserControl> converter = conversion->config->getImporter(member.attribute(u"name"));
        if (!converter || !conversion->admitControl())
            continue;
        converter->setParent(this);
        XmlNode result = converter->convertToVezizuza(member, number);
        result.setAttribute(BmmlNames::IS_IN_GROUP, groupId);
        descriptors.appendChild(result);
        ++number;
    }
    --conversion->depth;
}

// Returns a null node when the run is absent, the `src` resolves to nothing, or the expansion has
// to stop.
XmlNode WFParserSymbol::convertToMockup(const XmlNode& bmmlControl)
{
    _xmlBalSource = bmmlControl;
    ConversionRun* conversion = run();
    if (!conversion)
        return {};
    const XmlNode properties = bmmlControl.firstElement(BmmlNames::CONTROL_PROPERTIES);
    const QString src = ConstantConversion::getTextValue(properties.firstElement(BmmlNames::SRC));
    const XmlNode resolved = conversion->arrSymbolXML.value(src);
    // A symbol met again inside its own expansion would never end; it yields nothing there.
    if (resolved.isNull() || conversion->expandingSymbols.contains(src)
        || conversion->depth >= ConversionRun::kMaxDepth)
        return {};

    // The copy keeps this instance's geometry and overrides out of the run's symbol table, so the
    // next instance of the same symbol starts from the unchanged entry. A `#` in `src` selects the
    // single-control form.
    const XmlNode group = buildGroup(bmmlControl, resolved.deepCopy(), src.contains(u'#'));
    // Overrides must be in place before the conversion below, which reads the finished group.
    applyOverrides(bmmlControl, group);

    WFParserGroup converter;
    // Inside a group the symbol stands at its place in the group, like any other member.
    converter.setParent(isInGroupHolder() ? parent() : this);
    converter.setRun(conversion);
    // The symbol is marked only while its own content converts. Two instances side by side both
    // expand; one nested inside itself does not.
    conversion->expandingSymbols.insert(src);
    ++conversion->depth;
    const XmlNode result = converter.convertToMockup(group);
    --conversion->depth;
    conversion->expandingSymbols.remove(src);
    // The converter is local, so its transform is kept here for xmlMockUPTransform to return
    // later.
    innerTransform = converter.xmlMockUPTransform();
    _xmlMouckUpOut = result;
    return result;
}

XmlNode WFParserSymbol::buildGroup(const XmlNode& instance, const XmlNode& resolved, bool named) const
{
    if (named) {
        XmlNode control = resolved;
        if (!control.firstElement(BmmlNames::GROUP_CHILDREN).isNull()
            || control.attribute(BmmlNames::CONTROL_TYPE_ID) == BmmlNames::TYPE_GROUP) {
            // A library entry that is already a group needs no wrapper; it only takes the
            // instance's place and size.
            copyGeometry(instance, control, kPlacement);
            return control;
        }
        // A symbol that is one control becomes the one member of its group, at the group's corner and size.
        XmlNode group = newBmmlGroup(instance);
        if (control.hasAttribute(u"locked"))
            group.setAttribute(QStringLiteral("locked"), control.attribute(u"locked"));
        // Member positions are relative to the group, which already carries the instance's x and
        // y. Keeping the library position would shift the control twice.
        control.setAttribute(QStringLiteral("x"), QStringLiteral("0"));
        control.setAttribute(QStringLiteral("y"), QStringLiteral("0"));
        copyGeometry(instance, control, {u"w", u"h", u"measuredW", u"measuredH"});
        XmlNode members = XmlNode::element(BmmlNames::GROUP_CHILDREN);
        members.appendChild(control);
        group.appendChild(members);
        return group;
    }

    XmlNode group = newBmmlGroup(instance);
    group.setAttribute(QStringLiteral("locked"), QStringLiteral("false"));
    XmlNode members = XmlNode::element(BmmlNames::GROUP_CHILDREN);
    group.appendChild(members);
    const QList<XmlNode> controls = resolved.firstElement(BmmlNames::CONTROLS).elements();
    if (controls.isEmpty())
        return group;
    // Starting from the largest double lets the first control set both minimums. The empty list
    // has returned by now, so these values never reach the subtraction.
    double left = std::numeric_limits<double>::max();
    double top = std::numeric_limits<double>::max();
    for (const XmlNode& control : controls) {
        left = std::min(left, Numbers::parse(control.attribute(u"x"), 0));
        top = std::min(top, Numbers::parse(control.attribute(u"y"), 0));
    }
    // Moves the whole library so that its top left corner is the group's origin: controls at x 40
    // and 100 end up at 0 and 60.
    for (const XmlNode& control : controls) {
        XmlNode moved = control.deepCopy();
        moved.setAttribute(QStringLiteral("x"), Numbers::format(Numbers::parse(control.attribute(u"x"), 0) - left));
        moved.setAttribute(QStringLiteral("y"), Numbers::format(Numbers::parse(control.attribute(u"y"), 0) - top));
        members.appendChild(moved);
    }
    return group;
}

void WFParserSymbol::applyOverrides(const XmlNode& instance, const XmlNode& group)
{
    const XmlNode properties = instance.firstElement(BmmlNames::CONTROL_PROPERTIES);
    for (const XmlNode& change : properties.elements(BmmlNames::OVERRIDE)) {
        XmlNode target = group;
        // The id is a path through nested groups: "3:7" finds member 3 of the group, then member 7
        // inside it. If a step finds nothing, this override is dropped and the next one is still
        // tried.
        for (const QString& id : change.attribute(BmmlNames::CONTROL_ID).split(u':')) {
            target = memberWithControlId(target, id);
            if (target.isNull())
                break;
        }
        if (target.isNull())
            continue;
        XmlNode targetProperties = target.firstOrAppendElement(BmmlNames::CONTROL_PROPERTIES);
        // Each child element is named after the property it replaces; a property the member does
        // not have yet is added.
        for (const XmlNode& value : change.elements())
            targetProperties.firstOrAppendElement(value.name()).setText(ConstantConversion::getTextValue(value));
    }
}

std::vector<ConverterRow> structureConverterRows()
{
    std::vector<ConverterRow> rows;
    rows.push_back(
        {BmmlNames::TYPE_GROUP, {QStringLiteral("Group")}, [] { return std::make_unique<WFParserGroup>(); }});
    rows.push_back({QStringLiteral("Component"), {QStringLiteral("Component")},
        [] { return std::make_unique<WFParserSymbol>(); }});
    // The empty import type keeps this row out of the import table, while each of the names leads
    // to the same converter on export.
    rows.push_back({{},
        {QStringLiteral("About us"), QStringLiteral("Contact us"), QStringLiteral("Forgot Password"),
            QStringLiteral("Login Form"), QStringLiteral("Register Page"), QStringLiteral("Upload File"),
            QStringLiteral("Price Plan"), QStringLiteral("iPhone Calendar"), QStringLiteral("iPhone Contacts"),
            QStringLiteral("iPhone Email"), QStringLiteral("iPhone Facebook Connect"),
            QStringLiteral("iPhone Homescreen"), QStringLiteral("iPhone Numeric Keypad"),
            QStringLiteral("iPhone Safari"), QStringLiteral("iPhone Safari - Multipage"),
            QStringLiteral("iPhone Share"), QStringLiteral("iPad Popover - Large"),
            QStringLiteral("iPad Popover - Menu"), QStringLiteral("iPad Popover - Options"),
            QStringLiteral("iPad Unlock")},
        [] { return std::make_unique<WFParserComposit>(); }});
    return rows;
}
