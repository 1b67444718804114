/*
 * Paints a translucent white cover and turns pointer events on it into scope actions: a double
 * click closes the scope of the target view, and a press clears the host's selection. The target
 * and the edited view are set after construction and held weakly, so either may be destroyed
 * first.
 */
#include "view/ScopeEditContainer.h"

#include "base/Constants.h"
#include "toolkit/UIScene.h"
#include "view/Page.h"
#include "view/PageHost.h"
#include "view/WFGroupControl.h"

#include <QPainter>

ScopeEditContainer::ScopeEditContainer(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setId(QString::fromLatin1(Constants::STR_NESTED_SCOPE_BG));
    setHasContents(true);
    setTouchFill(true);
    setMouseChildren(false);
    doubleTapListener = addEventListener(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), [this](UIEvent& event) {
        if (!event.target || event.target != this)
            return;
        event.stopPropagation();
        // Closing the scope drops this veil; the call runs last.
        if (auto* page = qobject_cast<Page*>(target.data()))
            page->showModalBG(false);
        else if (auto* group = qobject_cast<WFGroupControl*>(target.data()))
            group->showModalBG(false);
    });
    pressListener = addEventListener(QString::fromLatin1(PointerEvents::MOUSE_DOWN), [this](UIEvent& event) {
        // Without an edited view a press does nothing.
        if (!event.target || event.target != this || !editor)
            return;
        if (PageHost* host = PageHosting::instance().host())
            host->clearSelection();
    });
}

// Called before the veil is deleted later, so that an event arriving in between no longer reaches
// a view.
void ScopeEditContainer::removeAllItems()
{
    removeEventListener(doubleTapListener);
    removeEventListener(pressListener);
    doubleTapListener = pressListener = 0;
    target = nullptr;
    editor = nullptr;
}

void ScopeEditContainer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The alpha comes to 179 of 255, so the controls below still show faintly.
    painter->fillRect(QRectF(0, 0, width(), height()), QColor(255, 255, 255, qRound(0.7 * 255)));
}
