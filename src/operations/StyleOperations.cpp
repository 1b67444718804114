/*
 * Writes style, text-style or notes attributes to controls and background attributes to screens,
 * and packs background pictures into bytes for the payload. A run pairs ids with records by
 * position, applies the new values and fills arrExisting with records that lead back; reverse
 * makes those the next change. Reading a payload decodes its pictures into carried before a run
 * stores them, and writing one relies on anyControl from the latest run. Undo runs the swap first
 * and then compares fill and opacity with the attributes saved before the first run.
 */
#include "operations/StyleOperations.h"

#include "base/Numbers.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "operations/CollabConstants.h"
#include "operations/ControlTree.h"
#include "operations/MasterOperations.h"

#include <zlib.h>

#include <algorithm>

using namespace ControlTree;

namespace PixelTransfer {

// Lays the pixels out as four bytes in a fixed order rather than copying scan lines, so the result
// does not depend on the machine's byte order or on row padding. An empty array means that zlib
// failed.
QByteArray compress(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray raw;
    raw.reserve(qsizetype(argb.width()) * argb.height() * 4);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = line[x];
            raw.append(char(qAlpha(p))).append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
        }
    }
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (::compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
            uLong(raw.size()))
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QImage decompress(const QByteArray& compressed, int width, int height)
{
    // The bounds are checked before the buffer is allocated: at 8192 x 8192 it takes 268,435,456
    // bytes, which still fits zlib's 32-bit counters.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || compressed.isEmpty())
        return {};
    const qsizetype expected = qsizetype(width) * height * 4;
    QByteArray raw(expected, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_out = uInt(expected);
    // Z_FINISH asks for the whole stream in one call into a buffer of the expected size. A 2 x 3
    // picture needs 24 bytes: a stream holding 28 cannot reach Z_STREAM_END, and one holding 20
    // ends with total_out at 20, so both are refused. inflateEnd comes before that decision so
    // that the stream's memory is released either way.
    const int status = inflate(&stream, Z_FINISH);
    const bool exact = status == Z_STREAM_END && stream.total_out == uLong(expected);
    inflateEnd(&stream);
    if (!exact)
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(raw.constData());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, bytes += 4)
            line[x] = qRgb(bytes[1], bytes[2], bytes[3]);
    }
    return picture;
}

} // namespace PixelTransfer

namespace {

const QString kImagePath = QStringLiteral("imagePath");
const QString kBackgroundColor = QStringLiteral("backgroundColor");
const QString kBackgroundAlpha = QStringLiteral("backgroundAlpha");
const QString kFill = QStringLiteral("bgFillStyle");

XmlNode styleElementOf(XmlNode control, const QString& type)
{
    const QString name = type == u"text" ? QStringLiteral("text")
        : type == u"notes"               ? QStringLiteral("notes")
                                         : QStringLiteral("style");
    return control.firstElement(name);
}

/// Writes a screen's background attribute with what writing it brings along.
void writeBackground(XmlNode style, const QString& prop, const QString& value)
{
    // A colour replaces the fill as well and is stored in decimal, so a parsed value of 255
    // becomes "255". Returning here keeps the raw text from overwriting it below. Opacity and
    // image path stay as they are.
    if (prop == kBackgroundColor) {
        style.setAttribute(kFill, QStringLiteral("Solid"));
        style.setAttribute(kBackgroundColor, QString::number(quint32(Numbers::parseColor(value))));
        return;
    }
    if (prop == kImagePath) {
        // A picture also resets colour and opacity and switches the fill, then falls through to
        // the last line, which writes the path itself. These side effects are why undo has more to
        // restore than the one recorded attribute.
        style.setAttribute(kBackgroundColor, QStringLiteral("16777215"));
        style.setAttribute(kBackgroundAlpha, QStringLiteral("1"));
        style.setAttribute(kFill, QStringLiteral("Image"));
    }
    style.setAttribute(prop, value);
}

} // namespace

StyleChangeOperation::StyleChangeOperation(
    int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange, QString strStyleType)
    : intPageNumber(intPageNumber)
    , arrControlsID(std::move(arrControlsID))
    , arrChange(std::move(arrChange))
    , strStyleType(std::move(strStyleType))
{
}

