#pragma once

#include "base/Services.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

class UISkin;

/// The style declarations of the running application and the skin classes they name.
///
/// A component looks a style up on itself, then in the declaration of its style name, then, for an inheriting
/// style, on its parents, then in the declarations of its class and the classes it derives from, then in the
/// global declaration. Text styles inherit; a skin answers every style with its host's.
class StyleManager {
public:
    static StyleManager& instance() { return Services::current().get<StyleManager>(); }

    using SkinFactory = std::function<UISkin*()>;

    /// A declaration for a class name ("WFButton"), for a style name (".sketchtheme") or for "global".
    void setStyle(const QString& selector, const QString& name, const QVariant& value);
    QVariant style(const QString& selector, const QString& name) const;
    bool hasStyle(const QString& selector, const QString& name) const;

    bool isInheriting(const QString& name) const { return inheriting.contains(name); }
    void addInheritingStyle(const QString& name)
    {
        inheriting.insert(name);
        stylesChanged();
    }

    /// Counts every change that may change what a component's `getStyle` answers: a component's own style, style
    /// name or style host, a component gone or moved to another parent, a declaration here. What is worked out
    /// from styles can be kept while this stays the same.
    static quint64 generation() { return changes; }
    static void stylesChanged() { ++changes; }

    /// Skin classes by name; the style "skinClass" of a component names the one it wears.
    void registerSkin(const QString& name, SkinFactory factory);
    bool hasSkin(const QString& name) const { return skins.contains(name); }
    /// A new skin of that name, or null when none is registered.
    UISkin* createSkin(const QString& name) const;

private:
    friend class ::Services;
    StyleManager();

    QHash<QString, QHash<QString, QVariant>> declarations;
    QSet<QString> inheriting;
    QHash<QString, SkinFactory> skins;
    static inline quint64 changes = 0;
};
