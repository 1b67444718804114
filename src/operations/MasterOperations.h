#pragma once

#include "operations/GroupLikeOperation.h"

/// Turns controls of one screen into a new master: the source is stored under `masterComponents` and an
/// instance takes the controls' place, with their ids. Given an instance element instead of a new source
/// (redo, the undo of a break-apart, replays) it stores that content under the instance's `masterid` and
/// re-creates the instance with its id, at `intGroupIndex` among its siblings when an undo gives back an instance
/// that stood there. Undo breaks the instance apart, with the controls back where they stood; the source stays.
class MasterControlAddOperation final : public GroupLikeOperation {
public:
    MasterControlAddOperation(
        int intPageNumber, QString strMasterSourceXml, QString strNestedControlID = {}, int intGroupIndex = -1);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strMasterSourceXml;
    int intGroupIndex;
    /// The instance as it was placed, and its id.
    QString strAddedMasterSourceXml;
    QString strAddedControlID;
    /// Where its controls stood among those that the instance joined.
    QList<MemberIndex> arrAddedMemberIndexes;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;
    QStringList targetIds() const override;
};

/// Breaks one master instance apart into plain controls at its place, or at the places of `arrMemberIndexes`
/// when it undoes the instance's making; the source and the other instances stay. Undo makes it an instance
/// again where it stood.
class MasterControlUngroupOperation final : public GroupLikeOperation {
public:
    MasterControlUngroupOperation(int intPageNumber, QString strControlID, QString strNestedControlID = {},
        QList<MemberIndex> arrMemberIndexes = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strControlID;
    QList<MemberIndex> arrMemberIndexes;
    QString strExistingControlXml;
    /// Where the instance stood among its siblings.
    int intExistingIndex = -1;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;
};

/// Makes an edited instance the source of its master and rebuilds every instance of it on every screen;
/// each keeps its own id, position, lock and label. Never recorded; undo and redo swap the two sources.
class MasterControlUpdateOperation final : public DocumentOperation {
public:
    explicit MasterControlUpdateOperation(const XmlNode& xmlUpdatedMaster);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;
    void storeOperation() override { }

    XmlNode xmlUpdatedMaster;
    QString strExistingMaster;

private:
    std::optional<Finish> run() override;
    void writeFields(OperationPayload& payload) const override;
};

/// Removes a master source and breaks its instances apart on every screen. It cannot be undone; the local
/// user's delete marks the document changed so that the next save carries it.
class MasterControlDeleteOperation final : public DocumentOperation {
public:
    explicit MasterControlDeleteOperation(QString strDeletedMasterID);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override { isUndoable = false; }
    void redo() override { isUndoable = false; }
    void storeOperation() override { }

    QString strDeletedMasterID;

private:
    std::optional<Finish> run() override;
    void writeFields(OperationPayload& payload) const override;
};

namespace MasterPush {
/// After an edit of a master instance itself: its master and every other instance take the change, unrecorded
/// and unpublished. Nothing for any other element.
void pushInstance(const XmlNode& element);
} // namespace MasterPush
