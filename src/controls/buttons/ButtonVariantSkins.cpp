/*
 * Lays out and colours the variants of the button skin. Each `createChildren` runs WFButtonSkin's
 * first, which calls the virtual `updateSkin`, and only then adjusts the label, so an `updateSkin`
 * override runs before those adjustments. `updateSkin` renews the theme pieces, `stateChanged`
 * reapplies what depends on the state, and `updateDisplayList` places and tints. The skins that
 * hold raw pointers to pieces clear them in `removeAllItems`.
 */
#include "controls/buttons/ButtonVariantSkins.h"

#include "controls/core/WFButtonBase.h"
#include "skinning/ColorUtil.h"
#include "skinning/CustomLabel.h"
#include "skinning/SkinUtil.h"
#include "skinning/ThemePiece.h"

#include <algorithm>
#include <cmath>

namespace {

bool isSelectedState(const QString& state)
{
    return state.endsWith(u"AndSelected");
}

QStringList toggleStates()
{
    QStringList states = {u"up"_qs, u"over"_qs, u"down"_qs, u"disabled"_qs};
    // The loop walks a copy, since appending to the list being walked would invalidate its
    // iterators. The four plain states come first, so "up" at index 0 pairs with "upAndSelected"
    // at index 4.
    for (const QString& state : QStringList(states))
        states.append(state + u"AndSelected"_qs);
    return states;
}

/// A piece of the theme that the host's "themeName" style names.
ThemePiece* hostThemePiece(const UIComponent* skin, const QString& piece)
{
    return new ThemePiece(u"plandra.wfcomponents.skins."_qs + skin->styleText(u"themeName"_qs) + u'.' + piece);
}

} // namespace

// Check box and radio button.

WFCheckBoxSkin::WFCheckBoxSkin(QGraphicsItem* parent)
    : WFCheckBoxSkin(Geometry{}, parent)
{
}

WFCheckBoxSkin::WFCheckBoxSkin(const Geometry& value, QGraphicsItem* parent)
    : WFButtonSkin(parent)
    , geometry(value)
{
    setHasContents(false);
}

QStringList WFCheckBoxSkin::skinStates() const
{
    return toggleStates();
}

void WFCheckBoxSkin::createChildren()
{
    WFButtonSkin::createChildren();
    UIComponent* box = content();
    // The edges are cleared so that none of them stretches the box; its fixed size, x and vertical
    // centre decide.
    box->setEdges(qQNaN(), qQNaN(), qQNaN(), qQNaN());
    box->setSize(geometry.box, geometry.box);
    box->setX(0);
    box->setVerticalCenter(geometry.boxCenterOffset);
    CustomLabel* label = labelDisplay();
    label->setTop(qQNaN());
    label->setBottom(qQNaN());
    label->setVerticalCenter(0);
    label->setLeft(18);
    label->setRight(0);
}

void WFCheckBoxSkin::updateSkin()
{
    // The old mark may come from another theme, so it goes before the base update.
    // `applyStateRule` then makes a new one if the state is a selected one.
    if (mark) {
        delete mark;
        mark = nullptr;
    }
    WFButtonSkin::updateSkin();
    applyStateRule();
}

void WFCheckBoxSkin::removeAllItems()
{
    WFButtonSkin::removeAllItems();
    mark = nullptr;
}

void WFCheckBoxSkin::stateChanged(const QString& previous, const QString& current)
{
    WFButtonSkin::stateChanged(previous, current);
    applyStateRule();
}

// Creates the mark on the first selected state and afterwards only shows or hides it, so a box
// that was never ticked holds no mark.
void WFCheckBoxSkin::applyStateRule()
{
    if (isSelectedState(currentState())) {
        if (!mark) {
            mark = hostThemePiece(this, QString::fromLatin1(geometry.mark));
            mark->setParentItem(this);
        }
        mark->show();
    } else if (mark) {
        mark->hide();
    }
    invalidateDisplayList();
}

