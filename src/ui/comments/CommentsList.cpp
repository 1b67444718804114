/*
 * Shows a review thread as a scrolled column of rows. The list makes one item for each entry not
 * marked "delete" and places it in a vertical layout; the item fills its own labels and reports a
 * height that follows from its wrapped message. A tap on an item's delete button travels as a
 * signal from the item to the list and on to the list's listener. The views themselves change
 * nothing in the thread's XML.
 */
#include "ui/comments/CommentsList.h"

#include "base/Constants.h"
#include "base/StringUtils.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"
#include "components/KineticScroll.h"
#include "storage/DocPermissionEnforcer.h"
#include "storage/ValidateLogin.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/Units.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel* makeLabel(QWidget* parent, Qt::Alignment align)
{
    QLabel* label = BWDisplayUtils::createLabel({}, BWStyleFactory::STYLE_BLACK_CONTENT, 0, 0);
    label->setParent(parent);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}

// The message keeps the margin of its left edge at its right, so that no line runs into the panel's border.
int messageWidthFor(int itemWidth)
{
    // The floor of 1 keeps the width positive for an item narrower than its two margins: a width
    // of 8 with margins of 5 gives 1, not -2.
    return std::max(1, itemWidth - 2 * Constants::INT_PAD_5);
}

} // namespace

CommentItem::CommentItem(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commentItem"));
    lblName = makeLabel(this, Qt::AlignLeft);
    lblName->setObjectName(QStringLiteral("lblCommentUser"));
    lblDate = makeLabel(this, Qt::AlignRight);
    lblDate->setObjectName(QStringLiteral("lblCommentDate"));
    const QString blue = QStringLiteral("color: #184B8F;");
    lblName->setStyleSheet(blue);
    lblDate->setStyleSheet(blue);
    lblMessage = makeLabel(this, Qt::AlignLeft);
    lblMessage->setObjectName(QStringLiteral("lblCommentText"));
    lblMessage->setWordWrap(true);
    btnDelete = new AppSkinButton(QStringLiteral("IconButton"), {}, this);
    btnDelete->setIconName(QStringLiteral("delete_option"));
    btnDelete->setObjectName(QStringLiteral("btnDeleteReply"));
    btnDelete->setAccessibleName(tr("Delete reply"));
    btnDelete->hide();
    // The lambda reads the entry at the click, so filling the item again needs no new connection.
    connect(btnDelete, &AppSkinButton::clicked, this, [this] { Q_EMIT deleteReplyComment(entry); });
    setMinimumHeight(units(55));
}

QString CommentItem::dateText(qint64 time, const QDateTime& now)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);
    QString text = StringUtils::formatDate(moment, now);
    if (!text.contains(QLatin1String("days")))
        return text;
    // The calendar date is taken in local time and can differ from the UTC day: 23:30 UTC on 5
    // March is already 6 March one hour east of UTC. The month array is read from 0, so March,
    // month 3, is at index 2.
    const QDate local = moment.toLocalTime().date();
    return QStringLiteral("%1 %2, %3")
        .arg(local.day())
        .arg(StringUtils::monthArray().value(local.month() - 1).left(3))
        .arg(local.year());
}

void CommentItem::setDataProvider(const XmlNode& value)
{
    if (!value)
        return;
    entry = value;
    lblName->setToolTip(BWDisplayUtils::plainToolTip(entry.attribute(u"userName")));
    const bool signedIn = ValidateLogin::instance().isLoggedIn;
    // A signed-in user may delete their own entries, and the owner may delete anyone's; signed
    // out, the button stays hidden.
    boolEditPermission = signedIn
        && (DocPermissionEnforcer::instance().isOwner
            || entry.attribute(u"userName") == CommentsToolBar::instance().userMailID());
    btnDelete->setVisible(boolEditPermission);
    lblDate->setText(dateText(entry.attribute(u"time").toLongLong()));
    lblMessage->setText(entry.attribute(u"text"));
    // A new entry at an unchanged width brings no resize event, so the parts are laid out here,
    // before the parent layout is told of the new height.
    layoutParts(width());
    updateGeometry();
}

void CommentItem::removeAllItems()
{
    btnDelete->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
}

