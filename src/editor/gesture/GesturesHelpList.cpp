/*
 * Builds the panel and paints its rows. Table rows are sorted by name and copied into an item
 * model, the name as display text and the icon under `kIconRole`, and the delegate reads both back
 * when it paints. A resize runs `layoutChildren`, which places the children, refits the title and
 * has the list lay out its rows again. The panel paints its own background and blue strip, which
 * show through the transparent label and list.
 */
#include "editor/gesture/GesturesHelpList.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinList.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"
#include "components/PropertyIcon.h"
#include "model/WFModel.h"
#include "skinning/PictureRegistry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

namespace {

const QColor kLine = QColor::fromRgb(0xB7B7B7);
const QColor kPanel = QColor::fromRgb(0xF2F3F5);
const QColor kHeader = QColor::fromRgb(0x5A94DF);
const QColor kRow = QColor::fromRgb(0xF3F4F5);

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where `std::round` would
// give -3.
int nearest(double v)
{
    return int(std::floor(v + 0.5));
}

struct NameLines {
    QFont font;
    QStringList lines;
};

/// The row's name in the label's width: on one line when it fits, else on two lines broken after a slash or at
/// a blank, else a little smaller, and cut short only when nothing else serves.
NameLines fitName(const QString& name, int width)
{
    QFont font = AppSkin::textStyleFont(BWStyleFactory::STYLE_BLACK_CONTENT);
    // Holds the font by reference, so the shrinking loop below measures the reduced size each
    // time.
    const auto fits = [&](const QString& text) { return QFontMetrics(font).horizontalAdvance(text) <= width; };
    if (fits(name))
        return {font, {name}};
    // Of the breaks after a slash or at a blank, the one whose longer line is shortest.
    const QFontMetrics metrics(font);
    QStringList best;
    // One more than the width, so that a break counts only if both lines fit; the strict
    // comparison then keeps the earliest break among equals.
    int bestWidth = width + 1;
    // A slash stays at the end of the first line and a blank is trimmed away: "Tabs/Tab Bar" can
    // become "Tabs/" and "Tab Bar", or "Tabs/Tab" and "Bar".
    for (qsizetype at = 1; at < name.size(); ++at) {
        const bool afterSlash = name.at(at - 1) == u'/';
        if (!afterSlash && name.at(at) != u' ')
            continue;
        const QStringList lines = {name.left(at).trimmed(), name.mid(at).trimmed()};
        const int longer = std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
        if (!lines[0].isEmpty() && !lines[1].isEmpty() && longer < bestWidth) {
            best = lines;
            bestWidth = longer;
        }
    }
    if (!best.isEmpty())
        return {font, best};
    // The size may fall to three quarters but not under 8 pixels: 16 gives 12, 13 gives 9, and 10
    // gives 8.
    const int smallest = std::max(8, font.pixelSize() * 3 / 4);
    while (font.pixelSize() > smallest && !fits(name))
        font.setPixelSize(font.pixelSize() - 1);
    return {font, {QFontMetrics(font).elidedText(name, Qt::ElideRight, width)}};
}

} // namespace

// A factor under 1 is taken as 1, so the picture and the label strip never shrink to nothing.
GestureHelpListItem::GestureHelpListItem(int scaleFactorIn, QObject* parent)
    : QStyledItemDelegate(parent)
    , scaleFactor(std::max(1, scaleFactorIn))
{
}

QSize GestureHelpListItem::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The gap to the next row belongs to the row and shows the panel through it.
    return {option.rect.width(), Constants::INT_COMPONENT_ITEM_WIDTH + Constants::INT_PAD_2};
}

void GestureHelpListItem::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int w = r.width();
    // Leaves out the gap that `sizeHint` adds, so the panel stays visible there.
    const int h = r.height() - Constants::INT_PAD_2;
    painter->save();
    painter->translate(r.topLeft());
    painter->fillRect(QRect(0, 0, w, h), kRow);
    painter->setPen(QPen(kLine, 1));
    // At half-pixel positions the one-pixel pen covers one pixel row instead of straddling two;
    // the white line at h - 0.5 fills row h - 1, the last before the gap.
    painter->drawLine(QPointF(0, h - Constants::INT_PAD_1 - 0.5), QPointF(w, h - Constants::INT_PAD_1 - 0.5));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));

    const QString icon = index.data(kIconRole).toString();
    const PictureRegistry& pictures = PictureRegistry::instance();
    if (!icon.isEmpty() && pictures.contains(icon)) {
        const QSizeF size = pictures.naturalSize(icon) * scaleFactor;
        const QPointF at(nearest((w - size.width()) / 2),
            nearest(Constants::INT_PAD_2 + (Constants::INT_CONTROL_ICONS_HEIGHT - size.height()) / 2));
        painter->setOpacity(0.5);
        pictures.paint(icon, *painter, QRectF(at, size));
        painter->setOpacity(1);
    }

    const int labelHeight = 20 * scaleFactor;
    const int labelWidth = w - 2 * Constants::INT_PAD_5;
    const NameLines fitted = fitName(index.data(Qt::DisplayRole).toString(), labelWidth);
    const int lineHeight = QFontMetrics(fitted.font).height();
    const int textHeight = std::max(labelHeight, int(fitted.lines.size()) * lineHeight);
    painter->setFont(fitted.font);
    painter->setPen(AppSkin::textStyleColor(BWStyleFactory::STYLE_BLACK_CONTENT));
    // The text block ends at the bottom of the row and grows upwards. With h 100, a 20-pixel strip
    // and 15-pixel lines, one line starts at 80 + 5 / 2 = 82, while two need 30 pixels and start
    // at 70.
    int y = h - textHeight + (textHeight - int(fitted.lines.size()) * lineHeight) / 2;
    for (const QString& text : fitted.lines) {
        painter->drawText(
            QRect(Constants::INT_PAD_5, y, labelWidth, lineHeight), Qt::AlignCenter | Qt::TextSingleLine, text);
        y += lineHeight;
    }
    painter->restore();
}

