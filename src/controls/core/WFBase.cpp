/*
 * Ties a control view to its XML element and runs its behaviour in edit and preview mode. Binding
 * sorts the element's children into lists and applies their attributes as styles and properties;
 * the write accessors later change the first node of such a list and, for styles, the view as
 * well. The mode decides which listeners run, and entering preview works out whether a tap has an
 * action, on which the tap listener and the action marker both depend. Attaching a skin restores
 * what depends on it, and removeAllItems takes the listeners and the skin down again.
 */
#include "controls/core/WFBase.h"

#include "base/Numbers.h"
#include "controls/core/ControlAbilities.h"
#include "controls/core/WFCommentIndicator.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/BaseSkins.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"
#include "toolkit/UISkin.h"

#include <QCursor>

#include <cmath>
#include <utility>

namespace {

const QString kTransform = u"transform"_qs;
const QString kStyle = u"style"_qs;
const QString kText = u"text"_qs;
const QString kNotes = u"notes"_qs;
const QString kAdvanced = u"advancedproperties"_qs;
const QString kData = u"data"_qs;
const QString kGroupControls = u"groupcontrols"_qs;
const QString kMasterControls = u"masterControls"_qs;

/// The `label` items of an element's `data`.
QList<XmlNode> actionItems(const XmlNode& element)
{
    QList<XmlNode> items;
    for (const XmlNode& data : element.elements(kData))
        items.append(data.elements(u"label"));
    return items;
}

/// The number that a text reads as, or NaN when it reads as none; testing the text first and then parsing it would
/// read it twice.
double numberOrNaN(QStringView text)
{
    return Numbers::parse(text, qQNaN());
}

// Gives a style value its type: "12" becomes the number 12, blank text becomes 0, and other text
// stays text.
QVariant styleFormOf(const QString& text)
{
    const double number = numberOrNaN(text);
    if (!std::isnan(number))
        return number;
    return QStringView(text).trimmed().isEmpty() ? QVariant(0.0) : QVariant(text);
}

void writeAttribute(const QList<XmlNode>& holders, const QString& name, const QString& value)
{
    // The first holder takes the write. The copy of the node is there because the list is const
    // and setAttribute is not.
    if (!holders.isEmpty())
        XmlNode(holders.first()).setAttribute(name, value);
}

QString readAttribute(const QList<XmlNode>& holders, const QString& name)
{
    return holders.isEmpty() ? QString() : holders.first().attribute(name);
}

} // namespace

IWFControl* IWFControl::of(QObject* object)
{
    if (auto* view = qobject_cast<WFBase*>(object))
        return view;
    return dynamic_cast<IWFControl*>(object);
}

WFBase::WFBase(QGraphicsItem* parent)
    : SkinnableComponent(parent)
    , strMode(WFConstants::STR_APP_STATE_NORMAL)
{
    // In edit mode the view takes touches as one piece; the whole rectangle takes them.
    setMouseChildren(false);
    setTouchFill(true);
    // Keeps isTextEdit in step with the text editor's events. setMode removes this listener and
    // adds it anew on returning to edit mode.
    textEditListener = addEventListener(WFControlEventConstants::EVENT_TEXT_EDIT, [this](UIEvent& event) {
        if (strMode != WFConstants::STR_APP_STATE_PREVIEW)
            boolTextEdit = event.data().toBool();
    });
}

WFBase::~WFBase() = default;

QString WFBase::kindName() const
{
    return element ? element.attribute(u"name") : QString();
}

bool WFBase::isPreview(const QString& mode)
{
    return mode == WFConstants::STR_APP_STATE_PREVIEW;
}

bool WFBase::isGroupHolder(const XmlNode& node)
{
    return node && (node.name() == kGroupControls || node.name() == kMasterControls);
}

QString WFBase::dataLabel(const QList<XmlNode>& data)
{
    if (data.isEmpty())
        return {};
    const XmlNode label = data.first().firstElement(u"label");
    return label ? label.text() : QString();
}

// Gives the text form in which values are stored in the XML; booleans become "true" or "false",
// which binding reads back as booleans.
QString WFBase::valueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"true"_qs : u"false"_qs;
    case QMetaType::Double:
    case QMetaType::Float:
        return Numbers::format(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Numbers::format(value.toLongLong());
    default:
        return value.toString();
    }
}

