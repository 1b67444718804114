#pragma once

#include "operations/DocumentOperation.h"
#include "view/Page.h"

#include <QList>

#include <optional>

/// How a container record travels in payloads.
namespace ContainerInsertPayload {
QJsonObject toJson(const ContainerInsertData& data);
std::optional<ContainerInsertData> read(PayloadReader& reader, const QString& key);
bool same(const std::optional<ContainerInsertData>& a, const std::optional<ContainerInsertData>& b);
} // namespace ContainerInsertPayload

/// Adds control elements (they become the document's own) onto the screen, into the open group or master
/// scope, or into a container. An element's `delIndex` names its place among its new siblings. Undo deletes
/// exactly the added controls; redo adds the same elements again with their ids.
class AddControlOperation final : public DocumentOperation {
public:
    AddControlOperation(int intPageNumber, QList<XmlNode> arrControlsXml,
        std::optional<ContainerInsertData> innerComponentData = std::nullopt, QString strNestedControlID = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;
    Recording recording() const override;

    int intPageNumber;
    QList<XmlNode> arrControlsXml;
    std::optional<ContainerInsertData> innerComponentData;
    QString strNestedControlID;
    QStringList arrAddedControlsID;

private:
    std::optional<Finish> run() override;
    void writeFields(OperationPayload& payload) const override;

    QList<int> arrDelIndex;
};

/// Deletes controls by id wherever they stand, keeping copies with their places, so that undo puts each back
/// into its own parent at its former position: one published add per parent.
class DeleteControlOperation final : public ControlOperation {
public:
    DeleteControlOperation(int intPageNumber, QStringList arrControlsID,
        std::optional<ContainerInsertData> innerComponentData = std::nullopt, QString strNestedControlID = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    std::optional<ContainerInsertData> innerComponentData;
    QString strNestedControlID;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;

    struct Kept {
        XmlNode copy; ///< with `delIndex`
        std::optional<ContainerInsertData> container;
        QString scope;
    };
    QList<Kept> arrControlsData;
};
