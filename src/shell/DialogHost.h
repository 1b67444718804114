#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "components/OverlayLayer.h"
#include "components/PopupDialog.h"
class QTimer;
class QWidget;

/// The one modal dialog at a time, the slot of the non-modal comments panel, and the busy overlay.
///
/// Dialogs and the overlay live on the window's overlay layer. A dialog is sized (in units times the scale
/// factor unless the opener passes pixels), centred or put at a point, and faded in; it closes when it sends
/// `closed` or when another dialog replaces it, and its `closePopup` runs before it is removed.
class DialogHost : public QObject {
    Q_OBJECT

public:
    explicit DialogHost(QObject* parent = nullptr);
    ~DialogHost() override;

    /// The overlay layer of the application window; nothing is shown before it is set.
    void setLayer(OverlayLayer* layer);
    OverlayLayer* layer() const { return overlay; }

    /// Places, sizes and fades in `dialog`, which replaces the open one.
    void setPopup(PopupDialog* dialog, double width, double height, std::optional<QPoint> position = std::nullopt,
        bool scale = true);
    /// Closes the open dialog: its `closePopup`, then it is removed and deleted. Nothing without one.
    void closePopup();
    bool isPopupOpen() const { return !popup.isNull(); }
    PopupDialog* openPopup() const { return popup; }
    /// Centres the open dialog again at its current size.
    void resizePopup();

    /// Places the non-modal comments panel in its own slot; an outside press closes it.
    void setCommentsPanel(PopupDialog* panel, double width, double height, std::optional<QPoint> position);
    void closeCommentsPanel();
    PopupDialog* commentsPanel() const { return comments; }

    /// Blocks input and shows the busy overlay with the message (an empty one keeps the last); a given task
    /// runs 200 ms later. Any call cancels a task still pending from an earlier call.
    void showProgressBar(const QString& message = {}, std::function<void()> task = {});
    /// Cancels a pending task, removes the overlay and lets input through again.
    void hideProgressBar();
    /// The overlay exists (shown, or created hidden at start-up, when it already blocks input).
    bool isProgressBarUp() const { return !busy.isNull(); }
    /// Creates the overlay with indicator and message hidden, as start-up does.
    void createProgressBar();
    /// Centres the overlay again without resizing it.
    void centreProgressBar();
    QWidget* progressBar() const { return busy; }

    /// A fade-in is still running.
    bool isAnimating() const;

Q_SIGNALS:
    /// Keyboard focus goes back to the editor canvas after a dialog closed.
    void dialogClosed();
    /// The open dialog or the comments panel asked for a notification.
    void userAlert(const QString& type, const QString& message);
    /// The comments panel was closed by a press outside it.
    void commentsPanelPressedOutside();

private:
    void cancelTask();
    void fadeIn(QWidget* widget);
    QPoint centred(const QWidget* widget) const;

    QPointer<OverlayLayer> overlay;
    QPointer<PopupDialog> popup;
    QPointer<PopupDialog> comments;
    QPointer<QWidget> busy;
    QTimer* taskTimer = nullptr;
    std::function<void()> pendingTask;
};