std::shared_ptr<DocumentOperation> StyleChangeOperation::fromPayload(PayloadReader& reader)
{
    const auto [page, ids] = readTargets(reader);
    const QList<PropertyChangeRecord> change = PropertyChangeRecords::read(reader, QStringLiteral("arrChange"));
    const QString type = reader.has(QStringLiteral("strStyleType")) ? reader.text(QStringLiteral("strStyleType"))
                                                                    : QStringLiteral("style");
    if (type != u"style" && type != u"text" && type != u"notes")
        reader.fail(QStringLiteral("strStyleType names no style"));
    auto operation = std::make_shared<StyleChangeOperation>(page, ids, change, type);
    // Pictures need a second pass over the raw array, keyed by record position because run looks
    // them up by that index. A record without baImage is left alone, so its path arrives without
    // pixels.
    const QJsonArray records = reader.array(QStringLiteral("arrChange"));
    for (int i = 0; i < records.size(); ++i) {
        const QJsonObject record = records[i].toObject();
        if (!record.contains(u"baImage"))
            continue;
        const QByteArray bytes = QByteArray::fromBase64(record.value(u"baImage").toString().toLatin1());
        const QImage picture = PixelTransfer::decompress(bytes,
            reader.integerValue(
                record.value(u"bitmapWidth"), QStringLiteral("bitmapWidth"), 1, PixelTransfer::kMaxSide),
            reader.integerValue(
                record.value(u"bitmapHeight"), QStringLiteral("bitmapHeight"), 1, PixelTransfer::kMaxSide));
        if (picture.isNull())
            reader.fail(QStringLiteral("arrChange holds a malformed picture"));
        operation->carried.insert(i, picture);
    }
    return operation;
}

QString StyleChangeOperation::name() const
{
    return CollabConstants::OPERATION_STYLE_CHANGE;
}

DocumentOperation::Recording StyleChangeOperation::recording() const
{
    return {.screen = DataHelper::instance().getPageInstance(intPageNumber),
        .action = WFConstants::ACTION_TYPE_UPDATE,
        .markChanged = true};
}

void StyleChangeOperation::writeFields(OperationPayload& payload) const
{
    QJsonArray records = PropertyChangeRecords::toJson(arrChange);
    // anyControl is set by run, so the payload has to be written after it for this test to reflect
    // the targets found there.
    if (!anyControl && strStyleType == u"style") {
        const auto& images = WFControlModel::instance().arrAllImages;
        for (int i = 0; i < arrChange.size(); ++i) {
            const auto stored = images.constFind(arrChange[i].value);
            if (arrChange[i].prop != kImagePath || arrChange[i].value.isEmpty() || stored == images.cend()
                || stored->bmpd.isNull())
                continue;
            QJsonObject record = records[i].toObject();
            record.insert(
                QStringLiteral("baImage"), QString::fromLatin1(PixelTransfer::compress(stored->bmpd).toBase64()));
            record.insert(QStringLiteral("bitmapWidth"), stored->bmpd.width());
            record.insert(QStringLiteral("bitmapHeight"), stored->bmpd.height());
            records[i] = record;
        }
    }
    payload.fields = {{QStringLiteral("intPageNumber"), intPageNumber},
        {QStringLiteral("arrControlsID"), Payload::texts(arrControlsID)},
        {QStringLiteral("strStyleType"), strStyleType}, {QStringLiteral("arrChange"), records}};
}

void StyleChangeOperation::reverse()
{
    arrChange = arrExisting;
}

