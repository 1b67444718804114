#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QWidget;
class Services;

/// One named text style of the application's style sheet.
struct TextStyle {
    QString name;
    int pixelSize = 12;
    QColor color; ///< Invalid: the widget keeps its own text colour.
    bool bold = false;
};

/// The application's style sheet: the named text styles every view uses for its labels and titles.
/// Sizes are those of scale factor 1 until start-up scales them once with `scaleFonts`.
class AppStyleSheet {
public:
    static AppStyleSheet& instance();

    /// The application's own text face.
    static QString family() { return QStringLiteral("Roboto"); }

    /// The style of that name; an unknown name gives the application default.
    TextStyle style(const QString& name) const;
    QFont font(const QString& name) const;
    /// Gives the widget the style's font and, when the style has one, its text colour.
    void apply(QWidget* widget, const QString& name) const;

    /// Multiplies every font size by the scale factor, rounding down. Only start-up calls it, once.
    void scaleFonts(double scale);

private:
    friend class ::Services;
    AppStyleSheet();

    std::vector<TextStyle> styles;
};
