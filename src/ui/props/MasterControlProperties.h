#pragma once

#include "base/XmlNode.h"
#include "ui/props/PropertiesSection.h"

class AppSkinButton;
class QLabel;

/// "Master Component": for one selected master instance, breaks it apart into plain controls, or deletes its
/// master source after a confirmation (which cannot be undone).
class MasterControlProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit MasterControlProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    int sectionHeight() const override;

    /// The instance's control element, or null.
    XmlNode dataProvider() const { return xmlInstance; }
    AppSkinButton* breakApartButton() const { return btnBreakApart; }
    AppSkinButton* deleteSourceButton() const { return btnDeleteSource; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void deleteSource();

    QLabel* lblHeader = nullptr;
    AppSkinButton* btnBreakApart = nullptr;
    AppSkinButton* btnDeleteSource = nullptr;
    XmlNode xmlInstance;
};
