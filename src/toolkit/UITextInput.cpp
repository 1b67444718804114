/*
 * Wraps an editable Qt text item as a component with single-line and multi-line modes. User edits
 * arrive through the document's contentsChanged signal in typed, which cleans the text,
 * invalidates the layout and emits textEdited; changes made by the code itself raise the
 * refreshing flag so that typed ignores them. Style changes wait for commitProperties, and
 * updateDisplayList sets the wrap width. The text item's x is the scroll offset of a single line,
 * and keepCursorInView is what sets it.
 */
#include "toolkit/UITextInput.h"

#include "base/Numbers.h"
#include "toolkit/TextBlock.h"
#include "toolkit/UIScene.h"

#include <QFocusEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

/// The text item inside an input: it ends the edit on Enter (single line), on Tab and when it loses the focus.
class EditableText : public QGraphicsTextItem {
public:
    explicit EditableText(UITextInput* input)
        : QGraphicsTextItem(input)
        , owner(input)
    {
        // With no margin the document's size is that of the text alone, so measure and the scroll
        // sums need no correction.
        document()->setDocumentMargin(0);
        document()->setUseDesignMetrics(true);
        setTextInteractionFlags(Qt::TextEditorInteraction);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && owner->isSingleLine()) {
            event->accept();
            // Losing the focus is what emits editingFinished, in focusOutEvent, so Enter must not
            // emit it as well or the edit would end twice.
            clearFocus();
            return;
        }
        QGraphicsTextItem::keyPressEvent(event);
        // Arrow keys, Home and End move the cursor without changing the contents, so typed does
        // not run for them.
        owner->keepCursorInView();
    }

    bool sceneEvent(QEvent* event) override
    {
        // A text item types Tab into its text before any key handler sees it. Here Tab moves on, as it does in
        // every field, and never becomes part of the text.
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                event->accept();
                if (type == QEvent::KeyPress)
                    clearFocus();
                return true;
            }
        }
        return QGraphicsTextItem::sceneEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QGraphicsTextItem::focusOutEvent(event);
        Q_EMIT owner->editingFinished();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        // No dashed frame around the text while it has the focus: the field or skin around it shows the focus.
        QStyleOptionGraphicsItem plain(*option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        QGraphicsTextItem::paint(painter, &plain, widget);
    }

private:
    UITextInput* owner;
};

UITextInput::UITextInput(QGraphicsItem* parent)
    : UIComponent(parent)
    , editor(new EditableText(this))
{
    setTouchFill(true);
    // One line is cut at the box; several lines show whole.
    setFlag(ItemClipsChildrenToShape, boolSingleLine);
    connect(editor->document(), &QTextDocument::contentsChanged, this, &UITextInput::typed);
    // The text takes the presses on its letters; a finger on the rest of the box, or on an empty one, starts
    // typing at the end.
    addEventListener(QString::fromLatin1(PointerEvents::MOUSE_DOWN), [this](UIEvent&) {
        if (!editor->hasFocus())
            beginInput();
    });
}

QString UITextInput::text() const
{
    return editor->toPlainText();
}

void UITextInput::setText(const QString& text)
{
    QString shown = text;
    if (boolSingleLine)
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (shown == editor->toPlainText())
        return;
    // Keeps typed from reporting this as a user edit. The early return above also spares the
    // cursor and undo history, which setPlainText resets.
    refreshing = true;
    editor->setPlainText(shown);
    refreshing = false;
    invalidateSize();
    invalidateDisplayList();
}

void UITextInput::typed()
{
    if (refreshing)
        return;
    QString now = editor->toPlainText();
    if (boolSingleLine && now.contains(QLatin1Char('\n'))) {
        now.replace(QLatin1Char('\n'), QLatin1Char(' '));
        refreshing = true;
        // A pasted line break lands here. setPlainText puts the cursor back to the start, so its
        // position is saved; each break becomes one space, so the position still fits: "ab\ncd"
        // with the cursor at 5 becomes "ab cd", cursor at 5.
        QTextCursor cursor = editor->textCursor();
        const int position = cursor.position();
        editor->setPlainText(now);
        cursor = editor->textCursor();
        cursor.setPosition(std::min(position, int(now.size())));
        editor->setTextCursor(cursor);
        refreshing = false;
    }
    invalidateSize();
    invalidateDisplayList();
    keepCursorInView();
    Q_EMIT textEdited(now);
}