// Brings a colour to one hex form, whether it comes as a number or as text; a value that does not
// read as a number becomes "0x0".
QString WFBase::textColorForm(const QVariant& value)
{
    const double number = numberOrNaN(valueText(value));
    if (std::isnan(number))
        return u"0x0"_qs;
    return Numbers::formatColorHex(SkinUtil::colorValue(number));
}

// Binding.

void WFBase::setXmlData(const XmlNode& value)
{
    element = value;
    // Unbinding empties the part lists, so later writes through the accessors find no node to
    // change.
    if (!element) {
        setData({});
        xmlTransform.clear();
        xmlStyles.clear();
        xmlNotes.clear();
        xmlTextStyle.clear();
        xmlAdvancedProperties.clear();
        return;
    }
    // The element and the theme give a control of a screen twenty to thirty styles of its own, which the list would
    // otherwise reach by growing five times.
    reserveStyles(32);
    // The element's parts in one pass over its children; the data is given before the others are taken.
    QList<XmlNode> data, transform, styles, notes, texts, advanced;
    // The pairs route a child by its name to its list; children with other names are passed over.
    const std::pair<const QString*, QList<XmlNode>*> parts[] = {{&kData, &data}, {&kTransform, &transform},
        {&kStyle, &styles}, {&kNotes, &notes}, {&kText, &texts}, {&kAdvanced, &advanced}};
    for (const XmlNode& child : element.children()) {
        if (!child.isElement())
            continue;
        const QString name = child.name();
        for (const auto& [part, list] : parts) {
            if (name == *part) {
                list->append(child);
                break;
            }
        }
    }
    // A setData override runs while the part lists still hold the nodes of the former binding, so
    // it must not read the new transform or styles from them.
    setData(data);
    xmlTransform = std::move(transform);
    xmlStyles = std::move(styles);
    xmlNotes = std::move(notes);
    xmlTextStyle = std::move(texts);
    xmlAdvancedProperties = std::move(advanced);

    // The stored size is what the control last sized itself to. The natural size measured before may belong to
    // another size (a text input keeps the height it is given), so the next layout pass measures it again.
    if (const XmlNode transform = firstOf(xmlTransform); transform && transform.hasAttribute(u"isAutoSize")) {
        // The flag is set directly because setIsAutoSize would resize at once, using a natural
        // size measured before this binding.
        boolAutoSize = transform.attribute(u"isAutoSize") == u"true";
        invalidateDisplayList();
    }
    // The order decides conflicts: text attributes are set after style attributes and advanced
    // properties after both, so for a name found in several the last one stands.
    for (const XmlNode& style : xmlStyles) {
        for (const auto& [name, text] : style.attributes())
            setStyle(name, text);
    }
    for (const XmlNode& text : xmlTextStyle) {
        for (const auto& [name, stored] : text.attributes())
            setStyle(name, name == u"color" ? QVariant(textColorForm(stored)) : QVariant(stored));
    }
    for (const XmlNode& advanced : xmlAdvancedProperties) {
        for (const auto& [name, text] : advanced.attributes())
            applyAdvancedPropertyAtBinding(name, text);
    }
}

void WFBase::setData(const QList<XmlNode>& value)
{
    dataNodes = value;
}

// Offers the property to the kind first, typed: "true" becomes a boolean and "12" the number 12. A
// refused one becomes a style made from the original text, so there "true" stays text and an empty
// text becomes 0.
void WFBase::applyAdvancedPropertyAtBinding(const QString& name, const QString& text)
{
    QVariant value;
    if (text == u"true")
        value = true;
    else if (text == u"false")
        value = false;
    else if (const double number = numberOrNaN(text); std::isnan(number))
        value = text;
    else
        value = number;
    if (!acceptAdvancedProperty(name, value))
        setStyle(name, styleFormOf(text));
}

// Returns true when the property has been taken, which keeps it from also becoming a style. An
// override handles its own names and passes the rest to its base, as WFChartBase does.
bool WFBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"enabled") {
        setControlEnabled(propertyBool(value));
        return true;
    }
    return false;
}

