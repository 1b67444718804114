/*
 * Builds and paints the skins of the table, the phone picker and the picker's cell labels. The two
 * control skins create their layers bottom to top, declare the ones the host works with as parts
 * and then run updateSkin; the label skin only adjusts the label its base makes. At each layout
 * they read header height and paddings from the host control, and fall back to plain defaults when
 * the host is of another type. Backgrounds are drawn in paint, below all child layers, so a change
 * of style needs a repaint even when the size stays the same.
 */
#include "controls/tables/TableSkins.h"
#include "controls/core/SlotScrollBar.h"

#include "base/Numbers.h"
#include "controls/core/SkinPieces.h"
#include "controls/tables/CustomDataGrid.h"
#include "controls/tables/TableKinds.h"
#include "controls/tables/WFDataGridBase.h"
#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

/// The picker's shade over the whole box: black fading out from the top and in towards the bottom.
class PickerShade final : public UIComponent {
public:
    explicit PickerShade(QGraphicsItem* parent)
        : UIComponent(parent)
    {
        setHasContents(true);
        // The shade is stacked above the cells and covers them all, so it must not take their
        // presses.
        setTouchable(false);
    }

    // Height of each gradient. The skin sets it to the header height at every layout, and a value
    // of zero or less draws no shade.
    double band = 30;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double w = width();
        const double h = height();
        if (w <= 0 || h <= 0 || band <= 0)
            return;
        // A gradient keeps its end colour past its last stop, so the fill may be taller than the
        // band. With a height of 200 and a band of 30, alpha is 102 at the top, 51 at y 15 and 0
        // from y 30 to 100. Stopping the fill at half the height cuts off a band taller than that.
        QLinearGradient top(0, 0, 0, band);
        top.setColorAt(0, QColor(0, 0, 0, 102));
        top.setColorAt(1, QColor(0, 0, 0, 0));
        painter->fillRect(QRectF(0, 0, w, h / 2), top);
        QLinearGradient bottom(0, h - band, 0, h);
        bottom.setColorAt(0, QColor(0, 0, 0, 0));
        bottom.setColorAt(1, QColor(0, 0, 0, 102));
        painter->fillRect(QRectF(0, h - band, w, band), bottom);
    }
};

} // namespace

// Table.

WFDataGridSkin::WFDataGridSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFDataGridSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    // Siblings stack in the order they are made: the grid lowest, the border over it and the
    // scroll bar slot on top. The right side of the grid stays unset here because the table ties
    // or frees it at layout, depending on autosize.
    datagrid = new CustomDataGrid(this);
    datagrid->setTop(0);
    datagrid->setLeft(0);
    datagrid->setBottom(0);
    content = new UIComponent(this);
    content->setEdges(0, 0, 0, 0);
    // The border layer covers the whole grid and would otherwise stand between the mouse and the
    // cells.
    content->setTouchable(false);
    scrollbar = new UIComponent(this);
    scrollbar->setRight(0);
    scrollbar->setWidth(18);
    declarePart(u"datagrid"_qs, datagrid);
    declarePart(u"content"_qs, content);
    declarePart(u"scrollbar"_qs, scrollbar);
    updateSkin();
}

void WFDataGridSkin::updateSkin()
{
    WFSimpleControlBaseSkin::updateSkin();
    if (content)
        SkinUtil::changeThemeSkin(content, u"SkinNormalBorder"_qs, true);
    // The grid holds its own copies of the table's styles, so they have to be copied again when
    // the skin changes.
    if (auto* table = qobject_cast<WFDataGridBase*>(hostComponent()))
        table->resetDataGridStyles();
    invalidateDisplayList();
}

// Layout and paint both take the band from here, so the scroll bar slot starts exactly where the
// painted band ends. A header height of 30 over a grid header row of 42 gives 42; with the header
// off the band is 0.
double WFDataGridSkin::bandHeight() const
{
    auto* table = qobject_cast<WFDataGridBase*>(hostComponent());
    if (!table || !table->hasHeader())
        return 0;
    // The band lies under the grid's header row, which is never lower than the table's header height.
    return std::max(double(table->headerHeight()), datagrid ? datagrid->headerRowHeight() : 0.0);
}

