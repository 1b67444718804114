/*
 * Lays out an accordion in two places that must agree: the control sets the gap, size and clipping
 * of the pane that holds the nested controls, and the skin places the headers, the border tint and
 * the scroll bar slot. Both take their numbers from paneLayout(), which derives them from the
 * first header's height, the row count and the selected index. A change of selection or items
 * therefore invalidates both. The stored page positions are computed apart from this, for every
 * page and not just the open one.
 */
#include "controls/containers/Accordion.h"
#include "controls/core/SlotScrollBar.h"

#include "base/Numbers.h"
#include "controls/core/SkinPieces.h"
#include "controls/lists/ListRows.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "toolkit/UIDataGroup.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr double kDefaultHeader = 28;
constexpr double kMinBody = 5;
constexpr double kHeaderMinHeight = 30;

double number(const XmlNode& transform, QStringView name)
{
    return transform ? Numbers::parse(transform.attribute(name)) : 0;
}

/// Where the headers and the open pane stand for a control of that height.
struct PaneLayout {
    double header = kDefaultHeader;
    double body = kMinBody;
    double bodyTop = 0;
};

// With a height of 200, three headers of 30 and index 1 selected, the body is 200 - 90 = 110 high
// and starts at 60. With nothing selected it starts below the last header, at 90. When the headers
// use up the height the body keeps 5, so the stack then runs past the control's bottom.
PaneLayout paneLayout(const WFAccordion& host, double height)
{
    PaneLayout layout;
    layout.header = host.headerHeight();
    const int count = host.rowCount();
    layout.body = std::max(kMinBody, height - count * layout.header);
    const int selected = host.selectedIndex();
    layout.bodyTop = selected == -1 ? count * layout.header : (selected + 1) * layout.header;
    return layout;
}

} // namespace

WFAccordion::WFAccordion(QGraphicsItem* parent)
    : WFListContainerBase(parent)
{
    WFAccordion::setSelectedIndex(0);
}

double WFAccordion::headerHeight() const
{
    const WFBase* first = rowAt(0);
    // A header without a usable height yet, such as NaN or zero, counts as 0 here and so gets the
    // default.
    const double height = first ? Numbers::finite(first->height(), 0) : 0;
    return height > 0 ? height : kDefaultHeader;
}

void WFAccordion::relayout()
{
    invalidateDisplayList();
    if (skin())
        skin()->invalidateDisplayList();
}

void WFAccordion::setSelectedIndex(int index)
{
    WFListContainerBase::setSelectedIndex(index);
    relayout();
}

void WFAccordion::addItemAt(const XmlNode& item, int index)
{
    WFListContainerBase::addItemAt(item, index);
    relayout();
}

void WFAccordion::removeItemAt(int index)
{
    WFListContainerBase::removeItemAt(index);
    relayout();
}

// Writes page positions into the XML of nested elements. With headers of 30, an element at y 12 on
// the second page of an accordion at actualY 100 gets 12 + 100 + 60 = 172. An element without a
// transform is skipped together with what it nests.
void WFAccordion::setActualXY(const XmlNode& container)
{
    const XmlNode own = container.firstElement(u"transform");
    const XmlNode components = container.firstElement(u"components");
    if (!components)
        return;
    const bool hasHeaders = rowCount() > 0;
    const double header = headerHeight();
    const QList<XmlNode> pages = components.elements();
    for (int i = 0; i < pages.size(); ++i) {
        // Pane i opens under header i, whichever pane is shown now.
        const double offset = hasHeaders ? (i + 1) * header : gapTop();
        for (const XmlNode& element : pages[i].elements()) {
            XmlNode transform = element.firstElement(u"transform");
            if (!transform)
                continue;
            transform.setAttribute(
                u"actualX"_qs, Numbers::format(number(transform, u"x") + number(own, u"actualX") + gapLeft()));
            transform.setAttribute(
                u"actualY"_qs, Numbers::format(number(transform, u"y") + number(own, u"actualY") + offset));
            if (element.attribute(u"isContainer") != u"true")
                continue;
            // The inner container adds its own actualX and actualY to its children's, so it may
            // run only after both were written above.
            if (auto* inner = dynamic_cast<IContainerControl*>(getControlInstance(element.attribute(u"id"))))
                inner->setActualXY(element);
        }
    }
}

