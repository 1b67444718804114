/*
 * Turns a percentage into a thumb coordinate and, for sliders, a dragged thumb back into a
 * percentage. A changed position only sets a flag and asks for a properties pass; that pass and
 * each layout pass end in `placeThumb`. In preview a slider listens for presses: one on the thumb
 * starts a drag that follows the scene's mouse events until release, one on the track moves the
 * thumb at once. Both finish by reading the position from the thumb.
 */
#include "controls/scroll/ScrollBarKinds.h"

#include "base/Numbers.h"
#include "model/vocab/WFConstants.h"
#include "toolkit/UIScene.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {

const QString kPosition = u"position"_qs;
const QString kHorizontal = u"horizontal"_qs;
const QString kVertical = u"vertical"_qs;

// Climbs the parent chain, counting the item itself as inside; a null item gives false.
bool isInside(const QGraphicsItem* item, const QGraphicsItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

// Track and thumb.

WFScrollBarBase::WFScrollBarBase(QGraphicsItem* parent)
    : WFSimpleControlBase(parent)
{
}

double WFScrollBarBase::positionOf(const QVariant& value)
{
    const double number = propertyNumber(value);
    // Infinities and NaN become 0 too. A NaN would never equal the stored position in
    // `setPosition` and would end up in the thumb's coordinates.
    return std::isfinite(number) ? number : 0;
}

void WFScrollBarBase::setPosition(double value)
{
    if (value == dblPosition)
        return;
    dblPosition = value;
    thumbInvalid = true;
    invalidateProperties();
}

bool WFScrollBarBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    if (name == kPosition) {
        setPosition(positionOf(value));
        return true;
    }
    return WFSimpleControlBase::acceptAdvancedProperty(name, value);
}

void WFScrollBarBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    WFSimpleControlBase::setWFAdvancedProperty(name, value, type);
    // Lists, tables and text areas give their built-in bar its place as "scrollPosition".
    if (name == kPosition || (name == u"scrollPosition" && !xmlData()))
        setPosition(positionOf(value));
}

void WFScrollBarBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFSimpleControlBase::partAdded(name, part);
    if (name != u"thumb")
        return;
    thumbPart = dynamic_cast<UIComponent*>(part);
    // A bar built into another control has no element and keeps what its holder gave it, 0 unless told.
    if (xmlData())
        dblPosition = positionOf(getWFAdvancedProperty(kPosition));
    // Set directly because `setPosition` ignores an equal value, while a newly arrived thumb has
    // to be placed even if the position is the same.
    thumbInvalid = true;
    invalidateProperties();
}

void WFScrollBarBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"thumb")
        thumbPart = nullptr;
    WFSimpleControlBase::partRemoved(name, part);
}

void WFScrollBarBase::commitProperties()
{
    WFSimpleControlBase::commitProperties();
    // Without this check a pass caused by some other property would pull a dragged thumb back, as
    // `follow` moves it ahead of the stored position.
    if (!thumbInvalid)
        return;
    thumbInvalid = false;
    placeThumb();
}

void WFScrollBarBase::updateDisplayList(double width, double height)
{
    WFSimpleControlBase::updateDisplayList(width, height);
    placeThumb();
}

void WFScrollBarBase::placeThumb()
{
    if (!thumbPart)
        return;
    const double p = dblPosition;
    // The last term takes off the thumb's own share of the travel. A vertical bar 200 high with a
    // thumb of 21 at 50 percent gives 160 * 0.5 + 20 - 10.5 = 89.5, which centres the thumb at
    // 100.
    if (strType == kVertical)
        thumbPart->setY((height() - intExcludeArea) * p / 100 + intPaddingTop - thumbPart->height() * p / 100);
    else if (strType == kHorizontal)
        thumbPart->setX((width() - intExcludeArea) * p / 100 + intPaddingLeft - thumbPart->width() * p / 100);
}

WFHScrollBar::WFHScrollBar(QGraphicsItem* parent)
    : WFScrollBarBase(parent)
{
    strType = kHorizontal;
    intPaddingLeft = 16;
    // Equals the 16 and 19 of the two arrow buttons that the `hScrollBar` picture draws; the
    // padding is the left one. Change them together, or the thumb runs over the arrows.
    intExcludeArea = 35;
    setHeight(18);
}

void WFHScrollBar::updateDisplayList(double width, double height)
{
    WFScrollBarBase::updateDisplayList(width, height);
    // With a thumb 21 wide the limit is 35 + 21 = 56.
    if (thumb())
        thumb()->setVisible(width >= intExcludeArea + thumb()->width());
}

WFVScrollBar::WFVScrollBar(QGraphicsItem* parent)
    : WFScrollBarBase(parent)
{
    strType = kVertical;
    intPaddingTop = 20;
    // Two arrow buttons of 20, as the `vScrollBar` picture draws them.
    intExcludeArea = 40;
    setWidth(18);
}

void WFVScrollBar::updateDisplayList(double width, double height)
{
    WFScrollBarBase::updateDisplayList(width, height);
    if (thumb())
        thumb()->setVisible(height >= 60);
}

