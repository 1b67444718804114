/*
 * Reads a control's size limits and aspect flag from its XML element, giving zeros and false when
 * the element is empty.
 */
#include "editor/transform/ControlLimits.h"

#include "base/Numbers.h"
#include "model/DataHelper.h"

ControlLimits ControlLimits::of(const XmlNode& element, bool ownForWholes)
{
    ControlLimits limits;
    if (!element)
        return limits;
    const XmlNode transform = element.firstElement(u"transform");
    const bool whole = element.attribute(u"isGroup") == u"true" || element.attribute(u"isMasterComponent") == u"true";
    const QString name = element.attribute(u"name");
    // With ownForWholes, a group or master instance bypasses getDefaultProperty. Without a
    // transform its limits are then 0, and the resize step treats an equal minimum and maximum as
    // a fixed size.
    const auto read = [&](const QString& attribute) {
        if (ownForWholes && whole)
            return transform ? Numbers::parse(transform.attribute(attribute)) : 0.0;
        return Numbers::parse(DataHelper::instance().getDefaultProperty(name, attribute, transform));
    };
    limits.minWidth = read(QStringLiteral("minwidth"));
    limits.minHeight = read(QStringLiteral("minheight"));
    limits.maxWidth = read(QStringLiteral("maxwidth"));
    limits.maxHeight = read(QStringLiteral("maxheight"));
    limits.maintainAspectRatio
        = !(ownForWholes && whole) && transform && transform.attribute(u"aspectratio") == u"true";
    return limits;
}
