#pragma once

#include "operations/DocumentOperation.h"

/// The base of the operations that change one screen in place, named by its index: recording marks that screen
/// as updated and the document as changed.
class OneScreenOperation : public DocumentOperation {
public:
    Recording recording() const override;

    int intPageNumber;

protected:
    explicit OneScreenOperation(int intPageNumber)
        : intPageNumber(intPageNumber)
    {
    }
};

/// Moves a screen to another position; the canvas then shows it there. Undo and redo swap the indices.
class ReorderPageOperation final : public DocumentOperation {
public:
    ReorderPageOperation(int intExistingIndex, int intChangedIndex);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    Recording recording() const override;

    int intExistingIndex;
    int intChangedIndex;

private:
    std::optional<Finish> run() override;
    void reverse() override { std::swap(intExistingIndex, intChangedIndex); }
    void writeFields(OperationPayload& payload) const override;
};

/// Renames a screen. Undo and redo swap.
class RenamePageOperation final : public OneScreenOperation {
public:
    RenamePageOperation(int intPageNumber, QString strChangedName);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strChangedName;

private:
    std::optional<Finish> run() override;
    void reverse() override { strChangedName = strExistingName; }
    void writeFields(OperationPayload& payload) const override;

    QString strExistingName;
};

/// Sets the status, purpose or description of a screen's notes. Undo and redo swap.
class PageDescriptionOperation final : public OneScreenOperation {
public:
    PageDescriptionOperation(int intPageNumber, QString strNotesProp, QString strCurrentValue);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strNotesProp;
    QString strCurrentValue;

private:
    std::optional<Finish> run() override;
    void reverse() override { strCurrentValue = strExistingValue; }
    void writeFields(OperationPayload& payload) const override;

    QString strExistingValue;
};

/// Gives every screen a background (the first style, or each its own) and flags the source screen, whose
/// background new screens then take. Undo gives each screen its own background back.
class ApplyBGToAllPagesOperation final : public DocumentOperation {
public:
    ApplyBGToAllPagesOperation(int intSrcPageNum, QStringList arrChange, bool isApplyToAll = true);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    int intSrcPageNum;
    QStringList arrChange;
    bool isApplyToAll;

private:
    std::optional<Finish> run() override;
    void writeFields(OperationPayload& payload) const override;

    QStringList arrExisting;
};

/// Replaces a screen by one of its earlier revisions; its pending mark carries over. Undo and redo swap.
class RevisionRevertOperation final : public DocumentOperation {
public:
    RevisionRevertOperation(QString strRevisionXml, int intPageNumber);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    QString strRevisionXml;
    int intPageNumber;

private:
    std::optional<Finish> run() override;
    void reverse() override { strRevisionXml = strExistingPage; }
    void writeFields(OperationPayload& payload) const override;

    QString strExistingPage;
};