QString WFBase::propertyText(const QVariant& value)
{
    return valueText(value);
}

// Reads a value as a number: true is 1, blank text is 0, " 12 " is 12 and text that is not numeric
// is NaN, which callers must expect.
double WFBase::propertyNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        return Numbers::isNumeric(text) ? Numbers::parse(text) : qQNaN();
    }
    return value.toDouble();
}

int WFBase::propertyInt(const QVariant& value)
{
    const double number = propertyNumber(value);
    if (!std::isfinite(number))
        return 0;
    // Truncates toward zero, so 3.9 gives 3 and -3.9 gives -3. The clamp comes before the cast
    // because converting a double outside the int range is undefined; 1e10 gives 2147483647.
    return int(std::clamp(std::trunc(number), -2147483648.0, 2147483647.0));
}

bool WFBase::propertyBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Text counts as true unless it is empty, so the text "false" is true here. Binding turns
    // "false" into a boolean before it gets this far.
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();
    const double number = value.toDouble();
    return number != 0 && !std::isnan(number);
}

// Write-back accessors.

void WFBase::setWFProperty(const QString& name, const QVariant& value)
{
    static const QStringList kTransformNames
        = {u"x"_qs, u"y"_qs, u"width"_qs, u"height"_qs, u"isAutoSize"_qs, u"isLocked"_qs};
    // Names outside the list are ignored, and so is a write while no transform is bound.
    if (!kTransformNames.contains(name) || xmlTransform.isEmpty())
        return;
    XmlNode transform = xmlTransform.first();
    const QString text = valueText(value);
    if (name == u"x" || name == u"y") {
        const QString actual = name == u"x" ? u"actualX"_qs : u"actualY"_qs;
        if (transform.hasAttribute(actual)) {
            // Moves the actual position by the same distance as the plain one: with x 10 and
            // actualX 110, a new x of 25 gives 110 + 25 - 10 = 125. This has to run before the old
            // x is overwritten below.
            const double moved = Numbers::parse(transform.attribute(actual)) + Numbers::parse(text)
                - Numbers::parse(transform.attribute(name));
            transform.setAttribute(actual, Numbers::format(moved));
        }
    }
    transform.setAttribute(name, text);
    // Switching this on can resize the view at once if a natural size is known.
    if (name == u"isAutoSize")
        setIsAutoSize(text == u"true");
}

QString WFBase::getWFProperty(const QString& name) const
{
    return readAttribute(xmlTransform, name);
}

void WFBase::setWFStyle(const QString& name, const QVariant& value)
{
    // With no style child the write is dropped, yet the view still takes the style.
    writeAttribute(xmlStyles, name, valueText(value));
    setStyle(name, value);
    SkinUtil::updateControlSkin(this);
}

QString WFBase::getWFStyle(const QString& name) const
{
    return readAttribute(xmlStyles, name);
}

void WFBase::setWFTextStyle(const QString& name, const QVariant& value)
{
    // A colour is normalised before both uses, so the document and the view hold the same form.
    const QVariant stored = name == u"color" ? QVariant(textColorForm(value)) : value;
    writeAttribute(xmlTextStyle, name, valueText(stored));
    setStyle(name, stored);
    SkinUtil::updateControlSkin(this);
}

QString WFBase::getWFTextStyle(const QString& name) const
{
    return readAttribute(xmlTextStyle, name);
}

// Notes go to the XML alone; nothing on the view changes.
void WFBase::setWFNote(const QString& name, const QVariant& value)
{
    writeAttribute(xmlNotes, name, valueText(value));
}

QString WFBase::getWFNote(const QString& name) const
{
    return readAttribute(xmlNotes, name);
}

void WFBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    const QString text = valueText(value);
    if (!xmlAdvancedProperties.isEmpty()) {
        XmlNode(xmlAdvancedProperties.first()).setAttribute(name, text);
        // The view takes the value as a style just for type "style", as a number where the text is
        // numeric. Other types change the attribute and leave the view to the kind.
        if (type == u"style")
            setStyle(
                name, Numbers::isNumeric(text.trimmed()) ? QVariant(Numbers::parse(text.trimmed())) : QVariant(text));
    }
    // Runs even when there is no advanced properties node. The text must be exactly "true" to
    // enable; anything else disables.
    if (name == u"enabled")
        setControlEnabled(text == u"true");
}

