#include "shell/EditorBridge.h"

#include "components/CustomAlert.h"
#include "components/UserAlertsController.h"
#include "editor/Editor.h"
#include "operations/TextDataOperations.h"
#include "shell/CreateLayout.h"
#include "ui/workspace/NormalView.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellEditorHost::isEditPermission() const
{
    return CreateLayout::instance().isEditPermission();
}

void ShellEditorHost::updateDimensionsViewer(const QString& text)
{
    if (NormalView* workspace = NormalView::instance())
        workspace->updateDimensionsViewer(text);
}

void ShellEditorHost::resetControlListIndex(bool scrollToTop)
{
    if (NormalView* workspace = NormalView::instance())
        workspace->resetControlListIndex(scrollToTop);
}

void ShellEditorHost::addNewTip(const QString& key, const QList<TipOption>& options)
{
    QList<AlertOption> shown;
    for (const TipOption& option : options)
        shown.append({.label = option.label, .func = option.call});
    UserAlertsController::instance().addNewTip(key, {}, shown);
}

void ShellEditorHost::releaseShow()
{
    UserAlertsController::instance().releaseShow();
}

void ShellEditorHost::askYesNo(const QString& alertKey, std::function<void(bool yes)> answer)
{
    const UserAlertsController& alerts = UserAlertsController::instance();
    CustomAlert::show(alerts.getAlertMessage(alertKey), alerts.getAlertTitle(alertKey),
        CustomAlert::YES | CustomAlert::NO, CreateLayout::instance().appStage(),
        [answer = std::move(answer)](int detail) { answer(detail == CustomAlert::YES); });
}

void ShellEditorHost::showProgressBar(const QString& text)
{
    CreateLayout::instance().showProgressBar(text);
}

void ShellEditorHost::hideProgressBar()
{
    CreateLayout::instance().hideProgressBar();
}

void ShellEditorHost::removeModalBG()
{
    if (NormalView* workspace = NormalView::instance())
        workspace->removeModalBG();
}

void ShellEditorHost::operationComplete(bool release)
{
    CreateLayout::instance().operationComplete(release);
}

void ShellPageHost::textChanged(int pageNumber, const QStringList& controlIds, const QString& text,
    const QString& property, const QString& columnName, int rowIndex)
{
    std::make_shared<TextChangeOperation>(pageNumber, controlIds, text, property, columnName, rowIndex)->doOperation();
}

void ShellPageHost::showIconPopup(UIComponent* iconView)
{
    CreateLayout::instance().showIconPopup(iconView);
}

void ShellPageHost::showImagePopup(const QString& controlId)
{
    CreateLayout::instance().showImagePopup(controlId);
}

void ShellPageHost::addNewTip(const QString& key)
{
    UserAlertsController::instance().addNewTip(key);
}

void ShellPageHost::showAlert(const QString& text, const QString& title)
{
    CustomAlert::show(text, title, CustomAlert::OK, CreateLayout::instance().appStage());
}

void ShellPageHost::openUrl(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}

ShellWorkspaceCanvas::ShellWorkspaceCanvas(Editor& editorIn)
    : editor(editorIn)
{
}

void ShellWorkspaceCanvas::setSelectedControl(const XmlNode& control)
{
    editor.setXmlSelectedControl(control);
}

XmlNode ShellWorkspaceCanvas::selectedControl() const
{
    return editor.xmlSelectedControl();
}

void ShellWorkspaceCanvas::showHelpBubble(bool show)
{
    editor.showHelpBubble(show);
}

void ShellWorkspaceCanvas::setActive(bool active)
{
    if (active)
        editor.addEvents();
    else
        editor.removeEvents();
}

void ShellWorkspaceCanvas::changeViewPage(int index, bool fade)
{
    editor.changeViewPage(index, std::nullopt, false, fade);
}
