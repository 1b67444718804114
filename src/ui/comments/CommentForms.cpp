/*
 * Builds the three input forms of the comments panel and turns what is typed into an identity, a
 * thread or a reply. Each submit step reads its fields, rejects empty input and passes the result
 * on: to the toolbar, to an AddCommentOperation or through a signal. The mail ID set by the login
 * form is what the other two write as userName. The forms place their children by hand in
 * resizeEvent, with one child taking the space left over.
 */
#include "ui/comments/CommentForms.h"

#include "base/Constants.h"
#include "base/GUID.h"
#include "base/StringUtils.h"
#include "base/TimeStamp.h"
#include "components/AppSkin.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "ui/comments/CommentOperations.h"
#include "ui/comments/CommentsShell.h"
#include "ui/comments/CommentsToolBar.h"
#include "ui/Units.h"

#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Takes the width as given, so callers that want it to follow the scale factor pass it through
// units() first.
QPushButton* makeButton(const QString& caption, int width, const QString& name, QWidget* parent)
{
    QPushButton* button = BWDisplayUtils::createButton(caption, width, Constants::INT_PROP_BUTTON_SIZE);
    button->setParent(parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    return button;
}

QLabel* makeCaption(const QString& text, QWidget* parent)
{
    QLabel* label = BWDisplayUtils::createLabel(text, BWStyleFactory::STYLE_BLACK_CONTENT, 0, 0);
    label->setParent(parent);
    return label;
}

// Gives milliseconds since the Unix epoch as decimal text, so one second after it reads 1000.
QString nowText()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Does nothing while CommentsHosting has no shell.
void resetFocus()
{
    if (CommentsShell* shell = CommentsHosting::instance().shell())
        shell->resetFocus();
}

} // namespace

// The identity form.

CommentsLogin::CommentsLogin(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commentsLogin"));
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    txtUserName = MockupUtils::createSingleLineTextArea(tr("Enter User Name"), units(100), row, this);
    txtUserName->setObjectName(QStringLiteral("txtCommentUserName"));
    txtUserName->setAccessibleName(tr("User name"));
    txtEmail = MockupUtils::createSingleLineTextArea(tr("Enter E-mail ID"), units(100), row, this);
    txtEmail->setObjectName(QStringLiteral("txtCommentEmail"));
    txtEmail->setAccessibleName(tr("E-mail ID"));
    // Unlike the other forms' buttons, these two keep their width at every scale factor.
    btnSubmit = makeButton(tr("Submit"), 65, QStringLiteral("btnLoginSubmit"), this);
    btnCancel = makeButton(tr("Cancel"), 50, QStringLiteral("btnLoginCancel"), this);
    lblError = makeCaption({}, this);
    lblError->setObjectName(QStringLiteral("lblLoginError"));
    lblError->setStyleSheet(QStringLiteral("color: #FF0000;"));
    lblError->setWordWrap(true);
    lblError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stays hidden until submit finds something to report.
    lblError->hide();
    connect(btnSubmit, &QPushButton::clicked, this, &CommentsLogin::submit);
    connect(btnCancel, &QPushButton::clicked, this, &CommentsLogin::close);
}

// Checks for empty fields first and the address format second, showing one message at a time; with
// both fields empty, only the user name is asked for. A rejected form keeps its text and can be
// sent again.
void CommentsLogin::submit()
{
    const QString name = txtUserName->toPlainText();
    const QString mail = txtEmail->toPlainText();
    if (name.isEmpty() || mail.isEmpty()) {
        lblError->setText(name.isEmpty() ? tr("Please enter a user name") : tr("Please enter an E-mail ID"));
        lblError->show();
        return;
    }
    if (!StringUtils::validateEmailReg(mail)) {
        lblError->setText(tr("Invalid E-Mail ID") + QLatin1Char('\n') + tr("This is not a valid e-mail address."));
        lblError->show();
        return;
    }
    // Both buttons are cut off before the signal goes out, so a further click can neither submit
    // nor close once the identity is accepted.
    btnSubmit->disconnect(this);
    btnCancel->disconnect(this);
    lblError->clear();
    lblError->hide();
    CommentsToolBar& toolbar = CommentsToolBar::instance();
    // The toolbar gets the identity before the signal, so a receiver can already read it there.
    toolbar.setUserMailID(mail);
    toolbar.setUserName(name);
    txtUserName->clear();
    txtEmail->clear();
    Q_EMIT commentsUserNameUpdated();
}

