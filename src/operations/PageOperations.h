#pragma once

#include "operations/DocumentOperation.h"

#include <QJsonArray>

#include <functional>

/// Builds the view of one screen from its `page` element (which becomes the document's own) and registers it
/// at the index (-1 appends); afterwards `intPageNumber` holds where it ended. Also the per-screen step of
/// rendering a document, unrecorded and unpublished. Undo deletes the screen again.
class AddPageOperation final : public DocumentOperation {
public:
    using Callback = std::function<void(const QJsonArray&)>;

    explicit AddPageOperation(
        XmlNode xmlPage, Callback callBackFunction = {}, QJsonArray callBackArgs = {}, int intPageNumber = -1);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    XmlNode xmlPage;
    Callback callBackFunction;
    QJsonArray callBackArgs;
    int intPageNumber;

    /// The callback of screens added by the screens list, an undo or a replay: show the screen that the
    /// arguments name (index, details, forced, with fades).
    static Callback showScreenCallback();

private:
    std::optional<Finish> run() override;
    void writeFields(OperationPayload& payload) const override;
};

/// Removes the screen at the index, keeping its element as text so that undo brings it back at the same
/// index. A document left without screens gets a blank one, which undo takes away again.
class DeletePageOperation final : public DocumentOperation {
public:
    explicit DeletePageOperation(int intPageNumber);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;
    void redo() override;

    int intPageNumber;

private:
    std::optional<Finish> run() override;
    void writeFields(OperationPayload& payload) const override;

    QString strDeletedPageXML;
    QString strBlankPageId;
};
