#pragma once

#include "base/XmlNode.h"
#include "components/PopupDialog.h"
#include "components/PopupEffect.h"
#include "ui/comments/CommentForms.h"
#include "ui/comments/CommentsList.h"
#include "view/Page.h"

#include <QPointer>
#include <QPointF>
#include <QRectF>

#include <optional>

class AppSkinButton;
class CommentsPreview;

class QLabel;
class UIComponent;

/// The floating panel of one review thread over the preview. Its faces: the new-thread form ("new"), the
/// thread's entries with a reply field ("normal"), and before either the identity form while no commenting
/// identity is known.
///
/// The header moves the panel; the handle beside the title is dragged onto a control or a point of the screen
/// to anchor the thread there. An arrow runs from the panel's top-left corner to the anchor, and an anchored
/// control is framed through the preview. Stored threads change only through the comment operations; a new,
/// unsaved thread is changed in place.
class CommentsPanel final : public PopupDialog, public ShadowedPopup {
    Q_OBJECT

public:
    explicit CommentsPanel(QWidget* parent = nullptr);
    ~CommentsPanel() override;

    Page* uiPage() const { return page; }
    void setUiPage(Page* page);
    CommentsPreview* preview() const;
    void setPreview(CommentsPreview* preview);
    QString type() const { return strType; }
    void setType(const QString& mode);
    XmlNode dataProvider() const { return thread; }
    void setDataProvider(const XmlNode& thread);

    /// The anchor changed to that control id (empty for none): the anchored control, the arrow and the anchor
    /// attributes follow.
    void updateCommentChange(const QString& anchorId);
    /// Redraws the arrow to the anchor.
    void drawLine();
    void addComment(const XmlNode& entry);
    void deleteCommentAt(int index);
    void closePopup() override;
    const PopupShadow& popupShadow() const override { return shadow; }

    /// Where a panel of that size opens for a top-left corner wanted at `at`: pushed inside `area` with the
    /// margin when it would stand out, the left, right, top and bottom edges tested in this order.
    static QPoint placeInside(QPoint at, const QSize& size, const QRect& area, int margin);

    /// The index of the panel's screen among the document's screens.
    int screenIndex() const;
    /// Where the arrow ends, in the preview's pixels; none when it is not drawn.
    std::optional<QPointF> arrowTarget() const;

    // The parts, for the drive tool and the tests.
    CommentsLogin* loginForm() const { return uiLogin; }
    CommentReply* replyField() const { return uiReply; }
    AppSkinButton* dragHandle() const { return btnDrag; }
    AppSkinButton* deleteButton() const { return btnDelete; }
    AppSkinButton* closeButton() const { return btnHide; }
    QLabel* titleLabel() const { return lblTitlePop; }

    /// The header strip's move and release, and the handle's drop, at points of the preview (pixels).
    void moveTo(const QPoint& topLeftInPreview);
    void releaseHeader();
    void dropHandleAt(const QPointF& previewPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool isIdentityKnown() const;
    void applyMode();
    void anchorStep();
    void removeLogin();
    void removeNewComment();
    void removeEntries();
    void layoutParts();
    void showTitle();
    QRectF pageBounds() const;
    QPoint previewOrigin() const;
    int threadIndex() const;
    void dragHandleTo(const QPointF& previewPoint);

    QPointer<Page> page;
    QPointer<QWidget> previewGuard;
    CommentsPreview* host = nullptr;
    QString strType = QStringLiteral("new");
    XmlNode thread;
    QPointer<UIComponent> currentControl;
    std::optional<QPointF> ptArrowDrop;
    QString strDropTargetName;
    bool cameThroughLogin = false;
    QString strTitle = tr("Add Comment");

    QLabel* lblTitlePop = nullptr;
    QWidget* spDrag = nullptr;
    AppSkinButton* btnDrag = nullptr;
    AppSkinButton* btnDelete = nullptr;
    AppSkinButton* btnHide = nullptr;
    QPointer<CommentsLogin> uiLogin;
    QPointer<NewComment> uiCreateComment;
    QPointer<CommentsList> contComments;
    QPointer<CommentReply> uiReply;
    QPointer<QWidget> arrow;
    PopupShadow shadow;

    std::optional<QPoint> headerGrab;
    bool handleDragging = false;
    std::optional<QPointF> fingerAt;
};
