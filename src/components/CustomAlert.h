#pragma once

#include "components/CustomPanel.h"

#include <QList>
#include <QPointer>

#include <functional>

class CustomPanelButton;

/// The modal message box: a message with a row of Ok, Yes, No and Cancel buttons chosen by flags.
///
/// The answer is the pressed button's flag, sent with `answered` (and to the close handler) after the box
/// is gone, so that a handler may open the next box at once. A box is used once.
class CustomAlert : public CustomPanel {
    Q_OBJECT

public:
    static constexpr int YES = 1;
    static constexpr int NO = 2;
    static constexpr int OK = 4;
    static constexpr int CANCEL = 8;

    static constexpr int INT_WIDTH_OK = 40;
    static constexpr int INT_WIDTH_YES = 60;
    static constexpr int INT_WIDTH_NO = 40;
    static constexpr int INT_WIDTH_CANCEL = 80;

    using CloseHandler = std::function<void(int detail)>;

    /// Shows a new box over the layer of `parent`'s window (the application stage without one) and returns
    /// it. Flags without a button flag give Ok alone. The style names choose the face of the message and of
    /// the title ("segoeBlack", "segoeTitle"); their colours and sizes stay.
    static CustomAlert* show(const QString& text = {}, const QString& title = {}, int flags = OK,
        QWidget* parent = nullptr, CloseHandler closeHandler = {}, const QString& styleNameMessage = {},
        const QString& styleNameTitle = {});
    /// Removes the last box shown without an answer.
    static void removeAlert();
    /// Centres the last box shown, when it is on screen.
    static void positionAlert();
    /// The last box shown, or null once it is gone.
    static CustomAlert* current();

    int buttonFlags() const { return flags; }
    QString text() const;
    void setText(const QString& text);
    QString styleNameMessage() const { return messageStyle; }
    void setStyleNameMessage(const QString& styleName);
    QString styleNameTitle() const { return titleStyle; }
    void setStyleNameTitle(const QString& styleName);
    /// The buttons from left to right.
    QList<CustomPanelButton*> buttons() const { return row; }

Q_SIGNALS:
    /// The box was answered: the pressed button's flag. Sent after the box left the screen.
    void answered(int detail);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit CustomAlert(int flags);

    void buildButtons();
    void layoutBox();
    void press(int flag);
    void takeOffStage();

    int flags = OK;
    QString messageStyle;
    QString titleStyle;
    QLabel* messageText = nullptr;
    QList<CustomPanelButton*> row;
    int nominalRowWidth = 0;
    bool layingOut = false;

    static inline QPointer<CustomAlert> currentBox;
};
