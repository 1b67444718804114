#include "skinning/SkinUtil.h"

#include "base/Numbers.h"
#include "model/WFControlModel.h"
#include "skinning/SkinHost.h"
#include "toolkit/UIComponent.h"

#include <QHash>

#include <algorithm>

namespace {

const QStringList kTextStyles = {u"fontFamily"_qs, u"fontWeight"_qs, u"color"_qs, u"fontSize"_qs};
const QStringList kColorStyles = {u"backgroundColor"_qs, u"borderColor"_qs, u"color"_qs, u"chromeColor"_qs,
    u"selectionColor"_qs, u"headerColor"_qs, u"rollOverColor"_qs, u"gradientColors"_qs, u"gradientRolloverColors"_qs,
    u"gradientSelectionColors"_qs, u"gradientHeaderColors"_qs, u"iconColor"_qs};
const QStringList kOtherThemeStyles = {u"themeName"_qs, u"backgroundAlpha"_qs, u"bgFillStyle"_qs, u"cornerRadius"_qs,
    u"gradientAlphas"_qs, u"gradientRatios"_qs, u"gradientAngle"_qs};

// The plain styles that the theme sets on every view, in this order, without storing them.
const QString kPlainThemeStyles[]
    = {u"fontFamily"_qs, u"chromeColor"_qs, u"headerColor"_qs, u"selectionColor"_qs, u"rollOverColor"_qs,
        u"gradientColors"_qs, u"gradientRolloverColors"_qs, u"gradientSelectionColors"_qs, u"gradientHeaderColors"_qs,
        u"gradientAlphas"_qs, u"gradientRatios"_qs, u"gradientAngle"_qs, u"bgFillStyle"_qs, u"cornerRadius"_qs};

enum StyleKind : unsigned { kText = 1, kColor = 2, kOtherTheme = 4 };

/// What a style is to the theme, found by one look-up: a control hears of each of its styles as it is built,
/// and a pass over each list cost about 200 instructions a style.
unsigned styleKind(const QString& name)
{
    static const QHash<QString, unsigned> kinds = [] {
        QHash<QString, unsigned> made;
        for (const QString& style : kTextStyles)
            made[style] |= kText;
        for (const QString& style : kColorStyles)
            made[style] |= kColor;
        for (const QString& style : kOtherThemeStyles)
            made[style] |= kOtherTheme;
        return made;
    }();
    return kinds.value(name);
}

XmlNode currentThemeRow()
{
    const WFControlModel& model = WFControlModel::instance();
    if (!model.xmlThemes)
        return {};
    const QString theme = model.currentTheme();
    XmlNode found;
    for (const XmlNode& row : model.xmlThemes.elements(u"theme")) {
        if (row.attribute(u"themeName") != theme)
            continue;
        if (found)
            return {};
        found = row;
    }
    return found;
}

/// A stored colour that is some theme's default follows the current theme; any other valid colour stays.
quint32 reconcile(const QString& name, const XmlNode& holder, quint32 themeDefault)
{
    const QString stored = holder.attribute(name);
    if (stored.isEmpty())
        return themeDefault;
    if (SkinUtil::isColorValid(stored) && !SkinUtil::isColorThemeValue(name, SkinUtil::colorValue(stored)))
        return SkinUtil::colorValue(stored);
    return themeDefault;
}

double fontSizeOf(const QString& text, double fallback)
{
    if (text.isEmpty())
        return fallback;
    return std::max(2.0, Numbers::parse(text, 2));
}

} // namespace

QString SkinUtil::getThemeStyleValue(const QString& name)
{
    const XmlNode row = currentThemeRow();
    return row ? row.attribute(name) : QString();
}

bool SkinUtil::isTextStyleChange(const QString& name)
{
    return styleKind(name) & kText;
}

bool SkinUtil::isColorStyleChange(const QString& name)
{
    return styleKind(name) & kColor;
}

bool SkinUtil::isThemeStyleChange(const QString& name)
{
    return styleKind(name) != 0;
}

bool SkinUtil::isColorValid(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return text.isEmpty() || Numbers::isNumeric(text.trimmed());
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && !std::isnan(number);
}

quint32 SkinUtil::colorValue(const QVariant& value)
{
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        // A text that is no number reads as NaN: no finite number fails to read.
        number = Numbers::parse(value.toString(), qQNaN());
    } else {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok)
            return 0;
    }
    if (!std::isfinite(number))
        return 0;
    // Fraction dropped, negative values wrapped, as an unsigned 32-bit reading does.
    return quint32(qint64(std::trunc(std::fmod(number, 4294967296.0))));
}

