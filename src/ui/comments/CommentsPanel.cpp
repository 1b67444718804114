#include "ui/comments/CommentsPanel.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "skinning/GraphicsUtil.h"
#include "ui/comments/CommentForms.h"
#include "ui/comments/CommentOperations.h"
#include "ui/comments/CommentsList.h"
#include "ui/comments/CommentsShell.h"
#include "ui/comments/CommentsToolBar.h"
#include "view/IWFControlHost.h"
#include "view/Page.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor kArrowBlue = QColor::fromRgb(0x325FB7);

qreal s()
{
    return AppSkin::scale();
}

int headerHeight()
{
    return Constants::INT_PROP_BUTTON_SIZE + Constants::INT_PAD_5;
}

CommentsShell* shell()
{
    return CommentsHosting::instance().shell();
}

/// The arrow from the panel to its anchor, drawn over the preview and transparent to touches.
class ArrowLayer : public QWidget {
public:
    explicit ArrowLayer(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("commentArrow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }

    void setLine(std::optional<QPointF> from, std::optional<QPointF> to)
    {
        start = from;
        end = to;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!start || !end)
            return;
        ArrowStyle style;
        style.shaftThickness = Constants::INT_PAD_1;
        style.headWidth = 10 * s();
        style.headLength = 15 * s();
        style.shaftPosition = 0.2 * s();
        style.edgeControlPosition = 0.5 * s();
        const ArrowTrace trace = GraphicsUtil::drawArrow(*start, *end, (*start + *end) / 2, style);
        if (trace.path.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (trace.isLine) {
            painter.strokePath(trace.path, QPen(Qt::black, trace.lineWidth));
            return;
        }
        painter.fillPath(trace.path, kArrowBlue);
    }

private:
    std::optional<QPointF> start;
    std::optional<QPointF> end;
};

/// The transparent strip over the header that takes presses for moving the panel.
class HeaderStrip : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace

CommentsPanel::CommentsPanel(QWidget* parent)
    : PopupDialog(parent)
{
    setObjectName(QStringLiteral("CommentsPanel"));
    // Three pixels down and to the right, soft and faint.
    shadow.offset = QPointF(2.12, 2.12) * s();
    shadow.blur = 5 * s();
    shadow.color = QColor(0, 0, 0, 26);
    shadow.cornerRadius = 2;
    lblTitlePop = BWDisplayUtils::createLabel(tr("Add Comment"), BWStyleFactory::STYLE_NORMAL_TITLE, 0, 0);
    lblTitlePop->setParent(this);
    lblTitlePop->setObjectName(QStringLiteral("lblCommentTitle"));
    lblTitlePop->setStyleSheet(QStringLiteral("color: white;"));
    spDrag = new HeaderStrip(this);
    spDrag->setObjectName(QStringLiteral("commentHeader"));
    spDrag->installEventFilter(this);
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const auto makeButton = [this, button](const QString& picture, const QString& name, const QString& accessible) {
        AppSkinButton* made = MockupUtils::createPropEditIconButton(AppSkin::picture(picture), this, button, button,
            name, QColor::fromRgb(Constants::COLOR_APP_DARK_BLUE), 0, 4 * s());
        made->setAccessibleName(accessible);
        return made;
    };
    btnDrag = makeButton(QStringLiteral("comment_drag"), QStringLiteral("btnCommentDrag"), tr("Anchor comment"));
    btnDrag->installEventFilter(this);
    btnDelete
        = makeButton(QStringLiteral("comment_panel_delete"), QStringLiteral("btnDeleteComment"), tr("Delete comment"));
    btnHide = makeButton(QStringLiteral("comment_panel_hide"), QStringLiteral("btnHideComment"), tr("Close comment"));
    btnDelete->hide();
    btnHide->hide();
    connect(btnDelete, &AppSkinButton::clicked, this, [this] {
        auto remove = std::make_shared<DeleteCommentOperation>(screenIndex(), threadIndex());
        remove->isUndoable = true;
        remove->isCollaboration = true;
        remove->doOperation();
        CommentsToolBar::instance().setNumSelectedIndex(0);
        Q_EMIT closed();
    });
    connect(btnHide, &AppSkinButton::clicked, this, [this] {
        CommentsToolBar::instance().setNumSelectedIndex(0);
        Q_EMIT closed();
    });
}

CommentsPanel::~CommentsPanel()
{
    delete arrow.data();
}

// Inputs.

void CommentsPanel::setUiPage(Page* value)
{
    page = value;
}

CommentsPreview* CommentsPanel::preview() const
{
    return previewGuard ? host : nullptr;
}

void CommentsPanel::setPreview(CommentsPreview* value)
{
    host = value;
    previewGuard = value ? value->previewWidget() : nullptr;
    delete arrow.data();
    if (previewGuard) {
        arrow = new ArrowLayer(previewGuard);
        arrow->show();
        arrow->raise();
    }
}

bool CommentsPanel::isIdentityKnown() const
{
    const QString user = ManageModel::instance().strUserName;
    const CommentsToolBar& toolbar = CommentsToolBar::instance();
    return !user.isEmpty() && user != toolbar.publicUserId() && !toolbar.userMailID().isEmpty();
}

void CommentsPanel::setType(const QString& mode)
{
    strType = mode;
    if (isIdentityKnown()) {
        applyMode();
        return;
    }
    cameThroughLogin = true;
    if (!uiLogin) {
        uiLogin = new CommentsLogin(this);
        uiLogin->show();
        connect(uiLogin, &CommentsLogin::close, this, &PopupDialog::closed);
        connect(uiLogin, &CommentsLogin::commentsUserNameUpdated, this, [this] {
            uiLogin->disconnect(this);
            applyMode();
        });
        connect(uiLogin, &CommentsLogin::naturalHeightChanged, this, &CommentsPanel::layoutParts);
    }
    removeNewComment();
    removeEntries();
    btnDelete->hide();
    btnHide->hide();
    layoutParts();
}

void CommentsPanel::applyMode()
{
    removeLogin();
    if (strType == QLatin1String("new")) {
        if (!uiCreateComment) {
            uiCreateComment = new NewComment(this);
            connect(uiCreateComment, &NewComment::close, this, &PopupDialog::closed);
            uiCreateComment->show();
        }
        uiCreateComment->setScreenIndex(screenIndex());
        removeEntries();
        btnDelete->hide();
        btnHide->hide();
    } else {
        removeNewComment();
        if (!contComments) {
            contComments = new CommentsList(this);
            contComments->show();
            connect(contComments, &CommentsList::deleteReplyComment, this, [this](const XmlNode& entry) {
                const int index = thread ? thread.elements(u"comment").indexOf(entry) : -1;
                auto remove = std::make_shared<DeleteReplyCommentOperation>(screenIndex(), threadIndex(), index);
                remove->isUndoable = true;
                remove->isCollaboration = true;
                remove->doOperation();
            });
        }
        if (!uiReply) {
            uiReply = new CommentReply(this);
            uiReply->show();
            connect(uiReply, &CommentReply::close, this, &PopupDialog::closed);
            connect(uiReply, &CommentReply::addReplyComment, this, [this](const XmlNode& entry) {
                auto add = std::make_shared<AddReplyCommentOperation>(screenIndex(), threadIndex(), entry);
                add->isUndoable = true;
                add->isCollaboration = true;
                add->doOperation();
            });
        }
        if (thread)
            contComments->setDataProvider(thread);
        CommentsShell* commands = shell();
        btnDelete->setVisible(commands && commands->isEditPermission()
            && ManageModel::instance().strUserName == CommentsToolBar::instance().userMailID());
        btnHide->setVisible(!cameThroughLogin);
    }
    anchorStep();
    layoutParts();
}

void CommentsPanel::anchorStep()
{
    if (!thread)
        return;
    if (currentControl) {
        thread.setAttribute(QStringLiteral("id"), currentControl->id());
        thread.removeAttribute(u"x");
        thread.removeAttribute(u"y");
    } else if (ptArrowDrop) {
        thread.setAttribute(QStringLiteral("x"), QString::number(ptArrowDrop->x()));
        thread.setAttribute(QStringLiteral("y"), QString::number(ptArrowDrop->y()));
    }
    if (uiCreateComment)
        uiCreateComment->setDataProvider(thread);
    if (uiReply)
        uiReply->setDataProvider(thread);
}

void CommentsPanel::setDataProvider(const XmlNode& value)
{
    if (contComments)
        contComments->removeAllItems();
    thread = value;
    if (!thread)
        return;
    anchorStep();
    const QString title = thread.attribute(u"title");
    strTitle = title.isEmpty() ? tr("Add Comment") : title;
    showTitle();
    if (thread.hasAttribute(u"id") && page)
        currentControl = page->getChildByID(thread.attribute(u"id"));
    if (contComments)
        contComments->setDataProvider(thread);
    if (CommentsPreview* over = preview())
        over->showTransformTool(currentControl ? QList<UIComponent*>{currentControl.data()} : QList<UIComponent*>());
    drawLine();
}

void CommentsPanel::updateCommentChange(const QString& anchorId)
{
    currentControl = nullptr;
    if (!anchorId.isEmpty() && page)
        currentControl = page->getChildByID(anchorId);
    drawLine();
    anchorStep();
}

void CommentsPanel::addComment(const XmlNode& entry)
{
    if (contComments)
        contComments->addComment(entry);
    CommentsToolBar::instance().update();
}

void CommentsPanel::deleteCommentAt(int index)
{
    if (contComments)
        contComments->deleteItemAt(index);
    CommentsToolBar::instance().update();
}

// Positions.

QPoint CommentsPanel::placeInside(QPoint at, const QSize& size, const QRect& area, int margin)
{
    // Every edge is tested on the rectangle as wanted; a later correction on the same axis wins.
    const QRect box(at, size);
    if (box.left() < area.left())
        at.setX(area.left() + margin);
    if (box.right() > area.right())
        at.setX(area.right() + 1 - size.width() - margin);
    if (box.top() < area.top())
        at.setY(area.top() + margin);
    if (box.bottom() > area.bottom())
        at.setY(area.bottom() + 1 - size.height() - margin);
    return at;
}

int CommentsPanel::screenIndex() const
{
    const auto& pages = WFControlModel::instance().acPages;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (page && pages[i].get() == static_cast<ScreenView*>(page.data()))
            return int(i);
    }
    return -1;
}

int CommentsPanel::threadIndex() const
{
    if (!thread || !thread.parent())
        return -1;
    return thread.parent().elements(u"comments").indexOf(thread);
}

QPoint CommentsPanel::previewOrigin() const
{
    if (!previewGuard)
        return pos();
    QWidget* stage = previewGuard->window();
    // Before the panel is on the stage its position is already given in the stage's coordinates.
    const QPoint inStage = parentWidget() && window() == stage ? mapTo(stage, QPoint(0, 0)) : pos();
    return previewGuard->mapFrom(stage, inStage);
}

QRectF CommentsPanel::pageBounds() const
{
    CommentsPreview* over = preview();
    if (!over)
        return {};
    const WFControlModel& model = WFControlModel::instance();
    return QRectF(
        over->pageToPreview({0, 0}), over->pageToPreview(QPointF(model.INT_MAX_PAGE_WIDTH, model.INT_MAX_PAGE_HEIGHT)));
}

std::optional<QPointF> CommentsPanel::arrowTarget() const
{
    CommentsPreview* over = preview();
    if (!over || !thread)
        return std::nullopt;
    const QPointF origin = previewOrigin();
    if (currentControl) {
        const XmlNode element = ViewItems::elementOf(currentControl);
        const XmlNode transform = element ? element.firstElement(u"transform") : XmlNode();
        QRectF box;
        if (transform) {
            const bool nested = WFControlModel::isParentContainer(element);
            const QPointF corner(transform.attribute(nested ? u"actualX" : u"x").toDouble(),
                transform.attribute(nested ? u"actualY" : u"y").toDouble());
            box = QRectF(corner, QSizeF(currentControl->width(), currentControl->height()));
        } else {
            box = QRectF(currentControl->mapToItem(page, QPointF(0, 0)),
                QSizeF(currentControl->width(), currentControl->height()));
        }
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
        std::optional<QPointF> best;
        qreal nearest = 0;
        for (const QPointF& corner : corners) {
            const QPointF onScreen = over->pageToPreview(corner);
            const qreal distance = QLineF(origin, onScreen).length();
            if (!best || distance < nearest) {
                best = onScreen;
                nearest = distance;
            }
        }
        return best;
    }
    if (thread.hasAttribute(u"x") && thread.hasAttribute(u"y"))
        return over->pageToPreview(QPointF(thread.attribute(u"x").toDouble(), thread.attribute(u"y").toDouble()));
    return std::nullopt;
}

void CommentsPanel::drawLine()
{
    auto* layer = static_cast<ArrowLayer*>(arrow.data());
    if (!layer)
        return;
    layer->setGeometry(layer->parentWidget()->rect());
    if (handleDragging && fingerAt) {
        layer->setLine(QPointF(previewOrigin()), fingerAt);
        return;
    }
    if (headerGrab) {
        layer->setLine(std::nullopt, std::nullopt);
        return;
    }
    layer->setLine(QPointF(previewOrigin()), arrowTarget());
}

// Moving the panel and re-anchoring the thread.

void CommentsPanel::moveTo(const QPoint& topLeftInPreview)
{
    QPoint target = topLeftInPreview;
    const QRectF bounds = pageBounds();
    if (bounds.isValid()) {
        target.setX(int(std::clamp<qreal>(target.x(), bounds.left(), bounds.right())));
        target.setY(int(std::clamp<qreal>(target.y(), bounds.top(), bounds.bottom())));
    }
    move(pos() + (target - previewOrigin()));
}

void CommentsPanel::releaseHeader()
{
    headerGrab.reset();
    CommentsPreview* over = preview();
    if (!over || !thread) {
        drawLine();
        return;
    }
    const QPointF point = over->previewToPage(QPointF(previewOrigin()));
    drawLine();
    if (strType == QLatin1String("normal") && thread.parent()) {
        auto change = std::make_shared<CommentChangeOperation>(
            screenIndex(), threadIndex(), point, thread.attribute(u"id"), true,
            [this](const QString& id) { updateCommentChange(id); }, this);
        change->isUndoable = true;
        change->isCollaboration = true;
        change->doOperation();
        return;
    }
    thread.setAttribute(QStringLiteral("popupX"), QString::number(point.x()));
    thread.setAttribute(QStringLiteral("popupY"), QString::number(point.y()));
    anchorStep();
}

void CommentsPanel::dragHandleTo(const QPointF& previewPoint)
{
    fingerAt = previewPoint;
    if (CommentsPreview* over = preview()) {
        UIComponent* view = over->viewAt(previewPoint);
        const QString name = view ? view->id() : QString();
        if (view && name != strDropTargetName) {
            strDropTargetName = name;
            const bool isScreen = view == static_cast<UIComponent*>(page.data());
            over->showTransformTool(isScreen ? QList<UIComponent*>() : QList<UIComponent*>{view});
        }
    }
    drawLine();
}

void CommentsPanel::dropHandleAt(const QPointF& previewPoint)
{
    handleDragging = false;
    fingerAt.reset();
    CommentsPreview* over = preview();
    UIComponent* view = over ? over->viewAt(previewPoint) : nullptr;
    if (!view || !page) {
        drawLine();
        return;
    }
    strDropTargetName.clear();
    const bool isScreen = view == static_cast<UIComponent*>(page.data());
    const QString anchorId = isScreen ? QString() : view->id();
    currentControl = isScreen ? nullptr : view;
    ptArrowDrop = over->previewToPage(previewPoint);
    if (strType == QLatin1String("normal") && thread && thread.parent()) {
        auto change = std::make_shared<CommentChangeOperation>(
            screenIndex(), threadIndex(), ptArrowDrop, anchorId, false,
            [this](const QString& id) { updateCommentChange(id); }, this);
        change->isUndoable = true;
        change->isCollaboration = true;
        change->doOperation();
        return;
    }
    anchorStep();
    updateCommentChange(anchorId);
}

bool CommentsPanel::eventFilter(QObject* watched, QEvent* event)
{
    const auto pointer = [this](QEvent* e) {
        const QPointF global = static_cast<QMouseEvent*>(e)->globalPosition();
        return previewGuard ? QPointF(previewGuard->mapFromGlobal(global)) : global;
    };
    if (watched == spDrag) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            headerGrab = (pointer(event) - QPointF(previewOrigin())).toPoint();
            drawLine();
            return true;
        case QEvent::MouseMove:
            if (headerGrab)
                moveTo((pointer(event) - QPointF(*headerGrab)).toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (headerGrab)
                releaseHeader();
            return true;
        default:
            break;
        }
    } else if (watched == btnDrag) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            handleDragging = true;
            strDropTargetName.clear();
            return true;
        case QEvent::MouseMove:
            if (handleDragging)
                dragHandleTo(pointer(event));
            return true;
        case QEvent::MouseButtonRelease:
            if (handleDragging) {
                const QPointF at = pointer(event);
                // A tap on the handle anchors nothing.
                if (fingerAt)
                    dropHandleAt(at);
                handleDragging = false;
                fingerAt.reset();
                drawLine();
            }
            return true;
        default:
            break;
        }
    }
    return PopupDialog::eventFilter(watched, event);
}