void WFDataGridSkin::updateDisplayList(double width, double height)
{
    const double band = bandHeight();
    if (scrollbar) {
        // The slot's position and size are written only when they differ, so a pass that changes
        // nothing sets nothing.
        if (!sameLayoutValue(scrollbar->constraints().top, band))
            scrollbar->setTop(band);
        // A height of 200 with a band of 30 leaves 170 for the slot; a table lower than its band
        // leaves 0, not a negative height.
        const double slot = std::max(0.0, height - band);
        const double across = builtInBarThickness(width);
        if (scrollbar->explicitHeight() != slot || scrollbar->explicitWidth() != across)
            scrollbar->setSize(across, slot);
        // The bar is a child of the slot and is stretched to fill it.
        for (QGraphicsItem* child : scrollbar->childItems()) {
            if (auto* bar = dynamic_cast<UIComponent*>(child); bar && (bar->height() != slot || bar->width() != across))
                bar->setSize(across, slot);
        }
    }
    if (content) {
        // The border pieces are tinted at layout rather than when made, so new pieces and a
        // changed border colour are both covered by invalidating the display list.
        const BGValues values = SkinUtil::getBGValues(this);
        const ColorTransform border = ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha);
        for (QGraphicsItem* child : content->childItems()) {
            if (auto* piece = dynamic_cast<ThemePiece*>(child))
                piece->setColorTransform(border);
        }
    }
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    update();
}

void WFDataGridSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const BGValues values = SkinUtil::getBGValues(this);
    // A radius that is not finite counts as 0, and a negative one is raised to 0.
    const double corner = std::max(0.0, Numbers::finite(values.cornerRadius, 0));
    const QRectF box(0, 0, width(), height());
    SkinPieces::fillBackground(*painter, values, box, 1);
    // A table lower than its header shows what of the band lies inside it.
    if (const double band = bandHeight(); band > 0)
        SkinUtil::drawHeaderBG(*painter, this, &values, QRectF(0, 0, width(), band) & box, corner, corner, 0, 0);
}

// Picker.

WFIPhonePickerSkin::WFIPhonePickerSkin(QGraphicsItem* parent)
    : WFSimpleControlBaseSkin(parent)
{
    setHasContents(true);
}

void WFIPhonePickerSkin::createChildren()
{
    WFSimpleControlBaseSkin::createChildren();
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    auto* picker = qobject_cast<WFIPhonePicker*>(hostComponent());
    const double left = picker ? picker->paddingLeft : 0;
    const double right = picker ? picker->paddingRight : 0;
    // Layer order matters: the selection bar's holder lies under the texts, the rules above them
    // and the shade over everything.
    auto* colors = new UIComponent(this);
    colors->setEdges(0, 0, left, right);
    colors->setTouchable(false);
    header = new UIComponent(this);
    header->setTouchFill(false);
    labels = new UIComponent(this);
    auto* lines = new UIComponent(this);
    lines->setEdges(0, 0, left, right);
    lines->setTouchable(false);
    shade = new PickerShade(this);
    declarePart(u"alternatingColors"_qs, colors);
    declarePart(u"header"_qs, header);
    declarePart(u"labels"_qs, labels);
    declarePart(u"gridLines"_qs, lines);
    updateSkin();
}

void WFIPhonePickerSkin::updateDisplayList(double width, double height)
{
    WFSimpleControlBaseSkin::updateDisplayList(width, height);
    auto* picker = qobject_cast<WFIPhonePicker*>(hostComponent());
    const double left = picker ? picker->paddingLeft : 0;
    // Header and labels get only their x here. With a width of 320 and paddings of 10 and 5 both
    // are 305 wide; a height of 200 with a header of 30 leaves 170 for the labels.
    for (UIComponent* part : {header.data(), labels.data()}) {
        if (part)
            part->setX(left);
    }
    if (picker && header)
        header->setActualSize(width - left - picker->paddingRight, picker->headerHeight());
    if (picker && labels)
        labels->setActualSize(width - left - picker->paddingRight, std::max(0.0, height - picker->headerHeight()));
    // The cast holds because createChildren stores nothing but a PickerShade in this field. The
    // explicit update is needed since the band can change while the size does not.
    if (auto* layer = static_cast<PickerShade*>(shade.data())) {
        layer->band = picker ? picker->headerHeight() : 30;
        layer->setPos(0, 0);
        layer->setActualSize(width, height);
        layer->update();
    }
    update();
}

void WFIPhonePickerSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const BGValues values = SkinUtil::getBGValues(this);
    painter->fillRect(QRectF(0, 0, width(), height()), ColorUtil::toQColor(values.backgroundColor));
}

// Picker cells.

void WFDataGridLabelSkin::createChildren()
{
    // The base has to run first, as it makes the label that is adjusted below.
    WFLabelBaseSkin::createChildren();
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    if (CustomLabel* label = labelDisplay()) {
        label->setLineBreak(CustomLabel::LineBreak::Explicit);
        label->setLeft(0);
        label->setRight(0);
    }
}
