#pragma once

#include "operations/DocumentOperation.h"

#include <QJsonValue>
#include <QRectF>

/// The base of the operations that wrap controls of one screen into a group or a master instance, and of those
/// that dissolve one. They work inside the open scope (`strNestedControlID`), carry it in their payloads, and
/// place a new group or instance where its members stood.
class GroupLikeOperation : public ControlOperation {
public:
    QString strNestedControlID;

    /// A group or master element as the canvas or a payload hands it over: a control with its members under
    /// `membersNode`; null for anything else.
    static XmlNode parseGroupLike(const QString& text, QStringView membersNode);

protected:
    GroupLikeOperation(int intPageNumber, QStringList arrControlsID, QString strNestedControlID);

    /// The scope of a payload; empty when the field is absent.
    static QString scopeField(PayloadReader& reader);
    /// The scope as a payload carries it: absent when empty.
    QJsonValue scopeValue() const;

    /// Whether the element is a nested control of a container.
    static bool isInner(const XmlNode& element);
    /// Gives the element the members' bounding box as its position and size.
    static void setFrame(XmlNode element, const QRectF& box);
    /// The list a new group or instance goes into: the container that its element names, else the container
    /// that held every member (`allInner`, `containerId`; the element becomes one of its nested controls), else
    /// the open scope (the element takes offsets from it), else the screen.
    static XmlNode listFor(const Targets& targets, XmlNode element, const QRectF& box, bool allInner,
        const QString& containerId, const XmlNode& scope);
    /// Appends the element to the list; a scope that took it fits around its members again. A group or instance
    /// that comes back under its id takes back the comment threads that its dissolving took off it.
    static void appendTo(const Targets& targets, XmlNode list, const XmlNode& element, const XmlNode& scope);
    /// Dissolves the target into its parent list: its members are added, it is removed (its comment threads
    /// become threads of the screen) and nothing stays selected.
    static void dissolve(const Targets& targets, const XmlNode& element, Finish& finish);
};
