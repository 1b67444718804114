#pragma once

#include <QString>
#include <QWidget>

/// The contract between the dialog host and every dialog it shows.
///
/// The opener creates the dialog, gives it its inputs and hands it to the host, which sizes, places and
/// fades it in over the overlay layer. The dialog sends `closed` when it is done (its Done, Cancel or close
/// control); the host then calls `closePopup`, in which the dialog drops its handlers and callbacks, and
/// removes it.
class PopupDialog : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Releases handlers, callbacks and children; the host calls it just before it removes the dialog.
    virtual void closePopup() { }

Q_SIGNALS:
    /// The dialog is done.
    void closed();
    /// The dialog asks for a notification: a key of the alert table (or a title) and a message.
    void userAlert(const QString& type, const QString& message);
};
