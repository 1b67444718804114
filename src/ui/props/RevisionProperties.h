#pragma once

#include "base/XmlNode.h"
#include "ui/props/PropertiesSection.h"

#include <optional>
#include <QList>

class AppSkinButton;
class QLabel;

/// "Revision History": for the shown screen of an online document, how many revisions the server keeps of
/// it, and a View button that opens the revision history of that screen.
///
/// The counts are the children of the server's revision-count reply, each named by a screen's id and holding
/// its count; without counts (none loaded, a failed request, a local document) the section does not apply.
class RevisionProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit RevisionProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    int sectionHeight() const override;

    /// The counts changed; none when they are not loaded.
    void setRevisionCounts(const std::optional<QList<XmlNode>>& counts);
    QString screenId() const { return strScreenId; }
    QLabel* countLabel() const { return lblCount; }
    AppSkinButton* viewButton() const { return btnView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void viewClicked();

    QLabel* lblHeader = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCount = nullptr;
    AppSkinButton* btnView = nullptr;
    std::optional<QList<XmlNode>> revisionCounts;
    QString strScreenId;
};
