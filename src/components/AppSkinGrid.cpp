/*
 * Shows a table whose cells, header and outer border are painted here, and lets header texts be
 * edited in place. The cell delegate reads the styles, row colours, current cell and focus from
 * the grid at each paint, so a new style only has to be stored and followed by a repaint, which
 * setGridStyles does through applyStyles. A double click on a header section leads to editHeader,
 * which lays a line edit over the section. When that editor finishes, commitHeader writes the text
 * to the model and emits the change signal.
 */
#include "components/AppSkinGrid.h"

#include "components/AppSkin.h"

#include <QEvent>
#include <QHeaderView>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

constexpr QRgb kSeparator = 0xD6D6D6;
constexpr QRgb kHeaderSeparator = 0xB9B9B9;

/// Paints each cell over its row's background, with the selection and the caret.
class CellDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and also its source of data, so the delegate belongs to
    // that one grid and cannot be shared with another view.
    explicit CellDelegate(AppSkinGrid* grid)
        : QStyledItemDelegate(grid)
        , grid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppSkinGrid::Styles& styles = grid->gridStyles();
        const QRect r = option.rect;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        // The selection colour replaces the row colour rather than being blended over it.
        painter->fillRect(r, selected ? styles.selectionColor : grid->rowColor(index.row()));
        painter->save();
        painter->setFont(AppSkin::font(std::floor(12 * AppSkin::scale())));
        painter->setPen(Qt::black);
        const int pad = int(std::lround(AppSkin::units(5)));
        const QRect textRect = r.adjusted(pad, 0, -pad, 0);
        // Elision measures with the painter's current font, so the font has to be set before this
        // step.
        const QString text = painter->fontMetrics().elidedText(
            index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // The caret marks the current cell only while the grid itself has the keyboard focus.
        if (index == grid->currentIndex() && grid->hasFocus()) {
            painter->setPen(QPen(styles.caretColor, 1));
            // For a cell of 100 by 32 at the origin the frame runs from 0.5 to 98.5 and from 0.5
            // to 30.5, which leaves the last pixel column and row free.
            painter->drawRect(QRectF(r).adjusted(0.5, 0.5, -1.5, -1.5));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        // The width still comes from the base class, but the height is the same for every cell
        // whatever its text or font.
        hint.setHeight(int(std::lround(AppSkin::units(32))));
        return hint;
    }

private:
    AppSkinGrid* grid;
};

/// Header cells: the framed white-to-grey gradient of the application's buttons, 40 units high.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A click on a header then does not select its column.
        setSectionsClickable(false);
        setHighlightSections(false);
        setFixedHeight(int(std::lround(AppSkin::units(40))));
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->save();
        QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
        fill.setColorAt(0, Qt::white);
        // The fade ends at about 78% of the height and the rest stays flat: in a section 40 pixels
        // high it stops near pixel 31.
        fill.setColorAt(200.0 / 255, QColor::fromRgb(AppSkin::Colors::componentBg));
        fill.setColorAt(1, QColor::fromRgb(AppSkin::Colors::componentBg));
        painter->fillRect(rect, fill);
        painter->setPen(QColor::fromRgb(kHeaderSeparator));
        // QRect's right and bottom are its last pixels, not the ones after them, so both
        // separators fall inside the section.
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        QFont font = AppSkin::font(std::floor(12 * AppSkin::scale()));
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(QColor(0x33, 0x33, 0x33));
        const int pad = int(std::lround(AppSkin::units(5)));
        const QRect textRect = rect.adjusted(pad, 0, -pad, 0);
        // A header can be painted while no model is set; its sections then get an empty text.
        const QString text = painter->fontMetrics().elidedText(
            model() ? model()->headerData(logicalIndex, orientation()).toString() : QString(), Qt::ElideRight,
            textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

AppSkinGrid::AppSkinGrid(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new CellDelegate(this));
    // The header has to be replaced before the calls below, since they configure, and later
    // connect to, whatever horizontalHeader() returns at that moment.
    setHorizontalHeader(new GridHeader(this));
    horizontalHeader()->setDefaultSectionSize(int(std::lround(AppSkin::units(100))));
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(int(std::lround(AppSkin::units(32))));
    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    setStyleSheet(QString());
    applyStyles();
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &AppSkinGrid::editHeader);
}

