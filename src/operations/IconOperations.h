#pragma once

#include "operations/DocumentOperation.h"

#include <QHash>

#include <optional>

/// Gives controls an icon and an icon size (an empty icon name removes the icon) and selects the last one.
/// Undo and redo swap; attributes a control did not have go again on undo.
class IconChangeOperation final : public ControlOperation {
public:
    struct Icon {
        QString icon;
        QString iconSize;
        /// Of "icon" and "iconSize", those that go rather than take a value, as the control had none.
        QStringList absent = {};
    };
    IconChangeOperation(int intPageNumber, QStringList arrControlsID, Icon objChange);
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;

    Icon objChange;
    /// The icon and size of the last target before the run.
    Icon objExisting;

private:
    bool apply(const Targets& targets, Finish& finish) override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;

    struct Kept {
        std::optional<QString> icon;
        std::optional<QString> iconSize;
    };
    QHash<QString, Kept> existingById;
    QHash<QString, Kept> changeById;
};
