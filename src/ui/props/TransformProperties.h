#pragma once

#include "ui/props/PropertiesSection.h"

#include <QRectF>

class AppSkinButton;
class AppSkinStepper;
class QLabel;

/// "Position & Size": x, y, width and height of the panel's targets (their union rectangle for several),
/// and the autosize toggle of a single control that can size itself.
///
/// A change moves, grows or shrinks every target by the same amount through one property operation. A
/// single autosizing control refuses a typed size and offers to switch autosize off, also when the keyboard
/// closes over its width or height unchanged. Locked targets keep their position steppers disabled.
class TransformProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit TransformProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    void clear() override;
    int sectionHeight() const override;
    /// Commits a value still being typed, to the targets that the panel holds now.
    void commitPendingEdits() override;

    /// The stepper named "x", "y", "width" or "height".
    AppSkinStepper* stepper(const QString& prop) const;
    AppSkinButton* autoSizeToggle() const { return btnAutoSize; }
    QRectF rectControlBounds() const { return bounds; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QString prop;
        QLabel* label;
        AppSkinStepper* stepper;
    };
    /// A stepper being typed in: which one, for which targets, and whether a change was committed since.
    struct Typing {
        AppSkinStepper* stepper = nullptr;
        QStringList targetsID;
        bool committed = false;
    };
    void valueChanged(const Field& field);
    void keyboardClosed(const Field& field);
    void processTransformChange(const Field& field);
    void autoSizeClicked();
    double boundsMember(const QString& prop) const;
    void applySizeLimits();

    QLabel* lblHeader = nullptr;
    QList<Field> fields;
    AppSkinButton* btnAutoSize = nullptr;
    QRectF bounds;
    Typing typing;
};
