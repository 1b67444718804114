#pragma once

#include "operations/DocumentOperation.h"
#include "operations/PropertyChangeRecord.h"

#include <QHash>
#include <QImage>

#include <optional>

/// Pictures as they travel to other users: raw 32-bit pixels (alpha, red, green, blue, most significant byte
/// first, row by row from the top left) compressed as one zlib stream, with the width and height beside them.
namespace PixelTransfer {
/// The largest width or height accepted from elsewhere.
inline constexpr int kMaxSide = 8192;
QByteArray compress(const QImage& picture);
/// An opaque picture from compressed pixels; null unless the sizes are within bounds and the stream inflates
/// to exactly 4 x width x height bytes.
QImage decompress(const QByteArray& compressed, int width, int height);
} // namespace PixelTransfer

/// Sets style, text-style or notes attributes of controls, or the background of screens named by their ids,
/// record i on the i-th id. A screen's background picture travels with its pixels when no control is a
/// target. Undo and redo swap; undo also gives a screen back its fill and opacity. Undoing the first setting of
/// an attribute that a target lacked removes it again, here and on the others' copies.
class StyleChangeOperation final : public DocumentOperation {
public:
    StyleChangeOperation(int intPageNumber, QStringList arrControlsID, QList<PropertyChangeRecord> arrChange,
        QString strStyleType = QStringLiteral("style"));
    static std::shared_ptr<DocumentOperation> fromPayload(PayloadReader& reader);
    QString name() const override;
    Recording recording() const override;
    void undo() override;

    int intPageNumber;
    QStringList arrControlsID;
    QList<PropertyChangeRecord> arrChange;
    QString strStyleType;
    QList<PropertyChangeRecord> arrExisting;

private:
    std::optional<Finish> run() override;
    void reverse() override;
    void writeFields(OperationPayload& payload) const override;

    /// Pictures that came with the payload, by record position.
    QHash<int, QImage> carried;
    bool anyControl = false;
    /// Each target screen's `style` before the first run, for the attributes that a background change set too.
    QHash<QString, QList<XmlNode::Attribute>> screenStyleBefore;
};
