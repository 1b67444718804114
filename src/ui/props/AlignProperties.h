#pragma once

#include "ui/props/PropertiesSection.h"

#include <QRectF>

class AppSkinButton;
class QCheckBox;
class QLabel;

/// "Align & Arrange": lines the targets up with the view or with the selection, spaces two or more evenly,
/// and moves a single one in the stacking order. Each command is one undoable operation. It applies to
/// controls only, and not when every target is locked.
class AlignProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit AlignProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    int sectionHeight() const override;

    /// The button of that id ("alignLeft", "layerFront", "distributeVertical" ...).
    AppSkinButton* button(const QString& id) const;
    QCheckBox* alignToView() const { return chkAlignToView; }
    bool isLayeringShown() const { return layeringShown; }
    bool isDistributionShown() const { return distributionShown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Command {
        QString id;
        QString prop;
        AppSkinButton* button;
    };
    void align(const Command& command);
    void distribute(const Command& command);
    void layer(const Command& command);
    QRectF referenceRect() const;
    QRectF selectionRect() const;
    int checkBoxTop() const;

    QLabel* lblHeader = nullptr;
    QList<Command> commands;
    QCheckBox* chkAlignToView = nullptr;
    bool layeringShown = false;
    bool distributionShown = false;
};
