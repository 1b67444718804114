#pragma once

#include "toolkit/TextBlock.h"
#include "toolkit/UIComponent.h"

/// A text shown in a component, styled by the inheriting text styles: "fontFamily", "fontSize" (pixels),
/// "fontWeight" ("bold"), "fontStyle" ("italic"), "textDecoration" ("underline"), "color" and "textAlign"
/// ("left", "center", "right").
///
/// Without a width from outside it measures one line per line break; with an explicit width, or a width that
/// its parent's constraints give, it wraps at that width and measures the height of the wrapped lines.
class UITextLabel : public UIComponent {
    Q_OBJECT
public:
    explicit UITextLabel(QGraphicsItem* parent = nullptr);

    QString text() const { return block.text(); }
    void setText(const QString& text);
    /// Ranges that override the base look (weight, colour, pixel size through `QTextFormat::FontPixelSize`).
    void setFormatRanges(const QList<QTextLayout::FormatRange>& ranges);
    /// At most this many lines; 1 keeps the text on one line whatever its width.
    int maxDisplayedLines() const { return block.maxLines(); }
    void setMaxDisplayedLines(int lines);

    /// The laid-out text, for measuring lines and characters.
    const TextBlock& textBlock() const { return block; }

    QString shownText() const override { return block.text(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const QString& name) override;

private:
    TextFormat formatFromStyles() const;
    void alignLines(double width);

    TextBlock block;
    double wrapWidth = qQNaN();
    /// How far the lines stand right of the label's left edge, for a label wider than they are.
    double linesOffset = 0;
    bool formatInvalid = true;
};
