#pragma once

#include "operations/DocumentOperation.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QRectF>

/// The base of the operations that wrap controls of one screen into a group or a master instance, and of those
/// that dissolve one. They work inside the open scope (`strNestedControlID`), carry it in their payloads, and
/// place a new group or instance where its members stood.
///
/// Each undoes the other without changing the stacking: a wrapping keeps where its members stood among the
/// controls that the group joins (`MemberIndex`), and its undo dissolves the group with them back there; a
/// dissolving keeps where the group stood, and its undo wraps the members again at that place.
class GroupLikeOperation : public ControlOperation {
public:
    QString strNestedControlID;

    /// Where a member stood before it was wrapped: among the controls of the list that its group went into, or,
    /// when it came from a container, among that container's nested controls (in the pane given of a tabbed
    /// container), with its own attributes as they were there.
    struct MemberIndex {
        QString id;
        int index = -1;
        QString parentControlID;
        int intPaneIndex = -1;
        QList<XmlNode::Attribute> attributes;
    };

    /// A group or master element as the canvas or a payload hands it over: a control with its members under
    /// `membersNode`; null for anything else.
    static XmlNode parseGroupLike(const QString& text, QStringView membersNode);

protected:
    GroupLikeOperation(int intPageNumber, QStringList arrControlsID, QString strNestedControlID);

    /// The scope of a payload; empty when the field is absent.
    static QString scopeField(PayloadReader& reader);
    /// The scope as a payload carries it: absent when empty.
    QJsonValue scopeValue() const;
    /// The place among its siblings where a group goes that an undo gives back; -1 (on top) when absent.
    static int groupIndexField(PayloadReader& reader);
    /// The members' places of a dissolving that undoes a wrapping; empty when absent.
    static QList<MemberIndex> memberIndexesField(PayloadReader& reader);
    static QJsonArray memberIndexesValue(const QList<MemberIndex>& indexes);

    /// Where each target stands in its list, taken before any of them moves.
    struct Standing {
        XmlNode list;
        MemberIndex place;
    };
    static QList<Standing> standingOf(const Targets& targets);
    /// The places of the members that stood in the list or in a container other than it.
    static QList<MemberIndex> placesIn(const QList<Standing>& standing, const XmlNode& list);

    /// Whether the element is a nested control of a container.
    static bool isInner(const XmlNode& element);
    /// Gives the element the members' bounding box as its position and size.
    static void setFrame(XmlNode element, const QRectF& box);
    /// The list a new group or instance goes into: the container that its element names, else the container
    /// that held every member (`allInner`, `containerId`, in the `pane` of a tabbed one; the element becomes one
    /// of its nested controls), else the open scope (the element takes offsets from it), else the screen.
    static XmlNode listFor(const Targets& targets, XmlNode element, const QRectF& box, bool allInner,
        const QString& containerId, int pane, const XmlNode& scope);
    /// Puts the element into the list at the index among its controls (-1 on top); a scope that took it fits
    /// around its members again. A group or instance that comes back under its id takes back the comment threads
    /// that its dissolving took off it.
    static void placeIn(const Targets& targets, XmlNode list, const XmlNode& element, const XmlNode& scope, int index);
    /// Dissolves the target into its parent list: its members are added at its place, or at the places given
    /// for them (back into the containers that they came from), it is removed (its comment threads become threads of
    /// the screen) and nothing stays selected.
    static void dissolve(
        const Targets& targets, const XmlNode& element, const QList<MemberIndex>& places, Finish& finish);
};
