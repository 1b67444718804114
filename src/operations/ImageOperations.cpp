/*
 * Gives controls a new picture path, and Image controls its size as well, and can carry the pixels
 * along in the payload. A received picture is stored before the path that names it is set. As with
 * icons, apply records old values per control and reverse feeds them back in. The crop and sketch
 * settings are cleared by every run on an Image control, so undo restores them in a separate step
 * after the reversed change.
 */
#include "operations/ImageOperations.h"

#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"
#include "operations/StyleOperations.h"

using namespace ControlTree;

namespace {

QJsonObject rectJson(const QRectF& r)
{
    return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()}, {QStringLiteral("width"), r.width()},
        {QStringLiteral("height"), r.height()}};
}

bool isImageControl(const XmlNode& element)
{
    return element.attribute(u"name") == u"Image";
}

} // namespace

ImageChangeOperation::ImageChangeOperation(int intPageNumber, QStringList arrControlsID, Change objChange)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , objChange(std::move(objChange))
{
}

std::shared_ptr<DocumentOperation> ImageChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QJsonObject change = reader.record(QStringLiteral("objChange"));
    if (!change.value(u"path").isString() || !change.value(u"rect").isObject())
        reader.fail(QStringLiteral("objChange holds no path and rectangle"));
    const QJsonObject r = change.value(u"rect").toObject();
    const QString what = QStringLiteral("objChange");
    const QRectF rect(reader.numberValue(r.value(u"x"), what), reader.numberValue(r.value(u"y"), what),
        reader.numberValue(r.value(u"width"), what), reader.numberValue(r.value(u"height"), what));
    auto operation = std::make_shared<ImageChangeOperation>(page, ids, Change{change.value(u"path").toString(), rect});
    // The pixels are optional: a change may name a path alone. When they are there, both sides
    // must lie between 1 and kMaxSide, and data that yields no picture fails the payload.
    if (reader.has(QStringLiteral("objImage"))) {
        const QJsonObject image = reader.record(QStringLiteral("objImage"));
        operation->carried = PixelTransfer::decompress(QByteArray::fromBase64(image.value(u"ba").toString().toLatin1()),
            reader.integerValue(image.value(u"bitmapWidth"), QStringLiteral("bitmapWidth"), 1, PixelTransfer::kMaxSide),
            reader.integerValue(
                image.value(u"bitmapHeight"), QStringLiteral("bitmapHeight"), 1, PixelTransfer::kMaxSide));
        if (operation->carried.isNull())
            reader.fail(QStringLiteral("objImage is not a picture"));
    }
    return operation;
}

QString ImageChangeOperation::name() const
{
    return CollabConstants::OPERATION_IMAGE_CHANGE;
}

void ImageChangeOperation::writeFields(OperationPayload& payload) const
{
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("objChange"),
            QJsonObject{{QStringLiteral("path"), objChange.path}, {QStringLiteral("rect"), rectJson(objChange.rect)}}}};
    // The pixels go along only when the path is not empty and the store holds a picture with
    // content for it. The width and height are needed beside the data, because decompress takes
    // them as arguments.
    const auto& images = WFControlModel::instance().arrAllImages;
    if (const auto stored = images.constFind(objChange.path);
        !objChange.path.isEmpty() && stored != images.cend() && !stored->bmpd.isNull())
        payload.fields.insert(QStringLiteral("objImage"),
            QJsonObject{{QStringLiteral("ba"), QString::fromLatin1(PixelTransfer::compress(stored->bmpd).toBase64())},
                {QStringLiteral("bitmapWidth"), stored->bmpd.width()},
                {QStringLiteral("bitmapHeight"), stored->bmpd.height()}});
}

// Old and new change places: the next apply uses the recorded values for each control and records
// the present ones for the opposite step.
void ImageChangeOperation::reverse()
{
    objChange = objExisting;
    changeById = existingById;
}

bool ImageChangeOperation::apply(const Targets& targets, Finish& finish)
{
    // Stored before any element gets the path, so that the picture can be found under it. An empty
    // path has no picture to store.
    if (!carried.isNull() && !objChange.path.isEmpty())
        WFControlModel::instance().storeImage(objChange.path, carried);
    QHash<QString, Change> replaced;
    for (const Target& target : targets.items) {
        XmlNode properties = target.element.firstElement(u"advancedproperties");
        if (!properties)
            continue;
        // Read before anything is written. The map keeps one entry for each control, while
        // objExisting ends up with that of the last one handled.
        objExisting = {properties.attribute(u"path"), rectOf(target.element)};
        replaced.insert(target.id, objExisting);
        // The control's own recorded change wins; without one, as on a first run, the shared
        // change applies.
        const Change change = changeById.value(target.id, objChange);
        if (isImageControl(target.element)) {
            // The first look is kept for good. A later run on the same control would find the crop
            // and sketch already cleared by an earlier one, and recording those would lose what
            // undo has to restore.
            if (!lookBefore.contains(target.id))
                lookBefore.insert(target.id, {properties.attribute(u"clip"), properties.attribute(u"sketch")});
            // Only width and height are taken from the rectangle: for x 5, y 5, 80 by 60, an Image
            // becomes 80 by 60 and stays where it is. Other controls get just the path.
            XmlNode t = transformOf(target.element);
            setNumber(t, QStringLiteral("width"), change.rect.width());
            setNumber(t, QStringLiteral("height"), change.rect.height());
            properties.setAttribute(QStringLiteral("clip"), QString());
            properties.setAttribute(QStringLiteral("sketch"), QStringLiteral("false"));
        }
        properties.setAttribute(QStringLiteral("path"), change.path);
        finish.changes.changed.append(target.id);
    }
    // Set after the loop, since the loop still reads changeById, which is then emptied so that it
    // serves a single run.
    existingById = replaced;
    changeById.clear();
    // A new size can change the bounds of the group around the first target, so that group is
    // fitted once the sizes are written.
    if (const XmlNode group = targets.items.isEmpty() ? XmlNode() : enclosingGroup(targets.items.first().element))
        fitGroup(group);
    // False when no target had advancedproperties, as nothing was changed then.
    return !replaced.isEmpty();
}

void ImageChangeOperation::undo()
{
    // The reversed change goes first: applying it clears crop and sketch on Image controls again,
    // so restoring them earlier would have no effect.
    DocumentOperation::undo();
    // The crop and sketch look that the new picture cleared come back too.
    QStringList ids;
    QList<PropertyChangeRecord> clips;
    QList<PropertyChangeRecord> sketches;
    // The three lists are filled in the same pass, so entry n of each belongs to the same control.
    for (auto kept = lookBefore.cbegin(); kept != lookBefore.cend(); ++kept) {
        ids.append(kept.key());
        clips.append({.prop = QStringLiteral("clip"), .value = kept->first, .type = QStringLiteral("property")});
        sketches.append({.prop = QStringLiteral("sketch"), .value = kept->second, .type = QStringLiteral("property")});
    }
    // The map stays empty when no Image control was changed; there is no look to restore then.
    if (ids.isEmpty())
        return;
    // Crop and sketch are restored in two runs, since each list holds one record for each id.
    for (const QList<PropertyChangeRecord>& records : {clips, sketches}) {
        auto restore = std::make_shared<AdvancedPropertyChangeOperation>(intPageNumber, ids, records);
        restore->isCollaboration = true;
        restore->doOperation();
    }
}
