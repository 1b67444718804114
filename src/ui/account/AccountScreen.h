#pragma once

#include "ui/FullScreenView.h"

#include <QWidget>

class AppSkinButton;
class AppSkinTextInput;
class QLabel;

/// What the sign-in and sign-up screens share: the white ground ruled with a faint grid, the logo, the
/// fields and buttons of their look, and the link back to where the user came from.
class AccountScreen : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    explicit AccountScreen(QWidget* parent = nullptr);

    void removeAllItems() override;

Q_SIGNALS:
    /// The account is signed in.
    void loginSuccess();
    /// The user leaves the account screens without signing in.
    void backRequested();

protected:
    /// A one-line field 340 wide and as high as a property button plus 5, with a prompt; masked for passwords.
    AppSkinTextInput* makeField(const QString& name, const QString& prompt, bool masked);
    AppSkinButton* makeButton(const QString& name, const QString& style, const QString& text);
    /// The logo's rectangle at the top of the centred column.
    QRect logoRect() const;
    int fieldWidth() const;
    int fieldHeight() const;
    /// The gap g: 20 times the scale factor.
    int gap() const;
    /// Holds the screen's controls, and lays out the cancel link.
    virtual void layoutChildren();
    /// Shows the key's notification, or, with the network down, the notice that there is no connection.
    static void reportFailure(const QString& message);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    AppSkinButton* btnCancel = nullptr;
};
