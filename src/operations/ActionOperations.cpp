#include "operations/ActionOperations.h"

#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"
#include "operations/MoveScaleOperations.h"
#include "operations/PropertyOperations.h"
#include "skinning/SkinHost.h"
#include "view/Page.h"

#include <QGraphicsItem>

using namespace ControlTree;

namespace {

const QString kAutoSize = QStringLiteral("isAutoSize");
const QString kFrame[]
    = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height"), kAutoSize};

const QString kScaleType = QStringLiteral("scaleType");

/// The order in which a kept frame comes back: a resize is refused while automatic size is on, so automatic
/// size goes off before the size returns, and comes on again only after it.
QList<QString> restoreOrder(bool autoSizeBefore)
{
    QList<QString> order(std::begin(kFrame), std::end(kFrame));
    if (!autoSizeBefore)
        order.move(order.indexOf(kAutoSize), 0);
    return order;
}

QString keptValue(const QList<std::pair<QString, QString>>& frame, const QString& prop)
{
    for (const auto& [name, value] : frame) {
        if (name == prop)
            return value;
    }
    return {};
}

/// The view that shows the target's element on its screen; null when the screen has no views or shows another
/// element under that id.
SkinHost* viewOf(ScreenView* screen, const QString& id, const XmlNode& element)
{
    auto* page = dynamic_cast<Page*>(screen);
    auto* view = page ? dynamic_cast<SkinHost*>(page->getChildByID(id)) : nullptr;
    if (!view || !view->hasAdvancedProperties() || view->xmlData() != element)
        return nullptr;
    return view;
}

/// The control's rectangle as a resize takes it: inside a group its place is its offset in the group.
QRectF scaleFrameOf(const XmlNode& element)
{
    QRectF rect = rectOf(element);
    if (enclosingGroup(element)) {
        const XmlNode t = transformOf(element);
        rect.moveTo(number(t, u"xgroup"), number(t, u"ygroup"));
    }
    return rect;
}

} // namespace

ActionChangeOperation::ActionChangeOperation(
    int intPageNumber, QString strControlID, XmlNode xmlChange, int numListBaseIndex)
    : ControlOperation(intPageNumber, {strControlID})
    , strControlID(std::move(strControlID))
    , xmlChange(std::move(xmlChange))
    , numListBaseIndex(numListBaseIndex)
{
}

std::shared_ptr<DocumentOperation> ActionChangeOperation::fromPayload(PayloadReader& reader)
{
    const int page = reader.integer(QStringLiteral("intPageNumber"), 0);
    const QString id = reader.text(QStringLiteral("strControlID"));
    const QString text = reader.text(QStringLiteral("xmlChange"));
    XmlNode label;
    if (text.size() <= PayloadReader::kMaxXmlText) {
        const XmlParseResult parsed = parseXml(text);
        if (parsed.ok())
            label = parsed.root;
    }
    if (!label)
        reader.fail(QStringLiteral("xmlChange is not an element"));
    const int index = reader.integer(QStringLiteral("numListBaseIndex"), -1);
    return std::make_shared<ActionChangeOperation>(page, id, label, index);
}

QString ActionChangeOperation::name() const
{
    return CollabConstants::OPERATION_ACTION_CHANGE;
}

void ActionChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber}, {QStringLiteral("strControlID"), strControlID},
        {QStringLiteral("xmlChange"), Payload::xmlText(xmlChange)},
        {QStringLiteral("numListBaseIndex"), numListBaseIndex}};
}

bool ActionChangeOperation::apply(const Targets& targets, Finish& finish)
{
    const XmlNode data = targets.items.first().element.firstElement(u"data");
    const int index = numListBaseIndex == -1 ? 0 : numListBaseIndex;
    const QList<XmlNode> items = data ? data.elements() : QList<XmlNode>();
    if (!xmlChange || index >= items.size())
        return false;
    xmlExisting = items[index];
    if (xmlChange.parent())
        xmlChange = xmlChange.deepCopy();
    xmlExisting.replaceWith(xmlChange);
    finish.changes.changed.append(strControlID);
    finish.selection.reset();
    return true;
}

AdvancedPropertyChangeOperation::AdvancedPropertyChangeOperation(
    int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , arrChange(std::move(arrChange))
{
}

std::shared_ptr<DocumentOperation> AdvancedPropertyChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QList<PropertyChangeRecord> change = PropertyChangeRecords::read(reader, QStringLiteral("arrChange"));
    return std::make_shared<AdvancedPropertyChangeOperation>(page, ids, change);
}

QString AdvancedPropertyChangeOperation::name() const
{
    return CollabConstants::OPERATION_ADVANCE_PROPERTY_CHANGE;
}

void AdvancedPropertyChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("arrChange"), PropertyChangeRecords::toJson(arrChange)}};
}

void AdvancedPropertyChangeOperation::reverse()
{
    arrChange = arrExisting;
    rectChangedImageScale = rectExistingImageScale;
}

