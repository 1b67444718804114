#pragma once

#include "components/CustomPanel.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

#include <array>
#include <optional>

class AppSkinStepper;
class CropImage;
class CustomPanelButton;
class QLabel;

/// "Crop Image": chooses the part of an image control's picture that the control shows. The crop view's
/// rectangle is changed by handles, by a drag and by four steppers that hold its distances from the picture's
/// edges. "Crop" stores it, in the picture's own pixels, as the control's "clip" through one undoable
/// operation on the property panel's target; "Reset" covers the whole picture again; "Cancel" changes nothing.
class PopupImageCrop final : public CustomPanel {
    Q_OBJECT

public:
    enum Side { Left, Right, Top, Bottom };

    explicit PopupImageCrop(QWidget* parent = nullptr);

    const QImage& bmpSource() const { return bitmap; }
    void setBmpSource(const QImage& source);
    const std::optional<QRectF>& rectClip() const { return clip; }
    void setRectClip(const std::optional<QRectF>& rect);

    /// The image control that "Crop" writes to.
    QStringList arrTargetsID;

    CropImage* cropView() const { return uiCropImage; }
    AppSkinStepper* stepper(Side side) const { return steppers.at(side); }

    /// The clip text of the crop rectangle: left, top, width and height in source pixels, joined by ",".
    QString clipText() const;

    void closePopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void boundsChanged();
    void showMargins();
    void stepperChanged(Side side);
    void crop();
    void reset();

    QImage bitmap;
    std::optional<QRectF> clip;
    CropImage* uiCropImage = nullptr;
    std::array<AppSkinStepper*, 4> steppers{};
    std::array<QLabel*, 4> labels{};
    CustomPanelButton* btnCrop = nullptr;
    CustomPanelButton* btnReset = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
