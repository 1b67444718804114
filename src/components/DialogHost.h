#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>

class OverlayLayer;
class PopupDialog;
class QWidget;

/// Holds the one modal dialog open at a time and, in a slot of its own, the non-modal comments panel.
///
/// `setPopup` takes a dialog into the slot (closing the dialog there first), sizes it, places it and fades it
/// in over the stage's overlay layer; the dialog's `closed` closes it through `closePopup`, which calls the
/// dialog's own `closePopup` and then removes and deletes it.
class DialogHost : public QObject {
    Q_OBJECT

public:
    static constexpr int FADE_IN_MS = 500;

    explicit DialogHost(QObject* parent = nullptr);

    /// Places `dialog`: `width` x `height` in units times the scale factor when `scale` is set (in pixels
    /// otherwise), at `position` or centred on the stage.
    void setPopup(
        PopupDialog* dialog, qreal width, qreal height, std::optional<QPoint> position = {}, bool scale = true);
    /// Closes the open dialog; with none open nothing happens.
    void closePopup();
    bool isPopupOpen() const { return !dialog.isNull(); }
    PopupDialog* popup() const { return dialog; }
    /// Centres the open dialog again with its current size.
    void resizePopup();

    /// Shows the comments panel, non-modal, already sized in pixels, at `position`; a press outside it
    /// calls `onPressOutside`, and its `closed` calls `onClose`.
    void setCommentsPanel(
        PopupDialog* panel, QPoint position, std::function<void()> onClose, std::function<void()> onPressOutside);
    /// Removes the comments panel after its own `closePopup`; with none shown nothing happens.
    void closeCommentsPanel();
    PopupDialog* commentsPanel() const { return comments; }

Q_SIGNALS:
    /// The dialog slot was emptied; the editor takes the keyboard focus back.
    void popupClosed();
    /// The open dialog asked for a notification.
    void userAlert(const QString& type, const QString& message);

private:
    QPointer<PopupDialog> dialog;
    QPointer<PopupDialog> comments;
    QMetaObject::Connection commentsOutside;
};
