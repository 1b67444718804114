#pragma once

#include "operations/DocumentOperation.h"

#include "operations/TargetValues.h"

#include <QHash>
#include <QJsonObject>

#include <optional>

/// One text of each target: a text property (`numRowIndex` -1), a list item's text, or a table cell (a
/// column name and a row of the table's `dataprovider`, 0 being the header). The element that holds the text
/// keeps its name and attributes. Undo and redo swap.
class TextChangeOperation final : public ControlOperation {
public:
    TextChangeOperation(int intPageNumber, QStringList arrControlsID, QString strChange, QString strProperty,
        QString strColName = {}, int numRowIndex = -1);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strChange;
    QString strProperty;
    QString strColName;
    int numRowIndex;
    /// The text that the last run replaced (of the last target).
    QString strExisting;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;

    /// Each target's replaced text, so that undo gives every target its own text back.
    TargetValues<QString> texts;
};

/// One attribute of one list item of each target (the item options and actions). Undo and redo swap; an
/// attribute the item did not have goes again on undo.
class DataChangeOperation final : public ControlOperation {
public:
    DataChangeOperation(int intPageNumber, QStringList arrControlsID, QString strChange, int numRowIndex = -1,
        QString strAttribute = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strChange;
    int numRowIndex;
    QString strAttribute;
    QString strExisting;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;

    TargetValues<std::optional<QString>> values;
};

/// A column of a table as it travels: its attribute name and its value on every row, the header first.
struct ColumnData {
    QString columnName;
    QStringList arrColumnValues;

    QJsonObject toJson() const;
};

/// Inserts a list item, a table row ("row") or a table column ("column"); a tabbed container also gets the
/// pane that goes with the item, built from the item's text unless one is given. Undo deletes it again.
class AddDataPropertyItemOperation final : public ControlOperation {
public:
    AddDataPropertyItemOperation(int intPageNumber, QStringList arrControlsID, QString strRowItemXML, int numAddIndex,
        QString strAddRowColumn = {}, std::optional<ColumnData> objColumnData = std::nullopt,
        QString strContainerXML = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    QString strRowItemXML;
    int numAddIndex;
    QString strAddRowColumn;
    std::optional<ColumnData> objColumnData;
    QString strContainerXML;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;

    /// Where the added column stands among each target's header attributes, which the way back deletes,
    /// and the `data` of targets that had a column of that name already.
    QHash<QString, int> columnPositionById;
    QHash<QString, QString> dataBeforeById;
};

/// Removes a list item, a table row or a table column (and a tabbed container's pane with its controls).
/// Undo adds back what it kept, in its place; a column also takes back its place among the attributes and
/// in the column order. A selected index that pointed at the item goes to 0 and stays there.
class DeleteDataPropertyItemOperation final : public ControlOperation {
public:
    DeleteDataPropertyItemOperation(
        int intPageNumber, QStringList arrControlsID, int numDelIndex, QString strDeleteRowColumn = {});
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    int numDelIndex;
    QString strDeleteRowColumn;

    QString strExistingXmlRowItem;
    std::optional<ColumnData> objExistingColumnData;
    QString strExistingXmlContainerItem;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void writeFields(OperationPayload& payload) const override;

    /// Each target's `data` before a column went, for putting the column back in its place.
    QHash<QString, QString> dataBeforeColumnDelete;
};

/// Replaces the whole `data` element of each target. Undo and redo swap.
class UpdateDataPropertiesOperation final : public ControlOperation {
public:
    UpdateDataPropertiesOperation(int intPageNumber, QStringList arrControlsID, QString strDataXML);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strDataXML;
    QString strExistingDataXML;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;

    TargetValues<QString> dataTexts;
};
