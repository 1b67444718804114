#pragma once

#include "skinning/ColorUtil.h"
#include "toolkit/UIPart.h"

#include <QString>

/// One picture of the registry placed in a skin: a theme piece, an element picture or an icon, stretched to the
/// size that its constraints give and recoloured by a colour transform. It takes no touches.
///
/// A name that the registry does not hold draws nothing at 1 x 1 (and says so once in the debug trace), so a
/// skin can always place what it asked for.
class ThemePiece : public UIPart {
public:
    explicit ThemePiece(const QString& pictureName, QGraphicsItem* parent = nullptr);

    QString pictureName() const { return strName; }
    /// Whether the registry holds the picture.
    bool isResolved() const { return resolved; }

    ColorTransform colorTransform() const { return transform; }
    void setColorTransform(const ColorTransform& value);

protected:
    void paintPart(QPainter* painter) override;

private:
    QString strName;
    ColorTransform transform;
    bool resolved = false;
};
