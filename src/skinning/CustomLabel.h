#pragma once

#include "toolkit/TextBlock.h"
#include "toolkit/UIComponent.h"

/// The rich-text label part of text, button, container and window controls.
///
/// Next to the formatted text it keeps the stored text with its markup (`actualText`), so that writers can
/// skip a needless re-import and editors can open with what the user typed. Its look comes from the inheriting
/// text styles of its control ("fontFamily", "fontSize", "fontWeight", "fontStyle", "textDecoration", "color",
/// "textAlign"). It takes no touches. Lines break where the text has a line break and, with `LineBreak::ToFit`,
/// also at the part's width; `maxDisplayedLines` 1 keeps one line whatever the width.
class CustomLabel : public UIComponent {
    Q_OBJECT
public:
    enum class LineBreak { ToFit, Explicit };
    enum class VerticalAlign { Top, Middle };

    explicit CustomLabel(QGraphicsItem* parent = nullptr);

    QString actualText() const { return strActualText; }
    /// Sets the stored text and what it shows; re-measures when what it shows changed.
    void setLabel(const QString& actualText, const QString& shown, const QList<QTextLayout::FormatRange>& ranges = {});
    QString text() const { return block.text(); }
    QString shownText() const override { return isVisible() ? block.text() : QString(); }

    /// The right edge of the first line's last character, rounded up; 0 without text.
    double textLineWidth() const;
    int lineCount() const;

    int maxDisplayedLines() const { return block.maxLines(); }
    void setMaxDisplayedLines(int lines);
    LineBreak lineBreak() const { return breakMode; }
    void setLineBreak(LineBreak mode);
    VerticalAlign verticalAlign() const { return vAlign; }
    void setVerticalAlign(VerticalAlign align);

    const TextBlock& textBlock() const { return block; }

    /// Draws nothing past the box of the part that holds it (a control's skin), however far its own box reaches.
    void setCutAtParent(bool value);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

Q_SIGNALS:
    /// An update pass of the part has finished; controls announce their shown text from it.
    void updateComplete();

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void styleChanged(const QString& name) override;

private:
    TextFormat formatFromStyles() const;
    double wrapLimit(double width) const;
    /// Where the text may show: the holding part's box with `cutAtParent`, else the whole of its own bounds.
    QRectF parentRoom() const;

    TextBlock block;
    QString strActualText;
    LineBreak breakMode = LineBreak::ToFit;
    VerticalAlign vAlign = VerticalAlign::Top;
    double laidOutWidth = qQNaN();
    bool formatInvalid = true;
    bool cutAtParent = false;
};
