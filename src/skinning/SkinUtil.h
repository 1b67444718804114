#pragma once

#include "skinning/BGValues.h"

#include <QRectF>
#include <QString>
#include <QVariant>

#include <limits>

class QGraphicsItem;
class QPainter;
class SkinHost;
class ThemePiece;
class UIComponent;
class UISkin;

/// A part that shows one icon of the icon store (the icon control); `SkinUtil::updateControlIcon` reaches it.
class IconTarget {
public:
    virtual ~IconTarget() = default;
    virtual void setIcon(const QString& iconId) = 0;
};

/// A skin that shows its host's icon and rebuilds its icon part on demand.
class IconSkin {
public:
    virtual ~IconSkin() = default;
    virtual void updateIcon() = 0;
};

/// The theme, the theme pieces and the backgrounds of control skins. Functions only; no state of its own.
///
/// Theme application pushes the current theme into a view once it has read its control element and reconciles
/// the colours stored there: a stored colour that is some theme's default follows the current theme, any
/// other valid colour is the user's own and stays.
class SkinUtil final {
public:
    SkinUtil() = delete;
    static constexpr double kFree = std::numeric_limits<double>::quiet_NaN();

    // Theme application.
    static void applyTheme(SkinHost* control);
    /// The current theme's attribute; "" without a table, without exactly one row of the theme, or without it.
    static QString getThemeStyleValue(const QString& name);
    static bool isTextStyleChange(const QString& name);
    static bool isColorStyleChange(const QString& name);
    static bool isThemeStyleChange(const QString& name);
    /// Present and numeric: numbers, numeric texts, "0x" texts and the empty text.
    static bool isColorValid(const QVariant& value);
    /// A colour as an unsigned 32-bit value: "0x" or decimal text or a number; anything else gives 0.
    static quint32 colorValue(const QVariant& value);
    /// Whether any theme row holds that value for the attribute (a row without it counts as 0).
    static bool isColorThemeValue(const QString& name, quint32 value);
    /// Sets the style on the target when the name is a theme style.
    static void setThemeStyle(const QString& name, const QVariant& value, UIComponent* target);
    /// Whether the style is one of those that `updateBGStyles` copies.
    static bool isBackgroundStyleChange(const QString& name);
    /// Sets the style on an inner control when the name is a theme style or one of the background styles that the
    /// control was given when it was attached, so that it shows after a change what it shows when made anew.
    static void setInnerStyle(const QString& name, const QVariant& value, UIComponent* target);
    /// Sets the style on the target when the name is a text style.
    static void setTextStyle(const QString& name, const QVariant& value, UIComponent* target);
    /// Copies the text styles of a control to one of its text parts; the size is at least 2.
    static void updateTextStyles(UIComponent* target, const UIComponent* source);

    // Theme pieces and icons.
    /// "plandra.wfcomponents.skins." + current theme + "." + piece name.
    static QString themePieceName(const QString& piece);
    /// Replaces `old` (detached, deleted later) by the current theme's piece of that name, inserted at the index
    /// (-1 appends) with the four constraints (NaN leaves a side free).
    static ThemePiece* applySkin(UIComponent* container, ThemePiece* old, const QString& piece, int index = -1,
        double top = 0, double bottom = 0, double left = 0, double right = 0);
    /// Empties the group and adds the current theme's piece of that name, anchored to all sides with the flag.
    static void changeThemeSkin(UIComponent* group, const QString& piece, bool anchor = false);
    /// A new piece of that full name with the constraints; a name that the registry lacks draws nothing.
    static ThemePiece* getSkinDefinitionClass(
        const QString& qualifiedName, double top = 0, double bottom = 0, double left = 0, double right = 0);
    /// A new piece of the element picture name + "_" + current theme.
    static ThemePiece* getIcon(const QString& elementName);
    /// Empties the group and adds a piece of the picture (themed: name + "_" + current theme).
    static ThemePiece* addIcon(UIComponent* group, const QString& name, bool themed = true);
    /// Has the object's skin, or the object itself when it is a skin, rebuild its pictures.
    static void updateControlSkin(QGraphicsItem* object);
    static void updateControlIcon(QGraphicsItem* target, const QString& iconId);
    static void updateSkinIcon(UISkin* skin);
    /// "xsmall" 16, "small" 24, "medium" 32, "large" 48; "" 16; any other name the default.
    static int getIconSize(const QString& sizeName, int fallback = 16);
    /// Opacity 0.5 in a state whose name contains "disable", else 1.
    static void setDisableAlpha(QGraphicsItem* target, const QString& state);
    static void disableMouse(UIComponent* target, bool enable = false);
    /// Shows the part only where it lies within its holder's box of that size, give or take a pixel of
    /// rounding: a control squeezed smaller than the part leaves it out rather than show it past its edges.
    /// Returns whether it fits.
    static bool showWhereItFits(UIComponent* part, double width, double height);

    // Backgrounds.
    /// The theme's values, then (with the flag) the target's styles of the same names, set or not.
    static BGValues getBGValues(const UIComponent* target, bool useStyles = true);
    /// The fill for a state: roll-over in "over" states, selection in "down" and selected ones, else the
    /// background; a linear gradient over the rectangle when `bgFillStyle` is "Gradient".
    static QBrush stateBrush(const BGValues& values, const QString& state, const QRectF& rect);
    /// What `getBGValues(target)` gives of the border's colour and opacity, from those two styles alone.
    static void getBorderValues(const UIComponent* target, quint32& color, double& alpha);
    /// Fills the rectangle with the state's fill, corners of radius `cornerRadius` / 2.
    static BGValues drawComponentBG(
        QPainter& painter, const UIComponent* target, const QString& state, const QRectF& rect);
    /// A header band: `headerColor` at full opacity (or the header gradient), with the four corner radii.
    static void drawHeaderBG(QPainter& painter, const UIComponent* target, const BGValues* values, const QRectF& rect,
        double topLeft = 0, double topRight = 0, double bottomLeft = 0, double bottomRight = 0);
    /// Copies the background styles from a view to one of its inner controls.
    static void updateBGStyles(UIComponent* target, const UIComponent* source);
};