std::optional<DocumentOperation::Finish> StyleChangeOperation::run()
{
    DataHelper& helper = DataHelper::instance();
    const XmlNode page = helper.getPageByOrder(intPageNumber);
    if (!helper.getPageInstance(intPageNumber) || !page)
        return std::nullopt;
    if (OperationCanvas* host = canvas())
        host->showScreen(intPageNumber);

    // Starting from a copy keeps the old records as many as the new ones and aligned by position;
    // a record that is skipped below simply reverses to itself.
    arrExisting = arrChange;
    Finish finish;
    finish.screenIndex = intPageNumber;
    QStringList controls;
    QList<XmlNode> pushed;
    const QList<XmlNode> pages = WFControlModel::instance().xmlPages.elements(u"page");
    for (int i = 0; i < arrControlsID.size() && i < arrChange.size(); ++i) {
        const QString& id = arrControlsID[i];
        const PropertyChangeRecord& record = arrChange[i];
        if (!isXmlName(record.prop))
            continue;
        if (const XmlNode control = findControl(page, id)) {
            controls.append(id);
            XmlNode style = styleElementOf(control, strStyleType);
            if (!style)
                continue;
            arrExisting[i].value = style.attribute(record.prop);
            // The missing state is kept apart from an empty value, so a reverse removes the
            // attribute instead of writing an empty one.
            arrExisting[i].absent = !style.hasAttribute(record.prop);
            pushed.append(control);
            if (record.absent) {
                // The kind's state holds no value that stands for a missing attribute: the control goes back to
                // having none, and a view made afresh draws it as opening the document does.
                style.removeAttribute(record.prop);
                finish.changes.removed.append(id);
                finish.changes.added.append(id);
                continue;
            }
            // Text colours are stored as 0x and hexadecimal digits: a parsed 255 becomes 0xff. The
            // unsigned cast keeps a minus sign out.
            if (strStyleType == u"text" && record.prop == u"color")
                style.setAttribute(record.prop,
                    QStringLiteral("0x") + QString::number(quint32(Numbers::parseColor(record.value)), 16));
            else
                style.setAttribute(record.prop, record.value);
            finish.changes.changed.append(id);
            continue;
        }
        const QList<XmlNode> screens = helper.getPageByID(id);
        if (strStyleType != u"style" || screens.isEmpty())
            continue;
        XmlNode screen = screens.first();
        XmlNode style = screen.firstElement(u"style");
        if (!style) {
            style = XmlNode::element(QStringLiteral("style"));
            screen.insertElement(0, style);
        }
        // Saved once per screen and kept across redo, so undo compares with the state before the
        // first run. For a style element just created the list is empty, and fill and opacity then
        // count as missing.
        if (!screenStyleBefore.contains(id))
            screenStyleBefore.insert(id, style.attributes());
        const bool background = record.prop == kImagePath || record.prop == kBackgroundColor;
        // The fill decides whether colour or picture is in effect, and the way back is that one,
        // not the one being written. Changing a screen with fill Image and path a.png to a colour
        // records imagePath a.png; writing that again later brings back the Image fill too.
        const QString old
            = background ? (style.attribute(kFill) == u"Image" ? kImagePath : kBackgroundColor) : record.prop;
        arrExisting[i]
            = {.prop = old, .value = style.attribute(old), .type = record.type, .absent = !style.hasAttribute(old)};
        // The pixels are stored under the path before the canvas is told of the change, so the
        // model has them by then.
        if (record.prop == kImagePath && carried.contains(i))
            WFControlModel::instance().storeImage(record.value, carried.value(i));
        if (record.absent)
            style.removeAttribute(record.prop);
        else
            writeBackground(style, record.prop, record.value);
        if (OperationCanvas* host = canvas())
            host->screenChanged(int(pages.indexOf(screen)));
    }
    for (const XmlNode& instance : pushed)
        MasterPush::pushInstance(instance);
    anyControl = !controls.isEmpty();
    finish.selection = controls;
    return finish;
}

void StyleChangeOperation::undo()
{
    // The base undo comes first, since it rewrites the background and with it the fill; the
    // comparison below must see that result.
    DocumentOperation::undo();
    // A new background brings its fill and opacity along; those come back as a further change.
    const DataHelper& helper = DataHelper::instance();
    for (auto kept = screenStyleBefore.cbegin(); kept != screenStyleBefore.cend(); ++kept) {
        const QList<XmlNode> screens = helper.getPageByID(kept.key());
        const XmlNode style = screens.isEmpty() ? XmlNode() : screens.first().firstElement(u"style");
        if (!style)
            continue;
        for (const QString& prop : {kBackgroundAlpha, kFill}) {
            const auto before = std::find_if(kept->cbegin(), kept->cend(),
                [&prop](const XmlNode::Attribute& attribute) { return attribute.first == prop; });
            const bool absent = before == kept->cend();
            // Example: a screen with fill Solid and no opacity was given a picture, which wrote
            // opacity 1 and fill Image. The swap back to a colour already sets Solid, so fill is
            // skipped here, while opacity is still present and gets a removing change.
            if (absent ? !style.hasAttribute(prop) : style.attribute(prop) == before->second)
                continue;
            // Neither property counts as a background in run, so this change writes or removes
            // that single attribute without the side effects of a colour or picture.
            auto restore = std::make_shared<StyleChangeOperation>(intPageNumber, QStringList{kept.key()},
                QList<PropertyChangeRecord>{
                    {.prop = prop, .value = absent ? QString() : before->second, .type = {}, .absent = absent}});
            restore->isCollaboration = true;
            restore->doOperation();
        }
    }
}
