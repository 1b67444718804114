#pragma once

#include "operations/DocumentOperation.h"

#include <QHash>
#include <QImage>
#include <QRectF>

/// Gives controls another picture by package path. An image control also takes the rectangle's size and
/// loses its crop and sketch look; the picture's pixels travel with the payload. Undo and redo swap, and undo
/// gives back the crop and sketch look as a further advanced-property change.
class ImageChangeOperation final : public ControlOperation {
public:
    struct Change {
        QString path;
        QRectF rect;
    };
    ImageChangeOperation(int intPageNumber, QStringList arrControlsID, Change objChange);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    void undo() override;

    Change objChange;
    Change objExisting;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;

    QImage carried;
    QHash<QString, Change> existingById;
    QHash<QString, Change> changeById;
    /// Each image control's crop and sketch look before the first run.
    QHash<QString, std::pair<QString, QString>> lookBefore;
};