bool AdvancedPropertyChangeOperation::apply(const Targets& targets, Finish& finish)
{
    arrExisting = arrChange;
    for (const Target& target : targets.items) {
        // Records pair with targets by the position of their id, so a missing id shifts nothing.
        if (target.position >= arrChange.size())
            continue;
        const PropertyChangeRecord& record = arrChange[target.position];
        XmlNode properties = target.element.firstElement(u"advancedproperties");
        if (!properties || !isXmlName(record.prop))
            continue;
        if (!frameBefore.contains(target.id)) {
            Frame frame;
            for (const QString& prop : kFrame)
                frame.append({prop, transformOf(target.element).attribute(prop)});
            frameBefore.insert(target.id, frame);
        }
        arrExisting[target.position].value = properties.attribute(record.prop);
        arrExisting[target.position].absent = !properties.hasAttribute(record.prop);
        if (record.prop == kScaleType)
            resizeForScaleType(targets, target, record.value);
        if (record.absent) {
            // No value of a view stands for an attribute that is not there: the control goes back to having
            // none, and a view made afresh draws it as opening the document does.
            properties.removeAttribute(record.prop);
            finish.changes.removed.append(target.id);
            finish.changes.added.append(target.id);
            continue;
        }
        setProperty(targets, target, record);
        finish.changes.changed.append(target.id);
    }
    return true;
}

void AdvancedPropertyChangeOperation::setProperty(
    const Targets& targets, const Target& target, const PropertyChangeRecord& record)
{
    // The view writes the attribute and answers as its kind does (a device turns, a table makes room for its
    // scroll bar), so that the panel, undo, redo and a replay all meet the same rule.
    SkinHost* view = viewOf(targets.screen, target.id, target.element);
    if (!view) {
        target.element.firstElement(u"advancedproperties").setAttribute(record.prop, record.value);
        return;
    }
    const QRectF before = rectOf(target.element);
    view->setWFAdvancedProperty(
        record.prop, record.value, record.type.isEmpty() ? QStringLiteral("property") : record.type);
    // A member that the view resized leaves its group fitted to it, as a resize by hand would.
    if (const XmlNode group = enclosingGroup(target.element); group && rectOf(target.element) != before)
        fitGroup(group);
}

QHash<QString, AdvancedPropertyChangeOperation::Frame> AdvancedPropertyChangeOperation::currentFrames() const
{
    QHash<QString, Frame> frames;
    const XmlNode page = DataHelper::instance().getPageByOrder(intPageNumber);
    for (auto kept = frameBefore.cbegin(); kept != frameBefore.cend(); ++kept) {
        const XmlNode transform = transformOf(findControl(page, kept.key()));
        Frame frame;
        for (const QString& prop : kFrame)
            frame.append({prop, transform.attribute(prop)});
        frames.insert(kept.key(), frame);
    }
    return frames;
}

void AdvancedPropertyChangeOperation::undo()
{
    const QHash<QString, Frame> changed = currentFrames();
    DocumentOperation::undo();
    // What the views changed in answer to the property (a device's size, automatic size on) goes back too, as
    // published changes, so that the others' copies come back the same way. The whole frame of a control that
    // moved is sent, even where this undo already put it back: another copy works out its own resize for a
    // picture's tiling, from where its control stands.
    const QHash<QString, Frame> undone = currentFrames();
    for (const bool autoSizeBefore : {false, true}) {
        for (const QString& prop : restoreOrder(autoSizeBefore)) {
            QStringList ids;
            QList<PropertyChangeRecord> records;
            for (auto kept = frameBefore.cbegin(); kept != frameBefore.cend(); ++kept) {
                if ((keptValue(kept.value(), kAutoSize) == u"true") != autoSizeBefore)
                    continue;
                const QString value = keptValue(kept.value(), prop);
                const bool moved
                    = changed.value(kept.key()) != kept.value() || undone.value(kept.key()) != kept.value();
                if (!value.isEmpty() && moved) {
                    ids.append(kept.key());
                    records.append({.prop = prop, .value = value, .type = {}});
                }
            }
            if (!ids.isEmpty())
                runPublished<PropertyChangeOperation>(intPageNumber, ids, records);
        }
    }
}

void AdvancedPropertyChangeOperation::resizeForScaleType(
    const Targets& targets, const Target& target, const QString& value)
{
    XmlNode transform = transformOf(target.element);
    if (!transform)
        return;
    transform.setAttribute(QStringLiteral("isAutoSize"), QStringLiteral("false"));
    const QRectF before = scaleFrameOf(target.element);
    rectExistingImageScale = before;
    if (!rectChangedImageScale) {
        const WFControlModel& model = WFControlModel::instance();
        if (!value.isEmpty()) {
            // The screen's whole area as it is shown, so that the tiles fill what the user sees.
            const auto* item = dynamic_cast<const QGraphicsItem*>(targets.screen);
            const double zoom = item && item->scale() > 0 ? item->scale() : 1;
            rectChangedImageScale = QRectF(0, 0, model.INT_MAX_PAGE_WIDTH / zoom, model.INT_MAX_PAGE_HEIGHT / zoom);
        } else {
            const QString path = target.element.firstElement(u"advancedproperties").attribute(u"path");
            const QImage picture = model.arrAllImages.value(path).bmpd;
            const QSizeF size = picture.isNull() ? QSizeF(100, 100) : QSizeF(picture.size());
            rectChangedImageScale = QRectF(before.topLeft(), size);
        }
    }
    auto resize = std::make_shared<ScaleOperation>(
        QStringList{target.id}, QList<QRectF>{*rectChangedImageScale}, targets.pageIndex);
    resize->doOperation();
}
