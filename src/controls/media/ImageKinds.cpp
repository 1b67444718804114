/*
 * Keeps a picture control's bitmap in step with its advanced properties and hands the result to
 * the skin part named `image`. The setters for path, clip and sketch record their state and mark
 * the control through refresh(); the next commitProperties() draws and announces the change. A
 * path is answered from the document's store when the picture is there, else by a shared load
 * whose signals come back to pictureArrived() and pictureFailed(). Resizes skip the mark and go
 * straight to drawBitmap(), which in autosize also settles the native size.
 */
#include "controls/media/ImageKinds.h"

#include "base/Numbers.h"
#include "controls/media/ImageLoads.h"
#include "controls/media/ImagePart.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <cmath>

namespace {

// Stored crops are held to a size that a screen can show, so no size derived from one overflows.
constexpr double kCropLimit = 1'000'000;

// Reads "x,y,width,height". Missing or non-numeric pieces count as 0 and pieces after the fourth
// are ignored, so "10, 20, 300" gives a crop at (10, 20) of 300 by 0, which ImagePart does not
// paint because it is lower than one pixel. Empty text means no crop, and the whole bitmap shows.
std::optional<QRectF> parseClip(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList pieces = text.split(u',');
    double numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < pieces.size(); ++i) {
        const QString piece = pieces[i].trimmed();
        // NaN has to be dealt with before the clamp, because std::clamp would hand it back
        // unchanged.
        numbers[i] = std::clamp(
            Numbers::finite(Numbers::isNumeric(piece) ? Numbers::parse(piece) : 0, 0), -kCropLimit, kCropLimit);
    }
    return QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

WFImageBase::WFImageBase(QGraphicsItem* parent)
    : WFBase(parent)
{
    // Every picture control hears of every path, so both handlers must compare the reported path
    // with their own before they act.
    ImageLoads& loads = ImageLoads::instance();
    connect(&loads, &ImageLoads::loaded, this, [this](const QString& loaded) { pictureArrived(loaded); });
    connect(&loads, &ImageLoads::failed, this, [this](const QString& failed) { pictureFailed(failed); });
    listenForDoubleTaps(true);
}

void WFImageBase::setPath(const QString& value)
{
    strPath = value;
    // A failure belongs to the path it was reported for; kept, it would make isImageMissing() true
    // for the new picture too.
    loadFailed = false;
    if (value.isEmpty()) {
        setSource({});
        applyEmptySize();
        return;
    }
    WFControlModel& model = WFControlModel::instance();
    if (model.isImageStored(value)) {
        setSource(model.arrAllImages.value(value).bmpd);
        return;
    }
    // Blanks the part while the load is under way, so the previous path's picture does not stand
    // under the new name.
    setSource({});
    // This marker names no picture to fetch, and isImageMissing() already answers true for it.
    if (value == kImageError)
        return;
    ImageLoads::instance().request(value);
}

void WFImageBase::pictureArrived(const QString& loaded)
{
    // A picture is shown only while the path still names it.
    if (!strPath || *strPath != loaded)
        return;
    loadFailed = false;
    setSource(WFControlModel::instance().arrAllImages.value(loaded).bmpd);
}

void WFImageBase::pictureFailed(const QString& failed)
{
    // The loadFailed test makes a repeated report count once: ImageLoads emits `failed` to all
    // controls again when a later asker wants the same path.
    if (!strPath || *strPath != failed || loadFailed)
        return;
    loadFailed = true;
    SkinUtil::updateControlSkin(this);
    invalidateDisplayList();
    Q_EMIT imageLoadFailed(failed);
}

bool WFImageBase::isImageMissing() const
{
    return strPath && (*strPath == kImageError || loadFailed);
}

void WFImageBase::setSource(const QImage& value)
{
    bitmap = value;
    refresh();
}

void WFImageBase::setClip(const QString& value)
{
    strClip = value;
    setRectClip(parseClip(value));
}

void WFImageBase::setRectClip(const std::optional<QRectF>& value)
{
    crop = value;
    refresh();
}

void WFImageBase::setSketch(bool value)
{
    boolSketch = value;
    refresh();
}

void WFImageBase::refresh()
{
    // The flag tells a needed redraw from other reasons for a properties pass, and several changes
    // before that pass end in one drawing.
    redraw = true;
    invalidateProperties();
}

void WFImageBase::applyEmptySize()
{
    // A control with a fixed size keeps it when its path is cleared.
    if (!isAutoSize())
        return;
    setNativeSize(kEmptyWidth, kEmptyHeight);
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
    invalidateDisplayList();
}

void WFImageBase::commitProperties()
{
    WFBase::commitProperties();
    if (!redraw)
        return;
    // Cleared before the drawing and the events, so a refresh() that a listener calls meanwhile
    // stays marked for another pass.
    redraw = false;
    drawBitmap();
    if (skin())
        skin()->invalidateDisplayList();
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_IMAGE_UPDATED));
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
}

