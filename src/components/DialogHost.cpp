/*
 * Runs two independent popup slots over the stage's overlay layer, one for a veiled modal dialog
 * and one for a non-modal panel. Opening fills the slot, connects the popup's signals, adds it to
 * the layer and fades it in. Closing runs the popup's own closePopup, cuts the connections, takes
 * it off the layer and deletes it later. Without a layer, opening does nothing and leaves the
 * slots as they are.
 */
#include "components/DialogHost.h"

#include "components/AppSkin.h"
#include "components/AppStage.h"
#include "components/OverlayLayer.h"
#include "components/PopupDialog.h"
#include "components/PopupEffect.h"

#include <QPropertyAnimation>

#include <cmath>

namespace {

/// The veil behind modal dialogs: enough to set the dialog apart without hiding the work below.
const QColor kDialogVeil(0, 0, 0, 64);

void fadeIn(QWidget* popup)
{
    PopupEffect* effect = PopupEffect::on(popup);
    effect->setOpacity(0);
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(DialogHost::FADE_IN_MS);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // The effect goes once the dialog is opaque: widgets inside may carry effects of their own.
    QObject::connect(fade, &QPropertyAnimation::finished, popup, [popup] { popup->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

DialogHost::DialogHost(QObject* parent)
    : QObject(parent)
{
}

void DialogHost::setPopup(PopupDialog* newDialog, qreal width, qreal height, std::optional<QPoint> position, bool scale)
{
    OverlayLayer* layer = AppStage::instance().layer();
    if (!newDialog || !layer)
        return;
    // A different dialog in the slot is closed first, so popupClosed is emitted before the new
    // dialog opens.
    if (dialog && dialog != newDialog)
        closePopup();
    dialog = newDialog;
    connect(newDialog, &PopupDialog::closed, this, &DialogHost::closePopup);
    connect(newDialog, &PopupDialog::userAlert, this, &DialogHost::userAlert);
    if (scale) {
        width = AppSkin::units(width);
        height = AppSkin::units(height);
    }
    newDialog->resize(int(std::round(width)), int(std::round(height)));
    layer->addPopup(newDialog, OverlayLayer::Modality::Modal, kDialogVeil);
    connect(layer, &OverlayLayer::layerResized, newDialog, [this] { resizePopup(); });
    if (position)
        newDialog->move(*position);
    else
        layer->centre(newDialog);
    fadeIn(newDialog);
}

void DialogHost::closePopup()
{
    if (!dialog)
        return;
    PopupDialog* closing = dialog;
    closing->closePopup();
    // The old dialog lives on until the event loop deletes it; a late `closed` from it would
    // otherwise close its successor.
    disconnect(closing, nullptr, this, nullptr);
    if (OverlayLayer* layer = AppStage::instance().layer()) {
        // This connection has the dialog, not the host, as its receiver, so the disconnect above
        // does not cover it.
        disconnect(layer, &OverlayLayer::layerResized, closing, nullptr);
        layer->removePopup(closing);
    }
    // Emptied before the signal, so a slot of popupClosed finds isPopupOpen() false and can open
    // the next dialog.
    dialog = nullptr;
    // The call may come from this dialog's own `closed`, so the dialog has to outlive the signal
    // it is emitting.
    closing->deleteLater();
    Q_EMIT popupClosed();
}

void DialogHost::resizePopup()
{
    OverlayLayer* layer = AppStage::instance().layer();
    if (dialog && layer)
        layer->centre(dialog);
}

void DialogHost::setCommentsPanel(
    PopupDialog* panel, QPoint position, std::function<void()> onClose, std::function<void()> onPressOutside)
{
    OverlayLayer* layer = AppStage::instance().layer();
    if (!panel || !layer)
        return;
    if (comments && comments != panel)
        closeCommentsPanel();
    comments = panel;
    // `closed` only reaches onClose here; unlike the dialog's, it does not make the host take the
    // panel down, which is left to closeCommentsPanel.
    connect(panel, &PopupDialog::closed, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
    layer->addPopup(panel, OverlayLayer::Modality::NonModal);
    panel->move(position);
    fadeIn(panel);
    // The handle is kept because this connection runs from the layer to the host: disconnecting
    // the panel's signals would not end it.
    commentsOutside = connect(
        layer, &OverlayLayer::pressOutside, this, [this, onPressOutside = std::move(onPressOutside)](QWidget* popup) {
            if (popup == comments && onPressOutside)
                onPressOutside();
        });
}

void DialogHost::closeCommentsPanel()
{
    if (!comments)
        return;
    PopupDialog* closing = comments;
    closing->closePopup();
    disconnect(closing, nullptr, this, nullptr);
    disconnect(commentsOutside);
    if (OverlayLayer* layer = AppStage::instance().layer())
        layer->removePopup(closing);
    comments = nullptr;
    closing->deleteLater();
}