void WFAccordion::updateDisplayList(double width, double height)
{
    const int count = rowCount();
    if (count == 0) {
        WFListContainerBase::updateDisplayList(width, height);
        return;
    }
    const PaneLayout layout = paneLayout(*this, height);
    // Set ahead of the base pass, so that the pass works with the offset of the pane now open. The
    // gap is a whole number: 85.5 becomes 85.
    setGaps(0, int(layout.bodyTop));
    WFListContainerBase::updateDisplayList(width, height);
    // Sized after the base pass so that this height is the one that stays. Headers can follow
    // directly below the pane, so children reaching past it are clipped.
    holder->setSize(width, layout.body);
    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    // Reads the row itself and not headerHeight(), whose default would yield a natural size before
    // the header has a height.
    const double header = rowAt(0) ? Numbers::finite(rowAt(0)->height(), 0) : 0;
    if (header <= 0)
        return;
    double widest = 0;
    for (int i = 0; i < count; ++i) {
        if (const WFBase* row = rowAt(i))
            widest = std::max(widest, Numbers::finite(row->measuredWidth(), 0));
    }
    // Three headers of 30 with a widest row of 183.4 give 193 by 120 + 3 * 28 = 204.
    setNativeSize(std::max(150.0, std::floor(widest + 10)), 120 + count * (header - 2));
    setAutoSize();
}

// Skin.

WFAccordionSkin::WFAccordionSkin(QGraphicsItem* parent)
    : WFListKindSkin({.top = 0,
                         .bottom = 0,
                         .left = 0,
                         .right = 0,
                         .layout = UIGroup::Layout::Constraints,
                         .background = Background::None,
                         .border = Border::Picture},
        parent)
{
}

WFBase* WFAccordionSkin::makeRow() const
{
    auto* row = new WFListRow;
    // This name has to match the one registered for the header skin in ContainerKinds.cpp. The row
    // gets no top here, because updateDisplayList() sets it.
    row->setSkinChange(u"WFAccordionButtonSkin"_qs);
    row->setButtonBorderName(u"SkinNormalBorder"_qs);
    row->minimumHeight = kHeaderMinHeight;
    row->paddingLeft = 10;
    row->setLeft(0);
    row->setRight(0);
    return row;
}

QRectF WFAccordionSkin::bodyRect() const
{
    auto* host = qobject_cast<WFAccordion*>(hostComponent());
    if (!host || host->rowCount() == 0)
        return {};
    const PaneLayout layout = paneLayout(*host, height());
    return {0, layout.bodyTop, width(), layout.body};
}

void WFAccordionSkin::updateDisplayList(double width, double height)
{
    auto* host = qobject_cast<WFAccordion*>(hostComponent());
    const int count = host ? host->rowCount() : 0;
    if (count == 0)
        return;
    const PaneLayout layout = paneLayout(*host, height);
    // The rows take the accordion's border colour and alpha from the list base, so their borders match.
    double y = 0;
    for (int i = 0; i < count; ++i) {
        WFBase* row = host->rowAt(i);
        if (!row)
            continue;
        if (!sameLayoutValue(row->constraints().top, y))
            row->setTop(y);
        // The open pane pushes down the headers after it: with headers of 30, a body of 110 and
        // index 1 selected, the tops are 0, 30 and 170.
        y += i == host->selectedIndex() ? layout.header + layout.body : layout.header;
    }
    // The list skin's own pass would stretch the scroll bar slot to the bottom; here it stays beside the pane.
    WFListBaseSkin::updateDisplayList(width, height); // NOLINT(bugprone-parent-virtual-call)
    const BGValues values = SkinUtil::getBGValues(this);
    const ColorTransform tint = ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha);
    if (UIComponent* border = borderGroup()) {
        for (QGraphicsItem* child : border->childItems()) {
            if (auto* piece = dynamic_cast<ThemePiece*>(child))
                piece->setColorTransform(tint);
        }
    }
    if (UIComponent* slot = scrollbar()) {
        // Top and size are written only when they differ, so a pass that changes nothing leaves
        // the slot alone.
        if (!sameLayoutValue(slot->constraints().top, layout.bodyTop))
            slot->setTop(layout.bodyTop);
        const double across = builtInBarThickness(width);
        if (slot->explicitHeight() != layout.body || slot->explicitWidth() != across)
            slot->setSize(across, layout.body);
    }
    update();
}

void WFAccordionSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    SkinPieces::paintBackground(*painter, this, QRectF(0, 0, width(), height()));
}

void WFAccordionButtonSkin::createChildren()
{
    WFToggleButtonSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setMaxDisplayedLines(1);
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setLeft(10);
    label->setRight(10);
    label->setVerticalCenter(1);
}
