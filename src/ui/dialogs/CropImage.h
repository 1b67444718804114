#pragma once

#include "components/BWDisplayUtils.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

/// The crop view: a picture drawn fitted into the view, whitened outside a crop rectangle that eight handles
/// resize and a drag inside it moves. The rectangle always lies inside the picture and is at least 5 x 5 shown
/// pixels; its distances from the picture's edges are the margins that the dialog's steppers show.
///
/// Shown pixels are the view's; `rectClip` and the source are in the picture's own pixels.
class CropImage final : public QWidget, public RemovableView {
    Q_OBJECT

public:
    static constexpr double minCropSize = 5;

    struct Margins {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit CropImage(QWidget* parent = nullptr);

    const QImage& source() const { return bmpSource; }
    void setSource(const QImage& bitmap) { bmpSource = bitmap; }
    const std::optional<QRectF>& rectClip() const { return clip; }
    void setRectClip(const std::optional<QRectF>& rect) { clip = rect; }

    double realWidth() const { return objOrgCoord.width(); }
    double realHeight() const { return objOrgCoord.height(); }
    /// Where the fitted picture lies in the view.
    const QRectF& pictureRect() const { return objOrgCoord; }
    /// The crop rectangle, in view coordinates.
    const QRectF& croppedRect() const { return objCroppedCoord; }
    void setCroppedRect(const QRectF& rect) { objCroppedCoord = rect; }
    Margins margins() const;

    /// Fits the picture into the view, puts the crop rectangle on the clip and sends `setBounds`.
    void fit();
    /// Holds the crop rectangle inside the picture and at least 5 x 5, then redraws.
    void setCoordIfOutofBounds();
    /// The reference rectangle of the next drag takes the crop rectangle.
    void storeCroppedRef() { objCropRefCoord = objCroppedCoord; }

    /// The handle at a point of the view, or empty.
    QString handleAt(const QPointF& point) const;
    /// Where a handle lies in the view.
    QRectF handleRect(const QString& name) const;

    void removeAllItems() override;

Q_SIGNALS:
    void setBounds();
    void handlesResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void resizeBy(const QPointF& point);
    void moveTo(const QPointF& point);

    QImage bmpSource;
    std::optional<QRectF> clip;
    QRectF objOrgCoord;
    QRectF objCroppedCoord;
    QRectF objCropRefCoord;
    QString dragHandle;
    bool moving = false;
    QPointF dragOffset;
};
