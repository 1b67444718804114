#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

class QPainter;

/// The look of the application's own widgets: one table of looks by style name and one painter that draws any of them.
///
/// A widget names its look ("PropEditIconButton", "DropDownToggleButton" ...) and hands the painter its state, its
/// content and the few styles a screen may set. Every size is in units times the application's scale factor, read
/// from `AppSkin::scale()`; the painter does the multiplying.
namespace AppSkin {

/// The application's scale factor: a whole number, at least 1.
qreal scale();
/// A length given in units, in pixels.
inline qreal units(qreal value)
{
    return value * scale();
}

/// Button states as the looks tell them apart. Hover does not exist on a touch screen.
enum class State { Up, Down, Disabled, UpSelected, DownSelected, DisabledSelected };
State stateOf(bool enabled, bool down, bool selected);
bool isSelected(State state);

/// The styles a screen may set on a button; what is unset takes the look's own default.
struct Styles {
    std::optional<QColor> backgroundColor{};
    std::optional<qreal> backgroundAlpha{};
    /// A corner ellipse in pixels (a Qt radius of half of it), as screens pass it.
    std::optional<qreal> cornerRadius{};
    std::optional<QColor> rollOverColor{};
    std::optional<QColor> color{};
    /// Pixels.
    std::optional<qreal> fontSize{};
};

/// A picture that draws itself into any rectangle, with the size it was drawn for, in units.
struct Icon {
    QSizeF size{};
    std::function<void(QPainter&, const QRectF&)> draw{};

    explicit operator bool() const { return bool(draw) && !size.isEmpty(); }
    /// An icon from a bitmap whose pixel size is its size in units.
    static Icon fromImage(const QImage& image);
};

/// What a button shows.
struct Content {
    QString text{};
    Icon icon{};
};

/// Paints a button of the named look into `rect`. An unknown name paints the push button's default look.
void paintButton(QPainter& painter, const QRectF& rect, QStringView styleName, State state, const Content& content,
    const Styles& styles = {});

/// The size a button of that look wants for its content: the label, the scaled icon and the look's margins.
QSizeF buttonSizeHint(QStringView styleName, const Content& content, const Styles& styles = {});

/// Where the label of a button of that look is laid out inside `rect`; empty when the look hides it.
QRectF labelRect(QStringView styleName, const QRectF& rect, const Content& content, const Styles& styles = {});

/// Styles of a list and of its rows; what is unset takes the list look's default.
struct ListStyles {
    std::optional<bool> borderVisible{};
    std::optional<QColor> borderColor{};
    std::optional<qreal> borderAlpha{};
    std::optional<QColor> contentBackgroundColor{};
    std::optional<qreal> contentBackgroundAlpha{};
    std::optional<QColor> downColor{};
    std::optional<QColor> selectionColor{};
    std::optional<QColor> rollOverColor{};
    QList<QColor> alternatingItemColors{};
};

/// What a row shows and how it stands.
struct Row {
    QString text{};
    Icon icon{};
    int index = 0;
    bool pressed = false;
    bool selected = false;
    bool caret = false;
};

/// The list looks: "" (every list) and "CustomDropDownListSkin" (the drop-down's pop-up list).
/// Paints the list's background and border; rows go inside `listContentRect`.
void paintList(QPainter& painter, const QRectF& rect, QStringView listStyle, const ListStyles& styles = {});
/// The inset of the rows from the list's edges: the border's width.
qreal listInset(QStringView listStyle, const ListStyles& styles = {});
void paintListRow(
    QPainter& painter, const QRectF& rect, QStringView listStyle, const Row& row, const ListStyles& styles = {});
/// The lines that a row of `size` shows for `row`: the whole text on one line when it fits, else broken between
/// words over as many lines as the row holds, the last one elided when the text is longer still.
QStringList listRowLines(QStringView listStyle, const Row& row, const QSizeF& size);
/// The height of one row, in pixels.
qreal listRowHeight(QStringView listStyle);
qreal listMinimumWidth(QStringView listStyle);
/// The font of the rows' labels.
QFont listFont(QStringView listStyle);

/// Styles of a one-line field or a text area.
struct FieldStyles {
    std::optional<qreal> borderAlpha{};
    std::optional<QColor> backgroundColor{};
    std::optional<qreal> backgroundAlpha{};
};

/// Paints a field's background and its border picture over the whole rectangle.
void paintField(QPainter& painter, const QRectF& rect, const FieldStyles& styles = {}, bool disabled = false);

/// Paints one of the two buttons of a numeric stepper; `up` chooses the arrow.
void paintStepperButton(QPainter& painter, const QRectF& rect, bool up, bool pressed, bool disabled);
/// The width of the stepper's buttons, in pixels.
qreal stepperButtonWidth();

/// Paints a slider's track over the width of `rect`, vertically centred.
void paintSliderTrack(QPainter& painter, const QRectF& rect);
/// The size of a slider's thumb, in pixels.
qreal sliderThumbSize();

/// Paints the application's own background; a disabled application is dimmed to half.
void paintApplication(QPainter& painter, const QRectF& rect, bool disabled = false);

/// Paints a container's background: nothing without a colour; corners of `cornerRadius` times the scale factor.
void paintContainer(QPainter& painter, const QRectF& rect, std::optional<QColor> backgroundColor,
    qreal backgroundAlpha = 1, qreal cornerRadius = 0);

/// A built-in picture of the registry as an icon; an empty icon when there is no picture of that name.
Icon picture(const QString& name);

/// The application's own text face (Roboto) at a pixel size.
QFont font(qreal pixelSize);
/// The font of the named text style of the style sheet ("whiteContent", "greyContent", "normalTitle", "font14" ...).
QFont textStyleFont(QStringView textStyle);
/// The colour of that text style.
QColor textStyleColor(QStringView textStyle);

/// Colours the skins share.
namespace Colors {
inline constexpr QRgb componentBg = 0xE4E4E4;
inline constexpr QRgb componentBgDown = 0xEFEFEF;
inline constexpr QRgb componentBorder = 0xA8A8A8;
inline constexpr QRgb appDarkBlue = 0x184B8F;
inline constexpr QRgb appNormalBlue = 0x3374C8;
inline constexpr QRgb appDefaultBorder = 0xC8C8C8;
inline constexpr QRgb disabledGrey = 0xCCCCCC;
/// Behind every screen of the application.
inline constexpr QRgb applicationBg = 0xF3F4F5;
} // namespace Colors

} // namespace AppSkin