void UITextInput::keepCursorInView()
{
    // A single line wider than the input scrolls under its box so that the cursor stays in sight.
    const double room = width();
    const double full = editor->document()->idealWidth();
    const QTextLayout* layout = editor->document()->firstBlock().layout();
    if (!boolSingleLine || room <= 0 || full <= room || !layout || layout->lineCount() == 0) {
        if (editor->x() != 0)
            editor->setX(0);
        return;
    }
    const double cursor = layout->lineAt(0).cursorToX(editor->textCursor().positionInBlock());
    double shift = editor->x();
    // One pixel at the right edge is kept for the cursor itself. In a room of 100 a cursor at 180
    // with shift 0 gives a shift of -81, which shows it at 99; moving it to 0 brings the shift
    // back to 0.
    if (cursor + shift > room - 1)
        shift = room - 1 - cursor;
    if (cursor + shift < 0)
        shift = -cursor;
    // The lower limit stops blank space opening at the right after a deletion: text cut down to
    // 150 in a room of 100 may shift by -51 at most. The early return ensures full > room, so the
    // limits are in order.
    editor->setX(std::clamp(shift, room - 1 - full, 0.0));
}

void UITextInput::setCutAtParent(bool value)
{
    if (value == cutAtParent)
        return;
    cutAtParent = value;
    update();
}

QPainterPath UITextInput::shape() const
{
    // In single-line mode children are clipped to the shape, so narrowing it here cuts the drawn
    // text too. A null holder falls back to the whole component.
    const QRectF holder = cutAtParent && boolSingleLine ? holderBox() : QRectF();
    if (holder.isNull())
        return UIComponent::shape();
    QPainterPath path;
    path.addRect(QRectF(0, 0, width(), height()) & holder);
    return path;
}

void UITextInput::setSingleLine(bool value)
{
    if (value == boolSingleLine)
        return;
    boolSingleLine = value;
    setFlag(ItemClipsChildrenToShape, value);
    // Turning single line on replaces line breaks with spaces, and turning it off does not bring
    // them back. setText returns early when the text has no breaks, hence the invalidation below.
    setText(text());
    invalidateSize();
    invalidateDisplayList();
}

void UITextInput::setEditable(bool value)
{
    if (value == boolEditable)
        return;
    boolEditable = value;
    editor->setTextInteractionFlags(value ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
    // An edit in progress ends here, with editingFinished.
    if (!value)
        editor->clearFocus();
}

void UITextInput::beginInput()
{
    if (!boolEditable)
        return;
    editor->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    keepCursorInView();
}

void UITextInput::selectAll()
{
    QTextCursor cursor = editor->textCursor();
    cursor.select(QTextCursor::Document);
    editor->setTextCursor(cursor);
}

bool UITextInput::hasInputFocus() const
{
    return editor->hasFocus();
}

void UITextInput::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    formatInvalid = true;
    invalidateProperties();
}

void UITextInput::commitProperties()
{
    UIComponent::commitProperties();
    if (!formatInvalid)
        return;
    formatInvalid = false;
    refreshing = true;
    const bool bold = styleText(QStringLiteral("fontWeight")) == QLatin1String("bold");
    const bool italic = styleText(QStringLiteral("fontStyle")) == QLatin1String("italic");
    editor->setFont(FontTable::font(styleText(QStringLiteral("fontFamily")),
        std::max(1.0, styleNumber(QStringLiteral("fontSize"), 12)), bold, italic));
    const qint64 rgb = Numbers::parseColor(styleText(QStringLiteral("color")));
    // A negative result from parseColor gives black; otherwise the low 24 bits count, so
    // 0xFF336699 draws as 0x336699.
    editor->setDefaultTextColor(QColor::fromRgb(QRgb(rgb < 0 ? 0 : quint32(rgb) & 0xFFFFFF)));
    QTextOption option = editor->document()->defaultTextOption();
    const QString align = styleText(QStringLiteral("textAlign"));
    option.setAlignment(align == QLatin1String("center") ? Qt::AlignHCenter
            : align == QLatin1String("right")            ? Qt::AlignRight
                                                         : Qt::AlignLeft);
    editor->document()->setDefaultTextOption(option);
    refreshing = false;
}

void UITextInput::measure()
{
    const QSizeF size = editor->document()->size();
    setMeasuredSize(std::ceil(editor->document()->idealWidth()), std::ceil(size.height()));
}

void UITextInput::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // A single line never wraps; several lines wrap at the input's width.
    const double wanted = boolSingleLine ? -1 : width;
    if (editor->textWidth() != wanted) {
        editor->setTextWidth(wanted);
        // A new wrap width can change the height: two lines of 15 that become four grow from 30 to
        // 60, and the size must be measured again. Rounding up matches measure, or a fractional
        // height would differ each time.
        if (std::ceil(editor->document()->size().height()) != measuredHeight())
            invalidateSize();
    }
    keepCursorInView();
}
