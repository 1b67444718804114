#pragma once

#include "controls/core/WFOutlinedLabelSkin.h"
#include "controls/core/WFPictureSkin.h"
#include "skinning/BaseSkins.h"
#include "skinning/SkinUtil.h"

#include <QPointer>

class IconPart;
class ThemePiece;

/// "Geometric Shape": the shape's fill and outline pieces stretched over the control under the label, and the
/// host's icon at the left, white on dark fills and black on light ones. "dottedRect" is a dashed rounded
/// box drawn by the skin itself; an unknown shape draws no outline and no fill.
class WFShapeSkin : public WFOutlinedLabelSkin, public IconSkin {
    Q_OBJECT
public:
    explicit WFShapeSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void updateIcon() override;
    /// The icon part while the host has an icon.
    IconPart* iconSkin() const { return icon; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<IconPart> icon;
    bool dotted = false;
};

/// "Stamp": the stamp picture of the host's type stretched over the control; only the picture is replaced.
class WFStampSkin : public WFPictureSkin {
    Q_OBJECT
public:
    using WFPictureSkin::WFPictureSkin;
    void updateSkin() override;
};

/// "Modal Screen": 0xCCCCCC at alpha 0.7 over the whole control.
class WFModalScreenSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFModalScreenSkin(QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
