#pragma once

#include "controls/core/WFOutlinedLabelSkin.h"
#include "skinning/BaseSkins.h"

#include <QPainterPath>
#include <QPointF>

class ThemePiece;

/// The arrow's line: where it starts and ends and the control point it bends towards.
struct ArrowLine {
    QPointF start;
    QPointF end;
    QPointF control;
};

/// "Arrow": a quadratic curve across the box, ending in a filled head at the left end, the right end, both or
/// neither. A control exactly 10 wide (or high) gets its ends 5 in from the sides, so it shows a vertical (or
/// horizontal) arrow down its middle.
class WFArrowSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFArrowSkin(QGraphicsItem* parent = nullptr);

    /// The line for a box of that size and the styles "direction" and "curvature".
    static ArrowLine line(double width, double height, const QString& direction, const QString& curvature);
    /// The outline that is filled: the heads set on the host with their shafts; empty without heads, for a
    /// direction other than "top" and "bottom", and for an arrow whose ends meet.
    QPainterPath heads() const;
    /// The colour of line and heads: "arrowColor" at "arrowAlpha" when the colour is a number, else black.
    QColor arrowColor() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void updateDisplayList(double width, double height) override;

private:
    /// Whether a head is drawn at the line's end, or at its start.
    bool headAtEnd(bool atEnd) const;
    /// The line as drawn: a head whose tip on a corner would spread past the box has its tip moved in.
    ArrowLine drawnLine() const;
    QList<QPainterPath> headOutlines() const;
};

/// The two curly braces' skins: the label and the one brace piece, recoloured in "braceColor" at "braceAlpha".
class WFCurlyBraceSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;
    void removeAllItems() override;
    ThemePiece* brace() const { return piece; }

protected:
    ThemePiece* piece = nullptr;
};

/// "Horizontal Curly Brace": the brace piece along the top, or turned along the bottom, and the text centred
/// beside it.
class WFHCurlyBraceSkin : public WFCurlyBraceSkin {
    Q_OBJECT
public:
    using WFCurlyBraceSkin::WFCurlyBraceSkin;
    void updateSkin() override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

/// "Vertical Curly Brace": the brace piece down the left side, or turned down the right, the text beside it;
/// each pass writes the host's side paddings for the side.
class WFVCurlyBraceSkin : public WFCurlyBraceSkin {
    Q_OBJECT
public:
    using WFCurlyBraceSkin::WFCurlyBraceSkin;
    void updateSkin() override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

/// "Tool tip": the fill and outline of the host's pointer corner over the whole control, the text centred
/// vertically with room for the pointer above ("NW", "NE") or below ("SW", "SE").
class WFToolTipSkin : public WFOutlinedLabelSkin {
    Q_OBJECT
public:
    using WFOutlinedLabelSkin::WFOutlinedLabelSkin;
    void updateSkin() override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

/// "Callout": the badge's fill in the background colour at "backgroundAlpha" and its outline in the border
/// colour at "borderAlpha", under the text, which stands 10 from top and bottom.
class WFCalloutSkin : public WFOutlinedLabelSkin {
    Q_OBJECT
public:
    using WFOutlinedLabelSkin::WFOutlinedLabelSkin;
    void updateSkin() override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

/// "Comment": the note filled with the background from 20 down, the tape centred over its top edge, and the
/// text from 40 down, 5 from the sides.
class WFCommentSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    explicit WFCommentSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    ThemePiece* tape = nullptr;
};
