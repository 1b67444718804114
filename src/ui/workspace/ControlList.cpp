/*
 * Builds the library column from a private copy of one category and reports picks through signals.
 * setDataProvider() fills xmlCategory, derives shownRows from it and ends in showRows(), which
 * adds one model item per row in the same order. Tapping and selecting by name depend on that
 * match, because they use a model row number directly as an index into shownRows. The delegate
 * draws from the XML node stored in each item, and receivers of controlPicked get deep copies, so
 * the shown rows stay the list's own.
 */
#include "ui/workspace/ControlList.h"

#include "base/Constants.h"
#include "base/StringUtils.h"
#include "components/AppSkin.h"
#include "components/AppSkinList.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "ui/workspace/LibraryPictures.h"

#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QUrl>

#include <algorithm>

namespace {

// Carries the row's XML node from showRows() to the delegate, which needs more than the label to
// choose a picture.
constexpr int kRowRole = Qt::UserRole + 1;

// Undoes percent encoding, so "Check%20Box" is shown as "Check Box".
QString unescaped(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

void sortByName(QList<XmlNode>& rows)
{
    // A stable sort keeps names that differ only in case, such as "label" and "Label", in their
    // incoming order. It compares the raw attribute, not the decoded label.
    std::stable_sort(rows.begin(), rows.end(), [](const XmlNode& a, const XmlNode& b) {
        return a.attribute(u"name").compare(b.attribute(u"name"), Qt::CaseInsensitive) < 0;
    });
}

/// Draws one library row: the kind's picture in its band, the name along the bottom.
class ControlItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const qreal s = AppSkin::scale();
        const auto* view = qobject_cast<const AppSkinList*>(parent());
        const QRectF row(option.rect.x(), option.rect.y(), view ? view->viewport()->width() : option.rect.width(),
            option.rect.height());
        // A row lights up while it is pressed as well as once it is selected.
        const bool lit = option.state.testFlag(QStyle::State_Selected) || (view && view->pressedIndex() == index);
        painter->save();
        painter->fillRect(row, QColor::fromRgb(lit ? 0xE1E4E7 : 0xF3F4F5));
        const int band = Constants::INT_CONTROL_ICONS_HEIGHT;
        const QImage picture = LibraryPictures::forRow(
            index.data(kRowRole).value<XmlNode>(), QSize(int(row.width() - 10 * s), int(band - 6 * s)));
        if (!picture.isNull()) {
            // The centring offsets are rounded to whole pixels: in a row 100 wide, a picture 61
            // wide gets floor(19.5 + 0.5) = 20.
            const QPointF at(row.left() + std::floor((row.width() - picture.width()) / 2 + 0.5),
                row.top() + 2 * s + std::floor((band - picture.height()) / 2.0 + 0.5));
            painter->drawImage(at, picture);
        }
        // QRectF::bottom() is top plus height. At scale 1, a row from 0 to 70 puts the label at 49
        // to 69, just above the two separator lines.
        const QRectF label(row.left(), row.bottom() + 1 - 2 * s - 20 * s, row.width(), 20 * s);
        if (lit)
            painter->fillRect(label, QColor::fromRgb(0x2D2D2D));
        painter->setFont(AppSkin::textStyleFont(u"blackContent"));
        painter->setPen(lit ? Qt::white : Qt::black);
        const QRectF text = label.adjusted(5 * s, 0, -5 * s, 0);
        painter->drawText(text, Qt::AlignCenter,
            painter->fontMetrics().elidedText(
                index.data(Qt::DisplayRole).toString(), Qt::ElideRight, int(text.width())));
        painter->setPen(QColor::fromRgb(0xB7B7B7));
        painter->drawLine(QPointF(row.left(), row.bottom() - s), QPointF(row.right(), row.bottom() - s));
        painter->setPen(Qt::white);
        painter->drawLine(QPointF(row.left(), row.bottom()), QPointF(row.right(), row.bottom()));
        painter->restore();
    }

    // The height is the same constant that setStrSelectedControl() multiplies to scroll, so the
    // two must change together.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const auto* view = qobject_cast<const QAbstractItemView*>(parent());
        return {view ? view->viewport()->width() : 0, Constants::INT_COMPONENT_ITEM_WIDTH};
    }
};

} // namespace

