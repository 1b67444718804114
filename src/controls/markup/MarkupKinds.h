#pragma once

#include "controls/core/WFBase.h"
#include "controls/core/WFLabelBase.h"

class ControlFactory;

/// "Arrow": a straight or bowed arrow across the control's box, with a head at either end, both or none.
///
/// The heads are the properties `leftArrow` and `rightArrow`; the styles "direction" ("top": from the top left
/// to the bottom right, "bottom": from the top right to the bottom left), "curvature" ("concave", "straight",
/// "convex"), "arrowColor" and "arrowAlpha" shape and colour it. The skin draws it.
class WFArrow : public WFBase {
    Q_OBJECT
public:
    explicit WFArrow(QGraphicsItem* parent = nullptr);

    bool leftArrow() const { return boolLeftArrow; }
    void setLeftArrow(bool value);
    bool rightArrow() const { return boolRightArrow; }
    void setRightArrow(bool value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void styleChanged(const QString& name) override;

private:
    void redraw();

    bool boolLeftArrow = true;
    bool boolRightArrow = true;
};

/// "Callout": a numbered badge; paddings of 10 round the measured label.
class WFCallout : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFCallout(QGraphicsItem* parent = nullptr);

protected:
    QSize naturalSize(const Paddings& padding) override;
};

/// "Comment": the sticky note. Its skin places the text under the tape; the note is 120 wide and at least 150
/// high, or as high as the text + 45.
class WFComment : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFComment(QGraphicsItem* parent = nullptr);

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Tool tip": a box with a pointer out of the corner that `tooltipDirection` names ("NW", "NE", "SW", "SE").
class WFToolTip : public WFLabelBase {
    Q_OBJECT
public:
    explicit WFToolTip(QGraphicsItem* parent = nullptr);

    QString tooltipDirection() const { return strDirection; }
    /// Rebuilds the skin's pictures at once.
    void setTooltipDirection(const QString& value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;

private:
    QString strDirection;
};

/// The two curly braces: a label whose skin redraws when "curlyDirection" or a "brace" style changes.
class WFCurlyBraceBase : public WFLabelBase {
    Q_OBJECT
public:
    using WFLabelBase::WFLabelBase;

protected:
    void styleChanged(const QString& name) override;
};

/// "Horizontal Curly Brace": a brace above ("top") or below ("bottom") the text, by the style "curlyDirection",
/// in "braceColor" at "braceAlpha".
class WFHCurlyBrace : public WFCurlyBraceBase {
    Q_OBJECT
public:
    explicit WFHCurlyBrace(QGraphicsItem* parent = nullptr);
};

/// "Vertical Curly Brace": a brace left ("left") or right ("right") of the text; its skin keeps the side
/// paddings at 15 on the brace's side and 2 on the other.
class WFVCurlyBrace : public WFCurlyBraceBase {
    Q_OBJECT
public:
    explicit WFVCurlyBrace(QGraphicsItem* parent = nullptr);
};

namespace MarkupKinds {

/// Registers the arrow and the annotations with their skins and pictures.
void install(ControlFactory& factory);

} // namespace MarkupKinds
