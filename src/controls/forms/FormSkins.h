#pragma once

#include "controls/core/WFPictureSkin.h"
#include "skinning/BaseSkins.h"
#include "toolkit/UITextLabel.h"

#include <QPointer>

class ThemePiece;

/// "Banner": a light blue box with its size text in the middle (`labelDisplay`, a plain text label).
class WFBannerSkin : public WFBaseSkin {
    Q_OBJECT
public:
    explicit WFBannerSkin(QGraphicsItem* parent = nullptr);
    QStringList skinStates() const override { return {u"normal"_qs, u"disabled"_qs}; }
    UITextLabel* labelDisplay() const { return label; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;

private:
    QPointer<UITextLabel> label;
};

/// "Cursor": the themed pointer picture of the host's `cursorType`, stretched over the control; an unknown
/// type keeps the picture shown before.
class WFCursorSkin : public WFPictureSkin {
    Q_OBJECT
public:
    using WFPictureSkin::WFPictureSkin;
    void updateSkin() override;
};
