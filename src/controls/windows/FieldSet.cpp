/*
 * Draws a titled group and keeps its title editable, split between a control and its skin. The
 * skin creates the title label and declares it as a part; the control picks it up in partAdded,
 * copies its text styles to it and fills it in commitProperties. A changed title travels through
 * the labelChanged flag to that commit, which then invalidates the skin so that title and patch
 * are measured afresh. The frame's top offset is shared by the control's gaps, the border and the
 * painted background.
 */
#include "controls/windows/FieldSet.h"
#include "controls/core/SlotScrollBar.h"

#include "base/Numbers.h"
#include "controls/core/SkinPieces.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/ColorUtil.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"
#include "skinning/WikiTextHook.h"
#include "toolkit/UIScene.h"

#include <QPainter>

namespace {

constexpr double kFree = SkinUtil::kFree;
// Gaps, border and background all use this offset; if one departed from it, the nested area would
// no longer line up with the frame.
constexpr int kBodyTop = 6;

} // namespace

WFFieldSet::WFFieldSet(QGraphicsItem* parent)
    : WFContainerBase(parent)
{
    setGaps(0, kBodyTop);
    // Nested controls reaching past the holder's shape are cut off there.
    holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

WFFieldSet::~WFFieldSet() = default;

void WFFieldSet::setXmlData(const XmlNode& element)
{
    WFContainerBase::setXmlData(element);
    // The new element may carry another label, which commitProperties reads through label().
    labelChanged = true;
    invalidateProperties();
}

void WFFieldSet::setWFProperty(const QString& name, const QVariant& value)
{
    WFContainerBase::setWFProperty(name, value);
    if (name == u"label") {
        labelChanged = true;
        invalidateProperties();
    }
}

void WFFieldSet::partAdded(const QString& name, QGraphicsItem* part)
{
    WFContainerBase::partAdded(name, part);
    auto* component = dynamic_cast<UIComponent*>(part);
    if (name == u"labelDisplay") {
        labelPart = qobject_cast<CustomLabel*>(component);
        if (!labelPart)
            return;
        SkinUtil::updateTextStyles(labelPart, this);
        connect(labelPart, &CustomLabel::updateComplete, this,
            [this] { dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true)); });
        // Marks the text as changed so that a label set before this part existed is still shown.
        labelChanged = true;
        invalidateProperties();
    }
}

void WFFieldSet::partRemoved(const QString& name, QGraphicsItem* part)
{
    // Drops the updateComplete connection first, so a removed title no longer makes this control
    // send text events.
    if (name == u"labelDisplay" && labelPart)
        disconnect(labelPart, nullptr, this, nullptr);
    WFContainerBase::partRemoved(name, part);
}

void WFFieldSet::commitProperties()
{
    WFContainerBase::commitProperties();
    // Without a label part the flag is left set, and the text waits for the commit that follows
    // partAdded.
    if (labelChanged && labelPart) {
        labelChanged = false;
        const WikiTextHook::FormattedText shown = WikiTextHook::format(label());
        labelPart->setLabel(label(), shown.text, shown.ranges);
        // The text change operation waits for the next pass of the part, also for an unchanged text.
        labelPart->invalidateDisplayList();
        // The widths of title and patch come from the text and are worked out in the skin's
        // display pass.
        if (skin())
            skin()->invalidateDisplayList();
    }
}

void WFFieldSet::styleChanged(const QString& name)
{
    WFContainerBase::styleChanged(name);
    if (labelPart)
        SkinUtil::setTextStyle(name, getStyle(name), labelPart);
}

void WFFieldSet::addEditEvents()
{
    WFContainerBase::addEditEvents();
    // The false given here is matched by the one in removeEditEvents, which undoes the two steps
    // in reverse order.
    listenForEditTaps([this](UIEvent& event) { onDoubleTap(event); }, false);
}

void WFFieldSet::removeEditEvents()
{
    stopEditTaps(false);
    WFContainerBase::removeEditEvents();
}

void WFFieldSet::onDoubleTap(UIEvent& event)
{
    if (!labelPart || isTextEdit())
        return;
    // Nested controls take their own double taps; the title answers where it is drawn.
    const QPointF stage(event.field(u"stageX"_qs).toDouble(), event.field(u"stageY"_qs).toDouble());
    // An event without data has no position to test, so it opens the editor directly.
    if (event.hasData() && !labelPart->boundingRect().contains(labelPart->mapFromScene(stage)))
        return;
    LabelEditorHook::Request request;
    request.control = this;
    request.label = labelPart;
    request.property = u"label"_qs;
    // Matches the skin, which limits the title to one displayed line.
    request.singleLine = true;
    request.width = labelPart->width();
    LabelEditorHook::open(request);
}

void WFFieldSet::removeAllItems()
{
    // The edit listener goes before the base clears the control's items.
    removeEditEvents();
    WFContainerBase::removeAllItems();
}

// Skin.

