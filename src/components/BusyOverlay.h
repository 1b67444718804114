#pragma once

#include "base/Services.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

/// The veil with a busy indicator and a message line that covers the window while long work runs.
class ProgressBarView : public QWidget {
    Q_OBJECT

public:
    explicit ProgressBarView(QWidget* parent = nullptr);

    /// The spinning symbol; while it shows, the whole view is veiled in white.
    bool isIndicatorVisible() const { return indicatorVisible; }
    void setIndicatorVisible(bool visible);

    /// The message line; hidden on a new view.
    QString message() const;
    bool isMessageVisible() const;
    void setMessage(const QString& text);
    void hideMessage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    QRectF indicatorRect() const;

    bool indicatorVisible = false;
    int spinStep = 0;
    QTimer spinTimer;
    QLabel* messageLine = nullptr;
};

/// Shows the busy overlay over the application stage, blocking all input below it, and runs a task 200 ms
/// after it was shown, so that the overlay is on screen before the work starts.
///
/// The overlay stays up until `hideProgressBar`: the task, or what it starts, hides it (so does every
/// notification). Any new `showProgressBar` cancels a pending task.
class BusyOverlay : public QObject {
    Q_OBJECT

public:
    static BusyOverlay& instance() { return Services::current().get<BusyOverlay>(); }

    static constexpr int TASK_DELAY_MS = 200;

    /// Blocks input and shows the overlay with `message` (an empty message keeps the last one); a given task
    /// runs TASK_DELAY_MS later unless it is cancelled first.
    void showProgressBar(const QString& message = {}, std::function<void()> task = {});
    /// Cancels a pending task, removes the overlay and lets input through again.
    void hideProgressBar();

    /// Creates the overlay when none exists: it blocks input at once, with its indicator and message hidden, so
    /// that nothing shows of it yet. Start-up does this early.
    ProgressBarView* createOverlay();
    /// The overlay, or null while none exists.
    ProgressBarView* view() const { return overlay; }
    /// Whether the overlay is up and blocking input.
    bool isShown() const;
    bool hasPendingTask() const { return bool(pendingTask); }
    /// Fits the overlay to the stage again after the window changed size.
    void resizeOverlay();

Q_SIGNALS:
    /// The overlay came up or went away.
    void shownChanged(bool shown);

private:
    friend class ::Services;
    BusyOverlay();

    void cancelPendingTask();
    void runPendingTask();

    QPointer<ProgressBarView> overlay;
    std::function<void()> pendingTask;
    QTimer taskTimer;
};
