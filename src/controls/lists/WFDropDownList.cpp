/*
 * Shows the chosen item's text in a closed box and, in preview, opens a popup list below it.
 * Changes to items, selection, data or mode end in refreshLabel, which puts closedText into the
 * label and asks for a new size and layout. Whether the popup is open is held in boolOpen alone:
 * setDropDownOpen changes it, getCurrentSkinState turns it into a state name, and the skin shows
 * the popup for "open". The label and button exist only after partAdded, so the methods that use
 * them check for null first. The rows themselves are made and selected by the base through the
 * skin's `dataGroup`.
 */
#include "controls/lists/WFDropDownList.h"

#include "base/Numbers.h"
#include "controls/devices/PictureGrid.h"
#include "controls/lists/ListRows.h"
#include "model/vocab/WFConstants.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/PictureRegistry.h"
#include "skinning/SketchPen.h"
#include "skinning/SkinUtil.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIDataGroup.h"
#include "toolkit/UIScene.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>

#include <cmath>

namespace {

// Also the unit for the popup's height and for the offset that brings the selection into view, so
// the rows' minimum height and those sums must keep using the same value.
constexpr double kRowHeight = 25;
// At 25 a row the visible part of the list is at most 150 high; longer lists are shifted and
// clipped.
constexpr int kShownRows = 6;

/// The open button: the state fill with the theme's corners under a sketched box with an arrow at the right.
class OpenButton final : public UIComponent {
public:
    explicit OpenButton(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        setPaintMargin(2);
        // The button lies under the whole closed control: a press anywhere on it opens the list.
        setTouchFill(true);
    }

    QString state = u"up"_qs;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF rect(0, 0, width(), height());
        // The fill's style values come from the parent component; the button's own serve only when
        // it has no parent. The border colour that comes back is then the ink for the box and
        // arrow.
        const UIComponent* skin = parentComponent();
        const BGValues values = SkinUtil::drawComponentBG(*painter, skin ? skin : this, state, rect);
        WFDropDownList::drawOpenButton(*painter, rect, ColorUtil::toQColor(values.borderColor));
    }
};

