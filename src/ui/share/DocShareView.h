#pragma once

#include "storage/RequestResult.h"
#include "ui/FullScreenView.h"

#include <QWidget>

class CustomPanelButton;
class QLabel;
class ShareDocument;
class ShareMoreOptions;

/// The share screen: the title bar with the document's name and "More options", the sharing editor, and
/// "Update", which sends the edited list behind the busy overlay, and "Cancel", which drops it. Update stays
/// disabled until the document's shared-with list has arrived, so a list that never loaded is never sent.
class DocShareView final : public QWidget, public FullScreenView {
    Q_OBJECT

public:
    explicit DocShareView(QWidget* parent = nullptr);

    QString docId() const { return strDocId; }
    void setDocId(const QString& id);
    QString docName() const { return strDocName; }
    /// An empty name keeps the one shown.
    void setDocName(const QString& name);

    ShareDocument* shareDocument() const { return editor; }
    CustomPanelButton* updateButton() const { return btnUpdate; }

    void updatePermissions();
    void removeMoreOptions();

    void stageResized() override { removeMoreOptions(); }
    void screenShown() override { removeMoreOptions(); }
    void removeAllItems() override;

Q_SIGNALS:
    /// The screen is done (Cancel, or the update finished): the screen controller removes it.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void permissionsUpdated(const RequestResult& result);
    void showAlert(const QString& type, const QString& message);

    QString strDocId;
    QString strDocName;
    QLabel* lblTitle = nullptr;
    QLabel* lblName = nullptr;
    ShareMoreOptions* options = nullptr;
    ShareDocument* editor = nullptr;
    CustomPanelButton* btnUpdate = nullptr;
    CustomPanelButton* btnCancel = nullptr;
};