// Disconnects the buttons before the children go, so that no click reaches the form while it is
// taken apart.
void CommentsLogin::removeAllItems()
{
    btnSubmit->disconnect(this);
    btnCancel->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
}

void CommentsLogin::resizeEvent(QResizeEvent*)
{
    const int pad5 = Constants::INT_PAD_5;
    const int pad10 = Constants::INT_PAD_10;
    const int fieldWidth = width() - 2 * pad5;
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    txtUserName->setGeometry(pad5, pad5, fieldWidth, row);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge: a field
    // at y 5 with height 30 has bottom() 34 and ends at 35. right() works the same way.
    txtEmail->setGeometry(pad5, txtUserName->geometry().bottom() + 1 + pad10, fieldWidth, row);
    const int buttonTop = height() - btnSubmit->height() - pad5;
    btnCancel->move(txtEmail->geometry().right() + 1 - btnCancel->width(), buttonTop);
    btnSubmit->move(btnCancel->x() - pad5 - btnSubmit->width(), buttonTop);
    const int errorTop = txtEmail->geometry().bottom() + 1 + pad10;
    // In a form too low for everything the height stops at 0 instead of going negative.
    lblError->setGeometry(pad5, errorTop, fieldWidth, std::max(0, buttonTop - pad10 - errorTop));
}

// The new-thread form.

NewComment::NewComment(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("newComment"));
    lblTitle = makeCaption(tr("Title"), this);
    txtTitle = MockupUtils::createSingleLineTextArea(
        tr("Enter title here"), units(100), Constants::INT_PROP_BUTTON_SIZE, this);
    txtTitle->setObjectName(QStringLiteral("txtCommentTitle"));
    txtTitle->setAccessibleName(tr("Title"));
    QFont font = txtTitle->font();
    font.setPixelSize(Constants::INT_FONT_14);
    txtTitle->setFont(font);
    lblMessage = makeCaption(tr("Message"), this);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtMessage = BWDisplayUtils::createTextArea(units(100), units(50));
    txtMessage->setParent(this);
    txtMessage->setObjectName(QStringLiteral("txtCommentMessage"));
    txtMessage->setAccessibleName(tr("Message"));
    btnSubmit = makeButton(tr("Submit"), units(65), QStringLiteral("btnCommentSubmit"), this);
    btnCancel = makeButton(tr("Cancel"), units(50), QStringLiteral("btnCommentCancel"), this);
    connect(btnSubmit, &QPushButton::clicked, this, &NewComment::submit);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        resetFocus();
        Q_EMIT close();
    });
}

// Reads both texts before anything else, because the fields are emptied whatever the outcome. A
// missing thread is treated like empty text: the tip appears and the form closes.
void NewComment::submit()
{
    const QString title = txtTitle->toPlainText();
    const QString message = txtMessage->toPlainText();
    resetFocus();
    txtTitle->clear();
    txtMessage->clear();
    if (title.isEmpty() || message.isEmpty() || !thread) {
        UserAlertsController::instance().addNewTip(AlertKeys::COMMENT_ADD_EMPTY);
        Q_EMIT close();
        return;
    }
    // Read once, so the thread and its first message carry the same time.
    const QString time = nowText();
    // The e-mail ID identifies the author, and it is what goes into userName below.
    const QString identity = CommentsToolBar::instance().userMailID();
    thread.setAttribute(QStringLiteral("title"), title);
    thread.setAttribute(QStringLiteral("time"), time);
    thread.setAttribute(QStringLiteral("userName"), identity);
    // The message text goes into the thread's first child element, which the caller of
    // setDataProvider has to supply. An existing refID is kept.
    if (XmlNode first = thread.firstElement()) {
        first.setAttribute(QStringLiteral("text"), message);
        first.setAttribute(QStringLiteral("time"), time);
        first.setAttribute(QStringLiteral("userName"), identity);
        if (first.attribute(u"refID").isEmpty())
            first.setAttribute(QStringLiteral("refID"), GUID::create());
    }
    auto add = std::make_shared<AddCommentOperation>(screenIndex, thread);
    add->isUndoable = true;
    add->isCollaboration = true;
    add->doOperation();
}

