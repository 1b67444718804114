/*
 * Lays out the share panel and carries an update from the button to its result. setDocId() hands
 * the document to the editor and the options and disables Update until the editor reports a loaded
 * list. updatePermissions() then starts the request, and permissionsUpdated() takes the panel
 * apart, shows the outcome and asks for the view to be closed. After removeAllItems() the child
 * pointers are null, which is why several methods test them first.
 */
#include "ui/share/DocShareView.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/CustomPanelButton.h"
#include "components/MockupUtils.h"
#include "components/UserAlertsController.h"
#include "ui/BarLabel.h"
#include "ui/share/ShareDocument.h"
#include "ui/share/ShareOptions.h"
#include "ui/ShellCommands.h"
#include "ui/Units.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {

QLabel* barLabel(QWidget* parent, const QString& name, Qt::Alignment alignment)
{
    QLabel* label = createBarLabel(QStringLiteral("titleContent"), parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

DocShareView::DocShareView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DocShareView"));
    lblTitle = barLabel(this, QStringLiteral("lblShareTitle"), Qt::AlignLeft);
    lblTitle->setText(tr("Share"));
    lblName = barLabel(this, QStringLiteral("lblShareDocName"), Qt::AlignHCenter);
    options = new ShareMoreOptions(this);
    editor = new ShareDocument(this);
    btnUpdate = BWDisplayUtils::createCustomPanelButton(tr("Update"), units(60), units(40), true);
    btnUpdate->setParent(this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdateShare"));
    btnUpdate->setEnabled(false);
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), units(60), units(40));
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancelShare"));

    connect(btnUpdate, &QAbstractButton::clicked, this, &DocShareView::updatePermissions);
    connect(btnCancel, &QAbstractButton::clicked, this, &DocShareView::closeRequested);
    // The signal alone does not enable the button; isListLoaded() decides.
    connect(editor, &ShareDocument::sharedUsersLoaded, this, [this] { btnUpdate->setEnabled(editor->isListLoaded()); });
    connect(editor, &ShareDocument::userAlert, this,
        [](const QString& type, const QString& message) { ShellCommands::instance().showUserAlert(type, message); });
    connect(options, &ShareMoreOptions::userAlert, this, &DocShareView::showAlert);
    // Comes after the connections, so that anything the children report while taking the id is
    // received.
    setDocId(ManageModel::instance().strDocId);
}

void DocShareView::setDocId(const QString& id)
{
    strDocId = id;
    btnUpdate->setEnabled(false);
    editor->setDocId(id);
    options->setDocId(id);
}

void DocShareView::setDocName(const QString& name)
{
    if (name.isEmpty())
        return;
    strDocName = name;
    lblName->setText(name);
}

void DocShareView::updatePermissions()
{
    if (!editor || !editor->isListLoaded())
        return;
    ShellCommands::instance().showProgressBar(tr("Updating Share..."));
    // Connected before applyPermission(), so a result reported at once is not missed. The
    // connection is single-shot, so a later update does not call permissionsUpdated() twice for
    // one result.
    connect(editor, &ShareDocument::updatePermissionsComplete, this, &DocShareView::permissionsUpdated,
        Qt::SingleShotConnection);
    editor->applyPermission(strDocId);
}

// A failed update ends the same way as a successful one, except that the alert shows
// result.message.
void DocShareView::permissionsUpdated(const RequestResult& result)
{
    ShellCommands& shell = ShellCommands::instance();
    shell.hideProgressBar();
    removeAllItems();
    shell.showUserAlert(QStringLiteral("Share"),
        result.ok() ? QString::fromLatin1(AlertMessageConstants::STR_PERMISSIONS_UPDATE_SUCCESS) : result.message);
    Q_EMIT closeRequested();
}

void DocShareView::showAlert(const QString& type, const QString& message)
{
    if (type.isEmpty() || message.isEmpty())
        return;
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    UserAlertsController::instance().addNewTip(type, message);
}

void DocShareView::removeMoreOptions()
{
    if (options)
        options->setOpen(false);
}

void DocShareView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // This height has to equal the bar height in resizeEvent(), which places the labels and
    // options on the painted bar.
    MockupUtils::drawAppBar(painter, width(), units(42));
}

void DocShareView::resizeEvent(QResizeEvent*)
{
    if (!editor)
        return;
    const int bar = units(42);
    lblTitle->setGeometry(units(10), 0, units(100), bar);
    options->setFixedHeight(bar);
    options->move(width() - options->width(), 0);
    // QRect::right() is left + width - 1, so the 1 is added back: a label from 10 with width 100
    // has a right() of 109 and ends at 110.
    const int nameLeft = lblTitle->geometry().right() + 1 + units(10);
    lblName->setGeometry(nameLeft, 0, options->x() - units(10) - nameLeft, bar);
    editor->setGeometry(units(5), bar + units(5), width() - units(10), height() - bar - units(15));
    btnUpdate->move(width() - units(10) - btnUpdate->width(), height() - units(10) - btnUpdate->height());
    btnCancel->move(btnUpdate->x() - units(10) - btnCancel->width(), btnUpdate->y());
    // The editor reaches down to about the same bottom line as the buttons, units(10) above the
    // edge, so they are raised to stay on top of it.
    btnUpdate->raise();
    btnCancel->raise();
}

void DocShareView::removeAllItems()
{
    if (!editor)
        return;
    // The signals are cut first, so these children cannot call back into the view during the
    // teardown or once the pointers are null. A second call stops at the null editor.
    btnUpdate->disconnect(this);
    btnCancel->disconnect(this);
    editor->disconnect(this);
    options->disconnect(this);
    options->removeAllItems();
    BWDisplayUtils::removeAllItems(this);
    lblTitle = lblName = nullptr;
    options = nullptr;
    editor = nullptr;
    btnUpdate = btnCancel = nullptr;
}
