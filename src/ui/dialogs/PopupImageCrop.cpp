/*
 * Lets the user crop a picture by dragging in `uiCropImage` or by typing four margins, then writes
 * the result as the "clip" property of the target elements. `uiCropImage` holds the crop
 * rectangle; the steppers mirror it through `showMargins` and change it through `stepperChanged`.
 * Both work in the units of the picture as shown, and `clipText` converts to bitmap pixels at the
 * end. Signals of the steppers are blocked while code fills them, which keeps the two directions
 * from feeding each other.
 */
#include "ui/dialogs/PopupImageCrop.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkin.h"
#include "components/AppSkinFields.h"
#include "components/BWStyleFactory.h"
#include "components/CustomPanelButton.h"
#include "model/WFControlModel.h"
#include "operations/ActionOperations.h"
#include "ui/dialogs/CropImage.h"
#include "ui/dialogs/DialogParts.h"

#include <QLabel>

#include <cmath>

namespace {

// Indexed by `Side`, as are `labels`, `steppers` and the arrays of maxima and margins below, so
// all must keep the order left, right, top, bottom.
constexpr const char* kSideLabels[] = {"Left", "Right", "Top", "Bottom"};

} // namespace

PopupImageCrop::PopupImageCrop(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupImageCrop"));
    setTitle(tr("Crop Image"));
    uiCropImage = new CropImage(this);
    for (int side = Left; side <= Bottom; ++side) {
        labels[side] = BWDisplayUtils::createLabel(tr(kSideLabels[side]), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
        labels[side]->setParent(this);
        auto* box = new AppSkinStepper(this);
        // Uses the untranslated word, so the object name, such as "stpLeft", is the same in every
        // language.
        box->setObjectName(QStringLiteral("stp") + QLatin1String(kSideLabels[side]));
        box->setAccessibleName(tr(kSideLabels[side]));
        box->setDecimals(0);
        // A provisional range; `boundsChanged` replaces it with limits taken from the shown
        // picture.
        box->setRange(0, 1200);
        box->setSingleStep(10);
        box->setValue(0);
        steppers[side] = box;
        // Connected after the initial value is set, so that building the dialog does not run
        // `stepperChanged`.
        connect(box, &AppSkinStepper::valueChanged, this, [this, side] { stepperChanged(Side(side)); });
    }
    btnCrop = DialogParts::button(this, tr("Crop"), "btnCrop", true);
    btnReset = DialogParts::button(this, tr("Reset"), "btnReset");
    btnCancel = DialogParts::button(this, tr("Cancel"), "btnCancel");
    setDefaultButton(btnCrop);
    connect(uiCropImage, &CropImage::setBounds, this, &PopupImageCrop::boundsChanged);
    connect(uiCropImage, &CropImage::handlesResized, this, &PopupImageCrop::showMargins);
    connect(btnCrop, &QAbstractButton::clicked, this, &PopupImageCrop::crop);
    connect(btnReset, &QAbstractButton::clicked, this, &PopupImageCrop::reset);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        btnCrop->disconnect(this);
        btnReset->disconnect(this);
        Q_EMIT closed();
    });
}

void PopupImageCrop::setBmpSource(const QImage& source)
{
    // Kept beside the copy given to the view because `clipText` and `reset` need the full pixel
    // size.
    bitmap = source;
    uiCropImage->setSource(source);
}

void PopupImageCrop::setRectClip(const std::optional<QRectF>& rect)
{
    clip = rect;
    uiCropImage->setRectClip(rect);
}

void PopupImageCrop::boundsChanged()
{
    const double w = uiCropImage->realWidth();
    const double h = uiCropImage->realHeight();
    // Left and top stop short of the far edge by `minCropSize`. A picture shown smaller than that
    // would give a negative limit, which is raised to 0 below.
    const double maxima[] = {w - CropImage::minCropSize, w, h - CropImage::minCropSize, h};
    for (int side = Left; side <= Bottom; ++side) {
        // A narrower range can change the value, and an unblocked signal would write that back as
        // a crop while the other steppers still have old limits.
        const QSignalBlocker blocker(steppers[side]);
        steppers[side]->setRange(0, std::max(0.0, maxima[side]));
    }
    showMargins();
}

// Copies the margins from the view to the steppers. Without the blockers, filling the first one
// would run `stepperChanged` with three outdated neighbours.
void PopupImageCrop::showMargins()
{
    const CropImage::Margins m = uiCropImage->margins();
    const double values[] = {m.left, m.right, m.top, m.bottom};
    for (int side = Left; side <= Bottom; ++side) {
        const QSignalBlocker blocker(steppers[side]);
        steppers[side]->setValue(values[side]);
    }
}

