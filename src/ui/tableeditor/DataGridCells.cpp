/*
 * Draws, measures and edits the grid's wrapped text cells. `sizeHint` and `paint` share the font,
 * the padding and `textWidth`, so a row becomes as tall as the lines that are later drawn in it.
 * For editing, the delegate creates a plain text area, fills it from the model, and writes its
 * text back when the editor commits.
 */
#include "ui/tableeditor/DataGridCells.h"

#include "components/AppSkin.h"
#include "components/AppSkinGrid.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

namespace {

int pad()
{
    return int(std::lround(AppSkin::units(5)));
}

// Painting, measuring and the editor all take their font from here; a different font in one of
// them would break lines at other places than the row height allows for.
QFont cellFont()
{
    return AppSkin::font(std::floor(12 * AppSkin::scale()));
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

DataGridItemRenderer::DataGridItemRenderer(AppSkinGrid* grid)
    : QStyledItemDelegate(grid)
    , grid(grid)
{
}

void DataGridItemRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const AppSkinGrid::Styles& styles = grid->gridStyles();
    const QRect r = option.rect;
    painter->fillRect(
        r, option.state.testFlag(QStyle::State_Selected) ? styles.selectionColor : grid->rowColor(index.row()));
    painter->save();
    painter->setFont(cellFont());
    painter->setPen(Qt::black);
    // The text breaks at the width that its row's height was measured for, so every line it has shows.
    const QRect text(r.left() + pad(), r.top() + pad(), textWidth(index.column()), r.height() - 2 * pad());
    painter->drawText(text, kTextFlags, index.data(Qt::DisplayRole).toString());
    if (index == grid->currentIndex() && grid->hasFocus()) {
        painter->setPen(QPen(styles.caretColor, 1));
        // The half-pixel insets keep the one-pixel caret frame inside the cell.
        painter->drawRect(QRectF(r).adjusted(0.5, 0.5, -1.5, -1.5));
    }
    painter->restore();
}

QSize DataGridItemRenderer::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Only the height of the wrapped text matters here; 100000 merely leaves room for many lines.
    // With a padding of 5 and a grid line, text 40 high asks for 40 + 10 + 1 = 51, unless the
    // minimum is larger.
    const QFontMetrics metrics(cellFont());
    const QRect wrapped = metrics.boundingRect(
        QRect(0, 0, textWidth(index.column()), 100000), kTextFlags, index.data(Qt::DisplayRole).toString());
    const int minimum = int(std::lround(AppSkin::units(32)));
    return {option.rect.width(), qMax(minimum, wrapped.height() + 2 * pad() + gridLine())};
}

int DataGridItemRenderer::gridLine() const
{
    // The grid's line takes the last pixel of each row and column from the cell that it closes.
    return grid->showGrid() ? 1 : 0;
}

int DataGridItemRenderer::textWidth(int column) const
{
    // A column 100 wide with a grid line and a padding of 5 leaves 100 - 1 - 10 = 89 for text. The
    // lower bound of 1 keeps the width positive in very narrow columns.
    return qMax(1, grid->columnWidth(column) - gridLine() - 2 * pad());
}

QWidget* DataGridItemRenderer::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new MockupGridItemEditor(parent);
}

void DataGridItemRenderer::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* area = static_cast<MockupGridItemEditor*>(editor);
    // The view can call this again for an open editor when its cell's data changes. Equal text is
    // left alone, since setting it again would lose the cursor position and the undo steps.
    if (area->toPlainText() == index.data(Qt::EditRole).toString())
        return;
    area->setPlainText(index.data(Qt::EditRole).toString());
    // As every other editor of a text opens: what is typed replaces the cell's text.
    area->selectAll();
}

void DataGridItemRenderer::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<MockupGridItemEditor*>(editor)->toPlainText(), Qt::EditRole);
}

bool DataGridItemRenderer::helpEvent(QHelpEvent*, QAbstractItemView*, const QStyleOptionViewItem&, const QModelIndex&)
{
    // A cell that does not fit wraps instead; it shows no tooltip.
    return true;
}

bool DataGridItemRenderer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* editor = qobject_cast<MockupGridItemEditor*>(watched);
        if (editor && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & Qt::ShiftModifier)) {
            // The commit comes first, while the editor still holds the text; closing alone would
            // drop it. Returning true then keeps the key from also adding a line break.
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

MockupGridItemEditor::MockupGridItemEditor(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("txtCellEditor"));
    setFrameShape(QFrame::NoFrame);
    setFont(cellFont());
    setViewportMargins(0, 0, 0, 0);
    // The document's own margin would shift the text and narrow the lines.
    document()->setDocumentMargin(0);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The opaque base hides the cell's painted text under the editor.
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    setTabChangesFocus(true);
}
