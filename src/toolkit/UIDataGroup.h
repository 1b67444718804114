#pragma once

#include "toolkit/UIGroup.h"

#include <QVariantList>

#include <functional>

/// A group that shows one item renderer per item of its data provider.
///
/// Setting the data provider takes effect at the next properties pass: the old renderers are dropped, last
/// first, and one new renderer per item is made by the factory and added in item order; each change is
/// reported, so that the owner can hand a renderer its item, label and listeners.
class UIDataGroup : public UIGroup {
    Q_OBJECT
public:
    using RendererFactory = std::function<UIComponent*()>;

    explicit UIDataGroup(QGraphicsItem* parent = nullptr);

    const QVariantList& dataProvider() const { return items; }
    /// Takes a new list of items; the renderers are rebuilt even when the list is equal, since the owner asks
    /// for a rebuild by handing the list again.
    void setDataProvider(const QVariantList& items);
    void setItemRendererFactory(RendererFactory factory);

    const QList<UIComponent*>& renderers() const { return made; }
    UIComponent* rendererAt(int index) const { return index >= 0 && index < made.size() ? made.at(index) : nullptr; }

Q_SIGNALS:
    void rendererAdded(UIComponent* renderer, int index, const QVariant& item);
    void rendererRemoved(UIComponent* renderer, int index);
    void dataProviderChanged();

protected:
    void commitProperties() override;

private:
    void rebuild();

    QVariantList items;
    RendererFactory factory;
    QList<UIComponent*> made;
    bool itemsChanged = false;
};