ControlList::ControlList(QWidget* parent)
    : QWidget(parent)
    , uiList(new AppSkinList(this))
    , model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("uiControlList"));
    setAccessibleName(tr("Component library"));
    setFixedWidth(Constants::INT_COMPONENTLIST_HEIGHT);
    uiList->setObjectName(QStringLiteral("lstControls"));
    uiList->setAccessibleName(tr("Components"));
    uiList->setModel(model);
    // The delegate's parent must be the list: paint() and sizeHint() cast parent() to reach the
    // viewport and the pressed row.
    uiList->setItemDelegate(new ControlItemDelegate(uiList));
    // Valid because sizeHint() ignores the index and gives every row one height.
    uiList->setUniformItemSizes(true);
    uiList->setSpacing(0);
    uiList->setFrameShape(QFrame::NoFrame);
    uiList->setListStyles({.borderVisible = false, .contentBackgroundColor = QColor::fromRgb(0xF2F3F5)});
    uiList->setMinimumWidth(0);
    uiList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hiding the bar doesn't disable it; the code below still scrolls through verticalScrollBar().
    uiList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uiList->setSelectionMode(QAbstractItemView::SingleSelection);
    uiList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(uiList, &AppSkinList::clicked, this, [this](const QModelIndex& index) { rowTapped(index.row()); });
}

QString ControlList::rowLabel(const XmlNode& row)
{
    // A master's label comes from its notes child, not from its own name attribute.
    if (row.attribute(u"isMasterComponent") == u"true")
        return unescaped(row.firstElement(u"notes").attribute(u"name"));
    return unescaped(row.attribute(u"name"));
}

void ControlList::setDataProvider(const XmlNode& category)
{
    // The rows added below go into this copy, leaving the caller's category as it was. An empty
    // node empties the list.
    xmlCategory = category ? category.deepCopy() : XmlNode{};
    shownRows.clear();
    if (xmlCategory) {
        const QString name = xmlCategory.attribute(u"name");
        if (name == u"All") {
            for (const XmlNode& each : WFModel::instance().xmlComponents.elements())
                for (const XmlNode& row : each.elements())
                    xmlCategory.appendChild(row.deepCopy());
        } else if (name == u"Master") {
            if (const XmlNode masters = WFControlModel::instance().xmlMasterComponents) {
                for (const XmlNode& master : masters.elements()) {
                    // Masters marked for deletion are still in the model, so they have to be left
                    // out here.
                    if (master.attribute(u"action") == u"delete")
                        continue;
                    const XmlNode copy = master.deepCopy();
                    // Works on the copy, so the document's own master isn't the node handed over.
                    DataHelper::deleteControlAttributes(copy, false);
                    xmlCategory.appendChild(copy);
                }
            }
        }
        // Read after the appends so that the gained rows are included. Sorting then reorders only
        // shownRows; xmlCategory keeps the order in which rows were added.
        shownRows = xmlCategory.elements();
        if (name != u"Master")
            sortByName(shownRows);
    }
    showRows();
}

void ControlList::showRows()
{
    model->clear();
    for (const XmlNode& row : shownRows) {
        auto* item = new QStandardItem(rowLabel(row));
        item->setData(QVariant::fromValue(row), kRowRole);
        item->setData(rowLabel(row), Qt::AccessibleTextRole);
        model->appendRow(item);
    }
}

int ControlList::selectedIndex() const
{
    // Single selection over one column gives at most one index, so the first is the whole answer.
    const QModelIndexList chosen = uiList->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void ControlList::rowTapped(int index)
{
    // An invalid index arrives as row -1. The last test catches a tap that deselected its row, as
    // a Ctrl-click can, so the selection must already be up to date when this runs.
    if (index < 0 || index >= shownRows.size() || selectedIndex() != index) {
        Q_EMIT selectionCleared();
        return;
    }
    Q_EMIT controlPicked(shownRows.at(index).deepCopy());
}

void ControlList::setStrSelectedControl(const QString& name)
{
    uiList->clearSelection();
    // Stored before the search, so strSelectedControl() returns the requested name even when no
    // row has it.
    selectedName = name;
    if (name.isEmpty())
        return;
    for (int i = 0; i < shownRows.size(); ++i) {
        // Compares the raw attribute, case included, not the label on screen.
        if (shownRows.at(i).attribute(u"name") != name)
            continue;
        const QModelIndex index = model->index(i, 0);
        uiList->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        uiList->setCurrentIndex(index);
        // Row 3 asks for three row heights; the scroll bar limits the value to its maximum, so
        // rows near the end may not reach the top.
        uiList->verticalScrollBar()->setValue(i * Constants::INT_COMPONENT_ITEM_WIDTH);
        Q_EMIT controlPicked(shownRows.at(i).deepCopy());
        return;
    }
}

// Emits neither signal and leaves selectedName as it was.
void ControlList::resetIndex(bool resetScroll)
{
    uiList->clearSelection();
    uiList->setCurrentIndex({});
    if (resetScroll)
        uiList->verticalScrollBar()->setValue(0);
}

void ControlList::resizeEvent(QResizeEvent*)
{
    // Leaves a margin around the list, which would otherwise cover the border drawn by
    // paintEvent().
    const int inset = int(AppSkin::units(1));
    uiList->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}

void ControlList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(0xF2F3F5));
    painter.setPen(QColor::fromRgb(0xB7B7B7));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so without the -1
    // the right and bottom edges would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
