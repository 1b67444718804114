#pragma once

#include "operations/GroupLikeOperation.h"
#include "view/Page.h"

#include <optional>

/// Replaces controls of one screen by a group around them: the group element comes with copies of its members,
/// takes their bounding box and gives them offsets from it. A group of inner components of a container stays
/// in that container; otherwise it goes on top of the screen or of the open scope. Undo ungroups it.
class GroupControlsOperation final : public GroupLikeOperation {
public:
    GroupControlsOperation(int intPageNumber, QString strCreateGroupXml, QString strNestedControlID = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strCreateGroupXml;
    /// The group as it was created, and its id.
    QString strAddedGroupXml;
    QString strAddedGroupID;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;
    QStringList targetIds() const override;
};

/// Dissolves a group or master instance: its direct members take its place in its parent list, at their
/// screen positions, and the group goes. Undo groups them again.
class UnGroupControlsOperation final : public GroupLikeOperation {
public:
    UnGroupControlsOperation(int intPageNumber, QString strGroupControlID, QString strNestedControlID = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strGroupControlID;
    QString strExistingGroupXml;

private:
    /// Where an empty group stood, which no regrouping can bring back: undo adds it there again.
    struct EmptyPlace {
        int position = -1;
        QString scope;
        std::optional<ContainerInsertData> container;
    };
    std::optional<EmptyPlace> emptyPlace;

    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;
};