void CommentItem::layoutParts(int w)
{
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int top = Constants::INT_PAD_2;
    const int lineHeight = units(20);
    btnDelete->setGeometry(w - button, top, button, button);
    // The words of an age ("26 seconds ago") can be wider than the date's column; the author's name, which
    // elides, gives way rather than the age losing its first letters.
    const int dateWidth = std::max(units(80), lblDate->fontMetrics().horizontalAdvance(lblDate->text()) + 1);
    const int dateRight = w - button - Constants::INT_PAD_5;
    lblDate->setGeometry(dateRight - dateWidth, top, dateWidth, lineHeight);
    // The name is cut afresh from the entry at each layout, not from the label's own text, so an
    // item that grows wider shows more of it again.
    lblName->setGeometry(
        Constants::INT_PAD_5, top, std::max(0, lblDate->x() - Constants::INT_PAD_2 - Constants::INT_PAD_5), lineHeight);
    // A long address ends in an ellipsis on its line; the whole of it is the tip.
    lblName->setText(lblName->fontMetrics().elidedText(entry.attribute(u"userName"), Qt::ElideRight, lblName->width()));
    const int messageWidth = messageWidthFor(w);
    // QRect::bottom() is top + height - 1, hence the + 1: a top of 2 and a height of 20 give a
    // bottom of 21, and the message starts one pad below 22.
    const int messageTop = lblName->geometry().bottom() + 1 + Constants::INT_PAD_5;
    lblMessage->setGeometry(Constants::INT_PAD_5, messageTop, messageWidth, lblMessage->heightForWidth(messageWidth));
}

int CommentItem::heightForWidth(int w) const
{
    const int messageWidth = messageWidthFor(w);
    // This sum must match the message position set in layoutParts; if just one of them changes,
    // the message is clipped or leaves a gap.
    const int messageTop = Constants::INT_PAD_2 + units(20) + Constants::INT_PAD_5;
    return std::max(units(55), messageTop + lblMessage->heightForWidth(messageWidth) + Constants::INT_PAD_5);
}

QSize CommentItem::sizeHint() const
{
    return {units(290), heightForWidth(width() > 0 ? width() : units(290))};
}

void CommentItem::resizeEvent(QResizeEvent*)
{
    layoutParts(width());
}

void CommentItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor line = QColor::fromRgb(0xB9B9B9);
    line.setAlphaF(0.3);
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPointF(5, height() - 0.5), QPointF(width() - 10, height() - 0.5));
}

CommentsList::CommentsList(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("commentsList"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The entries lie on the panel's own body.
    QPalette body = palette();
    body.setColor(QPalette::Window, QColor::fromRgb(0xFAFAFA));
    viewport()->setPalette(body);
    viewport()->setAutoFillBackground(true);
    content = new QWidget;
    content->setPalette(body);
    content->setAutoFillBackground(true);
    stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(1);
    // The stretch takes the spare height, so a few short entries stay at the top. It must remain
    // the last item of the layout, because addComment inserts in front of it.
    stack->addStretch(1);
    setWidget(content);
    kinetic = new KineticScroll(this);
}

void CommentsList::setDataProvider(const XmlNode& value)
{
    removeAllItems();
    thread = value;
    if (!thread)
        return;
    for (const XmlNode& entry : thread.elements(u"comment"))
        addComment(entry);
}

void CommentsList::addComment(const XmlNode& entry)
{
    if (entry.attribute(u"action") == QLatin1String("delete"))
        return;
    auto* item = new CommentItem(content);
    // Two entries and the stretch make a count of 3, so the third entry goes in at index 2, just
    // before the stretch.
    stack->insertWidget(stack->count() - 1, item);
    items.append(item);
    item->setDataProvider(entry);
    connect(item, &CommentItem::deleteReplyComment, this, &CommentsList::deleteReplyComment);
}

// The index counts the rows shown, not the thread's children: when the second of three entries is
// marked "delete", the third is row 1. An index out of range is ignored.
void CommentsList::deleteItemAt(int index)
{
    if (index < 0 || index >= items.size())
        return;
    CommentItem* item = items.takeAt(index);
    item->removeAllItems();
    stack->removeWidget(item);
    item->hide();
    // Deletion waits for the event loop, so a call reached from the item's own button click does
    // not destroy the sender during its signal.
    item->deleteLater();
}

void CommentsList::removeAllItems()
{
    while (!items.isEmpty())
        deleteItemAt(0);
}

// Feeds presses, moves and releases to the kinetic scroller, then still hands them to the base
// class. Global positions are used because they do not shift when the content scrolls under the
// pointer.
bool CommentsList::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        kinetic->press(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
    case QEvent::MouseMove:
        kinetic->move(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
    case QEvent::MouseButtonRelease:
        kinetic->release();
        break;
    default:
        break;
    }
    return QScrollArea::viewportEvent(event);
}
