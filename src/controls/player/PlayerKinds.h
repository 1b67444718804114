#pragma once

#include "controls/core/WFBase.h"
#include "controls/media/ImageKinds.h"
#include "controls/scroll/BuiltInScrollBar.h"

#include <QPointer>

class ControlFactory;
class GaugeNeedle;

/// "Volume Slider": a speaker and a track, all skin.
class WFVolumeSlider : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "Playback Controls": rewind, play and forward in a row, the control pinned to the size of the three icons
/// (`icoRewind`, `icoPlay`, `icoForward`) with 2 around them and 5 between them.
class WFPlaybackControls : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void updateDisplayList(double width, double height) override;

private:
    /// Writes the pinned size into the transform as `max`, `min` and the size itself.
    void pin(const QString& side, double value);

    QPointer<UIComponent> icons[3];
};

/// "Gauge": a dial whose needle points at `value` on a scale of 0 to 100, sweeping 276 degrees through the top
/// from 132 degrees (down and to the left); the value is not clamped.
class WFGauge : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;

    double value() const { return dblValue; }
    /// Asks for a layout pass.
    void setValue(double value);
    /// The needle's end for a size: from the centre, 3/8 of the width long.
    static QPointF needleEnd(double value, double width, double height);

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void updateDisplayList(double width, double height) override;

private:
    double dblValue = 0;
    QPointer<GaugeNeedle> needle;
};

/// "Cover Flow": the picture stretched into the centre frame between two side covers, on opaque white, with an
/// optional horizontal scroll bar under it ("vScrollBar" and "vScrollBarPosition", named as on the other kinds
/// with a scroll bar). Scale type, crop and autosize of pictures do not apply.
class WFCoverFlow : public WFImageBase {
    Q_OBJECT
public:
    using WFImageBase::WFImageBase;

    bool vScrollBar() const { return bar.isOn(); }
    int vScrollBarPosition() const { return bar.position(); }
    WFHScrollBar* scrollBar() const { return qobject_cast<WFHScrollBar*>(bar.bar()); }

    void drawBitmap() override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void removeAllItems() override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;

private:
    BuiltInScrollBar bar{true};
};

/// "Map", "Webcam" and "Formatting toolbar": pictures, nothing of their own.
class WFMap : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

class WFWebcam : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

class WFToolBar : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// The media kinds with their skins and pictures.
namespace PlayerKinds {

void install(ControlFactory& factory);

} // namespace PlayerKinds