// Clean-up.

void CommentsPanel::removeLogin()
{
    if (!uiLogin)
        return;
    uiLogin->removeAllItems();
    uiLogin->hide();
    uiLogin->deleteLater();
    uiLogin = nullptr;
    if (intFullHeight > 0)
        resize(width(), intFullHeight);
    intFullHeight = 0;
    intLoginHeight = 0;
}

void CommentsPanel::removeNewComment()
{
    if (!uiCreateComment)
        return;
    uiCreateComment->removeAllItems();
    uiCreateComment->hide();
    uiCreateComment->deleteLater();
    uiCreateComment = nullptr;
}

void CommentsPanel::removeEntries()
{
    if (contComments) {
        contComments->removeAllItems();
        contComments->hide();
        contComments->deleteLater();
        contComments = nullptr;
    }
    if (uiReply) {
        uiReply->removeAllItems();
        uiReply->hide();
        uiReply->deleteLater();
        uiReply = nullptr;
    }
}

void CommentsPanel::closePopup()
{
    spDrag->removeEventFilter(this);
    btnDrag->removeEventFilter(this);
    btnDelete->disconnect(this);
    btnHide->disconnect(this);
    thread = XmlNode();
    if (CommentsPreview* over = preview())
        over->showTransformTool({});
    removeLogin();
    removeEntries();
    removeNewComment();
    delete arrow.data();
}

