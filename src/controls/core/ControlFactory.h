#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"

#include <QHash>
#include <QString>

#include <functional>
#include <span>

class UISkin;
class WFBase;

/// One kind's view class, its skin and how to make each.
struct ControlKind {
    const char* className; ///< the view class that defaults rows name in `source` ("WFButton")
    WFBase* (*create)();
    const char* skinClass = nullptr; ///< the skin the class wears by default ("WFButtonSkin"), none for none
    UISkin* (*createSkin)() = nullptr;
};

/// What the kind tables name as their makers: a new view or skin of the class.
namespace ControlKinds {
template <class View> WFBase* make()
{
    return new View;
}
template <class Skin> UISkin* makeSkin()
{
    return new Skin;
}
/// A skin that takes its look from a form: one class serves the kinds whose skins differ only in data.
template <class Skin, const auto& form> UISkin* makeFormSkin()
{
    return new Skin(form);
}
} // namespace ControlKinds

/// The table of control kinds: the view class of every kind, found through the `source` of the kind's row in
/// the component defaults table ("plandra.wfcomponents.controls.WFButton" names `WFButton`).
///
/// Every family of kinds registers its table when the factory is first used (`ControlCatalogue`), which also
/// declares each view class's skin to the style manager.
class ControlFactory {
public:
    static ControlFactory& instance() { return Services::current().get<ControlFactory>(); }

    void registerKinds(std::span<const ControlKind> kinds);
    bool hasClass(const QString& className) const { return creators.contains(className); }

    /// A new view of the class, or null for a class that no family registered.
    WFBase* create(const QString& className) const;
    /// The view class of a kind by its defaults row ("Button" gives "WFButton"); empty for an unknown kind.
    static QString classForKind(const QString& kindName);
    /// A new view for a kind, or null.
    WFBase* createForKind(const QString& kindName) const;

    /// Builds the view of a control element as the screen view does before adding it: the class of its kind,
    /// the current theme as style name, an empty or "0" `width` or `height` replaced by the kind's minimum, size
    /// and position from the transform, the element's id as name, a default `notes` child when it has none,
    /// and the binding. The caller adds it to its holder at the element's index and applies the theme.
    WFBase* makeView(const XmlNode& element) const;

private:
    friend class ::Services;
    ControlFactory();

    QHash<QString, WFBase* (*)()> creators;
};

/// Every family of kinds: their views in the factory, their skins and skin declarations in the style manager.
namespace ControlCatalogue {

/// Registers every family into the factory; the factory runs it when it is made.
void registerAll(ControlFactory& factory);
/// Makes sure the running application's factory holds every family.
void install();

} // namespace ControlCatalogue
