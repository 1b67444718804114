#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"
#include "view/Page.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class AppSkinButton;
class CommentsPreview;

class PopupRowList;
class PressWatch;

/// The strip of comment controls in the preview footer, one for the whole run: add a thread, step through
/// the shown screen's threads, and a toggle labelled "position / total" that drops down their titles.
///
/// It also holds what the comment views share: the commenting identity that signs threads and entries, the
/// screen view and preview over which the comments panel opens, and the shown screen's threads (those not
/// marked "delete"), which the comment markers look up. The position counts the listed threads.
class CommentsToolBar final : public QWidget {
    Q_OBJECT

public:
    static CommentsToolBar& instance() { return Services::current().get<CommentsToolBar>(); }
    ~CommentsToolBar() override;

    /// The commenting identity, an e-mail id; empty for none. Empty text and the public account's name store none.
    QString userMailID() const { return strUserMailID; }
    void setUserMailID(const QString& id);
    QString userName() const { return strUserName; }
    void setUserName(const QString& name) { strUserName = name; }
    /// The user name of the anonymous public account, which counts as no identity; a setting.
    QString publicUserId() const { return strPublicUserId; }
    void setPublicUserId(const QString& id) { strPublicUserId = id; }

    /// The screen whose threads are shown: closes the list and loads that screen's threads.
    Page* uiPage() const { return page; }
    void setUiPage(Page* page);
    CommentsPreview* uiPreview() const;
    void setUiPreview(CommentsPreview* preview);

    /// The threads of the shown screen not marked "delete", in document order.
    QList<XmlNode> dataProvider() const { return threads; }
    void setDataProvider(const QList<XmlNode>& threads);

    /// The position of the open thread, from 1; 0 when none is open.
    int numSelectedIndex() const { return intSelectedIndex; }
    void setNumSelectedIndex(int position);
    int numTotalComments() const { return intTotal; }
    /// Opens the thread with that `refID` among the shown ones; the label is refreshed in every case.
    QString strSelectedID() const { return strSelected; }
    void setStrSelectedID(const QString& refId);
    bool isDirectionUp() const { return boolDirectionUp; }
    void setIsDirectionUp(bool up) { boolDirectionUp = up; }

    /// Opens the comments panel on the thread ("normal"), or on a fresh thread ("new") when none is given.
    void openCommentPopup(const XmlNode& thread = {});
    /// The position of a thread among the listed ones, from 1; 0 when it is not listed.
    int positionOf(const XmlNode& thread) const;
    /// Closes the thread list.
    void removeAllItems();

    AppSkinButton* addButton() const { return btnAddComment; }
    AppSkinButton* previousButton() const { return btnPrevComment; }
    AppSkinButton* nextButton() const { return btnNextComment; }
    AppSkinButton* listToggle() const { return btnCommentsList; }
    /// Whether one of the toolbar's buttons took a press since the last call.
    bool takePress();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ::Services;
    CommentsToolBar();

    void refreshCommentsData();
    void enableCommentNavButtons();
    void step(int delta);
    void toggleList(bool open);
    QRect listRect() const;

    AppSkinButton* btnAddComment = nullptr;
    AppSkinButton* btnPrevComment = nullptr;
    AppSkinButton* btnCommentsList = nullptr;
    AppSkinButton* btnNextComment = nullptr;
    PopupRowList* popupCommentsList = nullptr;
    PressWatch* presses = nullptr;
    QPointer<Page> page;
    QPointer<QWidget> previewGuard;
    CommentsPreview* preview = nullptr;
    QList<XmlNode> threads;
    int intTotal = 0;
    int intSelectedIndex = 0;
    QString strSelected;
    bool boolDirectionUp = false;
    QString strUserMailID;
    QString strUserName;
    QString strPublicUserId;
};