// Layout and painting.

void CommentsPanel::layoutParts()
{
    const int w = width();
    int h = height();
    const int header = headerHeight();
    // The identity form is short: the panel takes its height while it shows, so no empty band stands
    // above its buttons, and takes back the height its host gave it when the form goes.
    if (uiLogin) {
        const int wanted = header + uiLogin->naturalHeight(w);
        if (h != wanted) {
            if (h != intLoginHeight)
                intFullHeight = h;
            intLoginHeight = wanted;
            resize(w, wanted);
            h = wanted;
        }
    }
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    const int lineY = (header - button + 1) / 2;
    spDrag->setGeometry(0, 0, w, header);
    btnDrag->setGeometry(Constants::INT_PAD_2, lineY, button, button);
    btnHide->setGeometry(w - button - Constants::INT_PAD_2, lineY, button, button);
    btnDelete->setGeometry(btnHide->x() - button - Constants::INT_PAD_5, lineY, button, button);
    const int titleX = btnDrag->geometry().right() + 1 + Constants::INT_PAD_5;
    lblTitlePop->setGeometry(
        titleX, (header - button) / 2, std::max(0, btnDelete->x() - titleX - Constants::INT_PAD_5), button);
    showTitle();
    spDrag->raise();
    btnDrag->raise();
    btnDelete->raise();
    btnHide->raise();
    if (uiLogin)
        uiLogin->setGeometry(0, header, w, h - header);
    if (uiCreateComment)
        uiCreateComment->setGeometry(0, header, w, h - header);
    int listBottom = h - Constants::INT_PAD_5;
    if (uiReply) {
        const int replyHeight = Constants::INT_PROP_BUTTON_SIZE + Constants::INT_PAD_5;
        uiReply->setGeometry(
            Constants::INT_PAD_5, h - replyHeight - Constants::INT_PAD_5, w - 2 * Constants::INT_PAD_5, replyHeight);
        listBottom = uiReply->y() - Constants::INT_PAD_5;
    }
    if (contComments)
        contComments->setGeometry(1, header, w - 2, std::max(0, listBottom - header));
    drawLine();
    update();
}

