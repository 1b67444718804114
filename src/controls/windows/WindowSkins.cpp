/*
 * Lays out and paints the window, the alert box and the browser window. Each skin's createChildren
 * builds the parts, declares them by name so that the host can take them up, and ends in
 * updateSkin, which fetches the theme's lines and icons and asks for a layout pass. That pass,
 * updateDisplayList, sizes and places the parts, hides what does not fit the frame and tints the
 * lines with the border colour, while paint fills the background and the bands. Heights and flags
 * are read from the host, and every use of the host allows for there being none.
 */
#include "controls/windows/WindowSkins.h"
#include "controls/core/SlotScrollBar.h"

#include "base/Numbers.h"
#include "controls/buttons/WFButton.h"
#include "controls/core/IconPart.h"
#include "controls/core/SkinPieces.h"
#include "controls/scroll/ScrollBarKinds.h"
#include "controls/windows/WFWindowBase.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Stands for an edge without a rule: the part is then placed by its other edge or by its own
// position.
constexpr double kFree = SkinUtil::kFree;
/// The header height that the title's and the icons' places are made for.
constexpr int kDefaultHeader = 25;

// The rows of both tables are used by index. In kWindowIcons rows 0 to 2 go into the header and
// row 3 into the footer; in kBrowserIcons rows 0 to 3 go into the header and row 4 into the
// footer. Reordering them means changing the loops and the flag list in showWhatFits too.
struct IconPlace {
    // The name the icon is declared under; the host recognises its parts by such names.
    const char* part;
    const char* icon;
    QSizeF size;
    // Distances from the edges of the header or footer group that holds the icon, not from the
    // window.
    double top, bottom, left, right;
};

// The window's chrome: close, maximize and minimize in the header, the grip in the footer.
const IconPlace kWindowIcons[] = {
    {.part = "icoClose", .icon = "XIcon", .size = {10, 11}, .top = 7, .bottom = kFree, .left = kFree, .right = 7},
    {.part = "icoMaximize",
        .icon = "wf_maximize",
        .size = {12, 12},
        .top = 7,
        .bottom = kFree,
        .left = kFree,
        .right = 22},
    {.part = "icoMinimize",
        .icon = "wf_minimize",
        .size = {10, 10},
        .top = 12,
        .bottom = kFree,
        .left = kFree,
        .right = 37},
    {.part = "icoDrag", .icon = "wf_drag", .size = {14, 14}, .top = kFree, .bottom = 5, .left = kFree, .right = 5},
};

// The browser's navigation row in the header, and the grip in the footer.
const IconPlace kBrowserIcons[] = {
    {.part = "icoPrev",
        .icon = "LeftArrowIcon",
        .size = {30, 30},
        .top = 22,
        .bottom = kFree,
        .left = 7,
        .right = kFree},
    {.part = "icoNext",
        .icon = "RightArrowIcon",
        .size = {30, 30},
        .top = 22,
        .bottom = kFree,
        .left = 40,
        .right = kFree},
    {.part = "icoStop", .icon = "XIcon", .size = {15, 15}, .top = 29, .bottom = kFree, .left = 75, .right = kFree},
    {.part = "icoHome", .icon = "HomeIcon", .size = {22, 22}, .top = 25, .bottom = kFree, .left = 95, .right = kFree},
    {.part = "icoDrag", .icon = "wf_drag", .size = {15, 15}, .top = kFree, .bottom = 5, .left = kFree, .right = 5},
};

UIComponent* makeGroup(UIComponent* parent, double top, double bottom, double left, double right)
{
    auto* made = new UIComponent(parent);
    made->setEdges(top, bottom, left, right);
    return made;
}

IconPart* iconPart(UIComponent* holder, const IconPlace& place)
{
    auto* icon = new IconPart(holder);
    icon->setSize(place.size.width(), place.size.height());
    icon->setEdges(place.top, place.bottom, place.left, place.right);
    return icon;
}

