#pragma once

#include "components/BWDisplayUtils.h"
#include "storage/RequestResult.h"

#include <QWidget>

class CustomPanelButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// The "Email to Friend" form: addresses and a message; Send asks the server to mail an invitation to view
/// the document. Outcomes leave as `userAlert`; after Send or Cancel it asks its panel to close it.
class MailForm final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    static constexpr int MAX_MESSAGE_LENGTH = 500;

    explicit MailForm(QWidget* parent = nullptr);

    QString docId() const { return strDocId; }
    void setDocId(const QString& id) { strDocId = id; }
    QLineEdit* addressField() const { return txtEmail; }
    QPlainTextEdit* messageArea() const { return txtMessage; }

    void send();
    void clearForm();
    void removeAllItems() override;

Q_SIGNALS:
    void userAlert(const QString& type, const QString& message);
    void closeMailPanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString strDocId;
    QLabel* lblTitle = nullptr;
    QLineEdit* txtEmail = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    CustomPanelButton* btnSend = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