QString WFBase::getWFAdvancedProperty(const QString& name) const
{
    return readAttribute(xmlAdvancedProperties, name);
}

// Flags.

void WFBase::setIsEditable(bool value)
{
    if (value == boolEditable)
        return;
    boolEditable = value;
    // The handlers are removed before they are added, so that turning editing on cannot leave two
    // sets of them.
    removeEditEvents();
    if (value)
        addEditEvents();
}

void WFBase::setIsTransformSelected(bool value)
{
    boolTransformSelected = value;
    // The flag is kept even when the skin is of another class or there is none.
    if (auto* baseSkin = qobject_cast<WFBaseSkin*>(skin()))
        baseSkin->showTransformSelection();
}

void WFBase::setIsAutoSize(bool value)
{
    boolAutoSize = value;
    setAutoSize();
}

void WFBase::setControlEnabled(bool value)
{
    if (value == componentState)
        return;
    componentState = value;
    // In edit mode a disabled control keeps its touch setting, so it can still be selected;
    // entering preview applies the state.
    if (strMode == WFConstants::STR_APP_STATE_PREVIEW)
        setTouchable(value);
    invalidateSkinState();
}

void WFBase::setSkinChange(const QString& skinClass)
{
    strSkinChange = skinClass;
    setStyle(u"skinClass"_qs, skinClass);
}

QString WFBase::getCurrentSkinState() const
{
    return componentState ? u"normal"_qs : u"disabled"_qs;
}

// Autosize.

void WFBase::setNativeSize(double width, double height)
{
    // Fractions are cut off, so 40.7 becomes 40. A size that is not finite becomes 0, which
    // setAutoSize takes as not measured.
    intNativeWidth = int(Numbers::finite(width, 0));
    intNativeHeight = int(Numbers::finite(height, 0));
}

void WFBase::setAutoSize()
{
    // Needs both natural sizes above 0 and the flag on; a single missing dimension leaves the size
    // as it is.
    if (intNativeWidth <= 0 || intNativeHeight <= 0 || !boolAutoSize)
        return;
    // Stopping at an equal size keeps repeated calls from writing to the XML and sending the event
    // again.
    if (intNativeWidth == this->width() && intNativeHeight == this->height())
        return;
    setSize(intNativeWidth, intNativeHeight);
    // The new size is stored before the event goes out, so listeners that read the transform find
    // it there.
    if (!xmlTransform.isEmpty()) {
        XmlNode(xmlTransform.first()).setAttribute(u"width"_qs, Numbers::format(intNativeWidth));
        XmlNode(xmlTransform.first()).setAttribute(u"height"_qs, Numbers::format(intNativeHeight));
    }
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
}

// Skin and layout.

void WFBase::skinAttached()
{
    SkinnableComponent::skinAttached();
    // Touches are to land on the view, not on the skin that covers it.
    skin()->setMouseEnabled(false);
    SkinUtil::updateControlSkin(this);
    setAutoSize();
    // The action marker went with the former skin, so the remembered wish is applied again now
    // that a holder exists.
    if (strMode == WFConstants::STR_APP_STATE_PREVIEW)
        setIsEventIconVisible(boolEventIconVisible);
}

void WFBase::skinDetaching()
{
    // The markers may be children of the skin, so they go while it is still attached.
    markers.clear();
    SkinnableComponent::skinDetaching();
}

void WFBase::styleChanged(const QString& name)
{
    SkinnableComponent::styleChanged(name);
    if (name == u"themeName")
        SkinUtil::updateControlSkin(this);
}

void WFBase::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
    // Placing the markers here corrects the provisional position they were given when they were
    // shown.
    markers.place();
}

// Mode, taps and markers.

