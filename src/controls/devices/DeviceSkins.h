#pragma once

#include "controls/core/WFPictureSkin.h"
#include "skinning/BaseSkins.h"

#include <QColor>
#include <QList>
#include <QPointer>

class ThemePiece;
class UITextLabel;

/// A plain layer of filled rectangles without outline: the screen's colour bands, a status bar's ground.
class FilledLayer : public UIComponent {
    Q_OBJECT
public:
    explicit FilledLayer(QGraphicsItem* parent = nullptr);
    struct Fill {
        QRectF rect;
        QColor colour;
    };
    const QList<Fill>& fills() const { return list; }
    void setFills(const QList<Fill>& value);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QList<Fill> list;
};

/// The status bar across the top of a device's screen: its ground in the selection colour, icons and texts.
class DeviceStatusBar : public FilledLayer {
    Q_OBJECT
public:
    struct Item {
        const char* icon; ///< an icon id, or null for a text
        const char* text;
        QSizeF size;
        double x; ///< from the left; negative from the right edge; NaN centred
    };
    DeviceStatusBar(
        double height, const QList<Item>& items, const QColor& ink, bool boldText, QGraphicsItem* parent = nullptr);

    /// Sets the icons again for the current theme.
    void updateIcons();
    /// Places the items for the bar's width and fills its ground.
    void layOut(double width, const QColor& ground);
    double barHeight() const { return dblHeight; }
    QList<UITextLabel*> labels() const;

private:
    struct Placed {
        Item item;
        ThemePiece* piece = nullptr;
        UITextLabel* label = nullptr;
    };
    double dblHeight;
    QColor colour;
    QList<Placed> placed;
};

/// "iPhone": the phone picture at its own proportions centred in the box, upright or turned so that its top
/// lies at the left; the screen in the background colour (or unpainted), the bands of `pattern` and the
/// status bar of `topBar` over it.
class WFIPhoneSkin : public WFPictureSkin {
    Q_OBJECT
public:
    explicit WFIPhoneSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;

    /// What the last layout pass placed, in the skin's coordinates.
    QRectF frameRect() const { return frame; }
    QRectF screenRect() const { return screen; }
    bool isScreenPainted() const { return screenPainted; }
    FilledLayer* bandLayer() const { return bands; }
    DeviceStatusBar* statusBar() const { return bar; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> pictureGroup;
    QPointer<FilledLayer> bands;
    QPointer<DeviceStatusBar> bar;
    QRectF frame;
    QRectF screen;
    QColor screenColour;
    bool screenPainted = false;
};

/// "iPad": the tablet picture stretched to the box, upright or turned; the screen in the background colour
/// and the status bar of `topBar`.
class WFIPadSkin : public WFPictureSkin {
    Q_OBJECT
public:
    explicit WFIPadSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;

    /// The painted screen rectangle of the last layout pass.
    QRectF screenRect() const { return screen; }
    DeviceStatusBar* statusBar() const { return bar; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> pictureGroup;
    QPointer<DeviceStatusBar> bar;
    QRectF screen;
    QColor screenColour;
};

/// The keyboards: one picture per orientation, kept at its proportions and centred. The orientation is the one
/// the host had at the last rebuild.
class WFKeyboardSkin : public WFPictureSkin {
    Q_OBJECT
public:
    WFKeyboardSkin(const QString& prefix, QSizeF portrait, QSizeF landscape, QGraphicsItem* parent = nullptr);
    void updateSkin() override;

protected:
    void updateDisplayList(double width, double height) override;

private:
    QString strPrefix;
    QSizeF portraitNative;
    QSizeF landscapeNative;
    QString strOrientation = u"portrait"_qs;
};