void WFCheckBoxSkin::updateDisplayList(double width, double height)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the button skin would tint the box in the border colour.
    WFButtonBaseSkin::updateDisplayList(width, height);
    UIComponent* box = content();
    const bool boxFits = SkinUtil::showWhereItFits(box, width, height);
    // The state rule does not look at the size, so a mark that it has shown is hidden here when
    // its box does not fit.
    if (mark && !boxFits)
        mark->hide();
    if (mark && box) {
        // Centres the mark by its measured size: a mark 9 wide on the 13 wide box at x 0 starts at
        // x 2.
        const QSizeF size(mark->measuredWidth(), mark->measuredHeight());
        mark->setPos(box->x() + (box->width() - size.width()) / 2, box->y() + (box->height() - size.height()) / 2);
    }
    if (iconPart() && box)
        iconPart()->setX(box->x() + box->width() + 5);
}

void WFCheckBoxSkin::placeIcon(IconPart* part)
{
    part->setLeft(18);
}

WFRadioButtonSkin::WFRadioButtonSkin(QGraphicsItem* parent)
    : WFCheckBoxSkin(Geometry{.box = 15, .boxCenterOffset = 0, .mark = "SkinRadioButtonDot"}, parent)
{
}

void WFRadioButtonSkin::createChildren()
{
    WFCheckBoxSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setMaxDisplayedLines(0);
    label->setLineBreak(CustomLabel::LineBreak::Explicit);
    label->setTop(5);
    label->setBottom(3);
}

void WFRadioButtonSkin::updateDisplayList(double width, double height)
{
    WFCheckBoxSkin::updateDisplayList(width, height);
    if (iconPart()) {
        // The inherited `placeIcon` gives the icon a left edge of 18 on each icon update. It is
        // cleared so that x decides, and 20 is the 15 wide box plus the gap of 5.
        iconPart()->setLeft(qQNaN());
        iconPart()->setX(20);
    }
}

// Multiline button.

void WFMultilineButtonSkin::createChildren()
{
    WFButtonSkin::createChildren();
    CustomLabel* label = labelDisplay();
    // Lifts the one-line limit that the base call has just set, so it has to come after that call.
    label->setMaxDisplayedLines(0);
    label->setStyle(u"textAlign"_qs, u"center"_qs);
    label->setTop(2);
    label->setBottom(2);
}

void WFMultilineButtonSkin::placeIcon(IconPart* part)
{
    part->setLeft(3);
}

// Pointy button.

void WFPointyButtonSkin::createChildren()
{
    WFButtonSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setStyle(u"textAlign"_qs, u"center"_qs);
    label->setTop(2);
    label->setBottom(2);
    label->setVerticalCenter(-1);
}

void WFPointyButtonSkin::updateSkin()
{
    // "center" asks for the "Normal" pieces. An unknown direction leaves the suffix empty and asks
    // for "SkinPointyButtonBorder" and "SkinPointyButtonFill".
    const QString direction = styleText(u"pointDirection"_qs);
    const QString suffix = direction == u"center" ? u"Normal"_qs
        : direction == u"left"                    ? u"Left"_qs
        : direction == u"right"                   ? u"Right"_qs
                                                  : QString();
    border = SkinUtil::applySkin(this, border, u"SkinPointyButton"_qs + suffix + u"Border"_qs, 0);
    fill = SkinUtil::applySkin(this, fill, u"SkinPointyButton"_qs + suffix + u"Fill"_qs, 0);
    WFButtonSkin::updateSkin();
}

void WFPointyButtonSkin::removeAllItems()
{
    WFButtonSkin::removeAllItems();
    border = fill = nullptr;
}

void WFPointyButtonSkin::updateDisplayList(double width, double height)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the button skin would tint the fill in the border colour.
    WFButtonBaseSkin::updateDisplayList(width, height);
    const BGValues values = SkinUtil::getBGValues(this);
    if (fill)
        fill->setColorTransform(ColorUtil::colorTransform(double(values.backgroundColor), values.backgroundAlpha));
    if (border)
        border->setColorTransform(
            ColorUtil::colorTransform(getStyle(u"borderColor"_qs), styleNumber(u"borderAlpha"_qs)));
    // The host changes its left padding with the point direction during layout, so the icon is
    // placed again on each pass.
    if (iconPart())
        placeIcon(iconPart());
}

