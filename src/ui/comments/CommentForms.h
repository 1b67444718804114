#pragma once

#include "base/XmlNode.h"
#include "components/BWDisplayUtils.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// The identity form of the comments panel: asks a reviewer without a commenting identity for a user name and
/// an e-mail id. A valid pair becomes the toolbar's identity and `commentsUserNameUpdated` follows; Cancel
/// asks the panel to close.
class CommentsLogin final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit CommentsLogin(QWidget* parent = nullptr);
    void removeAllItems() override;

    QPlainTextEdit* userNameField() const { return txtUserName; }
    QPlainTextEdit* emailField() const { return txtEmail; }
    QLabel* errorLabel() const { return lblError; }
    void submit();

Q_SIGNALS:
    void commentsUserNameUpdated();
    void close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* txtUserName = nullptr;
    QPlainTextEdit* txtEmail = nullptr;
    QPushButton* btnSubmit = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblError = nullptr;
};

/// The new-thread form: the title and first message of a thread. A complete Submit fills the thread and
/// stores it with `AddCommentOperation` on the panel's screen; an empty one raises a notice and closes.
class NewComment final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit NewComment(QWidget* parent = nullptr);
    void removeAllItems() override;

    XmlNode dataProvider() const { return thread; }
    void setDataProvider(const XmlNode& value) { thread = value; }
    /// The index of the screen whose threads the panel shows.
    void setScreenIndex(int index) { screenIndex = index; }

    QPlainTextEdit* titleField() const { return txtTitle; }
    QPlainTextEdit* messageField() const { return txtMessage; }
    void submit();

Q_SIGNALS:
    void close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    XmlNode thread;
    int screenIndex = -1;
    QLabel* lblTitle = nullptr;
    QPlainTextEdit* txtTitle = nullptr;
    QLabel* lblMessage = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QPushButton* btnSubmit = nullptr;
    QPushButton* btnCancel = nullptr;
};

/// The reply field under a thread: POST hands a new entry to the panel with `addReplyComment`; an empty
/// reply raises a notice and closes the panel.
class CommentReply final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit CommentReply(QWidget* parent = nullptr);
    void removeAllItems() override;

    XmlNode dataProvider() const { return thread; }
    void setDataProvider(const XmlNode& value) { thread = value; }
    QPlainTextEdit* replyField() const { return txtReply; }
    void post();

Q_SIGNALS:
    void addReplyComment(const XmlNode& entry);
    void close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    XmlNode thread;
    QPlainTextEdit* txtReply = nullptr;
    QPushButton* btnPost = nullptr;
};
