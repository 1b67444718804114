#pragma once

#include "ui/props/PropertiesSection.h"

class AppSkinTextArea;
class AppSkinTextInput;
class CustomDropDown;
class QLabel;

/// "Description for screen": the shown screen's free description, purpose and review status. Free text is
/// stored escaped; each change is one undoable operation. It applies only to the screen.
class PageDescProperties final : public PropertiesSection {
    Q_OBJECT

public:
    static constexpr int kDescriptionLimit = 125;
    static constexpr int kPurposeLimit = 50;

    explicit PageDescProperties(QWidget* parent = nullptr);
    ~PageDescProperties() override;

    void updateProperties() override;
    void resetValues() override;
    void commitPendingEdits() override;
    int sectionHeight() const override;

    AppSkinTextInput* purposeField() const { return tiPurpose; }
    CustomDropDown* statusList() const { return ddlStatus; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void commitText(const QString& attribute, const QString& typed);
    void statusChosen();
    void run(const QString& attribute, const QString& value);

    QLabel* lblHeader = nullptr;
    QList<QLabel*> labels;
    AppSkinTextArea* taDesc = nullptr;
    AppSkinTextInput* tiPurpose = nullptr;
    CustomDropDown* ddlStatus = nullptr;
    XmlNode xmlNotes;
};
