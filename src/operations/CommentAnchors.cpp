/*
 * Collects the ids of a control and of everything nested in it, and has DataHelper delink or
 * relink the comments of each id under the screen's id.
 */
#include "operations/CommentAnchors.h"

#include "model/DataHelper.h"
#include "operations/ControlTree.h"

namespace CommentAnchors {

namespace {

QStringList idsWithin(const XmlNode& control)
{
    QStringList ids{control.attribute(u"id")};
    ControlTree::forEachNestedControl(control, [&ids](XmlNode nested) {
        ids.append(nested.attribute(u"id"));
        return false;
    });
    // Controls without an id leave an empty string in the list, and a null QString compares equal
    // to an empty one, so this drops them.
    ids.removeAll(QString());
    return ids;
}

} // namespace

void takeOff(const XmlNode& page, const XmlNode& control)
{
    const QString screenId = page.attribute(u"id");
    for (const QString& id : idsWithin(control))
        DataHelper::instance().delinkCommentControl(screenId, id);
}

void takeOffAlone(const XmlNode& page, const XmlNode& control)
{
    DataHelper::instance().delinkCommentControl(page.attribute(u"id"), control.attribute(u"id"));
}

void giveBack(const XmlNode& page, const XmlNode& control)
{
    const QString screenId = page.attribute(u"id");
    for (const QString& id : idsWithin(control))
        DataHelper::instance().relinkCommentControl(screenId, id);
}

} // namespace CommentAnchors
