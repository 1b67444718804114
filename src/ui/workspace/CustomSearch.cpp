/*
 * Searches the component library by name and shows the hits in a box with room for five rows. The
 * constructor gathers the rows of every category into source once; after that each text change
 * runs filter(), which has matching() pick and order rows from source and showRows() put them in
 * the model. currentRows and the model share one order, so a tapped row number leads back to its
 * XML. The geometry is worked out separately in layoutBox(), resizeEvent() and paintEvent(), which
 * use the same margins and must be changed together.
 */
#include "ui/workspace/CustomSearch.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinEffects.h"
#include "components/AppSkinList.h"
#include "model/WFModel.h"
#include "ui/workspace/WorkspaceFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

QString withoutBlanks(QString text)
{
    // Static, so the pattern is built once and not for every row of every search.
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n\\v\\f]"));
    return text.remove(blanks);
}

/// A row of the results in the list's look, its kind's name taken a little smaller when it would not fit
/// the narrow box whole.
class ResultRow final : public QStyledItemDelegate {
public:
    // The list serves as parent, and so owns the delegate, and is also asked for its style and
    // pressed row while painting.
    explicit ResultRow(AppSkinList* list)
        : QStyledItemDelegate(list)
        , list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppSkin::Row row{.index = index.row(),
            .pressed = index == list->pressedIndex(),
            .selected = option.state.testFlag(QStyle::State_Selected)};
        // Paints the row's background first; the name is drawn over it below.
        AppSkin::paintListRow(*painter, option.rect, list->listStyleName(), row, list->listStyles());
        // The list look's margins: 10 at the left, 5 at the right.
        const qreal s = AppSkin::scale();
        const QRectF text = QRectF(option.rect).adjusted(10 * s, 0, -5 * s, 0);
        const QString name = index.data(Qt::DisplayRole).toString();
        QFont font = AppSkin::listFont(list->listStyleName());
        // Integer arithmetic sets the limit: a 14 pixel font may shrink to 42 / 4 = 10 pixels. A
        // name still too wide at that size is elided.
        const int smallest = font.pixelSize() * 3 / 4;
        while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(name) > text.width())
            font.setPixelSize(font.pixelSize() - 1);
        painter->save();
        painter->setFont(font);
        painter->setPen(Qt::black);
        // The extra half pixel keeps rounding from eliding a name that just fits.
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            QFontMetricsF(font).elidedText(name, Qt::ElideRight, text.width() + 0.5));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), int(std::lround(AppSkin::listRowHeight(list->listStyleName())))};
    }

private:
    AppSkinList* list;
};

} // namespace

CustomSearch::CustomSearch(QWidget* parent)
    : WorkspacePopup(parent)
    , txtSearch(new QLineEdit(this))
    , uiList(new AppSkinList(this))
    , model(new QStandardItemModel(this))
    , lblNoResults(new QLabel(tr("No matching results found"), this))
{
    setObjectName(QStringLiteral("uiSearch"));
    setAccessibleName(tr("Component search"));
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements())
        source.append(category.elements());

    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setAccessibleName(tr("Search UI Controls"));
    txtSearch->setPlaceholderText(tr("Search UI Controls"));
    txtSearch->setFrame(false);
    txtSearch->setFont(AppSkin::font(Constants::INT_FONT_14));
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #393939; }"));
    // The star also accepts empty text, so the field can be cleared. Digits and punctuation can't
    // be typed.
    txtSearch->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z ]*")), txtSearch));
    // textChanged also fires when code sets the text, so the results follow that as well as
    // typing.
    connect(txtSearch, &QLineEdit::textChanged, this, &CustomSearch::filter);

    uiList->setObjectName(QStringLiteral("lstSearchResults"));
    uiList->setAccessibleName(tr("Matching controls"));
    uiList->setModel(model);
    uiList->setItemDelegate(new ResultRow(uiList));
    uiList->setFrameShape(QFrame::NoFrame);
    uiList->setListStyles({.borderVisible = false});
    uiList->setMinimumWidth(0);
    uiList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uiList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uiList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uiList->setUniformItemSizes(true);
    connect(uiList, &AppSkinList::clicked, this, [this](const QModelIndex& index) {
        // Only the stored string is cleared; the field's text and the rows shown stay as they are.
        strSearch.clear();
        // A tap outside the rows gives an invalid index and is reported with an empty name and an
        // empty node.
        if (index.isValid() && index.row() < currentRows.size()) {
            const XmlNode& row = currentRows.at(index.row());
            Q_EMIT listItemClick(row.attribute(u"name"), row.deepCopy());
        } else {
            Q_EMIT listItemClick({}, {});
        }
    });

    lblNoResults->setObjectName(QStringLiteral("lblNoResults"));
    lblNoResults->setAlignment(Qt::AlignCenter);
    lblNoResults->setFont(AppSkin::textStyleFont(u"blackContent"));
    lblNoResults->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    // The label lies over the list with the same geometry, so it must let mouse events through to
    // it.
    lblNoResults->setAttribute(Qt::WA_TransparentForMouseEvents);

    currentRows = source;
    // Must come before layoutBox(), which measures the first row in the model.
    showRows();
    // Sets the width; the height of 10 is a placeholder that layoutBox() replaces at once.
    resize(Constants::INT_SEARCH_WIDTH, 10);
    layoutBox();
}

