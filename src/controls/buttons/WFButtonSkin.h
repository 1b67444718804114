#pragma once

#include "skinning/BaseSkins.h"
#include "skinning/SkinUtil.h"

#include <QPointer>

#include "controls/core/IconPart.h"

/// The sketch look of button kinds: the state background (roll-over, selection or background fill with the
/// theme's rounded corners), the host's border piece in `content` recoloured with "borderColor" at
/// "borderAlpha", a one-line label vertically in the middle, and the host's icon in an icon part.
class WFButtonSkin : public WFButtonBaseSkin, public IconSkin {
    Q_OBJECT
public:
    explicit WFButtonSkin(QGraphicsItem* parent = nullptr);

    void updateSkin() override;
    void updateIcon() override;
    IconPart* iconPart() const { return icon; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    /// Where the icon part stands horizontally; the button places it itself on each pass.
    virtual void placeIcon(IconPart* part);
    /// Whether the icon part goes to the host as its `iconSkin`.
    virtual bool handsIconToHost() const { return true; }

private:
    QPointer<IconPart> icon;
};
