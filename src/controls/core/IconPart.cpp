/*
 * Draws an icon by its id, recoloured by style. Setting the icon resolves the id to a registered
 * picture name once, and painting uses that name, so an id that resolves to nothing paints
 * nothing.
 */
#include "controls/core/IconPart.h"

#include "model/WFControlModel.h"
#include "skinning/PictureRegistry.h"

#include <QPainter>

IconPart::IconPart(QGraphicsItem* parent)
    : UIComponent(parent)
{
    setTouchable(false);
    setHasContents(true);
    setSize(16, 16);
}

void IconPart::setIcon(const QString& iconId)
{
    strIcon = iconId;
    const QString themed = iconId + u'_' + WFControlModel::instance().currentTheme();
    const PictureRegistry& registry = PictureRegistry::instance();
    // The picture made for the theme wins over the plain one: for id "a" and theme "b", "a_b" is
    // tried before "a".
    pictureName = iconId.isEmpty()  ? QString()
        : registry.contains(themed) ? themed
        : registry.contains(iconId) ? iconId
                                    : QString();
    update();
}

void IconPart::setIconSize(const QString& sizeName)
{
    const int size = SkinUtil::getIconSize(sizeName, 16);
    setSize(size, size);
}

void IconPart::styleChanged(const QString& name)
{
    UIComponent::styleChanged(name);
    if (name == u"iconColor")
        update();
}

void IconPart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (pictureName.isEmpty())
        return;
    const quint32 fallback = SkinUtil::colorValue(SkinUtil::getThemeStyleValue(u"iconColor"_qs));
    const ColorTransform transform = ColorUtil::colorTransform(getStyle(u"iconColor"_qs), 1, fallback);
    const PictureRegistry& registry = PictureRegistry::instance();
    const QRectF target(0, 0, width(), height());
    // A zero offset takes the path that paints the registered picture without passing a colour.
    if (transform.offset == 0) {
        registry.paint(pictureName, *painter, target);
        return;
    }
    // The length of the transformed x unit vector gives the zoom even under rotation: doubled and
    // turned by 90 degrees, m11 is 0 and m12 is 2 in size, so the scale is 2. It is kept at 1 or
    // more.
    const qreal scale
        = std::max<qreal>(1.0, std::hypot(painter->deviceTransform().m11(), painter->deviceTransform().m12()));
    painter->drawPixmap(
        target, registry.pixmap(pictureName, target.size(), scale, ColorUtil::toQColor(transform.offset)), QRectF());
}