AppSkinGrid::~AppSkinGrid()
{
    // An open editor loses the focus while the children go, after this object's members.
    if (headerEditor)
        headerEditor->disconnect(this);
}

// Does nothing without a model or for a column outside it, so a double click past the last section
// is harmless.
void AppSkinGrid::editHeader(int column)
{
    if (!model() || column < 0 || column >= model()->columnCount())
        return;
    // An editor that is still open is dropped with its text uncommitted. It is disconnected first,
    // because losing the focus to the new editor would otherwise commit it.
    if (headerEditor) {
        headerEditor->disconnect(this);
        headerEditor->deleteLater();
    }
    QHeaderView* header = horizontalHeader();
    auto* editor = new QLineEdit(header->viewport());
    headerEditor = editor;
    editor->setObjectName(QStringLiteral("txtHeaderEditor"));
    editor->setFont(AppSkin::font(std::floor(12 * AppSkin::scale())));
    editor->setText(model()->headerData(column, Qt::Horizontal).toString());
    // The position is relative to the header's viewport and so already takes horizontal scrolling
    // into account. It is set once, when the editor opens.
    editor->setGeometry(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
    editor->selectAll();
    editor->show();
    editor->setFocus();
    // Enter or leaving the field commits; the editor goes either way.
    connect(editor, &QLineEdit::editingFinished, this, [this, editor, column] {
        // QLineEdit can report editingFinished for Enter and again for the loss of focus;
        // disconnecting first lets only one of them commit. The editor is still emitting the
        // signal here, hence deleteLater instead of delete.
        editor->disconnect(this);
        headerEditor = nullptr;
        const QString text = editor->text();
        editor->deleteLater();
        commitHeader(column, text);
    });
}

void AppSkinGrid::commitHeader(int column, const QString& text)
{
    // The model may have lost columns or been removed while the editor was open, so both are
    // checked again. An unchanged text ends here too, without a write or a signal.
    if (!model() || column >= model()->columnCount() || model()->headerData(column, Qt::Horizontal).toString() == text)
        return;
    model()->setHeaderData(column, Qt::Horizontal, text);
    Q_EMIT datagridHeaderChange(column, text, model()->headerData(column, Qt::Horizontal, DataFieldRole).toString());
}

QColor AppSkinGrid::rowColor(int row) const
{
    if (styles.alternatingRowColors.isEmpty())
        return Qt::white;
    // With three colours, row 7 takes the colour at index 1. The check above keeps an empty list
    // from causing a division by zero.
    return styles.alternatingRowColors.at(row % styles.alternatingRowColors.size());
}

void AppSkinGrid::setGridStyles(const Styles& gridStyles)
{
    styles = gridStyles;
    applyStyles();
}

void AppSkinGrid::applyStyles()
{
    // The frame's one pixel keeps the header and the cells inside the border, which `event` paints.
    setFrameShape(styles.borderVisible ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Mid, QColor::fromRgb(kSeparator));
    setPalette(palette);
    // The cells live in the viewport and the border on the grid widget itself, so each needs its
    // own repaint.
    viewport()->update();
    update();
}

QSize AppSkinGrid::minimumSizeHint() const
{
    // Plain pixels, not multiplied by the application's scale.
    return {89, 84};
}

bool AppSkinGrid::event(QEvent* event)
{
    // Only the outer widget's paint events arrive here; those of the viewport go to QTableView's
    // paintEvent, so the cells are still drawn. Returning true keeps the base class from painting
    // its own frame over this border.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (styles.borderVisible) {
            QColor border = styles.borderColor;
            border.setAlphaF(float(std::clamp(styles.borderAlpha, 0.0, 1.0)));
            painter.setPen(QPen(border, 1));
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        return true;
    }
    return QTableView::event(event);
}
