/*
 * Fills a column with renderers that a factory makes from a list; a new list or factory only marks
 * the items changed, and the next properties pass replaces all renderers together.
 */
#include "toolkit/UIDataGroup.h"

#include <QGraphicsScene>

UIDataGroup::UIDataGroup(QGraphicsItem* parent)
    : UIGroup(parent)
{
    setLayout(Layout::Column);
}

void UIDataGroup::setDataProvider(const QVariantList& list)
{
    items = list;
    itemsChanged = true;
    invalidateProperties();
}

void UIDataGroup::setItemRendererFactory(RendererFactory make)
{
    factory = std::move(make);
    itemsChanged = true;
    invalidateProperties();
}

void UIDataGroup::commitProperties()
{
    UIGroup::commitProperties();
    if (!itemsChanged)
        return;
    // Cleared first, so that a slot setting a new list during the rebuild brings another pass.
    itemsChanged = false;
    rebuild();
}

void UIDataGroup::rebuild()
{
    // Slots may delete this group or a renderer, so both are checked after the signals.
    QPointer<UIDataGroup> self(this);
    while (!made.isEmpty()) {
        QPointer<UIComponent> renderer = made.takeLast();
        Q_EMIT rendererRemoved(renderer, int(made.size()));
        if (!self)
            return;
        if (!renderer)
            continue;
        removeChild(renderer);
        renderer->deleteLater();
    }
    if (factory) {
        for (int i = 0; i < items.size(); ++i) {
            UIComponent* renderer = factory();
            if (!renderer)
                continue;
            addChild(renderer);
            made.append(renderer);
            Q_EMIT rendererAdded(renderer, i, items.at(i));
            if (!self)
                return;
        }
    }
    Q_EMIT dataProviderChanged();
}
