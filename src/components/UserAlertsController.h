#pragma once

#include "base/Services.h"
#include "components/UserAlerts.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

/// Tells the user about outcomes and failures with a notification that slides up into the bottom-right
/// corner of the window, never blocking input.
///
/// Titles and messages come from the alert table by key; a key without a row is shown as it stands, so
/// plain titles ("Share", "Save") work too. A new notification replaces the one on screen at once, and
/// nothing waits behind it. Without options it slides away 2000 ms after it came up; with options it
/// stays until one is pressed, `releaseShow` is called or another notification replaces it. Requesting one
/// hides the busy overlay, so a failure handler only has to request the notification.
class UserAlertsController : public QObject {
    Q_OBJECT

public:
    static UserAlertsController& instance() { return Services::current().get<UserAlertsController>(); }

    static constexpr int AUTO_CLOSE_MS = 2000;
    static constexpr int SLIDE_MS = 300;

    /// Shows the notification of `key`; a non-empty `message` replaces the table's.
    void addNewTip(const QString& key, const QString& message = {}, const QList<AlertOption>& options = {});
    /// The title of `key` in the alert table, or the key itself.
    QString getAlertTitle(const QString& key) const;
    /// The message of `key` in the alert table, or the key itself.
    QString getAlertMessage(const QString& key) const;

    /// Slides the notification on screen away. One that has not come up yet is not affected.
    void releaseShow();
    /// Removes the notification at once, without sliding.
    void forceClose();
    /// Keeps the notification in its corner after the window changed size.
    void resize();

    /// The notification, from its request until it has slid away; null otherwise.
    UserAlerts* toast() const { return current; }

private:
    friend class ::Services;
    UserAlertsController();

    struct Entry {
        QString title;
        QString message;
        QList<AlertOption> options;
    };

    void initShowAlert();
    void comeUp(UserAlerts* toast);
    void applyMoveUp();
    void applyMoveDown();
    void slide(int toY, std::function<void()> done);
    void stopSlide();
    void pressOption(const QString& label);
    void removeToast();

    QPointer<UserAlerts> current;
    QList<Entry> pending;
    QPointer<QPropertyAnimation> slider;
    QTimer autoClose;
    bool isShowComplete = true;
    bool isHideStarted = false;
};
