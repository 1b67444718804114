/*
 * Keeps style values by selector and then by style name, and skin factories by skin name. Lookups
 * leave the tables untouched and answer an unknown selector or skin with an invalid value, false
 * or null.
 */
#include "toolkit/StyleManager.h"

StyleManager::StyleManager()
    : inheriting{QStringLiteral("fontFamily"), QStringLiteral("fontSize"), QStringLiteral("fontWeight"),
        QStringLiteral("fontStyle"), QStringLiteral("color"), QStringLiteral("textAlign"),
        QStringLiteral("textDecoration"), QStringLiteral("themeName")}
{
    stylesChanged();
}

void StyleManager::setStyle(const QString& selector, const QString& name, const QVariant& value)
{
    stylesChanged();
    auto& declaration = declarations[selector];
    // An invalid value withdraws the declaration, so hasStyle turns false for that name; an empty
    // string is still a valid value and stays declared.
    if (!value.isValid())
        declaration.remove(name);
    else
        declaration.insert(name, value);
}

QVariant StyleManager::style(const QString& selector, const QString& name) const
{
    const auto found = declarations.constFind(selector);
    return found == declarations.constEnd() ? QVariant() : found->value(name);
}

bool StyleManager::hasStyle(const QString& selector, const QString& name) const
{
    const auto found = declarations.constFind(selector);
    return found != declarations.constEnd() && found->contains(name);
}

void StyleManager::registerSkin(const QString& name, SkinFactory factory)
{
    skins.emplace(name, std::move(factory));
}

UISkin* StyleManager::createSkin(const QString& name) const
{
    // An unregistered name gives null, which attachSkin takes as wearing no skin.
    const auto found = skins.constFind(name);
    return found == skins.constEnd() ? nullptr : (*found)();
}