void WFBase::setMode(const QString& value)
{
    const QString previous = strMode;
    strMode = value;
    // Cleared up front, so outside preview the action marker cannot be shown.
    boolHasEvents = false;
    // Removed whatever the new mode is; otherwise applying edit mode twice would leave two
    // listeners.
    if (textEditListener)
        removeEventListener(textEditListener);
    textEditListener = 0;

    if (value == WFConstants::STR_APP_STATE_PREVIEW) {
        setIsTransformSelected(false);
        if (element) {
            // Preview must know the actions before it listens for taps, since a control without
            // one gets neither listener nor hand cursor.
            boolHasEvents = computeHasEvents();
            listenForTaps(false);
            if (boolHasEvents)
                listenForTaps(true);
        }
        // A disabled control takes no touches in preview, neither itself nor through its parts.
        setMouseEnabled(componentState);
        setMouseChildren(componentState);
    } else if (value == WFConstants::STR_APP_STATE_NORMAL) {
        listenForTaps(false);
        textEditListener = addEventListener(WFControlEventConstants::EVENT_TEXT_EDIT, [this](UIEvent& event) {
            if (strMode != WFConstants::STR_APP_STATE_PREVIEW)
                boolTextEdit = event.data().toBool();
        });
        setMouseEnabled(true);
        setMouseChildren(false);
        markers.clear();
    }
    // Applying the same mode again redoes the steps above but does not report a change.
    if (previous != value)
        modeChanged(previous, value);
}

void WFBase::modeChanged(const QString&, const QString&) { }

bool WFBase::computeHasEvents() const
{
    // An element in a group sits in a holder node inside the group's element, so the group is two
    // levels up.
    const bool inGroupWithAction = validateEvents(element.parent().parent()) && isGroupHolder(element.parent());
    // Kinds that draw their items with renderers are judged item by item, with the dropdown list
    // handled separately below.
    if (!dataNodes.isEmpty() && !arrRenderer.isEmpty() && kindName() != u"Dropdown List") {
        bool any = false;
        const QList<XmlNode> items = actionItems(element);
        for (int i = 0; i < arrRenderer.size(); ++i) {
            if (arrRenderer[i])
                arrRenderer[i]->setHasEvents(false);
            // Label i belongs to renderer i, and labels beyond the last renderer are not looked
            // at: with three renderers and five labels, the first three count.
            if (i < items.size() && ActionUtil::hasValidAction({items[i]}))
                any = true;
        }
        return any || inGroupWithAction;
    }
    if (kindName() == u"Dropdown List") {
        const QList<XmlNode> items = actionItems(element);
        // An empty dropdown list has no events even when its group carries an action.
        if (items.isEmpty())
            return false;
        for (const XmlNode& item : items) {
            if (ActionUtil::hasValidAction({item}))
                return true;
        }
        return inGroupWithAction;
    }
    return validateEvents(element);
}

// Looks for a valid action on the node and then on the groups around it, stepping over the holder
// in between, and stops at the first one found or when the parent is not a group holder.
bool WFBase::validateEvents(const XmlNode& node) const
{
    for (XmlNode current = node; current; current = current.parent().parent()) {
        if (ActionUtil::hasValidAction(actionItems(current)))
            return true;
        if (!isGroupHolder(current.parent()))
            return false;
    }
    return false;
}

QList<XmlNode> WFBase::getEventData(UIComponent*, const XmlNode& node, const QList<XmlNode>& found)
{
    QList<XmlNode> result = found;
    for (XmlNode current = node; current; current = current.parent().parent()) {
        const QList<XmlNode> items = actionItems(current);
        // The climb goes on after a match, so an outer group's action replaces an inner one: with
        // valid actions on both a button and its group, the group's is returned. If none is valid,
        // the caller's list comes back unchanged.
        if (ActionUtil::hasValidAction(items))
            result = items;
        if (!isGroupHolder(current.parent()))
            break;
    }
    return result;
}

void WFBase::listenForTaps(bool listen)
{
    // The old listener goes first in either case, so repeated calls leave one at most.
    if (tapListener) {
        removeEventListener(tapListener);
        tapListener = 0;
    }
    unsetCursor();
    if (!listen)
        return;
    setCursor(Qt::PointingHandCursor);
    tapListener = addEventListener(QString::fromLatin1(PointerEvents::CLICK), [this](UIEvent& event) { onTap(event); });
}

