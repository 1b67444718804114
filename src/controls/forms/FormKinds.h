#pragma once

#include "controls/core/WFBase.h"
#include "controls/forms/WFPictureTypeBase.h"
#include "toolkit/UITextLabel.h"

#include <QPointer>

class ControlFactory;

/// Kinds that stand for media and form widgets: their state comes from `advancedproperties`, their look from
/// their skins. The skins of "Video Player", "Captcha" and "Progress Bar" are registered by the family that
/// draws them (`WFVideoPlayerSkin`, `WFCaptchaSkin`, `WFProgressBarSkin`), which also registers these views.

/// "Video Player": a picture of a player, nothing of its own.
class WFVideoPlayer : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "Banner": an advertising box pinned to the size that `size` names ("468x60"), which its label shows.
class WFBanner : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;

    /// Takes width and height from the text and pins the transform to them.
    void setBannerSize(const QString& text);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void styleChanged(const QString& name) override;

private:
    QString strSize;
    bool sizeChanged = false;
    QPointer<UITextLabel> labelPart;
};

/// "Captcha": a picture with an inner field (`textDisplay`) and button (`btnContinue`) drawn in the captcha's
/// colours. The inner controls follow its mode, so the field is live in preview; a tap anywhere on the captcha,
/// the button included, reports its action once.
class WFCaptcha : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;

    WFBase* textDisplay() const { return field; }
    WFBase* continueButton() const { return button; }
    void setMode(const QString& mode) override;

protected:
    void styleChanged(const QString& name) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;

private:
    void styleInner(WFBase* inner);

    QPointer<WFBase> field;
    QPointer<WFBase> button;
};

/// "Cursor": the pointer picture that `cursorType` names ("normal", "handCursor", "workingBg", "busy").
class WFCursor : public WFPictureTypeBase {
    Q_OBJECT
public:
    explicit WFCursor(QGraphicsItem* parent = nullptr)
        : WFPictureTypeBase(u"cursorType"_qs, u"normal"_qs, parent)
    {
    }

    QString cursorType() const { return pictureType(); }
};

/// "Progress Bar": a bar filled to `position` percent of the width (not clamped), or stripes for the
/// `progressBarType` "indeterminate". The filled bar is the skin part `content`.
class WFProgressBar : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;

    double position() const { return dblPosition; }
    void setPosition(double value);
    QString progressBarType() const { return strType; }
    /// Rebuilds the skin.
    void setProgressBarType(const QString& type);
    bool indeterminate() const { return boolIndeterminate; }
    void setIndeterminate(bool value);
    /// The filled bar's width for the control's width now.
    double barWidth() const;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void updateDisplayList(double width, double height) override;

private:
    double dblPosition = 50;
    QString strType = u"standard"_qs;
    bool boolIndeterminate = false;
    QPointer<UIComponent> bar;
};

namespace FormKinds {

/// Registers "Banner", "Cursor", "Tag Cloud" and "Color Picker" with their skins and the pictures they show.
void install(ControlFactory& factory);

} // namespace FormKinds