/// Where a part stands by its rules, at its preferred size, in a holder of that size.
QRectF placedIn(QGraphicsItem* part, const QSizeF& holder)
{
    // An item that takes no part in the layout has no rules, so its actual position and bounds are
    // used.
    const LayoutItem* item = ConstraintLayout::layoutItemOf(part);
    if (!item)
        return QRectF(part->pos(), part->boundingRect().size());
    const Constraints& rules = item->constraints();
    // Works from the rules and not from the part's present place, so edges set earlier in the same
    // pass already count. With a length of 200, edges 5 and 50 give a start of 5 and a length of
    // 145; an end of 7 with a preferred length of 10 gives a start of 183. With neither edge set
    // the position stays as it is.
    const auto axis = [](double start, double end, double length, double preferred, double position) {
        // The length turns negative when the edges need more than there is, such as 5 and 50 in
        // 40; showWhereItFits then hides the part.
        if (!std::isnan(start) && !std::isnan(end))
            return std::pair(start, length - start - end);
        if (!std::isnan(start))
            return std::pair(start, preferred);
        if (!std::isnan(end))
            return std::pair(length - end - preferred, preferred);
        return std::pair(position, preferred);
    };
    const auto [x, w] = axis(rules.left, rules.right, holder.width(), item->preferredWidth(), part->x());
    const auto [y, h] = axis(rules.top, rules.bottom, holder.height(), item->preferredHeight(), part->y());
    return QRectF(x, y, w, h);
}

/// Shows a part of a group placed at `holder` only while it lies wholly inside a frame of `frame` size: a frame
/// too small for it leaves it out rather than showing a piece of it.
void showWhereItFits(QGraphicsItem* part, const QRectF& holder, const QSizeF& frame)
{
    if (!part)
        return;
    // The part's place is relative to its holder, so it is moved by the holder's corner before it
    // is compared with the frame.
    const QRectF placed = placedIn(part, holder.size()).translated(holder.topLeft());
    // This shows as well as hides, so a part comes back when the frame grows. A caller with a
    // further condition has to apply it afterwards. For example, an icon 10 wide and 7 from the
    // right of a header 15 wide starts at -2 and is hidden.
    part->setVisible(placed.width() > 0 && placed.height() > 0 && placed.left() >= 0 && placed.top() >= 0
        && placed.right() <= frame.width() && placed.bottom() <= frame.height());
}

CustomLabel* oneLineLabel(UIComponent* parent, const QString& align)
{
    auto* label = new CustomLabel(parent);
    label->setMaxDisplayedLines(1);
    label->setLineBreak(CustomLabel::LineBreak::Explicit);
    // The text is centred in the label's height, so a change of that height also moves the line of
    // text.
    label->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    label->setStyle(u"textAlign"_qs, align);
    return label;
}

void tintBorder(ThemePiece* piece, const BGValues& values)
{
    // A piece is null after removeAllItems until updateSkin fetches it again.
    if (piece)
        piece->setColorTransform(ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha));
}

double cornerOf(const BGValues& values)
{
    // A radius that is not finite or is below zero counts as 0, which gives square corners.
    return std::max(0.0, Numbers::finite(values.cornerRadius, 0));
}

WFWindowBase* windowOf(const UISkin* skin)
{
    // Null when the skin has no host or the host is no window kind, so callers must check it.
    return dynamic_cast<WFWindowBase*>(skin->hostComponent());
}

} // namespace

// Window.

WFWindowSkin::WFWindowSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFWindowSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    // The header holds to the top and the footer to the bottom, both over the full width. The free
    // edge leaves their heights to updateDisplayList.
    header = makeGroup(this, 0, kFree, 0, 0);
    footer = makeGroup(this, kFree, 0, 0, 0);
    for (int i = 0; i < 4; ++i)
        icons[i] = iconPart(i < 3 ? header : footer, kWindowIcons[i]);
    title = oneLineLabel(this, u"left"_qs);
    // The right edge keeps the title off the icons: minimize, the leftmost, is 10 wide and 37 from
    // the right, so it reaches 47 in, and 50 leaves a gap of 3.
    title->setEdges(3, kFree, 5, 50);
    title->setHeight(22);
    scrollbar = makeGroup(this, kFree, kFree, kFree, 0);
    declarePart(u"header"_qs, header);
    declarePart(u"footer"_qs, footer);
    declarePart(u"titleDisplay"_qs, title);
    for (int i = 0; i < 4; ++i)
        declarePart(QString::fromLatin1(kWindowIcons[i].part), icons[i]);
    declarePart(u"scrollbar"_qs, scrollbar);
    // Runs last because it sets the pictures on the icons made above.
    updateSkin();
}

void WFWindowSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, 0);
    // Both lines leave top and bottom free, since their places follow the band heights and are set
    // in updateDisplayList.
    headerPiece = SkinUtil::applySkin(this, headerPiece, u"SkinWindowHeader"_qs, 1, kFree, kFree, 0, 0);
    footerPiece = SkinUtil::applySkin(this, footerPiece, u"SkinWindowFooter"_qs, 2, kFree, kFree, 0, 0);
    for (int i = 0; i < 4; ++i) {
        if (icons[i])
            icons[i]->setIcon(QString::fromLatin1(kWindowIcons[i].icon));
    }
    invalidateDisplayList();
}

void WFWindowSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    WFWindowBase* host = windowOf(this);
    const int hh = host ? host->headerHeight() : 25;
    const int cb = host ? host->controlBarHeight() : 25;
    // The band heights come first: showWhatFits works out the places of the icons from them.
    if (header)
        header->setHeight(hh);
    if (footer)
        footer->setHeight(cb);
    // At least 22 high, so a one-line title stands in the middle of the default band; a larger font grows it.
    // A header lower than the default moves the title up and shrinks the icons to the room above its line, so
    // that neither runs over the line.
    const double shortBy = std::max(0, kDefaultHeader - hh);
    if (title) {
        title->setHeight(std::max(22.0, title->measuredHeight()));
        // A header of 20 is 5 short and puts the title at 3 - 3 = 0. Below that the top turns
        // negative, and showWhatFits hides the title.
        title->setTop(3 - shortBy * 0.6);
    }
    // Headers of 25 and more give 1, so icons never grow beyond the table's sizes. A header of 18
    // gives 14 / 21, about 0.67, and one of 4 or less gives 0.
    const double iconScale = std::clamp((hh - 4) / double(kDefaultHeader - 4), 0.0, 1.0);
    for (int i = 0; i < 3; ++i) {
        const IconPlace& place = kWindowIcons[i];
        if (icons[i]) {
            icons[i]->setSize(place.size.width() * iconScale, place.size.height() * iconScale);
            // The distances shrink along with the sizes, so the icons keep their spacing: at a
            // scale of 0.5 close is 5 wide and stands 3.5 from the right. The loop leaves out the
            // grip, which belongs to the footer.
            icons[i]->setEdges(place.top * iconScale, place.bottom, place.left, place.right * iconScale);
        }
    }
    if (scrollbar) {
        // The group begins at the lower edge of the header, so the bar's height is counted from
        // there. It is 3 more than the room between the bands: 300 high with bands of 25 gives
        // 253.
        scrollbar->setY(hh);
        scrollbar->setHeight(height);
        if (host && host->scrollBar())
            host->scrollBar()->setSize(builtInBarThickness(width), height - hh - cb + 3);
    }
    if (headerPiece)
        headerPiece->setY(hh - 4);
    // Here the line runs through the middle of a 4 high picture, so starting 2 higher puts it
    // exactly on the footer's upper edge.
    if (footerPiece)
        footerPiece->setY(height - cb - 2);
    // Has to follow all the placing above, because it judges the parts by the edges and positions
    // just set.
    showWhatFits(width, height);
    const BGValues values = SkinUtil::getBGValues(this);
    tintBorder(border, values);
    tintBorder(headerPiece, values);
    tintBorder(footerPiece, values);
    update();
}