// Sliders.

WFHSlider::WFHSlider(QGraphicsItem* parent)
    : WFSliderBase(parent)
{
    // Paddings and excluded area stay 0, so the thumb travels the whole length.
    // `positionFromThumb` leaves the excluded area out and relies on this.
    strType = kHorizontal;
    setHeight(10);
}

WFVSlider::WFVSlider(QGraphicsItem* parent)
    : WFSliderBase(parent)
{
    strType = kVertical;
    setWidth(10);
}

WFSliderBase::~WFSliderBase()
{
    stopFollowing();
}

void WFSliderBase::modeChanged(const QString& previous, const QString& current)
{
    WFScrollBarBase::modeChanged(previous, current);
    boolPressed = false;
    stopFollowing();
    // Dropped on each mode change, so entering preview again does not leave two listeners
    // answering one press.
    if (pressListener) {
        removeEventListener(pressListener);
        pressListener = 0;
    }
    if (current == WFConstants::STR_APP_STATE_PREVIEW) {
        savedPosition = position();
        pressListener = addEventListener(
            QString::fromLatin1(PointerEvents::MOUSE_DOWN), [this](UIEvent& event) { onPress(event); });
    } else if (current == WFConstants::STR_APP_STATE_NORMAL) {
        setPosition(savedPosition);
    }
}

double WFSliderBase::length() const
{
    return vertical() ? height() : width();
}

double WFSliderBase::thumbLength() const
{
    return !thumb() ? 0 : vertical() ? thumb()->height() : thumb()->width();
}

double WFSliderBase::thumbStart() const
{
    return !thumb() ? 0 : vertical() ? thumb()->y() : thumb()->x();
}

void WFSliderBase::setThumbStart(double value)
{
    if (!thumb())
        return;
    if (vertical())
        thumb()->setY(value);
    else
        thumb()->setX(value);
}

double WFSliderBase::along(const QPointF& local) const
{
    // Whole pixels; `onPress` floors the thumb's start as well, so the grab offset is a whole
    // number.
    return std::floor(vertical() ? local.y() : local.x());
}

void WFSliderBase::positionFromThumb()
{
    const double travel = length() - thumbLength();
    const double start = vertical() ? paddingTop() : paddingLeft();
    // The inverse of `placeThumb` for a slider: on a length of 100, a thumb of 10 starting at 45
    // gives 45 / 90 * 100 = 50. A thumb that fills the track has no travel and gives 0 instead of
    // a division by zero.
    setPosition(travel > 0 ? (thumbStart() - start) / travel * 100 : 0);
}

void WFSliderBase::onPress(UIEvent& event)
{
    if (!thumb() || mode() != WFConstants::STR_APP_STATE_PREVIEW)
        return;
    const QPointF stage(event.field(u"stageX"_qs).toDouble(), event.field(u"stageY"_qs).toDouble());
    const double at = along(mapFromScene(stage));
    // The press may land on an item within the thumb, so the target's ancestors are checked as
    // well.
    if (isInside(qobject_cast<UIComponent*>(event.target.data()), thumb())) {
        boolPressed = true;
        // Remembers where on the thumb it was gripped, so that it does not jump under the pointer.
        // Pressed at 50 with its start at 45, it keeps an offset of 5, and a move to 70 puts the
        // start at 65.
        grabLeading = at - std::floor(thumbStart());
        if (scene() && !sceneWatch) {
            sceneWatch = scene();
            // Filtering the scene keeps the drag going when the pointer leaves the slider.
            scene()->installEventFilter(this);
        }
        return;
    }
    // The thumb's leading edge goes to the press, held back at the end: a press at 95 on a length
    // of 100 with a thumb of 10 gives 90, which is 100 percent. No drag starts.
    setThumbStart(std::min(at, length() - thumbLength()));
    positionFromThumb();
}

void WFSliderBase::follow(const QPointF& scenePos)
{
    const double at = along(mapFromScene(scenePos));
    // Moves only the thumb; the position waits for `release`. The inner maximum matters when the
    // thumb is longer than the slider, as `std::clamp` is undefined with an upper bound below the
    // lower one.
    setThumbStart(std::clamp(at - grabLeading, 0.0, std::max(0.0, length() - thumbLength())));
}

void WFSliderBase::release()
{
    boolPressed = false;
    stopFollowing();
    positionFromThumb();
}

void WFSliderBase::stopFollowing()
{
    if (sceneWatch)
        sceneWatch->removeEventFilter(this);
    sceneWatch = nullptr;
}

bool WFSliderBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sceneWatch && boolPressed) {
        if (event->type() == QEvent::GraphicsSceneMouseMove)
            follow(static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos());
        else if (event->type() == QEvent::GraphicsSceneMouseRelease)
            release();
    }
    // The drag only observes: each event still goes on to the base class, whose answer decides
    // whether it is filtered.
    return WFScrollBarBase::eventFilter(watched, event);
}
