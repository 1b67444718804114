#include "skinning/SkinUtil.h"

#include "base/Numbers.h"
#include "model/WFControlModel.h"
#include "skinning/SkinHost.h"
#include "toolkit/UIComponent.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <iterator>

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

/// What the current theme gives every control, read from the themes table once and again whenever the table, any of
/// its rows or the current theme changes. A screen's controls all take the same values; reading them from the row
/// for each control was about a fifth of the theme's cost over a screen of many controls.
struct ThemeGift {
    QString theme;
    QList<XmlNode> rows;
    /// Each row's attributes as read: a row edited since no longer shares them, and compares by its values.
    QList<QList<XmlNode::Attribute>> rowAttributes;
    XmlNode row; ///< the theme's one row; none without a table, or with no or several rows of the theme
    QVariant plain[std::size(kPlainThemeStyles)];
    QVariant themeName;
    quint32 iconColor = 0;
    quint32 background = 0;
    quint32 border = 0;
    quint32 text = 0;
    double fontSize = 2;
    /// Every theme's value of each colour a control stores, to tell a theme's default from the user's own.
    QList<quint32> anyText, anyBackground, anyBorder, anyIcon;

    bool holds(const QString& current, const QList<XmlNode>& now) const
    {
        if (current != theme || now != rows)
            return false;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].attributes() != rowAttributes[i])
                return false;
        }
        return true;
    }

    static ThemeGift read(const QString& current, const QList<XmlNode>& now)
    {
        ThemeGift gift;
        gift.theme = current;
        gift.rows = now;
        for (const XmlNode& row : now)
            gift.rowAttributes.append(row.attributes());
        for (const XmlNode& row : now) {
            if (row.attribute(u"themeName") != current)
                continue;
            if (gift.row) {
                gift.row = {};
                break;
            }
            gift.row = row;
        }
        const auto value = [&gift](const QString& name) { return gift.row ? gift.row.attribute(name) : QString(); };
        for (size_t i = 0; i < std::size(kPlainThemeStyles); ++i)
            gift.plain[i] = value(kPlainThemeStyles[i]);
        gift.themeName = value(u"themeName"_qs);
        gift.iconColor = SkinUtil::colorValue(value(u"iconColor"_qs));
        gift.background = SkinUtil::colorValue(value(u"backgroundColor"_qs));
        gift.border = SkinUtil::colorValue(value(u"borderColor"_qs));
        gift.text = SkinUtil::colorValue(value(u"color"_qs));
        gift.fontSize = std::max(2.0, Numbers::parse(value(u"fontSize"_qs), 2));
        for (const XmlNode& row : now) {
            gift.anyText.append(SkinUtil::colorValue(row.attribute(u"color")));
            gift.anyBackground.append(SkinUtil::colorValue(row.attribute(u"backgroundColor")));
            gift.anyBorder.append(SkinUtil::colorValue(row.attribute(u"borderColor")));
            gift.anyIcon.append(SkinUtil::colorValue(row.attribute(u"iconColor")));
        }
        return gift;
    }
};

const ThemeGift& themeGift()
{
    static ThemeGift gift;
    const WFControlModel& model = WFControlModel::instance();
    const QString theme = model.currentTheme();
    const QList<XmlNode> rows = model.xmlThemes ? model.xmlThemes.elements(u"theme") : QList<XmlNode>();
    if (!gift.holds(theme, rows))
        gift = ThemeGift::read(theme, rows);
    return gift;
}

XmlNode currentThemeRow()
{
    return themeGift().row;
}

/// A stored colour that is some theme's default follows the current theme; any other valid colour stays.
quint32 reconcile(const QString& name, const XmlNode& holder, quint32 themeDefault, const QList<quint32>& themes)
{
    const QString stored = holder.attribute(name);
    if (stored.isEmpty())
        return themeDefault;
    // Read as `SkinUtil::isColorValid` and `SkinUtil::colorValue` read a text, but once: four colours a control as a
    // screen is built.
    if (const double number = Numbers::parse(stored, qQNaN()); !std::isnan(number)) {
        const quint32 value = SkinUtil::colorValue(number);
        if (!themes.contains(value))
            return value;
    }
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
        const ThemeGift& theme = themeGift();
        for (size_t i = 0; i < std::size(kPlainThemeStyles); ++i)
            view->setStyle(kPlainThemeStyles[i], theme.plain[i]);

        const XmlNode text = element.firstElement(u"text");
        if (text) {
            if (text.hasAttribute(u"color"))
                control->setWFTextStyle(u"color"_qs, double(reconcile(u"color"_qs, text, theme.text, theme.anyText)));
            if (text.hasAttribute(u"fontSize")) {
                control->setWFTextStyle(u"fontSize"_qs, fontSizeOf(text.attribute(u"fontSize"), theme.fontSize));
            } else {
                // A text that names no size, as imported alert boxes and tag clouds have, takes the theme's.
                view->setStyle(u"fontSize"_qs, theme.fontSize);
            }
        } else {
            view->setStyle(u"color"_qs, double(theme.text));
            view->setStyle(u"fontSize"_qs, theme.fontSize);
        }

        quint32 border = theme.border;
        quint32 background = theme.background;
        double alpha = 1;
        if (const XmlNode style = element.firstElement(u"style")) {
            border = reconcile(u"borderColor"_qs, style, theme.border, theme.anyBorder);
            background = reconcile(u"backgroundColor"_qs, style, theme.background, theme.anyBackground);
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

        quint32 icon = theme.iconColor;
        if (const XmlNode advanced = element.firstElement(u"advancedproperties"))
            icon = reconcile(u"iconColor"_qs, advanced, theme.iconColor, theme.anyIcon);
        if (control->hasAdvancedProperties() && !control->getWFAdvancedProperty(u"iconColor"_qs).isEmpty())
            control->setWFAdvancedProperty(u"iconColor"_qs, double(icon));
        else
            view->setStyle(u"iconColor"_qs, double(icon));

        view->setStyle(u"themeName"_qs, theme.themeName);
    }
    control->applyOwnTheme();
}
