#pragma once

#include <QProxyStyle>

/// The application's style: plain Qt widgets that a screen creates (push buttons, check boxes, fields, text
/// areas, spin boxes, sliders, scroll bars, combo boxes) draw with the application's looks.
///
/// A push button takes the look named by its "styleName" property, the push button's default look without one,
/// and the styles set as properties of their names ("backgroundColor", "backgroundAlpha", "cornerRadius" ...).
/// The application installs it once with `QApplication::setStyle(new AppSkinStyle)`.
class AppSkinStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppSkinStyle();

    void polish(QWidget* widget) override;
    void polish(QPalette& palette) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
        const QWidget* widget = nullptr) const override;
};