bool SkinUtil::isColorThemeValue(const QString& name, quint32 value)
{
    const XmlNode themes = WFControlModel::instance().xmlThemes;
    if (!themes)
        return false;
    for (const XmlNode& row : themes.elements(u"theme")) {
        if (colorValue(row.attribute(name)) == value)
            return true;
    }
    return false;
}

void SkinUtil::setThemeStyle(const QString& name, const QVariant& value, UIComponent* target)
{
    if (target && isThemeStyleChange(name))
        target->setStyle(name, value);
}

void SkinUtil::setTextStyle(const QString& name, const QVariant& value, UIComponent* target)
{
    if (target && isTextStyleChange(name))
        target->setStyle(name, value);
}

void SkinUtil::updateTextStyles(UIComponent* target, const UIComponent* source)
{
    if (!target || !source)
        return;
    const double size = std::max(2.0, Numbers::finite(source->styleNumber(u"fontSize"_qs, 2), 2));
    target->setStyle(u"color"_qs, double(colorValue(source->getStyle(u"color"_qs))));
    target->setStyle(u"fontFamily"_qs, source->getStyle(u"fontFamily"_qs));
    target->setStyle(u"fontWeight"_qs, source->getStyle(u"fontWeight"_qs));
    target->setStyle(u"fontSize"_qs, size);
}

void SkinUtil::applyTheme(SkinHost* control)
{
    if (!control || !WFControlModel::instance().xmlThemes)
        return;
    UIComponent* view = control->hostView();
    const XmlNode element = control->xmlData();
    if (view && element) {
        // The theme's row is found once for all the styles it gives.
        const XmlNode row = currentThemeRow();
        const auto themeValue = [&row](const QString& name) { return row ? row.attribute(name) : QString(); };
        const quint32 iconColor = colorValue(themeValue(u"iconColor"_qs));
        const quint32 themeBackground = colorValue(themeValue(u"backgroundColor"_qs));
        const quint32 themeBorder = colorValue(themeValue(u"borderColor"_qs));
        const quint32 themeText = colorValue(themeValue(u"color"_qs));
        const double themeSize = std::max(2.0, Numbers::parse(themeValue(u"fontSize"_qs), 2));

        for (const QString& name : kPlainThemeStyles)
            view->setStyle(name, themeValue(name));

        const XmlNode text = element.firstElement(u"text");
        if (text) {
            if (text.hasAttribute(u"color"))
                control->setWFTextStyle(u"color"_qs, double(reconcile(u"color"_qs, text, themeText)));
            if (text.hasAttribute(u"fontSize")) {
                control->setWFTextStyle(u"fontSize"_qs, fontSizeOf(text.attribute(u"fontSize"), themeSize));
            } else {
                // A text that names no size, as imported alert boxes and tag clouds have, takes the theme's.
                view->setStyle(u"fontSize"_qs, themeSize);
            }
        } else {
            view->setStyle(u"color"_qs, double(themeText));
            view->setStyle(u"fontSize"_qs, themeSize);
        }

        quint32 border = themeBorder;
        quint32 background = themeBackground;
        double alpha = 1;
        if (const XmlNode style = element.firstElement(u"style")) {
            border = reconcile(u"borderColor"_qs, style, themeBorder);
            background = reconcile(u"backgroundColor"_qs, style, themeBackground);
            if (!style.attribute(u"backgroundAlpha").isEmpty())
                alpha = Numbers::parse(style.attribute(u"backgroundAlpha"), 1);
        }
        // Annotations keep their own background.
        if (element.name() != u"markup") {
            if (!control->getWFStyle(u"backgroundColor"_qs).isEmpty())
                control->setWFStyle(u"backgroundColor"_qs, double(background));
            else
                view->setStyle(u"backgroundColor"_qs, double(background));
        }
        control->setWFStyle(u"backgroundAlpha"_qs, alpha);
        if (!control->getWFStyle(u"borderColor"_qs).isEmpty())
            control->setWFStyle(u"borderColor"_qs, double(border));
        else
            view->setStyle(u"borderColor"_qs, double(border));

        quint32 icon = iconColor;
        if (const XmlNode advanced = element.firstElement(u"advancedproperties"))
            icon = reconcile(u"iconColor"_qs, advanced, iconColor);
        if (control->hasAdvancedProperties() && !control->getWFAdvancedProperty(u"iconColor"_qs).isEmpty())
            control->setWFAdvancedProperty(u"iconColor"_qs, double(icon));
        else
            view->setStyle(u"iconColor"_qs, double(icon));

        view->setStyle(u"themeName"_qs, themeValue(u"themeName"_qs));
    }
    control->applyOwnTheme();
}
