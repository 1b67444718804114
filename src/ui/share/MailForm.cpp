/*
 * Checks a typed invitation, posts it to the server and reports the outcome by signal. The
 * constructor makes the controls once, and each resize places them by hand. `send` reads the
 * controls; refused input raises an alert and leaves the form open as typed, while a server reply
 * of either kind ends in a request to close. The reply holds only a guarded pointer, so the form
 * may be destroyed while a request is under way.
 */
#include "ui/share/MailForm.h"

#include "base/Constants.h"
#include "base/StringUtils.h"
#include "components/AppSkin.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/ShareServer.h"
#include "ui/Units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

MailForm::MailForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MailForm"));
    lblTitle = BWDisplayUtils::createLabel(tr("Email to Friend"), QStringLiteral("whiteContent"), 0, 0);
    lblTitle->setParent(this);
    txtEmail = BWDisplayUtils::createTextInput(0, 0);
    txtEmail->setParent(this);
    txtEmail->setObjectName(QStringLiteral("txtInviteEmail"));
    txtEmail->setAccessibleName(tr("Email address"));
    txtEmail->setPlaceholderText(tr("Enter Email Address"));
    txtMessage = BWDisplayUtils::createTextArea(0, 0);
    txtMessage->setParent(this);
    txtMessage->setObjectName(QStringLiteral("txtInviteMessage"));
    txtMessage->setAccessibleName(tr("Message"));
    txtMessage->setPlaceholderText(tr("Enter Message"));
    btnSend = BWDisplayUtils::createCustomPanelButton(tr("Send"), units(70), BWConstants::INT_BUTTON_HEIGHT, true);
    btnSend->setParent(this);
    btnSend->setObjectName(QStringLiteral("btnSendInvite"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), units(70), BWConstants::INT_BUTTON_HEIGHT);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancelInvite"));
    connect(btnSend, &QAbstractButton::clicked, this, &MailForm::send);
    connect(btnCancel, &QAbstractButton::clicked, this, &MailForm::closeMailPanel);
}

// Both checks run before anything is sent, the address first. Trimming serves only the test for
// blank input; the server gets the field's text as typed.
void MailForm::send()
{
    const QString emails = txtEmail->text();
    if (emails.trimmed().isEmpty() || !StringUtils::validateEmailReg(emails)) {
        Q_EMIT userAlert(QStringLiteral("Share"), QStringLiteral("Invalid Email ID"));
        return;
    }
    const QString message = txtMessage->toPlainText();
    // QString counts UTF-16 units: 500 pass, 501 are refused, and an emoji outside the basic plane
    // counts as two.
    if (message.size() > MAX_MESSAGE_LENGTH) {
        Q_EMIT userAlert(QStringLiteral("Share"), QStringLiteral("Message length is too long !"));
        return;
    }
    const ShareForm query{
        {QStringLiteral("emails"), emails}, {QStringLiteral("docId"), strDocId}, {QStringLiteral("message"), message}};
    ShareServer::instance().send(ShareOptionsConstants::STR_URL_INVITE, query, {},
        [form = QPointer<MailForm>(this)](const RequestResult& result) {
            if (!form)
                return;
            if (result.ok())
                Q_EMIT form->userAlert(QStringLiteral("Share"), QStringLiteral("Message Delivered"));
            else
                Q_EMIT form->userAlert(result.type, result.message);
            // This follows a failed reply as well, so the typed text does not stay open for
            // another try.
            Q_EMIT form->closeMailPanel();
        });
}

void MailForm::clearForm()
{
    if (txtEmail)
        txtEmail->clear();
    if (txtMessage)
        txtMessage->clear();
}

void MailForm::resizeEvent(QResizeEvent*)
{
    if (!lblTitle)
        return;
    const int pad = units(5);
    const int bh = BWConstants::INT_BUTTON_HEIGHT;
    const int w = width() - 2 * pad;
    lblTitle->setGeometry(pad, 0, w, units(24));
    txtEmail->setGeometry(pad, lblTitle->geometry().bottom() + 1, w, bh);
    const int buttonsTop = height() - bh - pad;
    // The message takes what is left between the address field and the buttons, one pad clear of
    // each. With a pad of 5, buttons 30 high and a title of 24 in a form 260 high, the buttons
    // start at 225, the address ends at 53, and the message runs from 59 for 161 pixels, up to
    // 220.
    txtMessage->setGeometry(
        pad, txtEmail->geometry().bottom() + 1 + pad, w, buttonsTop - pad - txtEmail->geometry().bottom() - 1 - pad);
    btnCancel->move(width() - pad - btnCancel->width(), buttonsTop);
    btnSend->move(btnCancel->x() - pad - btnSend->width(), buttonsTop);
}

void MailForm::removeAllItems()
{
    // Uses the buttons before clearing them, so it may run only once. The null pointers it leaves
    // are what `resizeEvent` and `clearForm` test for.
    btnSend->disconnect(this);
    btnCancel->disconnect(this);
    BWDisplayUtils::removeAllItems(this);
    lblTitle = nullptr;
    txtEmail = nullptr;
    txtMessage = nullptr;
    btnSend = nullptr;
    btnCancel = nullptr;
}