void WFWindowSkin::showWhatFits(double width, double height)
{
    const QSizeF frame(width, height);
    const QRectF whole(QPointF(), frame);
    const WFWindowBase* host = windowOf(this);
    // Each icon shows as the host says, and only where it fits.
    const bool flagged[] = {!host || host->isCloseVisible(), !host || host->isMaximizeVisible(),
        !host || host->isMinimizeVisible(), !host || host->isDragVisible()};
    // The flags stand in the same order as kWindowIcons. Without a host every icon counts as
    // wanted.
    for (int i = 0; i < 4; ++i) {
        UIComponent* holder = i < 3 ? header : footer;
        if (!icons[i] || !holder)
            continue;
        showWhereItFits(icons[i], placedIn(holder, frame), frame);
        // The fit test has just set the visibility, so the host's flag can only take an icon away
        // and never force one into a frame too small for it.
        icons[i]->setVisible(icons[i]->isVisible() && flagged[i]);
    }
    // The title and the two lines are children of the skin itself, so their holder is the whole
    // frame and not a band.
    showWhereItFits(title, whole, frame);
    showWhereItFits(headerPiece, whole, frame);
    showWhereItFits(footerPiece, whole, frame);
}

void WFWindowSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const WFWindowBase* host = windowOf(this);
    const int hh = host ? host->headerHeight() : 25;
    const BGValues values = SkinUtil::getBGValues(this);
    const double r = cornerOf(values);
    const QRectF box(0, 0, width(), height());
    // The background has to be painted first, as the header band is drawn over it. The band ends 1
    // short of the header height, where the line stands, and only its upper corners are rounded.
    SkinPieces::fillBackground(*painter, values, box, values.backgroundAlpha);
    // A frame lower than its header shows what of the band lies inside it.
    if (hh > 1)
        SkinUtil::drawHeaderBG(*painter, this, &values, QRectF(0, 0, width(), hh - 1) & box, r, r, 0, 0);
}

void WFWindowSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // Cleared so that placing and tinting skip the pieces until updateSkin fetches new ones.
    border = headerPiece = footerPiece = nullptr;
}

// Alert box.

WFAlertBoxSkin::WFAlertBoxSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFAlertBoxSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    header = makeGroup(this, 0, kFree, 0, 0);
    // The title is a child of the header here, unlike in the window skin, so its edges count from
    // the header and its fit is tested against that group.
    title = oneLineLabel(header, u"left"_qs);
    title->setEdges(2, 2, 5, 20);
    auto* message = new CustomLabel(this);
    // A message longer than the alert has room for ends at the alert's edges.
    message->setCutAtParent(true);
    message->setStyle(u"textAlign"_qs, u"center"_qs);
    message->setStyle(u"paddingTop"_qs, 2);
    // The sides are tied to the alert, so the message's width follows it; the bottom is free, so
    // its height is its own.
    message->setEdges(35, kFree, 2, 2);
    const char* names[] = {"btnOne", "btnTwo"};
    const char* properties[] = {"lblone", "lbltwo"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new WFButton(this);
        // Both buttons are of one class, so each is told which document property its label belongs
        // to.
        button->editorProperty = QString::fromLatin1(properties[i]);
        buttons[i] = button;
    }
    declarePart(u"header"_qs, header);
    declarePart(u"titleDisplay"_qs, title);
    declarePart(u"messageDisplay"_qs, message);
    for (int i = 0; i < 2; ++i)
        declarePart(QString::fromLatin1(names[i]), buttons[i]);
    updateSkin();
}

void WFAlertBoxSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, 0);
    headerPiece = SkinUtil::applySkin(this, headerPiece, u"SkinWindowHeader"_qs, 1, 22, kFree, 0, 0);
    // The buttons are controls with skins of their own, so a theme change has to be passed on to
    // them.
    for (const QPointer<WFButton>& button : buttons)
        SkinUtil::updateControlSkin(button);
    invalidateDisplayList();
}

void WFAlertBoxSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    WFWindowBase* host = windowOf(this);
    WFButton* one = buttons[0];
    WFButton* two = buttons[1];
    if (one && two) {
        // The natural sizes used below must be those of the current labels, so the buttons settle
        // first.
        one->validateNow();
        two->validateNow();
        // Both buttons get the same width. With autosize, natural widths of 70 and 90 give 80
        // each; otherwise an alert 200 wide gives 200 / 2 - 10 = 90 each.
        const double shared
            = host && host->isAutoSize() ? std::floor((one->nativeWidth() + two->nativeWidth()) / 2) : width / 2 - 10;
        one->setSize(shared, one->nativeHeight());
        two->setSize(shared, two->nativeHeight());
        const double y = height - two->height() - 15;
        // The buttons stand 3 to either side of the middle and 15 above the bottom. At 200 wide
        // with buttons of 90, the first runs from 7 to 97 and the second from 103 to 193.
        two->setPos(width / 2 + 3, y);
        one->setPos(width / 2 - one->width() - 3, y);
    }
    // Squeezed smaller than its buttons, the alert leaves them out rather than show them past its edges.
    for (WFButton* button : {one, two}) {
        // A button without a label is hidden however much room there is. The other one keeps its
        // place beside the middle, since both were placed before this test.
        if (button && button->label().isEmpty())
            button->hide();
        else if (button)
            SkinUtil::showWhereItFits(button, width, height);
    }
    // It leaves out the title as well where its band reaches past the alert, and the header line below a lower
    // alert.
    const QSizeF frame(width, height);
    if (header)
        showWhereItFits(title, placedIn(header, frame), frame);
    showWhereItFits(headerPiece, QRectF(QPointF(), frame), frame);
    const BGValues values = SkinUtil::getBGValues(this);
    tintBorder(border, values);
    tintBorder(headerPiece, values);
    update();
}

void WFAlertBoxSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const WFWindowBase* host = windowOf(this);
    const int hh = host ? host->headerHeight() : 25;
    const BGValues values = SkinUtil::getBGValues(this);
    const double r = cornerOf(values);
    // The alert is opaque whatever its background alpha says.
    SkinPieces::fillBackground(*painter, values, QRectF(0, 0, width(), height()), 1);
    // An alert lower than its header shows the band only down to its own bottom.
    const double band = std::min(double(hh), height());
    // The band is drawn 1 in from its top and bottom: a header of 25 is filled from 1 to 24, and
    // at 2 or less nothing is left to fill.
    if (band > 2)
        SkinUtil::drawHeaderBG(*painter, this, &values, QRectF(0, 1, width(), band - 2), r, r, 0, 0);
}

void WFAlertBoxSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    border = headerPiece = nullptr;
}

// Browser window.

WFBrowserWindowSkin::WFBrowserWindowSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFBrowserWindowSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    header = makeGroup(this, 0, kFree, 0, 0);
    // The fifth icon, the grip, waits until the footer that holds it has been made.
    for (int i = 0; i < 4; ++i)
        icons[i] = iconPart(header, kBrowserIcons[i]);
    link = new WFTextInput(header);
    link->editorProperty = u"link"_qs;
    // The field starts just past the home icon, which ends at 95 + 22 = 117. Its width depends on
    // the frame and is set in updateDisplayList.
    link->setPos(120, 27);
    link->setHeight(27);
    // Stands only until the host commits its own link text into the field.
    link->setLabel(u"http://"_qs);
    searchBox = new WFSearchBox(header);
    searchBox->editorProperty = u"search"_qs;
    searchBox->setSize(100, 27);
    searchBox->setEdges(27, kFree, kFree, 5);
    title = oneLineLabel(this, u"center"_qs);
    title->setEdges(2, kFree, 5, 5);
    title->setHeight(22);
    footer = makeGroup(this, kFree, 0, 0, 0);
    icons[4] = iconPart(footer, kBrowserIcons[4]);
    scrollbar = makeGroup(this, kFree, kFree, kFree, 0);
    scrollbar->setY(64);
    declarePart(u"header"_qs, header);
    declarePart(u"titleDisplay"_qs, title);
    declarePart(u"footer"_qs, footer);
    declarePart(u"scrollbar"_qs, scrollbar);
    for (int i = 0; i < 5; ++i)
        declarePart(QString::fromLatin1(kBrowserIcons[i].part), icons[i]);
    declarePart(u"tiLink"_qs, link);
    declarePart(u"tiSearch"_qs, searchBox);
    updateSkin();
}

void WFBrowserWindowSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, 0);
    headerPiece = SkinUtil::applySkin(this, headerPiece, u"SkinWindowHeader"_qs, 1, 62, kFree, 0, 0);
    // The picture spans from 26 to 22 above the bottom with its line in the middle, at 24, just
    // over the footer band of 23 that paint fills.
    footerPiece = SkinUtil::applySkin(this, footerPiece, u"SkinWindowFooter"_qs, 2, kFree, 22, 0, 0);
    for (int i = 0; i < 5; ++i) {
        if (icons[i])
            icons[i]->setIcon(QString::fromLatin1(kBrowserIcons[i].icon));
    }
    SkinUtil::updateControlSkin(link);
    SkinUtil::updateControlSkin(searchBox);
    WFWindowBase* host = windowOf(this);
    // This can run again while the title is being edited, so touches are turned off only outside
    // edit mode; otherwise a theme change would stop the title's double taps.
    if (title && !(host && host->isEditable()))
        title->setTouchable(false);
    invalidateDisplayList();
}

void WFBrowserWindowSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    WFWindowBase* host = windowOf(this);
    if (title)
        title->setHeight(std::max(22.0, title->measuredHeight()));
    if (scrollbar) {
        scrollbar->setHeight(height);
        if (host && host->scrollBar()) {
            // The heights are taken from the groups themselves, and a missing band counts as 0. As
            // in the window skin, the bar gets 3 more than the room between them.
            const double bands = (header ? header->height() : 0) + (footer ? footer->height() : 0);
            host->scrollBar()->setSize(builtInBarThickness(width), height - bands + 3);
        }
    }
    const QSizeF frame(width, height);
    const QRectF whole(QPointF(), frame);
    const QRectF band = header ? placedIn(header, frame) : whole;
    for (int i = 0; i < 4; ++i)
        showWhereItFits(icons[i], band, frame);
    // The box needs its 100 plus 5 at the right, so it disappears in a frame narrower than 105.
    showWhereItFits(searchBox, band, frame);
    if (link) {
        // Too narrow a frame has no room for the address.
        const double room = width - 120 - 110;
        // The room is what remains after the 120 where the field starts and 110 at the right, made
        // up of the search box's 100, its margin of 5 and a gap of 5. A frame 400 wide leaves 170;
        // one under 230 would go negative, which the maximum turns into 0.
        link->setWidth(std::max(0.0, room));
        showWhereItFits(link, band, frame);
        // Narrows the result of the fit test: a frame of 240 leaves 10 and hides the field, while
        // 241 can show it.
        link->setVisible(link->isVisible() && room > 10);
    }
    showWhereItFits(title, whole, frame);
    showWhereItFits(headerPiece, whole, frame);
    showWhereItFits(footerPiece, whole, frame);
    // The grip shows as the host says, and only where it fits.
    if (icons[4] && footer) {
        showWhereItFits(icons[4], placedIn(footer, frame), frame);
        // As in the window skin, the host's flag comes after the fit test, which would otherwise
        // switch the grip back on.
        icons[4]->setVisible(icons[4]->isVisible() && (!host || host->isDragVisible()));
    }
    const BGValues values = SkinUtil::getBGValues(this);
    tintBorder(border, values);
    tintBorder(headerPiece, values);
    tintBorder(footerPiece, values);
    update();
}

void WFBrowserWindowSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const BGValues values = SkinUtil::getBGValues(this);
    const double r = cornerOf(values);
    const QRectF box(0, 0, width(), height());
    // The background goes under both bands, so it is filled first. The header band then rounds
    // only the upper corners and the footer band only the lower ones, to follow the frame.
    SkinPieces::fillBackground(*painter, values, box, values.backgroundAlpha);
    // The bands keep their heights, and a frame lower than both shows what of them lies inside it.
    SkinUtil::drawHeaderBG(*painter, this, &values, QRectF(0, 0, width(), 65) & box, r, r, 0, 0);
    // In a frame 20 high the footer band would start at -3; cutting it with the box leaves 0 to
    // 20.
    SkinUtil::drawHeaderBG(*painter, this, &values, QRectF(0, height() - 23, width(), 23) & box, 0, 0, r, r);
}

void WFBrowserWindowSkin::removeAllItems()
{
    WFSimpleControlBaseSkin::removeAllItems();
    // As in the other skins, this keeps the layout from tinting pieces that are no longer in use.
    border = headerPiece = footerPiece = nullptr;
}