GesturesHelpList::GesturesHelpList(int scaleFactor, QWidget* parent)
    : QWidget(parent)
    , lblHeader(BWDisplayUtils::createLabel(
          QStringLiteral("Gestures"), BWStyleFactory::STYLE_NORMAL_TITLE, 50, Constants::INT_PROP_BUTTON_SIZE))
    , btnClose(
          MockupUtils::createPropEditIconButton(CustomIcon::fromRegistry(QStringLiteral("comment_panel_inside_delete")),
              this, Constants::INT_PROP_BUTTON_SIZE - Constants::INT_PAD_5, Constants::INT_PROP_BUTTON_SIZE,
              QStringLiteral("btnCloseGestures")))
    , list(new AppSkinList(this))
    , model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("gesturesHelpList"));
    lblHeader->setParent(this);
    lblHeader->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // White on the blue strip, as every title on the application's blue headers.
    lblHeader->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    btnClose->setAccessibleName(QStringLiteral("Close"));

    list->setObjectName(QStringLiteral("lstGestures"));
    list->setModel(model);
    // The list is the delegate's parent because `setItemDelegate` takes no ownership.
    list->setItemDelegate(new GestureHelpListItem(scaleFactor, list));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setSpacing(0);
    // Holds because `sizeHint` gives each row the same height, whatever its name.
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The application's lists are at least as wide as their look asks; this one must fit the narrow panel.
    list->setMinimumWidth(0);

    connect(btnClose, &AppSkinButton::clicked, this, &GesturesHelpList::closeRequested);
    setDataProvider(WFModel::instance().xmlGesturesHelp);
    layoutChildren();
}

void GesturesHelpList::setDataProvider(const XmlNode& tableIn)
{
    table = tableIn;
    QList<XmlNode> rows = table ? table.elements() : QList<XmlNode>();
    // Names compare by character code, so capitals sort before small letters; rows of equal name
    // keep the table's order.
    std::stable_sort(rows.begin(), rows.end(),
        [](const XmlNode& a, const XmlNode& b) { return a.attribute(u"name") < b.attribute(u"name"); });
    if (rows.isEmpty())
        return;
    model->clear();
    for (const XmlNode& row : rows) {
        auto* item = new QStandardItem(row.attribute(u"name"));
        item->setData(row.attribute(u"icon"), GestureHelpListItem::kIconRole);
        item->setEditable(false);
        model->appendRow(item);
    }
}

QStringList GesturesHelpList::rowNames() const
{
    QStringList names;
    for (int i = 0; i < model->rowCount(); ++i)
        names.append(model->item(i)->text());
    return names;
}

void GesturesHelpList::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void GesturesHelpList::layoutChildren()
{
    const int w = width();
    const int h = height();
    const int b = Constants::INT_PROP_BUTTON_SIZE;
    btnClose->move(w - btnClose->width(), 0);
    lblHeader->setGeometry(
        Constants::INT_PAD_10, 0, std::max(0, btnClose->x() - Constants::INT_PAD_10 - Constants::INT_PAD_2), b);
    list->setGeometry(
        Constants::INT_PAD_1, b, std::max(0, w - 2 * Constants::INT_PAD_1), std::max(0, h - b - Constants::INT_PAD_1));
    // Must follow `setGeometry`, as it measures the label's new width.
    fitHeader();
    list->doItemsLayout();
}

// Starts from the full style size on each call, so the title grows back when the panel widens. It
// stops at 8 pixels even if the text is still too wide.
void GesturesHelpList::fitHeader()
{
    // The panel is narrow: the title steps down in size rather than lose its last letters.
    QFont font = AppSkin::textStyleFont(BWStyleFactory::STYLE_NORMAL_TITLE);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(lblHeader->text()) > lblHeader->width())
        font.setPixelSize(font.pixelSize() - 1);
    lblHeader->setFont(font);
}

void GesturesHelpList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Inset by half a pixel to keep the border inside the widget; on the plain rectangle the right
    // and bottom edges would fall one pixel outside and be lost.
    const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(kLine, 1));
    painter.setBrush(kPanel);
    painter.drawRect(all);
    painter.setBrush(kHeader);
    // Drawn after the panel to cover its top; the height matches the strip that `layoutChildren`
    // leaves above the list.
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, Constants::INT_PROP_BUTTON_SIZE - 1));
}