LegendPatch::LegendPatch(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setHasContents(true);
    setTouchable(false);
}

void LegendPatch::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The skin it stands in answers with its control's colours.
    const UIComponent* skin = parentComponent();
    if (!skin || width() <= 0 || height() <= 0)
        return;
    const BGValues values = SkinUtil::getBGValues(skin);
    const QRectF rect(0, 0, width(), height());
    QPainterPath path;
    // The two shapes overlap in the lower half. Winding fill paints the overlap, where the default
    // odd-even rule would leave a hole. The result has rounded top corners and square bottom ones.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, 2, 2);
    path.addRect(rect.adjusted(0, rect.height() / 2, 0, 0));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, ColorUtil::toQColor(values.backgroundColor, values.backgroundAlpha));
    painter->restore();
}

WFFieldSetSkin::WFFieldSetSkin(QGraphicsItem* parent)
    : WFContainerBaseSkin(parent)
{
    setHasContents(true);
}

void WFFieldSetSkin::createChildren()
{
    WFContainerBaseSkin::createChildren();
    if (UIComponent* slot = scrollbar()) {
        slot->setEdges(7, kFree, kFree, 1);
        slot->setTouchable(false);
    }
    patch = new LegendPatch(this);
    patch->setPos(10, 0);
    legend = new CustomLabel(this);
    legend->setMaxDisplayedLines(1);
    legend->setLineBreak(CustomLabel::LineBreak::Explicit);
    // The title keeps 5 free on either side of its text, on the patch that starts at 10.
    legend->setPos(15, 2);
    // The name must match the one that the control's partAdded and partRemoved look for.
    declarePart(u"labelDisplay"_qs, legend);
    updateSkin();
}

void WFFieldSetSkin::updateSkin()
{
    WFContainerBaseSkin::updateSkin();
    // The frame lies right in front of the scroll bar slot, under the title.
    const int index = scrollbar() ? childIndex(scrollbar()) + 1 : 0;
    // The current piece goes in and the returned one replaces it, so the border pointer must be
    // taken from this call.
    border = SkinUtil::applySkin(this, border, u"SkinNormalBorder"_qs, index, kFree, kFree, kFree, kFree);
    if (legend)
        legend->setTouchable(false);
    invalidateDisplayList();
}

void WFFieldSetSkin::updateDisplayList(double width, double height)
{
    WFContainerBaseSkin::updateDisplayList(width, height);
    auto* host = dynamic_cast<WFNestedContainerBase*>(hostComponent());
    if (host)
        host->setGaps(0, kBodyTop);
    if (legend) {
        // Brings the label up to date first, since its line width and height are read just below.
        legend->validateNow();
        const double room = std::max(0.0, width - 15);
        // At width 200 the room is 185. A line of 60 gives a patch of 70, from x 10 to 80, and a
        // title of 60, from 15 to 75. An empty title gives a patch of width 0, which paints
        // nothing.
        const double wanted = legend->text().isEmpty() ? 0 : std::min(room, legend->textLineWidth() + 10);
        legend->setSize(std::max(0.0, wanted - 10), std::max(14.0, legend->measuredHeight()));
        // A field set lower than its title leaves the title out rather than showing it past its bottom.
        const bool fits = legend->y() + legend->height() <= height;
        // The title starts at y 2 and is at least 14 high, so a field set lower than 16 shows
        // neither title nor patch.
        legend->setVisible(fits);
        if (patch) {
            patch->setSize(wanted, legend->height());
            patch->setVisible(fits);
            patch->update();
        }
    }
    if (UIComponent* slot = scrollbar()) {
        slot->setHeight(std::max(0.0, height - 8));
        if (auto* fieldSet = dynamic_cast<WFFieldSet*>(host); fieldSet && fieldSet->scrollBar())
            fieldSet->scrollBar()->setSize(builtInBarThickness(width), std::max(0.0, height - 8));
    }
    if (border) {
        if (border->pos() != QPointF(0, kBodyTop))
            border->setPos(0, kBodyTop);
        const double bodyHeight = std::max(0.0, height - kBodyTop);
        // Place and size are written only when they differ, so an unchanged pass leaves them
        // alone; the colours are set again regardless.
        if (border->explicitWidth() != width || border->explicitHeight() != bodyHeight)
            border->setSize(width, bodyHeight);
        const BGValues values = SkinUtil::getBGValues(this);
        border->setColorTransform(ColorUtil::colorTransform(double(values.borderColor), values.borderAlpha));
    }
    update();
}

void WFFieldSetSkin::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The strip of 6 above the body gets no background here; only the patch fills its part of it.
    SkinPieces::paintBackground(*painter, this, QRectF(0, kBodyTop, width(), std::max(0.0, height() - kBodyTop)));
}

void WFFieldSetSkin::removeAllItems()
{
    WFContainerBaseSkin::removeAllItems();
    // This is a plain pointer, which does not clear itself when the piece is deleted, unlike the
    // QPointers for patch and legend.
    border = nullptr;
}
