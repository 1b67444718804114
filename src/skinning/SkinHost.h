#pragma once

#include "base/XmlNode.h"

#include <QString>
#include <QVariant>

class UIComponent;

/// What the theme code and the base skins need of a view that shows a control element: control views, and the
/// views of groups and master components. The control protocol of the controls extends it.
class SkinHost {
public:
    virtual ~SkinHost() = default;

    /// The view itself, for plain styles and layout.
    virtual UIComponent* hostView() = 0;
    /// The bound control element, or a null node.
    virtual XmlNode xmlData() const = 0;

    /// Writers store into the element's `style` or `text` child (a missing child is left alone) and apply the
    /// value as a style of the view; getters give "" for a missing child or attribute.
    virtual void setWFStyle(const QString& name, const QVariant& value) = 0;
    virtual QString getWFStyle(const QString& name) const = 0;
    virtual void setWFTextStyle(const QString& name, const QVariant& value) = 0;
    virtual QString getWFTextStyle(const QString& name) const = 0;

    /// Views without advanced properties (groups, masters) answer false and take none.
    virtual bool hasAdvancedProperties() const { return false; }
    virtual QString getWFAdvancedProperty(const QString& name) const
    {
        Q_UNUSED(name);
        return {};
    }
    virtual void setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type = u"property"_qs)
    {
        Q_UNUSED(name);
        Q_UNUSED(value);
        Q_UNUSED(type);
    }

    /// Runs after the theme was applied to this view; containers pass the theme on to their nested views.
    virtual void applyOwnTheme() { }
    /// Whether the editor's selection frame holds the view; its skin then shows the selection tint.
    virtual bool isTransformSelected() const { return false; }
};