/// The popup's box: white, framed by a sketched line.
class PopupBox final : public UIComponent {
public:
    explicit PopupBox(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        setPaintMargin(2);
        setTouchFill(true);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF rect(0, 0, width(), height());
        painter->fillRect(rect, Qt::white);
        SketchPen().drawRect(*painter, rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

WFDropDownList::WFDropDownList(QGraphicsItem* parent)
    : WFListBase(parent)
{
    // The base reads this in onRendererAdded, so a row made while preview is already on gets its
    // touches and mode at once.
    listType = u"dropdown"_qs;
    setStyle(u"paddingLeft"_qs, 7);
    // Keeps the text clear of the arrow, which at full size covers the strip from 19 to 9 before
    // the right edge.
    setStyle(u"paddingRight"_qs, 30);
    setStyle(u"paddingTop"_qs, 5);
    setStyle(u"paddingBottom"_qs, 5);
}

// The flag has to change before invalidateSkinState, because getCurrentSkinState reads it. Setting
// the present value again does nothing, so the scene's filter is not touched either.
void WFDropDownList::setDropDownOpen(bool open)
{
    if (open == boolOpen)
        return;
    boolOpen = open;
    // The popup lies over the controls that follow this one while it is open.
    setZValue(open ? 1000 : 0);
    watchOutsidePresses(open);
    invalidateSkinState();
}

void WFDropDownList::watchOutsidePresses(bool on)
{
    // The old watch goes first, so at most one scene is filtered, and it is the remembered scene
    // that is released even if the control has since moved to another. The pointer clears itself
    // when the scene is destroyed.
    if (pressWatch)
        pressWatch->removeEventFilter(this);
    pressWatch = nullptr;
    if (on && scene()) {
        pressWatch = scene();
        scene()->installEventFilter(this);
    }
}

bool WFDropDownList::eventFilter(QObject* watched, QEvent* event)
{
    // A touch screen has no focus to lose: a press anywhere but on the control or its popup closes the popup.
    if (watched == pressWatch && event->type() == QEvent::GraphicsSceneMousePress) {
        const QPointF at = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        const UIComponent* popup = skin() ? dynamic_cast<UIComponent*>(skin()->part(u"dropDown"_qs)) : nullptr;
        // Both areas are tested because the popup hangs below the control's own rectangle. The
        // control must count as inside: if a press on the open button closed the popup here, the
        // button's listener would then toggle it open again.
        const bool inside = contains(mapFromScene(at)) || (popup && popup->contains(popup->mapFromScene(at)));
        if (!inside)
            setDropDownOpen(false);
    }
    // The press is not consumed here; closing the popup is only a side effect of it.
    return WFListBase::eventFilter(watched, event);
}

QString WFDropDownList::closedText() const
{
    const QList<XmlNode> items = dataProvider();
    const int index = selectedIndex();
    // No selection (-1) or an index past the end gives an empty text. The upper bound matters
    // after a removal, when the selection may briefly point beyond the items.
    return index >= 0 && index < items.size() ? itemLabel(items.at(index)) : QString();
}

void WFDropDownList::drawOpenButton(QPainter& painter, const QRectF& rect, const QColor& ink)
{
    const SketchPen pen(ink);
    pen.drawRoundedRect(painter, rect.adjusted(1, 1, -1, -1), 3);
    // A box too narrow or too low for the arrow 14 from its right edge centres it and shrinks it to fit.
    const double scale = std::min({1.0, (rect.width() - 4) / 10, (rect.height() - 4) / 6});
    if (scale <= 0)
        return;
    // From a width of 28 on, the point 14 before the right edge is used; a box 20 wide starting at
    // 0 takes its centre 10 instead of 6.
    const double cx = std::max(rect.right() - 14, rect.center().x());
    const double cy = rect.center().y();
    const QPolygonF arrow({QPointF(cx - 5 * scale, cy - 2.5 * scale), QPointF(cx + 5 * scale, cy - 2.5 * scale),
        QPointF(cx, cy + 3.5 * scale)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(arrow);
}

void WFDropDownList::registerPictures(PictureRegistry& registry)
{
    registry.add(u"plandra.wfcomponents.skins.sketchtheme.SkinDropDownListButton"_qs,
        antialiasedPicture(QSizeF(100, 22),
            [](QPainter& painter, const QRectF& target) { drawOpenButton(painter, target, Qt::black); }));
}

void WFDropDownList::setSelectedIndex(int index)
{
    const int count = int(dataProvider().size());
    // With three items 5 becomes 0 and -1 stays -1. With no items every index from 0 up becomes 0,
    // so the items have to be present before an index is set.
    WFListBase::setSelectedIndex(index >= count && index >= 0 ? 0 : index);
    refreshLabel();
}

void WFDropDownList::addItemAt(const XmlNode& item, int index)
{
    WFListBase::addItemAt(item, index);
    // The selection is a position, not an item: inserting at 0 while 0 is selected makes the new
    // item the one shown, so the text has to be read again.
    refreshLabel();
}

void WFDropDownList::removeItemAt(int index)
{
    WFListBase::removeItemAt(index);
    // The base has already shortened the item list here. Removing the last of three items while 2
    // is selected leaves a count of 2, and the selection falls back to 0.
    if (selectedIndex() >= dataProvider().size())
        WFListBase::setSelectedIndex(0);
    refreshLabel();
}

void WFDropDownList::updateData()
{
    // In preview the base calls setMode from here, which arms the button again but leaves an open
    // popup open.
    WFListBase::updateData();
    refreshLabel();
}

void WFDropDownList::setMode(const QString& value)
{
    WFListBase::setMode(value);
    const bool preview = value == WFConstants::STR_APP_STATE_PREVIEW;
    if (!preview)
        setDropDownOpen(false);
    armButton(preview);
    refreshLabel();
}

void WFDropDownList::armButton(bool armed)
{
    if (!button)
        return;
    // The old listener is dropped before a new one is added, since this runs repeatedly in
    // preview. Two listeners would toggle twice per press and leave the popup as it was.
    if (buttonListener)
        button->removeEventListener(buttonListener);
    buttonListener = 0;
    button->setTouchable(armed);
    if (armed) {
        buttonListener = button->addEventListener(
            QString::fromLatin1(PointerEvents::MOUSE_DOWN), [this](UIEvent&) { setDropDownOpen(!boolOpen); });
    }
}

void WFDropDownList::refreshLabel()
{
    if (!label)
        return;
    const QString text = closedText();
    const WikiTextHook::FormattedText shown = WikiTextHook::format(text);
    label->setLabel(text, shown.text, shown.ranges);
    // In edit mode the natural size follows the label's measured text, so a new text needs both a
    // size and a layout pass.
    invalidateSize();
    invalidateDisplayList();
}

QString WFDropDownList::getCurrentSkinState() const
{
    // Disabled wins over open: the skin then hides the popup even while boolOpen is set.
    if (!isControlEnabled())
        return u"disabled"_qs;
    return boolOpen ? u"open"_qs : u"normal"_qs;
}

void WFDropDownList::partAdded(const QString& name, QGraphicsItem* part)
{
    WFListBase::partAdded(name, part);
    if (name == u"labelDisplay") {
        label = qobject_cast<CustomLabel*>(dynamic_cast<UIComponent*>(part));
        if (label)
            SkinUtil::updateTextStyles(label, this);
    } else if (name == u"openButton") {
        button = dynamic_cast<UIComponent*>(part);
        if (button)
            SkinUtil::updateBGStyles(button, this);
        // The mode may have been set before the button existed, when armButton had nothing to work
        // on.
        armButton(mode() == WFConstants::STR_APP_STATE_PREVIEW);
    }
    refreshLabel();
}

void WFDropDownList::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"openButton" && button && buttonListener) {
        button->removeEventListener(buttonListener);
        // The id belongs to the button that is leaving; kept, armButton would try to remove it
        // from the next one.
        buttonListener = 0;
    }
    WFListBase::partRemoved(name, part);
}

void WFDropDownList::styleChanged(const QString& name)
{
    WFListBase::styleChanged(name);
    if (label)
        SkinUtil::setTextStyle(name, getStyle(name), label);
    if (button)
        SkinUtil::setThemeStyle(name, getStyle(name), button);
}

void WFDropDownList::itemPressed(int index)
{
    // The base selects through the overridden setSelectedIndex and draws at once, before the popup
    // closes. Pressing the row already selected changes no index but still closes the popup.
    WFListBase::itemPressed(index);
    setDropDownOpen(false);
    refreshLabel();
}

void WFDropDownList::updateDisplayList(double width, double height)
{
    if (label) {
        label->setLeft(styleNumber(u"paddingLeft"_qs, 0));
        label->setRight(styleNumber(u"paddingRight"_qs, 0));
    }
    // Only edit mode sizes the control, so a choice made in preview never resizes it.
    if (mode() != WFConstants::STR_APP_STATE_PREVIEW && label) {
        const double left = Numbers::finite(styleNumber(u"paddingLeft"_qs, 0), 0);
        const double right = Numbers::finite(styleNumber(u"paddingRight"_qs, 0), 0);
        const double top = Numbers::finite(styleNumber(u"paddingTop"_qs, 0), 0);
        const double bottom = Numbers::finite(styleNumber(u"paddingBottom"_qs, 0), 0);
        // An empty label gives a width of 120. Otherwise paddings of 7 and 30 around a text 60.4
        // wide make 97.4, rounded down to 97.
        const double naturalWidth = label->text().isEmpty() ? 120 : left + label->measuredWidth() + right;
        setNativeSize(std::floor(naturalWidth), std::floor(label->measuredHeight() + top + bottom));
    }
    WFListBase::updateDisplayList(width, height);
}

// Skin.

WFDropDownListSkin::WFDropDownListSkin(QGraphicsItem* parent)
    : WFBaseSkin(parent)
{
}

void WFDropDownListSkin::createChildren()
{
    WFBaseSkin::createChildren();
    // Siblings stack in the order they are made, so the label comes after the button to lie over
    // it. The label takes no touches, which lets a press reach the button below.
    openButton = new OpenButton(this);
    openButton->setEdges(0, 0, 0, 0);
    // Only armButton makes it touchable, in preview.
    openButton->setTouchable(false);
    declarePart(u"openButton"_qs, openButton);
    label = new CustomLabel(this);
    label->setTouchable(false);
    label->setMaxDisplayedLines(1);
    label->setStyle(u"textAlign"_qs, u"left"_qs);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setTop(0);
    label->setBottom(0);
    declarePart(u"labelDisplay"_qs, label);

    popup = new PopupBox(this);
    popup->setVisible(false);
    // Outside the layout, so that opening the popup does not change the skin's measured size.
    popup->setIncludeInLayout(false);
    declarePart(u"dropDown"_qs, popup);
    rows = new UIDataGroup(popup);
    rows->setHorizontalAlign(u"justify"_qs);
    rows->setEdges(1, qQNaN(), 1, 1);
    rows->setItemRendererFactory([]() -> UIComponent* {
        auto* row = new WFListRow;
        row->setSkinChange(u"WFToggleButtonSkin"_qs);
        row->paddingLeft = 7;
        row->minimumHeight = kRowHeight;
        return row;
    });
    declarePart(u"dataGroup"_qs, rows);
    updateSkin();
}

void WFDropDownListSkin::updateSkin()
{
    WFBaseSkin::updateSkin();
    SkinUtil::updateControlSkin(label);
    if (openButton)
        openButton->update();
    invalidateDisplayList();
}

void WFDropDownListSkin::stateChanged(const QString& previous, const QString& current)
{
    WFBaseSkin::stateChanged(previous, current);
    if (popup)
        popup->setVisible(current == u"open");
    // The layout pass skips a hidden popup, so opening needs a new pass to size, place and shift
    // it.
    invalidateDisplayList();
}

void WFDropDownListSkin::updateDisplayList(double width, double height)
{
    WFBaseSkin::updateDisplayList(width, height);
    if (!popup || !rows || !popup->isVisible())
        return;
    const double all = rows->preferredHeight();
    // Ten rows of 25 make 250, of which 150 show, in a popup 152 high with 1 for the frame at top
    // and bottom.
    const double shown = std::min(all, kRowHeight * kShownRows);
    // The row group keeps its full height and is moved up behind the box, so whatever sticks out
    // must be clipped.
    popup->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    popup->setActualSize(width, shown + 2);
    popup->setPos(0, height);
    // The row at the selection is in view.
    auto* host = qobject_cast<WFListBase*>(hostComponent());
    double offset = 0;
    if (host && host->selectedIndex() >= 0)
        offset = std::clamp(host->selectedIndex() * kRowHeight, 0.0, std::max(0.0, all - shown));
    rows->setTop(1 - offset);
}
