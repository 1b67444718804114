/*
 * Builds groups whose edges are each pinned or left free, and picks the text out of a data node.
 * Both group makers turn an absent edge into NaN before it reaches the layout.
 */
#include "skinning/wiki/DisplayUtil.h"

#include "toolkit/UIDataGroup.h"
#include "toolkit/UIGroup.h"

namespace {

double rule(const DisplayUtil::Edge& edge)
{
    return edge ? *edge : qQNaN();
}

// Text inside child elements is left out: a node holding "x", an element with "y" and then "z"
// gives "xz".
QString ownText(const XmlNode& node)
{
    QString joined;
    for (const XmlNode& child : node.children()) {
        if (child.isText())
            joined += child.value();
    }
    return joined;
}

} // namespace

namespace DisplayUtil {

UIGroup* createGroup(QGraphicsItem* parent, Edge top, Edge bottom, Edge left, Edge right)
{
    auto* group = new UIGroup(parent);
    group->setEdges(rule(top), rule(bottom), rule(left), rule(right));
    return group;
}

UIDataGroup* createDataGroup(QGraphicsItem* parent, Edge top, Edge bottom, Edge left, Edge right)
{
    auto* group = new UIDataGroup(parent);
    assignDataGroup(group, top, bottom, left, right);
    return group;
}

void assignDataGroup(UIDataGroup* group, Edge top, Edge bottom, Edge left, Edge right)
{
    if (group)
        group->setEdges(rule(top), rule(bottom), rule(left), rule(right));
}

QString getTextNodeValue(const XmlNode& node, const QString& childName)
{
    if (!node)
        return {};
    if (!node.isElement())
        return node.value();
    // No child or several children of that name fall through to the node's own content, so two
    // "title" children yield neither one's text.
    if (!childName.isEmpty()) {
        const QList<XmlNode> named = node.elements(childName);
        if (named.size() == 1)
            return ownText(named.first());
    }
    if (!node.elements().isEmpty())
        return ownText(node);
    return node.text();
}

} // namespace DisplayUtil
