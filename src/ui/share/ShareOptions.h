#pragma once

#include "components/BWDisplayUtils.h"
#include "components/CustomPanel.h"

#include <QPointer>
#include <QWidget>

class AppSkinButton;
class CustomPanelButton;
class MailForm;
class QPropertyAnimation;

/// The three ways of passing a document on: an e-mail invitation (a form that slides in from the right),
/// a post on Twitter and a post on Facebook, both opened in the system browser with the document's public link.
class ShareOptions final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ShareOptions(QWidget* parent = nullptr);

    QString docId() const { return strDocId; }
    void setDocId(const QString& id);
    bool hasBG() const { return drawBackground; }
    void setHasBG(bool on);
    /// Whether the e-mail form is the side shown (or being slid to).
    bool isMailFormShown() const { return mailShown; }
    MailForm* mailForm() const { return form; }

    /// The document's public link, and the two post addresses built from it.
    static QString publicLink(const QString& docId);
    static QString twitterAddress(const QString& docId);
    static QString facebookAddress(const QString& docId);

    /// Lets the panel be as high as its offered choices need while they show, and `formHeight` high while the
    /// e-mail form shows; the height follows each slide, growing and shrinking from the top edge. A drop-down
    /// uses it, so that no empty band stands where hidden choices would be.
    void fitToShownSide(int formHeight);
    /// The height that the offered choices need, with a margin above and below them.
    int choicesHeight() const;

    void showMailForm();
    void closeMailForm();
    void postOnTwitter();
    void postOnFacebook();

    void removeEvents();
    void removeAllItems() override;

Q_SIGNALS:
    /// After a post.
    void closed();
    void userAlert(const QString& type, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void slide(bool toMailForm);
    void placeSides();

    QString strDocId;
    bool drawBackground = false;
    bool mailShown = false;
    QWidget* strip = nullptr;
    AppSkinButton* btnEmail = nullptr;
    AppSkinButton* btnTwitter = nullptr;
    AppSkinButton* btnFacebook = nullptr;
    MailForm* form = nullptr;
    QPropertyAnimation* slideEffect = nullptr;
    /// The e-mail form's height while the panel fits its shown side; 0 while it keeps the size it is given.
    int fittedFormHeight = 0;
    QPropertyAnimation* heightEffect = nullptr;
};

/// The modal "Share" dialog around the share options, closed by "Done".
class PopupShareOptions final : public CustomPanel {
    Q_OBJECT

public:
    explicit PopupShareOptions(QWidget* parent = nullptr);

    void setDocId(const QString& id);
    ShareOptions* options() const { return panel; }

    void closePopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CustomPanelButton* btnDone = nullptr;
    ShareOptions* panel = nullptr;
};

/// "More options" in the share screen's title bar: a tap drops the share options down under it.
class ShareMoreOptions final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    explicit ShareMoreOptions(QWidget* parent = nullptr);

    void setDocId(const QString& id);
    bool isOpen() const { return dropDown != nullptr; }
    void setOpen(bool open);
    ShareOptions* options() const { return dropDown; }

    void removeAllItems() override;

Q_SIGNALS:
    void userAlert(const QString& type, const QString& message);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString strDocId;
    QPointer<ShareOptions> dropDown;
    QMetaObject::Connection outsideListener;
    bool pressedWhileOpen = false;
    bool pressedSelf = false;
};
