#pragma once

#include "controls/core/IconPart.h"
#include "controls/core/WFPictureSkin.h"
#include "skinning/BaseSkins.h"

#include <QLineF>
#include <QPointer>

class ImagePart;
class ThemePiece;

/// The skins of the media kinds. A rebuild replaces only their pictures and gives their icons their ids
/// again, so the selection tint and the markers above them stay.

/// "Video Player" and "Webcam": an opaque rounded background in `backgroundColor` under the frame picture; the
/// player adds play, volume and full-screen icons along the bottom, where they fit.
class WFFramedMediaSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    WFFramedMediaSkin(const QString& frame, bool controls, QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* framePiece() const { return frame; }
    IconPart* icon(int index) const { return icons[index]; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void showIconsThatFit(double width, double height);

    QString strFrame;
    bool boolControls;
    ThemePiece* frame = nullptr;
    QPointer<IconPart> icons[3];
};

/// "Map": the map picture stretched to the control, proportions not kept.
class WFMapSkin : public WFPictureSkin {
    Q_OBJECT
public:
    using WFPictureSkin::WFPictureSkin;
    void updateSkin() override;

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Playback Controls": the rewind, play and forward icons, 30 by 30; the host places them.
class WFPlaybackControlsSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void updateSkin() override;

protected:
    void createChildren() override;

private:
    QPointer<IconPart> icons[3];
};

/// "Volume Slider": the speaker at the left, the track from 18 to the right edge and the thumb at its start. A
/// slider lower than its pictures squeezes them to its height; one too narrow for the thumb beside the speaker
/// shows the speaker alone, as large as fits.
class WFVolumeSliderSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* trackPiece() const { return track; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<IconPart> speaker;
    ThemePiece* track = nullptr;
    ThemePiece* thumb = nullptr;
};

/// The gauge's `pointer` part: the needle that the host draws, one straight line 8 thick, or a quarter of the
/// side of a dial thinner than 32.
class GaugeNeedle : public UIComponent {
    Q_OBJECT
public:
    explicit GaugeNeedle(QGraphicsItem* parent = nullptr);
    QLineF line() const { return needle; }
    /// An empty line draws nothing.
    void setLine(const QLineF& line);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QLineF needle;
};

/// "Gauge": the dial picture stretched to the control and the needle over it.
class WFGaugeSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void updateSkin() override;
    ThemePiece* dialPiece() const;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> dial;
};

/// "Cover Flow": the picture in the centre frame between the two side covers, and the scroll bar slot under
/// them, 70% of the width.
class WFCoverFlowSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void updateSkin() override;
    void removeAllItems() override;
    ImagePart* image() const { return picture; }
    UIComponent* scrollbar() const { return bar; }
    /// Left side, right side, centre frame.
    ThemePiece* piece(int index) const;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    ImagePart* picture = nullptr;
    QPointer<UIComponent> content;
    QPointer<UIComponent> bar;
};

/// "Formatting toolbar": the toolbar picture on an opaque background, under the border picture.
class WFToolBarSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFToolBarSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* toolbarPiece() const { return toolbar; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    ThemePiece* toolbar = nullptr;
    ThemePiece* border = nullptr;
};
