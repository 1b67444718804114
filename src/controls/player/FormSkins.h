#pragma once

#include "controls/buttons/WFButton.h"
#include "skinning/BaseSkins.h"
#include "toolkit/UITextInput.h"

#include "controls/fields/FieldKinds.h"

#include <QPointer>

/// "Captcha": the captcha picture over an answer field and a "Continue" button that share the line at y 40,
/// 5 apart and 5 from either edge; only the field grows with the control.
class WFCaptchaSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    using WFSimpleControlBaseSkin::WFSimpleControlBaseSkin;
    void updateSkin() override;
    WFTextInput* field() const { return answer; }
    WFButton* button() const { return next; }
    UIComponent* content() const { return picture; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> picture;
    QPointer<WFTextInput> answer;
    QPointer<WFButton> next;
};

/// The stripes of an indeterminate progress bar: the tile repeated across, one row of tiles spanning the height.
class StripeLayer : public UIComponent {
    Q_OBJECT
public:
    explicit StripeLayer(QGraphicsItem* parent = nullptr);
    bool isStriped() const { return boolStriped; }
    void setStriped(bool value);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    bool boolStriped = false;
};

/// "Progress Bar": an opaque trough under the border picture, with the bar picture over the part of the width
/// that the host gives `content`, or, for the type "indeterminate", stripes over the whole width.
class WFProgressBarSkin : public WFBaseSkin {
    Q_OBJECT
public:
    explicit WFProgressBarSkin(QGraphicsItem* parent = nullptr);
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs}; }
    void updateSkin() override;
    UIComponent* bar() const { return content; }
    StripeLayer* stripes() const { return stripeLayer; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> content;
    QPointer<StripeLayer> stripeLayer;
    QPointer<UIComponent> border;
};
