#include "operations/GroupLikeOperation.h"

#include "base/Numbers.h"
#include "base/XmlIO.h"
#include "model/DataHelper.h"
#include "operations/CommentAnchors.h"
#include "operations/ControlTree.h"

using namespace ControlTree;

GroupLikeOperation::GroupLikeOperation(int intPageNumber, QStringList arrControlsID, QString strNestedControlID)
    : ControlOperation(intPageNumber, std::move(arrControlsID))
    , strNestedControlID(std::move(strNestedControlID))
{
}

QString GroupLikeOperation::scopeField(PayloadReader& reader)
{
    const QString key = QStringLiteral("strNestedControlID");
    return reader.has(key) ? reader.text(key) : QString();
}

QJsonValue GroupLikeOperation::scopeValue() const
{
    return strNestedControlID.isEmpty() ? QJsonValue() : QJsonValue(strNestedControlID);
}

XmlNode GroupLikeOperation::parseGroupLike(const QString& text, QStringView membersNode)
{
    if (text.isEmpty() || text.size() > PayloadReader::kMaxXmlText)
        return {};
    const XmlParseResult parsed = parseXml(text, XmlParseOptions::document());
    if (!parsed.ok() || !isControl(parsed.root) || !parsed.root.firstElement(membersNode))
        return {};
    return parsed.root;
}

bool GroupLikeOperation::isInner(const XmlNode& element)
{
    return element.attribute(u"isInnerComponent") == u"true" && !element.attribute(u"parentID").isEmpty();
}

void GroupLikeOperation::setFrame(XmlNode element, const QRectF& box)
{
    XmlNode frame = element.firstOrAppendElement(QStringLiteral("transform"));
    setNumber(frame, QStringLiteral("width"), box.width());
    setNumber(frame, QStringLiteral("height"), box.height());
    setNumber(frame, QStringLiteral("x"), box.x());
    setNumber(frame, QStringLiteral("y"), box.y());
}

XmlNode GroupLikeOperation::listFor(const Targets& targets, XmlNode element, const QRectF& box, bool allInner,
    const QString& containerId, const XmlNode& scope)
{
    XmlNode list;
    if (isInner(element)) {
        if (const XmlNode container = findControl(targets.page, element.attribute(u"parentID")))
            list = containerList(container, int(Numbers::parseInt(element.attribute(u"listChildIndex"), -1)));
    } else if (allInner && !containerId.isEmpty()) {
        element.setAttribute(QStringLiteral("isInnerComponent"), QStringLiteral("true"));
        element.setAttribute(QStringLiteral("parentID"), containerId);
        if (const XmlNode container = findControl(targets.page, containerId))
            list = containerList(container, -1);
    }
    if (!list && scope) {
        list = DataHelper::memberList(scope);
        const QRectF outer = rectOf(scope);
        XmlNode frame = transformOf(element);
        setNumber(frame, QStringLiteral("xgroup"), box.x() - outer.x());
        setNumber(frame, QStringLiteral("ygroup"), box.y() - outer.y());
    }
    if (!list)
        list = controlsOf(targets.page);
    return list;
}

void GroupLikeOperation::appendTo(const Targets& targets, XmlNode list, const XmlNode& element, const XmlNode& scope)
{
    list.appendChild(element);
    CommentAnchors::giveBack(targets.page, element);
    if (scope && list == DataHelper::memberList(scope))
        fitGroup(scope);
}

void GroupLikeOperation::dissolve(const Targets& targets, const XmlNode& element, Finish& finish)
{
    const QString id = element.attribute(u"id");
    CommentAnchors::takeOffAlone(targets.page, element);
    finish.changes.added = dissolveGroup(element);
    finish.changes.removed.append(id);
    finish.selection = QStringList{};
}
