#pragma once

#include "components/PopupEffect.h"

#include <QList>
#include <QWidget>

#include <functional>

class AppSkinButton;
class QLabel;

/// One button of a notification: its caption and what it does. The notification slides away after it.
struct AlertOption {
    QString label;
    std::function<void()> func;
};

/// The notification view: a dark panel with a title, a message and an optional row of link buttons.
///
/// Its width is fixed; its height follows from its text and buttons (`layoutToast`).
class UserAlerts : public QWidget, public ShadowedPopup {
    Q_OBJECT

public:
    explicit UserAlerts(QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString message() const;
    void setMessage(const QString& message);
    const QList<AlertOption>& options() const { return alertOptions; }
    /// Replaces the buttons of earlier options.
    void setOptions(const QList<AlertOption>& options);
    /// The buttons, in the order of the options.
    QList<AppSkinButton*> optionButtons() const { return buttons; }

    /// Lays the parts out and sets the height; returns it.
    int layoutToast();

    const PopupShadow& popupShadow() const override { return shadow; }

Q_SIGNALS:
    /// The user pressed the button with that caption.
    void optionPressed(const QString& label);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* titleText = nullptr;
    QLabel* messageText = nullptr;
    QList<AlertOption> alertOptions;
    QList<AppSkinButton*> buttons;
    PopupShadow shadow;
};
