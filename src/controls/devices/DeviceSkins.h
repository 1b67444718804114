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

/// The base of the device frames: the device's picture in a group of its own at the back, the status bar
/// (`statusBar`) and the screen that the last layout pass placed, filled with its colour while it is painted.
/// A rebuild replaces the picture and the bar's icons; subclasses make the bar and lay everything out.
class WFDeviceFrameSkin : public WFPictureSkin {
    Q_OBJECT
public:
    void updateSkin() override;
    /// The screen rectangle of the last layout pass, in the skin's coordinates.
    QRectF screenRect() const { return screen; }
    DeviceStatusBar* statusBar() const { return bar; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    WFDeviceFrameSkin(const QString& pictureName, QGraphicsItem* parent);
    /// Shows the laid-out status bar when asked and where it fits in a box of that size; hides it otherwise.
    void showBar(bool shown, double width, double height);

    QPointer<DeviceStatusBar> bar;
    QRectF screen;
    QColor screenColour;
    bool screenPainted = true;

private:
    QString strPicture;
    QPointer<UIComponent> pictureGroup;
};

/// "iPhone": the phone picture at its own proportions centred in the box, upright or turned so that its top
/// lies at the left; the screen in the background colour (or unpainted), the bands of `pattern` and the
/// status bar of `topBar` over it.
class WFIPhoneSkin : public WFDeviceFrameSkin {
    Q_OBJECT
public:
    explicit WFIPhoneSkin(QGraphicsItem* parent = nullptr);

    /// The phone's frame that the last layout pass placed, in the skin's coordinates.
    QRectF frameRect() const { return frame; }
    bool isScreenPainted() const { return screenPainted; }
    FilledLayer* bandLayer() const { return bands; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<FilledLayer> bands;
    QRectF frame;
};

/// "iPad": the tablet picture stretched to the box, upright or turned; the screen in the background colour
/// and the status bar of `topBar`.
class WFIPadSkin : public WFDeviceFrameSkin {
    Q_OBJECT
public:
    explicit WFIPadSkin(QGraphicsItem* parent = nullptr);

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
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
