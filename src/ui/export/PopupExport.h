#pragma once

#include "components/CustomPanel.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class BoxExport;
class CustomDropDown;
class CustomPanelButton;
class QCheckBox;
class QLabel;
class WFExport;
struct ExportResult;

/// The "Export" dialog: the format (BMML, PDF or pictures), whether markup elements show, whether the files
/// are zipped, and where they go (the documents folder, or the gallery for unzipped pictures, Box.net or
/// Dropbox). Export runs the export engine behind the busy overlay, tells the outcome in a notification and
/// closes the dialog. For a cloud destination the dialog widens to show its cloud pane, which signs in,
/// browses the remote folders and uploads the exported files into the folder being browsed.
class PopupExport final : public CustomPanel {
    Q_OBJECT

public:
    static inline const QString FORMAT_BMML = QStringLiteral("Vezizuza bmml");
    static inline const QString FORMAT_PDF = QStringLiteral("PDF");
    static inline const QString FORMAT_IMAGE = QStringLiteral("Image");
    static inline const QString EXPORT_TO_GALLERY = QStringLiteral("Camera Gallery");

    explicit PopupExport(QWidget* parent = nullptr);
    ~PopupExport() override;

    /// The width and height the dialog opens with, in units.
    static constexpr int WIDTH = 250;
    static constexpr int HEIGHT = 350;

    QString format() const;
    QString destination() const;
    QStringList destinations() const { return arrDestinations; }
    QCheckBox* markupBox() const { return chkMarkup; }
    QCheckBox* zipBox() const { return chkZip; }
    CustomDropDown* formatList() const { return ddFormat; }
    CustomDropDown* destinationList() const { return ddDestination; }
    BoxExport* cloudPane() const { return boxExport; }
    /// Whether the chosen destination is Box.net or Dropbox.
    bool isCloudDestination() const;

    /// Where the files go instead of the documents folder or the gallery; for tests.
    void setTargetFolder(const QString& folder) { strTargetFolder = folder; }

    /// Starts the export as the Export button does.
    void exportDocument();

    void closePopup() override;

Q_SIGNALS:
    /// The export ended; the outcome's notification has been asked for.
    void exportFinished(bool success);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void formatChosen();
    void rebuildDestinations();
    void destinationChosen();
    /// Shows the pane for a cloud destination and widens the dialog, or hides it and narrows the dialog.
    void showCloudPane(bool shown);
    void boxExportComplete(bool success);
    void startExport();
    void exportComplete(const ExportResult& result);
    QString busyText() const;

    QCheckBox* chkMarkup = nullptr;
    QCheckBox* chkZip = nullptr;
    QLabel* lblFormat = nullptr;
    QLabel* lblDestination = nullptr;
    CustomDropDown* ddFormat = nullptr;
    CustomDropDown* ddDestination = nullptr;
    CustomPanelButton* btnExport = nullptr;
    CustomPanelButton* btnCancel = nullptr;
    BoxExport* boxExport = nullptr;
    QStringList arrDestinations;
    QPointer<WFExport> engine;
    QString strTargetFolder;
};