void WFImageBase::drawBitmap()
{
    // Without a skin part there is nothing to draw into; partAdded() calls refresh(), so the
    // picture is caught up with later.
    if (!image)
        return;
    if (bitmap.isNull()) {
        image->setDrawing({});
        return;
    }
    if (isAutoSize()) {
        // A crop decides the size when there is one: "0,0,120.7,80" gives a native size of 120 by
        // 80, whatever the bitmap measures. Fractions are cut off, not rounded.
        const QSizeF natural = crop ? crop->size() : QSizeF(bitmap.size());
        setNativeSize(std::trunc(natural.width()), std::trunc(natural.height()));
        setAutoSize();
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
    }
    // scaleType is read at each drawing and not kept in a member, which is why a change to it
    // needs no more than refresh().
    image->setDrawing({.bitmap = bitmap,
        .crop = crop,
        .grey = boolSketch,
        .tile = getWFAdvancedProperty(u"scaleType"_qs) == u"tile"});
}

void WFImageBase::updateDisplayList(double width, double height)
{
    WFBase::updateDisplayList(width, height);
    drawBitmap();
}

void WFImageBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFBase::partAdded(name, part);
    if (name == u"image") {
        // A part of another type under this name leaves the pointer null, and drawBitmap() then
        // does nothing.
        image = dynamic_cast<ImagePart*>(part);
        refresh();
    }
}

void WFImageBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    // Forgotten before the base class handles the removal, so no drawing can reach the part from
    // then on.
    if (name == u"image")
        image = nullptr;
    WFBase::partRemoved(name, part);
}

void WFImageBase::listenForDoubleTaps(bool listen)
{
    // Zero means no listener. Taking the old one off first keeps repeated setMode() calls from
    // stacking listeners, which would send the event several times for one double tap.
    if (doubleTapListener)
        removeEventListener(doubleTapListener);
    doubleTapListener = 0;
    if (!listen)
        return;
    doubleTapListener = addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), [this](UIEvent&) {
        if (mode() != WFConstants::STR_APP_STATE_PREVIEW)
            dispatchEvent(UIEvent(WFControlEventConstants::EVENT_DOUBLE_CLICK));
    });
}

void WFImageBase::setMode(const QString& value)
{
    WFBase::setMode(value);
    listenForDoubleTaps(value != WFConstants::STR_APP_STATE_PREVIEW);
}

void WFImageBase::addEditEvents() { }

void WFImageBase::removeEditEvents() { }

void WFImageBase::setWFProperty(const QString& name, const QVariant& value)
{
    WFBase::setWFProperty(name, value);
    if (name != u"isAutoSize")
        return;
    if (path().isEmpty()) {
        setNativeSize(kEmptyWidth, kEmptyHeight);
        dispatchEvent(UIEvent(WFControlEventConstants::EVENT_AUTO_SIZE_UPDATED, true, true));
        invalidateDisplayList();
        return;
    }
    // Switching autosize on drops the scale type and crop set so far. Going through
    // setWFAdvancedProperty() takes the change to the base class as well as to setClip(). A crop
    // set afterwards does size the control.
    if (valueText(value) == u"true") {
        if (!getWFAdvancedProperty(u"scaleType"_qs).isEmpty())
            setWFAdvancedProperty(u"scaleType"_qs, QString());
        if (!strClip.isEmpty())
            setWFAdvancedProperty(u"clip"_qs, QString());
    }
    refresh();
}

QString WFImageBase::getWFAdvancedProperty(const QString& name) const
{
    // Answered from the member, so a path given directly to setPath() is seen here too.
    if (name == u"path")
        return path();
    return WFBase::getWFAdvancedProperty(name);
}

void WFImageBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFBase::setWFAdvancedProperty(name, value, type);
    if (name == u"path")
        setPath(valueText(value));
    else if (name == u"scaleType")
        refresh();
    else if (name == u"clip")
        setClip(valueText(value));
    else if (name == u"sketch")
        setSketch(valueText(value) == u"true");
}

bool WFImageBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == u"path") {
        setPath(propertyText(value));
        return true;
    }
    if (name == u"clip") {
        setClip(propertyText(value));
        return true;
    }
    if (name == u"sketch") {
        setSketch(propertyText(value) == u"true");
        return true;
    }
    if (name == u"scaleType") {
        refresh();
        return true;
    }
    return WFBase::acceptAdvancedProperty(name, value);
}

void WFImage::updateDisplayList(double width, double height)
{
    WFImageBase::updateDisplayList(width, height);
    if (ImagePart* part = imagePart())
        part->setSize(this->width(), this->height());
    // Both tests are needed: during a load the bitmap is null while the path is not empty, and the
    // control must not drop to the empty size then.
    if (source().isNull() && path().isEmpty())
        setNativeSize(kEmptyWidth, kEmptyHeight);
    setAutoSize();
}

void WFImage::setWFProperty(const QString& name, const QVariant& value)
{
    WFImageBase::setWFProperty(name, value);
    if (name == u"width" || name == u"height")
        refresh();
}
