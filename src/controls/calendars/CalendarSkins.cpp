/*
 * Builds the calendar, phone calendar and date chooser skins from theme pieces. In each skin
 * updateSkin() swaps the pieces for those of the current theme and then asks for a layout pass.
 * The skins hold their pieces as plain pointers, which are handed back at the next swap and so
 * must be cleared when the items are removed. The date chooser also tints its field by state and
 * fits its button to the space.
 */
#include "controls/calendars/CalendarSkins.h"

#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

#include <algorithm>

namespace {

// Deletes the old piece, so the caller must store the result over the pointer it passed in. A null
// old piece is the first call. The new one goes to index 0, behind the holder's other children.
ThemePiece* replaceStretched(UIComponent* holder, ThemePiece* old, const QString& picture)
{
    if (old) {
        holder->removeChild(old);
        delete old;
    }
    ThemePiece* piece = SkinUtil::getIcon(picture);
    piece->setEdges(0, 0, 0, 0);
    holder->addChildAt(piece, 0);
    return piece;
}

} // namespace

// Calendar.

WFCalendarSkin::WFCalendarSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFCalendarSkin::createChildren()
{
    // The holder must exist before updateSkin(), which gives up without it.
    holder = new UIComponent;
    holder->setTouchable(false);
    holder->setEdges(0, 0, 0, 0);
    addChildAt(holder, 0);
    updateSkin();
}

void WFCalendarSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (!holder)
        return;
    monthPiece = replaceStretched(holder, monthPiece, u"wf_calendar_month"_qs);
    borderPiece = SkinUtil::applySkin(this, borderPiece, u"SkinCalendar"_qs, 0);
    invalidateDisplayList();
}

void WFCalendarSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(QRectF(0, 0, width(), height()), Qt::white);
}

// Phone calendar.

void WFIPhoneCalendarSkin::updateSkin()
{
    WFPictureSkin::updateSkin();
    piece = replaceStretched(this, piece, u"wf_iphone_calendar"_qs);
    invalidateDisplayList();
}

// Date chooser.

void WFDateChooserSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    if (CustomLabel* label = labelDisplay()) {
        label->setMaxDisplayedLines(1);
        label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
        // Four shorter than the control, its middle one above the control's.
        label->setTop(1);
        label->setBottom(3);
    }
    updateSkin();
}

void WFDateChooserSkin::updateSkin()
{
    WFLabelBaseSkin::updateSkin();
    selector = SkinUtil::applySkin(
        this, selector, u"SkinDateChooserSelector"_qs, 0, SkinUtil::kFree, SkinUtil::kFree, SkinUtil::kFree, 0);
    selector->setVerticalCenter(0);
    field = SkinUtil::applySkin(this, field, u"SkinDateChooser"_qs, 0, 0, 0, 0, 32);
    // The field piece has just been replaced, so the state's tint has to be applied again.
    recolour();
    invalidateDisplayList();
}

void WFDateChooserSkin::stateChanged(const QString& previous, const QString& current)
{
    WFLabelBaseSkin::stateChanged(previous, current);
    recolour();
}

void WFDateChooserSkin::updateDisplayList(double width, double height)
{
    // A chooser smaller than its calendar button shrinks the button to fit, and leaves out one that would be
    // shrunk below half its size.
    double shrink = 1;
    if (selector && selector->measuredWidth() > 0 && selector->measuredHeight() > 0) {
        // For a button measuring 26 by 24 in a chooser 20 wide and 30 high, the factor is 20 / 26
        // = 0.77 and the button becomes 20 by 18.5. At 12 wide the factor is 0.46 and the button
        // is hidden below.
        shrink = std::min({1.0, width / selector->measuredWidth(), height / selector->measuredHeight()});
        const QSizeF size = QSizeF(selector->measuredWidth(), selector->measuredHeight()) * shrink;
        // Setting a part's size lays its skin out again, even at the size it has.
        if (!sameLayoutValue(selector->explicitWidth(), size.width())
            || !sameLayoutValue(selector->explicitHeight(), size.height()))
            selector->setSize(size.width(), size.height());
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
    if (selector)
        selector->setVisible(shrink >= 0.5);
    recolour();
}

void WFDateChooserSkin::recolour()
{
    if (!field)
        return;
    const QString style = currentState() == u"focused" ? u"selectionColor"_qs : u"borderColor"_qs;
    const QVariant colour = getStyle(style);
    // A missing style colour falls back to 0, which is black.
    field->setColorTransform(ColorUtil::colorTransform(colour.isValid() ? colour : QVariant(0.0), 1));
}

void WFCalendarSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // Cleared so that a later updateSkin() does not pass a removed piece on to be deleted again.
    // The holder is a QPointer and clears itself when its object is destroyed.
    borderPiece = nullptr;
    monthPiece = nullptr;
}

void WFDateChooserSkin::removeAllItems()
{
    WFLabelBaseSkin::removeAllItems();
    field = nullptr;
    selector = nullptr;
}