void NewComment::removeAllItems()
{
    btnSubmit->disconnect(this);
    btnCancel->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
}

void NewComment::resizeEvent(QResizeEvent*)
{
    const int pad2 = Constants::INT_PAD_2;
    const int pad5 = Constants::INT_PAD_5;
    const int captionHeight = units(20);
    lblTitle->setGeometry(pad5, pad5, width() - pad5 - pad2, captionHeight);
    txtTitle->setGeometry(
        pad5, lblTitle->geometry().bottom() + 1 + pad2, width() - pad5 - pad5, Constants::INT_PROP_BUTTON_SIZE);
    lblMessage->setGeometry(
        pad5, txtTitle->geometry().bottom() + 1 + Constants::INT_PAD_10, width() - pad5 - pad2, captionHeight);
    // The buttons are placed from the bottom and the captions from the top; the message area gets
    // the height between them, never less than 0.
    const int buttonTop = height() - btnSubmit->height() - pad5;
    const int areaTop = lblMessage->geometry().bottom() + 1 + pad2;
    txtMessage->setGeometry(pad5, areaTop, width() - pad5 - pad5, std::max(0, buttonTop - pad5 - areaTop));
    btnCancel->move(txtMessage->geometry().right() + 1 - btnCancel->width(), buttonTop);
    btnSubmit->move(btnCancel->x() - pad5 - btnSubmit->width(), buttonTop);
}

// The reply field.

CommentReply::CommentReply(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("commentReply"));
    txtReply = BWDisplayUtils::createTextArea(units(50), Constants::INT_PROP_BUTTON_SIZE);
    txtReply->setParent(this);
    txtReply->setObjectName(QStringLiteral("txtReply"));
    txtReply->setAccessibleName(tr("Reply"));
    btnPost = makeButton(tr("POST"), units(50), QStringLiteral("btnPostReply"), this);
    connect(btnPost, &QPushButton::clicked, this, &CommentReply::post);
}

// Builds a new entry and hands it over with a signal; the thread held here is not changed. The
// entry has no refID yet: AddReplyCommentOperation::apply creates one for an entry that lacks it.
void CommentReply::post()
{
    const QString reply = txtReply->toPlainText();
    txtReply->clear();
    if (reply.isEmpty()) {
        UserAlertsController::instance().addNewTip(AlertKeys::COMMENT_REPLY_EMPTY);
        Q_EMIT close();
        return;
    }
    XmlNode entry = XmlNode::element(QStringLiteral("comment"));
    entry.setAttribute(QStringLiteral("text"), reply);
    entry.setAttribute(QStringLiteral("userName"), CommentsToolBar::instance().userMailID());
    entry.setAttribute(QStringLiteral("time"), nowText());
    txtReply->clear();
    Q_EMIT addReplyComment(entry);
}

void CommentReply::removeAllItems()
{
    btnPost->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
}

void CommentReply::resizeEvent(QResizeEvent*)
{
    const int h = height();
    // The button keeps its width at the right edge and takes the full height; the field gets the
    // rest, less a small gap.
    btnPost->setGeometry(width() - btnPost->width(), 0, btnPost->width(), h);
    txtReply->setGeometry(0, 0, std::max(0, btnPost->x() - Constants::INT_PAD_2), h);
}
