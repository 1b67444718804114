// The editing scopes of the canvas: groups and master instances opened for editing inside them, and the
// breadcrumb that names them.

#include "base/StringUtils.h"
#include "editor/CanvasViewport.h"
#include "editor/Editor.h"
#include "editor/EditorCanvas.h"
#include "editor/ScopeEditorPanel.h"
#include "view/Page.h"
#include "view/WFGroupControl.h"

namespace {

/// The name the user gave the scope's control, else its kind.
QString displayName(const XmlNode& element)
{
    if (const XmlNode notes = element.firstElement(u"notes"))
        return StringUtils::unescapeText(notes.attribute(u"name"));
    return element.attribute(u"name");
}

} // namespace

ScopeEditorPanel* Editor::scopePanel() const
{
    return uiScopeEditorPanel.data();
}

QStringList Editor::openScopes() const
{
    return uiScopeEditorPanel ? uiScopeEditorPanel->allScopeID() : QStringList();
}

QString Editor::strNestedScopeID() const
{
    return uiScopeEditorPanel ? uiScopeEditorPanel->nestedScopeID() : QString();
}

void Editor::updateScope(const XmlNode& element, bool add)
{
    if (!element) {
        const QStringList ids = openScopes();
        // Each dropped overlay closes its scope, and the screen's own one the outermost; those report back here.
        if (auto* page = qobject_cast<Page*>(uiCurrentPage.data())) {
            for (const QString& id : ids) {
                if (auto* group = qobject_cast<WFGroupControl*>(page->getChildByID(id)))
                    group->showModalBG(false);
            }
            page->showModalBG(false);
        }
        removeScopePanel();
        clearSelection();
        return;
    }
    const QString id = element.attribute(u"id");
    if (add) {
        if (!host().isEditPermission() || id.isEmpty())
            return;
        if (!uiScopeEditorPanel) {
            uiScopeEditorPanel = new ScopeEditorPanel(int(viewport().scaleFactor()), canvasWidget.get());
            connect(uiScopeEditorPanel, &ScopeEditorPanel::homeClicked, this, [this] { updateScope({}); });
            connect(uiScopeEditorPanel, &ScopeEditorPanel::backClicked, this, &Editor::scopeBack);
            connect(uiScopeEditorPanel, &ScopeEditorPanel::linkClicked, this, &Editor::scopeLinkTapped);
            viewport().setTopInset(uiScopeEditorPanel->height() / viewport().scaleFactor());
        }
        uiScopeEditorPanel->addScope(id, displayName(element));
        revealScope(id);
    } else if (uiScopeEditorPanel) {
        auto* page = qobject_cast<Page*>(uiCurrentPage.data());
        if (auto* group = page ? qobject_cast<WFGroupControl*>(page->getChildByID(id)) : nullptr) {
            group->showModalBG(false);
            group->addDoubleClickEvent();
        }
        if (uiScopeEditorPanel)
            uiScopeEditorPanel->removeScopeAfter(id);
        if (uiScopeEditorPanel && uiScopeEditorPanel->allScopeID().isEmpty())
            removeScopePanel();
    }
    clearSelection();
}

void Editor::removeScopePanel()
{
    if (!uiScopeEditorPanel)
        return;
    uiScopeEditorPanel->hide();
    uiScopeEditorPanel->deleteLater();
    uiScopeEditorPanel = nullptr;
    // The room the bar gave at the top goes with it.
    viewport().setTopInset(0);
    setPageBounds(ptPagePos());
}

void Editor::revealScope(const QString& id)
{
    auto* page = qobject_cast<Page*>(uiCurrentPage.data());
    const UIComponent* view = page ? page->getChildByID(id) : nullptr;
    if (!view)
        return;
    // The screen stays where it is unless the bar would cover the top of the control being edited.
    const double top = viewport().pageToHolder(page->mapFromItem(view, view->boundingRect().topLeft())).y();
    const double hidden = viewport().topInset() - top;
    if (hidden > 0)
        setPageBounds(ptPagePos() + QPointF(0, hidden));
}

// Back and the links close a scope the way a double-tap on its container's overlay does: the container drops
// its overlay, puts the scope back among its children and reports the close, so nothing stays lifted.

void Editor::scopeBack()
{
    const QStringList ids = openScopes();
    if (ids.size() <= 1) {
        updateScope({});
        return;
    }
    scopeLinkTapped(ids[ids.size() - 2]);
}

void Editor::scopeLinkTapped(const QString& id)
{
    const QStringList ids = openScopes();
    const qsizetype at = ids.indexOf(id);
    if (at < 0 || at + 1 >= ids.size())
        return;
    auto* page = qobject_cast<Page*>(uiCurrentPage.data());
    auto* container = page ? qobject_cast<WFGroupControl*>(page->getChildByID(id)) : nullptr;
    if (container)
        container->showModalBG(false);
    // A container that could not be found still leaves the breadcrumb right.
    if (openScopes().size() > at + 1 && page) {
        if (auto* inner = qobject_cast<WFGroupControl*>(page->getChildByID(ids[at + 1])))
            updateScope(inner->xmlData(), false);
    }
}
