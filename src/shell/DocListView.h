#pragma once

#include "ui/FullScreenView.h"

#include <QWidget>

class QLabel;

/// The document list screen, where the application starts: the application bar with the welcome line and
/// the list box headed "My Mockups". Listing, opening and the footer's commands come with document storage.
class DocListView final : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    explicit DocListView(QWidget* parent = nullptr);

    void updateOnlineStatus() override;
    void enforcePermissions() override;
    void stageResized() override { hideDropdowns(); }
    void screenShown() override { hideDropdowns(); }
    void removeAllItems() override;

    /// Closes the Sort and Actions lists.
    void hideDropdowns();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();
    QRect listBox() const;

    QLabel* welcome = nullptr;
    QLabel* count = nullptr;
    QLabel* header = nullptr;
};