void WFPointyButtonSkin::placeIcon(IconPart* part)
{
    // 3 from the flat left end; a point on the left takes the room that its wider padding makes, so the icon
    // stands past it, as close to the label as at the flat end.
    const auto* host = dynamic_cast<const WFButtonBase*>(hostComponent());
    // With the paddings that the pointy button sets, 15 for a left point gives 13, 10 for the
    // centre gives 8, and 5 for a right point gives 3.
    part->setLeft(host ? std::max(3, host->paddingLeft - 2) : 3);
}

// Toggle rows.

QStringList WFToggleButtonSkin::skinStates() const
{
    return toggleStates();
}

void WFToggleButtonSkin::createChildren()
{
    WFButtonSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setTop(qQNaN());
    label->setBottom(qQNaN());
    label->setLeft(5);
    label->setRight(5);
    label->setVerticalCenter(0);
}

// Switch.

QStringList WFSwitchSkin::skinStates() const
{
    return toggleStates();
}

void WFSwitchSkin::createChildren()
{
    WFButtonSkin::createChildren();
    CustomLabel* label = labelDisplay();
    label->setTop(2);
    label->setBottom(2);
    label->setVerticalCenter(1);
    label->setStyle(u"textAlign"_qs, u"center"_qs);
    label->setStyle(u"fontSize"_qs, 15.0);
}

void WFSwitchSkin::updateSkin()
{
    off = SkinUtil::applySkin(this, off, u"SkinSwitchOFF"_qs, 0);
    on = SkinUtil::applySkin(this, on, u"SkinSwitchON"_qs, 1);
    WFButtonSkin::updateSkin();
    applySwitchRule();
}

void WFSwitchSkin::removeAllItems()
{
    WFButtonSkin::removeAllItems();
    on = off = nullptr;
}

void WFSwitchSkin::stateChanged(const QString& previous, const QString& current)
{
    WFButtonSkin::stateChanged(previous, current);
    applySwitchRule();
}

void WFSwitchSkin::updateDisplayList(double width, double height)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the ON and OFF pictures keep their own colours.
    WFButtonBaseSkin::updateDisplayList(width, height);
    applySwitchRule();
}

// The pictures follow the host's `selected`, while the word and its colour follow the skin state.
// This runs on skin updates, state changes and layout passes, so repeating it must give the same
// result. Without a label only the pictures are set.
void WFSwitchSkin::applySwitchRule()
{
    const auto* host = dynamic_cast<const WFToggleButtonBase*>(hostComponent());
    const bool selected = host && host->selected();
    if (on)
        on->setVisible(selected);
    if (off)
        off->setVisible(!selected);
    CustomLabel* label = labelDisplay();
    if (!label)
        return;
    const bool shownOn = isSelectedState(currentState());
    const QString word = shownOn ? u"ON"_qs : u"OFF"_qs;
    label->setLabel(word, word);
    label->setStyle(u"color"_qs, double(shownOn ? 0xFFFFFF : 0x767A7D));
    // The knob is as tall as the switch, so a low switch gives its word more of the track. A switch lower or
    // shorter than the library's gets a smaller word, as high in the track as there and never cut.
    constexpr double wordSize = 15;
    // Height 20 gives a knob of 21, and any height from 25 up gives the cap of 26.
    const double knob = std::clamp(height() + 1, 0.0, 26.0);
    label->setLeft(shownOn ? 3 : knob);
    label->setRight(shownOn ? knob : 3);
    const double room = width() - 3 - knob;
    const double shownSize = label->styleNumber(u"fontSize"_qs, wordSize);
    // The measured width is scaled back to size 15, so the result does not depend on the size that
    // an earlier pass left.
    const double wide = label->textBlock().naturalWidth() * wordSize / std::max(1.0, shownSize);
    double size = std::min(wordSize, std::floor(height() * 0.6));
    // A switch 44 by 20 has room 44 - 3 - 21 = 20 and a size limit of 12. A word 30 wide at size
    // 15 needs 24 there, so it drops to 15 * 20 / 30 = 10. Testing `wide` avoids a division by
    // zero when the room is negative.
    if (wide * size / wordSize > room && wide > 0)
        size = std::floor(wordSize * room / wide);
    size = std::clamp(size, 6.0, wordSize);
    if (size != shownSize)
        label->setStyle(u"fontSize"_qs, size);
}
