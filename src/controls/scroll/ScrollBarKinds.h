#pragma once

#include "controls/core/WFBase.h"

#include <QPointer>

class ControlFactory;

/// The base of the kinds drawn as a track with a thumb placed by a percentage: the two scroll bars and the two
/// sliders.
///
/// The thumb sits at `position` percent of the travel: at 0 its leading edge is at the start offset, at 100 its
/// trailing edge at length - `excludeArea` + start offset; the value is not clamped. Placing runs in the
/// properties pass after a change and in every layout pass. When the skin hands over its `thumb` part, the
/// position is read again from the element's "position" advanced property (0 without one); a bar built into
/// another control has no element and keeps the position its holder gave it.
class WFScrollBarBase : public WFSimpleControlBase {
    Q_OBJECT
public:
    explicit WFScrollBarBase(QGraphicsItem* parent = nullptr);

    double position() const { return dblPosition; }
    /// An equal value changes nothing.
    void setPosition(double value);
    /// "horizontal" or "vertical"; any other value leaves the thumb where the skin put it.
    QString scrollType() const { return strType; }
    UIComponent* thumb() const { return thumbPart; }
    int paddingLeft() const { return intPaddingLeft; }
    int paddingTop() const { return intPaddingTop; }
    int excludeArea() const { return intExcludeArea; }

    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    /// Puts the thumb where `position` says.
    void placeThumb();
    /// The stored value read as a number; text that is not one gives 0.
    static double positionOf(const QVariant& value);

    QString strType;
    int intPaddingLeft = 0;
    int intPaddingTop = 0;
    int intExcludeArea = 0;

private:
    QPointer<UIComponent> thumbPart;
    double dblPosition = 0;
    bool thumbInvalid = false;
};

/// "Horizontal Scrollbar": 18 high, travel from 16 with 35 taken by the arrows; narrower than the arrows and the
/// thumb together it shows no thumb.
class WFHScrollBar : public WFScrollBarBase {
    Q_OBJECT
public:
    explicit WFHScrollBar(QGraphicsItem* parent = nullptr);

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Vertical Scrollbar", also the scroll bar built into lists, tables, text areas, containers and windows: 18
/// wide, travel from 20 with 40 taken by the arrows; below 60 high it shows no thumb.
class WFVScrollBar : public WFScrollBarBase {
    Q_OBJECT
public:
    explicit WFVScrollBar(QGraphicsItem* parent = nullptr);

protected:
    void updateDisplayList(double width, double height) override;
};

/// The sliders: in preview the thumb is dragged, or jumps to a press on the track; leaving preview puts back the
/// position it had on entry. Nothing of it reaches the document.
class WFSliderBase : public WFScrollBarBase {
    Q_OBJECT
public:
    using WFScrollBarBase::WFScrollBarBase;
    ~WFSliderBase() override;
    bool isDragging() const { return boolPressed; }

protected:
    void modeChanged(const QString& previous, const QString& current) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool vertical() const { return strType == u"vertical"; }
    void onPress(UIEvent& event);
    void follow(const QPointF& scenePos);
    void release();
    void stopFollowing();
    double along(const QPointF& local) const;
    double thumbStart() const;
    double thumbLength() const;
    double length() const;
    void setThumbStart(double value);
    void positionFromThumb();

    int pressListener = 0;
    QPointer<QObject> sceneWatch;
    double grabLeading = 0;
    double savedPosition = 0;
    bool boolPressed = false;
};

/// "Horizontal Slider": 10 high.
class WFHSlider : public WFSliderBase {
    Q_OBJECT
public:
    explicit WFHSlider(QGraphicsItem* parent = nullptr);
};

/// "Vertical Slider": 10 wide.
class WFVSlider : public WFSliderBase {
    Q_OBJECT
public:
    explicit WFVSlider(QGraphicsItem* parent = nullptr);
};

/// "Horizontal Splitter" and "Vertical Splitter": a bar with a grip, all skin.
class WFHSplitter : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

class WFVSplitter : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// The scroll bars, sliders and splitters with their skins and pictures.
namespace ScrollKinds {

void install(ControlFactory& factory);

} // namespace ScrollKinds
