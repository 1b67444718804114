/*
 * Runs the faces of the floating review panel and ties them to one thread of one screen. The type
 * picks the face, but the login form comes first while no identity is known; its success leads on
 * to the face that was asked for. The thread may be set before or after the type, since both paths
 * fill whichever forms exist. Deletions and replies become operations that address the screen and
 * the thread by indexes worked out at that moment. Closing cuts the input paths before it takes
 * the forms down.
 */
#include "ui/comments/CommentsPanel.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"
#include "model/WFControlModel.h"
#include "ui/comments/CommentArrow.h"
#include "ui/comments/CommentForms.h"
#include "ui/comments/CommentOperations.h"
#include "ui/comments/CommentsList.h"
#include "ui/comments/CommentsShell.h"
#include "ui/comments/CommentsToolBar.h"
#include "view/Page.h"

#include <QLabel>

namespace {

qreal s()
{
    return AppSkin::scale();
}

CommentsShell* shell()
{
    return CommentsHosting::instance().shell();
}

/// The transparent strip over the header that takes presses for moving the panel.
class HeaderStrip final : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace

// Creates the parts that stay for the panel's whole life; the login, new-thread, entry and reply
// forms come later, when a face needs them. Delete and close start hidden because applyMode
// decides whether they show.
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
    // The strip and the drag handle pass their mouse events to the panel's eventFilter, which
    // tells them apart by pointer.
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
        // Both indexes are read at the click, so threads added or removed since the panel opened
        // do not shift the target.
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
    // The arrow layer is a child of the preview, not of the panel, so Qt would not delete it along
    // with the panel. If the preview or closePopup has already destroyed it, the guarded pointer
    // is null and the delete does nothing.
    delete arrow.data();
}

// Inputs.

void CommentsPanel::setUiPage(Page* value)
{
    page = value;
}

CommentsPreview* CommentsPanel::preview() const
{
    // The host is a plain pointer that does not notice its widget's destruction; the guard does,
    // and from then on callers get null.
    return previewGuard ? host : nullptr;
}

void CommentsPanel::setPreview(CommentsPreview* value)
{
    host = value;
    previewGuard = value ? value->previewWidget() : nullptr;
    // An arrow layer belongs to one preview widget, so a change of preview replaces it, and a null
    // preview leaves none.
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
    // A name equal to the public user id counts as unknown, even though it is not empty.
    return !user.isEmpty() && user != toolbar.publicUserId() && !toolbar.userMailID().isEmpty();
}

void CommentsPanel::setType(const QString& mode)
{
    strType = mode;
    if (isIdentityKnown()) {
        applyMode();
        return;
    }
    // The flag outlasts the login form: applyMode reads it afterwards to keep the close button
    // hidden.
    cameThroughLogin = true;
    if (!uiLogin) {
        uiLogin = new CommentsLogin(this);
        uiLogin->show();
        connect(uiLogin, &CommentsLogin::close, this, &PopupDialog::closed);
        connect(uiLogin, &CommentsLogin::commentsUserNameUpdated, this, [this] {
            // The form's connections are cut before applyMode removes it, so a close signal from
            // the outgoing form can no longer close the panel.
            uiLogin->disconnect(this);
            applyMode();
        });
    }
    // The other faces are taken down so that the login form stands alone.
    removeNewComment();
    removeEntries();
    btnDelete->hide();
    btnHide->hide();
    layoutParts();
}

// Switches to the face named by the type; a type other than "new" gets the entries and the reply
// field. It may run repeatedly, since forms that exist are reused and their signals are connected
// just once, at creation.
void CommentsPanel::applyMode()
{
    removeLogin();
    if (strType == QLatin1String("new")) {
        if (!uiCreateComment) {
            uiCreateComment = new NewComment(this);
            connect(uiCreateComment, &NewComment::close, this, &PopupDialog::closed);
            uiCreateComment->show();
        }
        // Set on each pass, not just at creation, because a reused form may now belong to another
        // screen.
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
                // The position is counted among all of the thread's entries, those marked "delete"
                // included, so it can differ from the row in the list. It is -1 when there is no
                // thread or the entry is not in it.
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
        // The thread may have been set while this list did not exist yet, so the list is filled
        // here too.
        if (thread)
            contComments->setDataProvider(thread);
        CommentsShell* commands = shell();
        // Without a shell the delete button stays hidden; with one, it needs both the edit
        // permission and a user name equal to the commenting identity.
        btnDelete->setVisible(commands && commands->isEditPermission()
            && ManageModel::instance().strUserName == CommentsToolBar::instance().userMailID());
        btnHide->setVisible(!cameThroughLogin);
    }
    // This comes after the forms are created, because anchorStep also hands them the thread.
    anchorStep();
    layoutParts();
}

// Writes the current anchor into the thread, then passes the thread to the forms that exist. A
// control takes precedence over a drop point and removes x and y. Otherwise a drop at (120.5, 40)
// is stored as x "120.5" and y "40"; with neither, the attributes stay as they are.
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

// Also serves as the callback of the anchor and position changes. The old control is dropped
// first, so an empty id leaves none and anchorStep falls back on the last drop point.
void CommentsPanel::updateCommentChange(const QString& anchorId)
{
    currentControl = nullptr;
    if (!anchorId.isEmpty() && page)
        currentControl = page->getChildByID(anchorId);
    drawLine();
    anchorStep();
}

// Adds just the row and updates the toolbar; the thread's XML is not touched here.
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

// Finds the screen by identity, not by id or name; the result is -1 when the page is gone or is
// not among the document's screens.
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
    // Threads marked "delete" are counted, as the operations expect of a child index. A new thread
    // that has no parent yet gives -1.
    return thread.parent().elements(u"comments").indexOf(thread);
}

// Clean-up.

void CommentsPanel::removeLogin()
{
    if (!uiLogin)
        return;
    uiLogin->removeAllItems();
    uiLogin->hide();
    // This can run inside the form's own commentsUserNameUpdated signal, so deleting it at once
    // would destroy the sender. The pointer is cleared by hand because the guard becomes null only
    // when the deferred deletion happens, and until then a new form could not be made.
    uiLogin->deleteLater();
    uiLogin = nullptr;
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
    // Filters and button connections go first, so no drag or click reaches the panel while its
    // thread and forms are being cleared.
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
