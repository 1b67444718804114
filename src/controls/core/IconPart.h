#pragma once

#include "skinning/ColorUtil.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIComponent.h"

/// The icon part that skins show for their host's icon: the icon id's picture in the current theme, square at
/// the icon size, recoloured with the style "iconColor" (the theme's icon colour when it is not valid). It takes
/// no touches. An id without a picture shows nothing.
class IconPart : public UIComponent, public IconTarget {
    Q_OBJECT
public:
    explicit IconPart(QGraphicsItem* parent = nullptr);

    QString icon() const { return strIcon; }
    void setIcon(const QString& iconId) override;
    /// 16, 24, 32 or 48 by size name ("xsmall" to "large"), 16 for any other.
    void setIconSize(const QString& sizeName);
    bool hasPicture() const { return !pictureName.isEmpty(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void styleChanged(const QString& name) override;

private:
    QString strIcon;
    QString pictureName;
};