void CommentsPanel::showTitle()
{
    // A long title ends in an ellipsis on its one line; the whole of it is the tip.
    lblTitlePop->setToolTip(strTitle);
    lblTitlePop->setText(lblTitlePop->fontMetrics().elidedText(strTitle, Qt::ElideRight, lblTitlePop->width()));
}

void CommentsPanel::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void CommentsPanel::moveEvent(QMoveEvent*)
{
    drawLine();
}

void CommentsPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const int header = headerHeight();
    const qreal radius = 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE));
    painter.drawRoundedRect(box, radius, radius);
    painter.setBrush(QColor::fromRgb(0xFAFAFA));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    QPainterPath band;
    band.addRoundedRect(QRectF(0, 0, box.width(), header + radius), radius, radius);
    QPainterPath cut;
    cut.addRect(QRectF(0, header, box.width(), radius + 1));
    painter.fillPath(band.subtracted(cut), QColor::fromRgb(Constants::COLOR_APP_NORMAL_BLUE));
    if (contComments && uiReply) {
        painter.setPen(QPen(QColor::fromRgb(0xB9B9B9), 1));
        const qreal y = uiReply->y() - Constants::INT_PAD_5 + 0.5;
        painter.drawLine(QPointF(0, y), QPointF(box.width(), y));
    }
}
