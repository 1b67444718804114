/*
 * Keeps the screen's background in the `style` element and paints it from there, so the setters
 * change attributes and then ask for a repaint. A picture missing from the model's store is
 * requested, and the page paints its default colour until the load is reported and a second
 * repaint finds the picture. Painting itself never starts a load; that happens through
 * `drawBackground`. The grid and the sizes of the controls layer and the veil are looked after
 * here as well.
 */
#include "view/Page.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "controls/media/ImageLoads.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "skinning/SkinUtil.h"
#include "view/ScopeEditContainer.h"

#include <QPainter>

#include <algorithm>

namespace {

const QString kStyle = u"style"_qs;

} // namespace

QString Page::getWFStyle(const QString& name) const
{
    return page ? page.firstElement(kStyle).attribute(name) : QString();
}

void Page::setWFStyle(const QString& name, const QString& value)
{
    XmlNode style = page ? page.firstElement(kStyle) : XmlNode();
    if (!style)
        return;
    if (name == u"imagePath") {
        // Choosing a picture resets colour and opacity, so a faded solid background does not leave
        // the new picture faded.
        style.setAttribute(u"backgroundColor"_qs, Numbers::format(qint64(Constants::COLOR_DEFAULT_PAGE_BG)));
        style.setAttribute(u"backgroundAlpha"_qs, u"1"_qs);
        style.setAttribute(u"bgFillStyle"_qs, u"Image"_qs);
        style.setAttribute(name, value);
    } else if (name == u"backgroundColor") {
        style.setAttribute(u"bgFillStyle"_qs, u"Solid"_qs);
        style.setAttribute(name, Numbers::format(qint64(SkinUtil::colorValue(value))));
    } else {
        style.setAttribute(name, value);
        // Names other than the picture, the colour and the opacity are stored without a repaint.
        if (name != u"backgroundAlpha")
            return;
    }
    drawBackground();
}

void Page::updateBG(const XmlNode& source)
{
    XmlNode style = page ? page.firstElement(kStyle) : XmlNode();
    if (!style || !source)
        return;
    // All four attributes are overwritten together, so no part of the previous background mixes
    // with the new one.
    for (const QString& name : {u"bgFillStyle"_qs, u"backgroundColor"_qs, u"backgroundAlpha"_qs, u"imagePath"_qs})
        style.setAttribute(name, source.attribute(name));
    setActionUpdate(WFConstants::ACTION_TYPE_UPDATE);
    drawBackground();
}

void Page::setGrid(UIComponent* value)
{
    if (gridView == value)
        return;
    if (gridView)
        removeChild(gridView);
    gridView = value;
    if (gridView)
        addChildAt(gridView, 0);
}

bool Page::hasGrid() const
{
    // Holding a grid is not enough: it counts only while it is still the bottom child, beneath the
    // controls.
    return gridView && childAt(0) == gridView.data();
}

void Page::drawBackground()
{
    const QString path = getWFStyle(u"imagePath"_qs);
    if (getWFStyle(u"bgFillStyle"_qs) == u"Image" && !path.isEmpty() && !WFControlModel::instance().isImageStored(path))
        loadBackground(path);
    update();
}

void Page::loadBackground(const QString& path)
{
    if (waitingForPicture == path)
        return;
    // The path and the connection are in place before the request, so a load that ends at once is
    // still recognised. The connection is unique because this runs again for each new picture, and
    // a second one would call the slot twice per load.
    waitingForPicture = path;
    // The document's pictures, background or not, share one load per path: a picture that an Image control
    // already asked for is not fetched twice, and each load, whatever its end, settles the document's count.
    ImageLoads& loads = ImageLoads::instance();
    connect(&loads, &ImageLoads::loaded, this, &Page::backgroundLoaded, Qt::UniqueConnection);
    loads.request(path);
}

void Page::backgroundLoaded(const QString& path)
{
    // The signal reports loads for the whole document. If the background changed from A to B while
    // A was loading, A's arrival is ignored and B's is still awaited.
    if (path != waitingForPicture)
        return;
    waitingForPicture.clear();
    update();
}

void Page::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF area(0, 0, width(), height());
    painter->fillRect(area, QColor::fromRgb(Constants::COLOR_DEFAULT_PAGE_BG));
    const QString fill = getWFStyle(u"bgFillStyle"_qs);
    // Stored text can hold a number outside the range of an opacity: 1.5 is painted as 1 and -0.2
    // as 0.
    const double alpha = std::clamp(Numbers::finite(Numbers::parse(getWFStyle(u"backgroundAlpha"_qs))), 0.0, 1.0);
    if (fill == u"Solid") {
        // The mask keeps only the colour channels, 0xFF336699 becoming 0x336699; opacity comes
        // from `backgroundAlpha` alone.
        QColor colour = QColor::fromRgb(SkinUtil::colorValue(getWFStyle(u"backgroundColor"_qs)) & 0xFFFFFF);
        colour.setAlphaF(float(alpha));
        painter->fillRect(area, colour);
        return;
    }
    if (fill != u"Image")
        return;
    const WFControlModel& model = WFControlModel::instance();
    const QString path = getWFStyle(u"imagePath"_qs);
    if (!model.isImageStored(path))
        return;
    const QImage& picture = model.arrAllImages.value(path).bmpd;
    // Transparent parts of the picture show white, and the white fades with the picture. The flattened copy is
    // kept until the picture changes.
    if (flattenedKey != picture.cacheKey()) {
        flattened = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
        flattened.fill(Qt::white);
        QPainter onCopy(&flattened);
        onCopy.setRenderHint(QPainter::SmoothPixmapTransform);
        onCopy.drawImage(0, 0, picture);
        flattenedKey = picture.cacheKey();
    }
    painter->save();
    painter->setOpacity(alpha);
    // The picture starts at the top left corner and is not fitted to the page; the default fill
    // shows where it does not reach.
    painter->drawImage(QPointF(0, 0), flattened);
    painter->restore();
}

void Page::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (holder)
        holder->setActualSize(width, height);
    if (overlay)
        overlay->setSize(width, height);
}