void WFBase::onTap(UIEvent& event)
{
    auto* tapped = qobject_cast<UIComponent*>(event.target.data());
    // Walks from the tapped part up to this view. A tap inside the comment marker or the dropdown
    // button belongs to that part and must not start the control's action.
    for (QGraphicsItem* item = tapped; item && item != this; item = item->parentItem()) {
        auto* component = dynamic_cast<UIComponent*>(item);
        if (qobject_cast<WFCommentIndicator*>(component) || (component && component->id() == u"dropDownButton"))
            return;
    }
    // Without an action value no click event is sent.
    const std::optional<ActionClickData> action = ActionUtil::getActionValue(getEventData(tapped, element, {}));
    if (action)
        dispatchEvent(UIEvent(WFConstants::EVENT_CONTROL_CLICK, true, false, QVariant::fromValue(*action)));
}

void WFBase::setXmlComment(const XmlNode& thread)
{
    commentThread = thread;
    if (thread)
        markers.showComment(thread.attribute(u"refID"));
    else
        markers.removeComment();
}

void WFBase::setIsEventIconVisible(bool value)
{
    // The wish is kept even when the control has no events, so that skinAttached can apply it
    // again.
    boolEventIconVisible = value;
    markers.setActionShown(value && boolHasEvents);
}

// State copies and clean-up.

void WFBase::resetState()
{
    // Applies to elements that carry a state id; others are left as they are.
    if (!element || !element.hasAttribute(WFConstants::STR_STATE_ID))
        return;
    const XmlNode original = WFControlModel::instance().getControlXML(element.attribute(u"id"));
    if (!original)
        return;
    const XmlNode transform = original.firstElement(kTransform);
    const QString x = transform.attribute(u"x");
    const QString y = transform.attribute(u"y");
    if (transform)
        setSize(Numbers::parse(transform.attribute(u"width")), Numbers::parse(transform.attribute(u"height")));
    // The view is bound to the element the model returns for this id, so later writes go there and
    // no longer to the state copy.
    setXmlData(original);
    setWFProperty(u"x"_qs, x);
    setWFProperty(u"y"_qs, y);
    setPos(Numbers::parse(x), Numbers::parse(y));
    // Inside a group the position is relative to it, so the group positions replace the ones just
    // set, after the group has reset its dimensions.
    if (auto* group = dynamic_cast<IGroupHost*>(parentItem())) {
        group->resetDimensions();
        setPos(Numbers::parse(transform.attribute(u"xgroup")), Numbers::parse(transform.attribute(u"ygroup")));
    }
}

void WFBase::removeAllItems()
{
    listenForTaps(false);
    if (textEditListener)
        removeEventListener(textEditListener);
    textEditListener = 0;
    // The skin clears its own items while it is still attached; after detachSkin it could not be
    // reached from here.
    if (auto* baseSkin = qobject_cast<WFBaseSkin*>(skin()))
        baseSkin->removeAllItems();
    detachSkin();
    setStyle(u"skinClass"_qs, QString());
}

// Charts.

void WFChartBase::setChartType(const QString& type)
{
    strChartType = type;
    SkinUtil::updateControlSkin(this);
}

void WFChartBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    // The base stores the attribute first, so the XML is up to date when the skin is refreshed for
    // the new type.
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    if (name == u"chartType")
        setChartType(valueText(value));
}

bool WFChartBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"chartType") {
        // At binding the type is read from the XML, so it is applied without being written back.
        setChartType(propertyText(value));
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}

void WFBase::listenForEditTaps(std::function<void(UIEvent&)> handler, bool partsTakeTouches)
{
    if (partsTakeTouches)
        setMouseChildren(true);
    // The previous id is overwritten, so stopEditTaps has to run before this is called again.
    editTapListener = addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), std::move(handler));
}

void WFBase::stopEditTaps(bool partsTakeTouches)
{
    if (editTapListener)
        removeEventListener(editTapListener);
    editTapListener = 0;
    // In preview the parts' touches follow the enabled state set by setMode, so they are left
    // alone there.
    if (partsTakeTouches && mode() != WFConstants::STR_APP_STATE_PREVIEW)
        setMouseChildren(false);
    // An editor still open on this view is closed along with its listener.
    LabelEditorHook::close(this);
}