void PopupImageCrop::stepperChanged(Side side)
{
    double values[4];
    for (int i = Left; i <= Bottom; ++i)
        values[i] = steppers[i]->value();
    // A value that is no finite number is discarded by showing the current margins again.
    if (!std::isfinite(values[side])) {
        showMargins();
        return;
    }
    const QRectF picture = uiCropImage->pictureRect();
    QRectF c = uiCropImage->croppedRect();
    const double rw = uiCropImage->realWidth();
    const double rh = uiCropImage->realHeight();
    switch (side) {
    case Left:
        // Moving shifts the whole rectangle, so the width is set anew to hold the right margin.
        // Shown 300 wide with margins left 30 and right 50, the rectangle starts 30 into the
        // picture and is 300 - (50 + 30) = 220 wide, ending at 250.
        c.moveLeft(values[Left] + picture.x());
        c.setWidth(rw - (values[Right] + values[Left]));
        break;
    case Right:
        // The left edge stays, so the new margin is met by the width alone.
        c.setWidth(rw - (values[Right] + values[Left]));
        break;
    case Top:
        c.moveTop(values[Top] + picture.y());
        c.setHeight(rh - (values[Bottom] + values[Top]));
        break;
    case Bottom:
        c.setHeight(rh - (values[Bottom] + values[Top]));
        break;
    }
    uiCropImage->setCroppedRect(c);
    uiCropImage->setCoordIfOutofBounds();
    uiCropImage->storeCroppedRef();
    // Read back last, so that the steppers show the rectangle the view ended up with, which need
    // not match the number typed.
    showMargins();
}

// Gives left, top, width and height in bitmap pixels. A 1200 by 800 bitmap shown at 300 by 200 has
// factor 4: margins left 30, right 60, top 10, bottom 20 become 120, 240, 40 and 80, so the text
// is "120,40,840,680".
QString PopupImageCrop::clipText() const
{
    const double w = bitmap.width();
    const double h = bitmap.height();
    const double rw = uiCropImage->realWidth();
    const double rh = uiCropImage->realHeight();
    // With nothing shown the scale would divide by zero; the empty text tells `crop` to change
    // nothing.
    if (rw <= 0 || rh <= 0)
        return {};
    // Taken from the view, not from the steppers, which are set to show no decimals.
    const CropImage::Margins m = uiCropImage->margins();
    const double left = m.left * w / rw;
    const double top = m.top * h / rh;
    const double right = m.right * w / rw;
    const double bottom = m.bottom * h / rh;
    const double width = (w - right) - left;
    const double height = (h - bottom) - top;
    return QStringList{Numbers::format(left), Numbers::format(top), Numbers::format(width), Numbers::format(height)}
        .join(QLatin1Char(','));
}

void PopupImageCrop::crop()
{
    const QString text = clipText();
    // Without a clip or a target no operation is made, but the dialog still closes.
    if (!text.isEmpty() && !arrTargetsID.isEmpty()) {
        auto operation
            = std::make_shared<AdvancedPropertyChangeOperation>(WFControlModel::instance().intCurrPageNum, arrTargetsID,
                QList<PropertyChangeRecord>{
                    {.prop = QStringLiteral("clip"), .value = text, .type = QStringLiteral("property")}});
        // One operation covers all targets, so a single undo takes the crop back from each of
        // them.
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    }
    Q_EMIT closed();
}

// Widens the crop to the whole bitmap in the view alone; the targets change when Crop is pressed,
// which then writes a clip of the full size.
void PopupImageCrop::reset()
{
    setRectClip(QRectF(0, 0, bitmap.width(), bitmap.height()));
    uiCropImage->fit();
}

void PopupImageCrop::closePopup()
{
    btnCrop->disconnect(this);
    btnReset->disconnect(this);
    btnCancel->disconnect(this);
    // Cut before the view is emptied, so that its signals no longer refill the steppers during the
    // close.
    uiCropImage->disconnect(this);
    uiCropImage->removeAllItems();
    CustomPanel::closePopup();
}

void PopupImageCrop::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    const int labelHeight = DialogParts::scaled(14);
    // The picture takes the height left over by the labels and steppers. The second gap also has
    // to hold the `INT_PAD_5` between a label and its stepper.
    const int viewHeight = height() - content.top() - paddingBottom() - (2 * gap() + labelHeight + row);
    const int labelTop = content.top() + viewHeight + gap();
    const int stepperTop = labelTop + labelHeight + Constants::INT_PAD_5;
    const int stepperWidth = DialogParts::scaled(60);
    for (int side = Left; side <= Bottom; ++side) {
        // The side number is the column: with steppers 60 wide and a gap of 10 they start at 0,
        // 70, 140 and 210 from the content's left.
        const int x = content.left() + side * (stepperWidth + gap());
        labels[side]->setGeometry(x, labelTop, DialogParts::scaled(50), labelHeight);
        steppers[side]->setGeometry(x, stepperTop, stepperWidth, row);
    }
    const int buttonWidth = DialogParts::scaled(60);
    // Placed from the right edge inwards, each button taking its x from the one before, so this
    // order matters.
    btnCrop->setGeometry(content.right() + 1 - buttonWidth, stepperTop, buttonWidth, row);
    btnReset->setGeometry(btnCrop->x() - gap() - buttonWidth, stepperTop, buttonWidth, row);
    btnCancel->setGeometry(btnReset->x() - gap() - buttonWidth, stepperTop, buttonWidth, row);
    uiCropImage->setGeometry(content.left(), content.top(), content.width(), viewHeight);
}
