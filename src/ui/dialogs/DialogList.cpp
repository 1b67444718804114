/*
 * Builds and drives a one-column text list: a skinned list view over its own item model, with a
 * delegate that paints the rows. The choice lives in the view's selection model, which select()
 * and selectedRow() use directly, while the delegate gets it through the style option and asks the
 * list for the pressed row. Row numbers follow the order of the texts last given to setRows().
 */
#include "ui/dialogs/DialogList.h"

#include "components/AppSkin.h"
#include "components/AppSkinList.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

constexpr QRgb kRow = 0x3A3C40;
constexpr QRgb kRowDown = 0x4A4D52;

int rowHeight()
{
    return static_cast<int>(std::lround(AppSkin::units(DialogList::kRowUnits)));
}

int rowGap()
{
    return static_cast<int>(std::lround(AppSkin::units(1)));
}

/// Paints a row below its gap: the gap stays the colour behind the list.
class DialogRowDelegate final : public QStyledItemDelegate {
public:
    explicit DialogRowDelegate(AppSkinList* list)
        : QStyledItemDelegate(list)
        , list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect row = option.rect.adjusted(0, rowGap(), 0, 0);
        const bool selected = option.state & QStyle::State_Selected;
        // Selection wins over the press: a pressed row that is also selected stays blue.
        const bool down = list->pressedIndex() == index;
        QColor fill = QColor::fromRgb(selected ? AppSkin::Colors::appNormalBlue : (down ? kRowDown : kRow));
        painter->save();
        painter->fillRect(row, fill);
        painter->setPen(Qt::white);
        painter->setFont(AppSkin::textStyleFont(u"whiteContent"));
        const int margin = static_cast<int>(AppSkin::units(8));
        const QRect text = row.adjusted(margin, 0, -margin, 0);
        const QString label = index.data().toString();
        // A long row wraps onto a second line before it is cut short.
        const QFontMetrics metrics = painter->fontMetrics();
        const QRect wrapped = metrics.boundingRect(text, Qt::TextWordWrap, label);
        // The single line serves two cases: text that fits as it is, which elidedText() returns
        // unchanged, and text too tall for the row even when wrapped, which is cut with an
        // ellipsis. Only text too wide for one line that fits once wrapped takes the other branch.
        if (metrics.horizontalAdvance(label) <= text.width() || wrapped.height() > text.height())
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                metrics.elidedText(label, Qt::ElideRight, text.width()));
        else
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Height and gap are rounded separately, as in paint(): lengths of 67.5 and 1.5 pixels
        // become 68 + 2 = 70.
        return {option.rect.width(), rowHeight() + rowGap()};
    }

private:
    AppSkinList* list;
};

} // namespace

namespace DialogList {

AppSkinList* create(QWidget* parent)
{
    auto* list = new AppSkinList(parent);
    list->setModel(new QStandardItemModel(list));
    list->setItemDelegate(new DialogRowDelegate(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setListStyles({.borderVisible = false, .contentBackgroundAlpha = 0});
    list->setMinimumWidth(0);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    return list;
}

QStandardItemModel* model(AppSkinList* list)
{
    // The cast relies on create() having installed this model type.
    return static_cast<QStandardItemModel*>(list->model());
}

void setRows(AppSkinList* list, const QStringList& texts)
{
    QStandardItemModel* rows = model(list);
    // Clearing resets the model, which also drops the selection, so select() has to come after
    // setRows().
    rows->clear();
    for (const QString& text : texts) {
        auto* item = new QStandardItem(text);
        item->setAccessibleText(text);
        rows->appendRow(item);
    }
}

void select(AppSkinList* list, int row)
{
    const QSignalBlocker blocker(list->selectionModel());
    // Any row out of range clears the selection and the current index: with 3 rows, both -1 and 3
    // do.
    if (row < 0 || row >= list->model()->rowCount()) {
        list->selectionModel()->clear();
        return;
    }
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

int selectedRow(const AppSkinList* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

} // namespace DialogList