// Pairs each hit with a rank, sorts by rank and then drops it. Matching ignores case, and the rows
// passed in aren't reordered.
QList<XmlNode> CustomSearch::matching(const QList<XmlNode>& source, const QString& text)
{
    const QString search = text.toLower();
    QList<std::pair<qsizetype, XmlNode>> found;
    for (const XmlNode& row : source) {
        const QString name = row.attribute(u"name").toLower();
        const qsizetype at = name.indexOf(search);
        // A direct hit ranks by its position. A name that matches only once its blanks are removed
        // gets -1 and so comes first: for "tb", "Text Box" (-1) precedes "Outbox" (2).
        if (at >= 0)
            found.append({at, row});
        else if (withoutBlanks(name).contains(search))
            found.append({-1, row});
    }
    // Empty text is found at position 0 in every name, so all rows match with equal rank and are
    // ordered by name instead.
    if (search.isEmpty()) {
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.second.attribute(u"name").compare(b.second.attribute(u"name"), Qt::CaseInsensitive) < 0;
        });
    } else {
        // Being stable, the sort leaves hits at the same position in source order.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    QList<XmlNode> rows;
    for (const auto& each : found)
        rows.append(each.second);
    return rows;
}

void CustomSearch::filter(const QString& text)
{
    strSearch = text.toLower();
    // Starts from source, not from currentRows, which would only ever shrink.
    currentRows = matching(source, text);
    showRows();
}

void CustomSearch::showRows()
{
    model->clear();
    for (const XmlNode& row : currentRows)
        model->appendRow(new QStandardItem(row.attribute(u"name")));
    uiList->clearSelection();
    lblNoResults->setVisible(currentRows.isEmpty());
}

bool CustomSearch::isNoResultsShown() const
{
    // isVisible() would be false whenever the box itself isn't on screen; isHidden() reflects only
    // what showRows() set on the label.
    return !lblNoResults->isHidden();
}

void CustomSearch::layoutBox()
{
    const qreal s = AppSkin::scale();
    const int field = Constants::INT_PROP_BUTTON_SIZE;
    // sizeHintForRow() returns -1 for an empty model, in which case the field's height stands in.
    const int rowHeight = int(uiList->sizeHintForRow(0) > 0 ? uiList->sizeHintForRow(0) : field);
    // Room for five rows, however many match: rows of 30 pixels against a list height of 28 give
    // 150.
    const int listHeight = 5 * std::max(rowHeight, int(AppSkin::listRowHeight(u"")));
    const int listTop = int(10 * s) + field + int(10 * s);
    setFixedHeight(listTop + listHeight + int(10 * s));
}

void CustomSearch::resizeEvent(QResizeEvent*)
{
    const qreal s = AppSkin::scale();
    const int field = Constants::INT_PROP_BUTTON_SIZE;
    const int pictureWidth = int(24 * s);
    // Ends the text short of the picture. At scale 1 and width 200 it runs from 16 to 157, while a
    // square picture drawn by paintEvent() starts at 161.
    txtSearch->setGeometry(int(10 * s + 6 * s), int(10 * s), width() - int(20 * s) - pictureWidth - int(15 * s), field);
    const int listTop = int(10 * s) + field + int(10 * s);
    const QRect list(int(10 * s), listTop, width() - int(20 * s), height() - listTop - int(10 * s));
    uiList->setGeometry(list);
    lblNoResults->setGeometry(list);
}

void CustomSearch::paintEvent(QPaintEvent*)
{
    const qreal s = AppSkin::scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    WorkspaceFrame::paint(painter, rect());
    // The line edit is frameless and transparent, so its box is drawn here, wider than the edit to
    // take in the picture too.
    const QRectF field(10 * s, 10 * s, width() - 20 * s, Constants::INT_PROP_BUTTON_SIZE);
    painter.setPen(QColor::fromRgb(Constants::COLOR_APP_DEFAULT_BORDER));
    painter.setBrush(Qt::white);
    // Half a pixel inward centres the one-pixel pen on whole pixels; otherwise antialiasing would
    // blur the border.
    painter.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
    // White ground for the list, from 10 units below the field to 10 above the bottom edge.
    painter.fillRect(
        QRectF(10 * s, field.bottom() + 10 * s, width() - 20 * s, height() - field.bottom() - 20 * s), Qt::white);
    if (const AppSkin::Icon icon = AppSkin::picture(QStringLiteral("contact_search"))) {
        QSizeF size = icon.size * s;
        // Fits the picture into a 24 unit square without distortion: at scale 1, one of 48 by 24
        // becomes 24 by 12. It is then set 15 units from the right edge and centred on the field's
        // height.
        size.scale(QSizeF(24 * s, 24 * s), Qt::KeepAspectRatio);
        const QRectF at(
            width() - size.width() - 15 * s, field.center().y() - size.height() / 2, size.width(), size.height());
        AppSkin::Effects::paintTinted(painter, at, QColor::fromRgb(0x5E80BE), icon.draw);
    }
}
