#pragma once

#include "operations/GroupLikeOperation.h"
#include "view/Page.h"

#include <optional>

/// Replaces controls of one screen by a group around them: the group element comes with copies of its members,
/// takes their bounding box and gives them offsets from it. A group of inner components of a container stays
/// in that container; otherwise it goes on top of the screen or of the open scope, or at `intGroupIndex` when
/// an undo gives back a group that stood there. Undo ungroups it, with the members back where they stood.
class GroupControlsOperation final : public GroupLikeOperation {
public:
    GroupControlsOperation(
        int intPageNumber, QString strCreateGroupXml, QString strNestedControlID = {}, int intGroupIndex = -1);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strCreateGroupXml;
    int intGroupIndex;
    /// The group as it was created, and its id.
    QString strAddedGroupXml;
    QString strAddedGroupID;
    /// Where its members stood among the controls that the group joined.
    QList<MemberIndex> arrAddedMemberIndexes;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;
    QStringList targetIds() const override;
};

/// Dissolves a group or master instance: its direct members take its place in its parent list, at their
/// screen positions, or the places of `arrMemberIndexes` when it undoes a grouping, and the group goes. Undo
/// groups them again where the group stood.
class UnGroupControlsOperation final : public GroupLikeOperation {
public:
    UnGroupControlsOperation(int intPageNumber, QString strGroupControlID, QString strNestedControlID = {},
        QList<MemberIndex> arrMemberIndexes = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strGroupControlID;
    QList<MemberIndex> arrMemberIndexes;
    QString strExistingGroupXml;
    /// Where the group stood among its siblings.
    int intExistingIndex = -1;

private:
    /// What holds an empty group, which no regrouping can bring back: undo adds it there again.
    struct EmptyPlace {
        QString scope;
        std::optional<ContainerInsertData> container;
    };
    std::optional<EmptyPlace> emptyPlace;

    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;
};
