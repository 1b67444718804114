/*
 * Moves a vertical rule's background colour into its border colour, and has the skin updated when
 * that colour or the border's opacity changes.
 */
#include "controls/media/MarkKinds.h"

#include "skinning/SkinUtil.h"

void WFVerticalRule::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    if (xmlStyles.isEmpty())
        return;
    XmlNode styles = xmlStyles.first();
    if (name == u"backgroundColor" && styles.hasAttribute(u"backgroundColor"_qs)) {
        const QString colour = styles.attribute(u"backgroundColor"_qs);
        // With the attribute gone, a further call for backgroundColor finds nothing to move.
        styles.removeAttribute(u"backgroundColor"_qs);
        styles.setAttribute(u"borderColor"_qs, colour);
        setStyle(u"borderColor"_qs, colour);
        SkinUtil::updateControlSkin(this);
    } else if (name == u"borderAlpha" && styles.hasAttribute(u"borderAlpha"_qs)) {
        styles.setAttribute(u"borderAlpha"_qs, WFBase::valueText(getStyle(name)));
        SkinUtil::updateControlSkin(this);
    }
}
