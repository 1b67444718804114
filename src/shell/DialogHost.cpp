/*
 * Shows popups on the overlay layer in three slots: the modal dialog, the comments panel and the
 * busy veil. A popup is resized, added to the layer, placed and faded in. On closing, its slot is
 * emptied before anything else is called, so a `closed` signal sent back during the close finds
 * nothing left to do. The busy veil can carry one task, held in `pendingTask` and started by
 * `taskTimer`, and showing or hiding the veil drops whatever task was waiting.
 */
#include "shell/DialogHost.h"

#include "base/ManageModel.h"
#include "components/OverlayLayer.h"
#include "components/PopupDialog.h"
#include "shell/BusyVeil.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr int kFadeInMs = 500;
constexpr int kTaskDelayMs = 200;
const char* const kFadeName = "dialogFadeIn";

} // namespace

DialogHost::DialogHost(QObject* parent)
    : QObject(parent)
{
}

DialogHost::~DialogHost() = default;

void DialogHost::setLayer(OverlayLayer* layer)
{
    overlay = layer;
}

// Uses the widget's current size, so callers resize before they ask. A 400 by 300 widget on a 1000
// by 800 layer lands at (300, 250); one wider than the layer gets a negative x.
QPoint DialogHost::centred(const QWidget* widget) const
{
    if (!overlay)
        return {};
    return {(overlay->width() - widget->width()) / 2, (overlay->height() - widget->height()) / 2};
}

void DialogHost::fadeIn(QWidget* widget)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    // Starting transparent keeps the widget from flashing up opaque before the animation's first
    // step.
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", widget);
    // isAnimating() finds a running fade by this name among the widget's children.
    fade->setObjectName(QLatin1String(kFadeName));
    fade->setDuration(kFadeInMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Once opaque the effect only costs painting time.
    connect(fade, &QPropertyAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void DialogHost::setPopup(PopupDialog* dialog, double width, double height, std::optional<QPoint> position, bool scale)
{
    if (!dialog || !overlay)
        return;
    // Passing the open dialog again must not close it, since closing also schedules its deletion.
    if (popup && popup != dialog)
        closePopup();
    popup = dialog;
    // Unique connections keep a dialog that is set twice from forwarding each alert twice.
    connect(dialog, &PopupDialog::closed, this, &DialogHost::closePopup, Qt::UniqueConnection);
    connect(dialog, &PopupDialog::userAlert, this, &DialogHost::userAlert, Qt::UniqueConnection);

    // With a factor of 2, 300 by 200 units become 600 by 400 pixels; with `scale` off the numbers
    // are taken as pixels.
    const int factor = scale ? ManageModel::instance().appScaleFactor : 1;
    dialog->resize(qRound(width * factor), qRound(height * factor));
    overlay->addPopup(dialog, OverlayLayer::Modality::Modal);
    dialog->move(position.value_or(centred(dialog)));
    fadeIn(dialog);
    dialog->setFocus();
}

void DialogHost::closePopup()
{
    if (!popup)
        return;
    QPointer<PopupDialog> closing = popup;
    popup = nullptr;
    closing->closePopup();
    // The dialog's own handler may have destroyed it, which the guarded pointer shows as null.
    if (!closing)
        return;
    disconnect(closing, nullptr, this, nullptr);
    if (overlay)
        overlay->removePopup(closing);
    closing->hide();
    // The dialog may be closing from inside its own handler.
    closing->deleteLater();
    Q_EMIT dialogClosed();
}

void DialogHost::resizePopup()
{
    if (!popup || !overlay)
        return;
    popup->move(centred(popup));
    popup->updateGeometry();
}

void DialogHost::setCommentsPanel(PopupDialog* panel, double width, double height, std::optional<QPoint> position)
{
    if (!panel || !overlay)
        return;
    if (comments && comments != panel)
        closeCommentsPanel();
    comments = panel;
    connect(panel, &PopupDialog::closed, this, &DialogHost::closeCommentsPanel, Qt::UniqueConnection);
    connect(panel, &PopupDialog::userAlert, this, &DialogHost::userAlert, Qt::UniqueConnection);
    // The layer reports presses for its popups in general, so the handler reacts only when the
    // popup concerned is the current panel.
    connect(overlay, &OverlayLayer::pressOutside, this, [this](QWidget* pressed) {
        if (pressed && pressed == comments.data()) {
            closeCommentsPanel();
            Q_EMIT commentsPanelPressedOutside();
        }
    });
    // The opener has scaled the panel's size already.
    panel->resize(qRound(width), qRound(height));
    overlay->addPopup(panel, OverlayLayer::Modality::NonModal);
    panel->move(position.value_or(centred(panel)));
    fadeIn(panel);
}

void DialogHost::closeCommentsPanel()
{
    if (!comments)
        return;
    QPointer<PopupDialog> closing = comments;
    comments = nullptr;
    closing->closePopup();
    if (!closing)
        return;
    disconnect(closing, nullptr, this, nullptr);
    if (overlay) {
        disconnect(overlay, &OverlayLayer::pressOutside, this, nullptr);
        overlay->removePopup(closing);
    }
    closing->hide();
    closing->deleteLater();
}

void DialogHost::createProgressBar()
{
    if (busy || !overlay)
        return;
    auto* veil = new BusyVeil(overlay);
    veil->setObjectName(QStringLiteral("ProgressBarView"));
    veil->resize(overlay->size());
    busy = veil;
    overlay->addPopup(veil, OverlayLayer::Modality::Modal);
    veil->move(centred(veil));
}

// Also runs from the timer's own timeout handler, hence deleteLater() rather than a direct delete.
void DialogHost::cancelTask()
{
    if (taskTimer) {
        taskTimer->stop();
        taskTimer->deleteLater();
        taskTimer = nullptr;
    }
    pendingTask = nullptr;
}

void DialogHost::showProgressBar(const QString& message, std::function<void()> task)
{
    cancelTask();
    createProgressBar();
    if (auto* veil = qobject_cast<BusyVeil*>(busy.data()))
        veil->showBusy(message);
    pendingTask = std::move(task);
    if (!pendingTask)
        return;
    taskTimer = new QTimer(this);
    taskTimer->setSingleShot(true);
    connect(taskTimer, &QTimer::timeout, this, [this] {
        // The task is moved out first because cancelTask() empties `pendingTask`. With the slot
        // free again, the task may itself call showProgressBar() with a next step.
        std::function<void()> task = std::move(pendingTask);
        cancelTask();
        if (task)
            task();
    });
    taskTimer->start(kTaskDelayMs);
}

void DialogHost::hideProgressBar()
{
    // Comes before the check for a veil, so a waiting task is dropped even when no veil is up.
    cancelTask();
    if (!busy)
        return;
    QPointer<QWidget> going = busy;
    busy = nullptr;
    if (overlay)
        overlay->removePopup(going);
    going->hide();
    going->deleteLater();
}

void DialogHost::centreProgressBar()
{
    if (busy)
        busy->move(centred(busy));
}

bool DialogHost::isAnimating() const
{
    // A finished fade deletes itself, so finding the named child means the fade has not ended or
    // is just being disposed of.
    for (QWidget* open : {static_cast<QWidget*>(popup.data()), static_cast<QWidget*>(comments.data())}) {
        if (open && open->findChild<QPropertyAnimation*>(QLatin1String(kFadeName)))
            return true;
    }
    return false;
}
