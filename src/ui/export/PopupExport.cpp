/*
 * Turns the choice of format, zip and destination into one export run. Format and zip box decide
 * which destinations are offered, and the destination decides whether the cloud pane is opened and
 * told to sign in. Export then passes from exportDocument through the progress bar's callback to
 * startExport, whose engine reports to exportComplete. A local run ends there, while a cloud run
 * hands its files to the pane and ends in boxExportComplete. Both ends emit exportFinished before
 * closed, so a listener knows the outcome before the dialog goes.
 */
#include "ui/export/PopupExport.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "components/UserAlertsController.h"
#include "export/WFExport.h"
#include "model/vocab/AlertKeys.h"
#include "storage/AIRWebController.h"
#include "ui/export/BoxExport.h"
#include "ui/ShellCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace {

QVariantList rowsOf(const QStringList& texts)
{
    QVariantList rows;
    for (const QString& text : texts)
        rows.append(text);
    return rows;
}

QCheckBox* whiteCheckBox(const QString& caption, const QString& name, QWidget* parent)
{
    QCheckBox* box = BWDisplayUtils::createCheckBox(caption, 0, 0);
    box->setParent(parent);
    box->setObjectName(name);
    box->setChecked(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    // A box that the format rules out (zip for PDF) reads as switched off, not just as unchecked.
    const QColor dimmed(0x8C, 0x8C, 0x8C);
    // setColor without a group writes the white into the disabled group as well, so the dimmed
    // colours must be set after it.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    box->setPalette(palette);
    return box;
}

} // namespace

PopupExport::PopupExport(QWidget* parent)
    : CustomPanel(parent)
{
    setObjectName(QStringLiteral("PopupExport"));
    setTitle(tr("Export"));
    setResizeable(true);
    setMinResizeWidth(int(AppSkin::units(415)));
    setMinResizeHeight(int(AppSkin::units(300)));

    chkMarkup = whiteCheckBox(tr("Show Markup Elements"), QStringLiteral("chkMarkup"), this);
    chkZip = whiteCheckBox(tr("Zip the contents and export"), QStringLiteral("chkZip"), this);
    lblFormat = BWDisplayUtils::createLabel(tr("Export as:"), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblFormat->setParent(this);
    lblDestination = BWDisplayUtils::createLabel(tr("Export to:"), BWStyleFactory::STYLE_WHITE_CONTENT, 0, 0);
    lblDestination->setParent(this);

    ddFormat = new CustomDropDown(this);
    ddFormat->setObjectName(QStringLiteral("ddFormat"));
    ddFormat->setAccessibleName(tr("Export as"));
    ddFormat->setDataProvider(rowsOf({FORMAT_BMML, FORMAT_PDF, FORMAT_IMAGE}));
    ddFormat->setSelectedIndex(0);
    ddDestination = new CustomDropDown(this);
    ddDestination->setObjectName(QStringLiteral("ddDestination"));
    ddDestination->setAccessibleName(tr("Export to"));

    btnExport = BWDisplayUtils::createCustomPanelButton(tr("Export"), 0, 0, true);
    btnExport->setParent(this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnCancel = BWDisplayUtils::createCustomPanelButton(tr("Cancel"), 0, 0);
    btnCancel->setParent(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setDefaultButton(btnExport);
    boxExport = new BoxExport(this);
    boxExport->hide();

    connect(ddFormat, &CustomDropDown::customDropDownSelected, this, &PopupExport::formatChosen);
    // setChecked does not emit `clicked`, so when formatChosen unchecks the box the destinations
    // are not rebuilt twice.
    connect(chkZip, &QAbstractButton::clicked, this, &PopupExport::rebuildDestinations);
    connect(ddDestination, &CustomDropDown::customDropDownSelected, this, &PopupExport::destinationChosen);
    connect(btnExport, &QAbstractButton::clicked, this, &PopupExport::exportDocument);
    connect(btnCancel, &QAbstractButton::clicked, this, [this] {
        boxExport->removeAllItems();
        Q_EMIT closed();
    });
    // Runs last because it uses both drop-downs, the zip box and the cloud pane, which must exist
    // by then.
    rebuildDestinations();
}

PopupExport::~PopupExport() = default;

QString PopupExport::format() const
{
    return ddFormat->selectedItem().toString();
}

QString PopupExport::destination() const
{
    return ddDestination->selectedItem().toString();
}

void PopupExport::formatChosen()
{
    // Only BMML files and pictures can be zipped; a box that cannot be used is unchecked.
    const bool zippable = format() != FORMAT_PDF;
    chkZip->setEnabled(zippable);
    // Going back to another format enables the box again but leaves it unchecked.
    if (!zippable)
        chkZip->setChecked(false);
    rebuildDestinations();
}

void PopupExport::rebuildDestinations()
{
    // Unzipped pictures go to the gallery; everything else to the documents folder; both may go to a cloud.
    const bool gallery = format() == FORMAT_IMAGE && !chkZip->isChecked();
    arrDestinations = {gallery ? EXPORT_TO_GALLERY : QString::fromLatin1(Constants::EXPORT_TO_DOCUMENTS),
        QString::fromLatin1(Constants::EXPORT_TO_BOXNET), QString::fromLatin1(Constants::EXPORT_TO_DROPBOX)};
    ddDestination->setDataProvider(rowsOf(arrDestinations));
    // Each rebuild returns to the first row, a local destination. The reset that follows drops the
    // client of an earlier cloud choice, which setExportTo would keep when given a local name.
    ddDestination->setSelectedIndex(0);
    boxExport->removeDropBox();
    boxExport->setExportTo(destination());
    showCloudPane(false);
}

bool PopupExport::isCloudDestination() const
{
    return !BoxExport::serviceCodeOf(destination()).isEmpty();
}

void PopupExport::destinationChosen()
{
    boxExport->removeDropBox();
    const bool cloud = isCloudDestination();
    // The pane must be in place before a sign-in answers at once.
    showCloudPane(cloud);
    boxExport->setExportTo(destination());
}

void PopupExport::showCloudPane(bool shown)
{
    // There are two fixed widths, with and without the pane: a width the user gave the panel by
    // dragging is replaced here, while the height is kept.
    const int width
        = int(AppSkin::units(shown ? Constants::INT_EXPORT_POP_BOX_WIDTH : Constants::INT_EXPORT_POP_WIDTH));
    boxExport->setVisible(shown);
    if (this->width() == width)
        return;
    resize(width, height());
    if (ShellCommands::instance().isPopupOpen())
        ShellCommands::instance().resizePopup();
}

QString PopupExport::busyText() const
{
    if (isCloudDestination())
        return tr("Exporting files for %1...").arg(destination());
    const QString kind = format() == FORMAT_BMML ? QStringLiteral("Vezizuza") : format();
    // Both phrases bring the space that parts them from the kind, so a translation has to keep it.
    const QString place
        = destination() == EXPORT_TO_GALLERY ? tr(" to your camera gallery") : tr(" to your documents folder");
    return tr("Exporting ") + kind + place + QStringLiteral("...");
}

void PopupExport::exportDocument()
{
    if (engine)
        return;
    // Checked before exporting, so no files are made for an upload that would be refused. A
    // service that is not set up gets its own message, since signing in could not help there.
    if (isCloudDestination() && !boxExport->isAuthenticated()) {
        if (!boxExport->isSetUp())
            ShellCommands::instance().showUserAlert(
                tr("Export"), tr("%1 is not set up in this installation.").arg(destination()));
        else
            ShellCommands::instance().showUserAlert(AlertKeys::BOXNET_AUTHENTICATE,
                UserAlertsController::instance().getAlertMessage(AlertKeys::BOXNET_AUTHENTICATE) + destination());
        return;
    }
    // The callback does nothing if the dialog has been destroyed by the time it runs, which the
    // QPointer detects.
    ShellCommands::instance().showProgressBar(busyText(), [self = QPointer(this)] {
        if (self)
            self->startExport();
    });
}

void PopupExport::startExport()
{
    engine = new WFExport(this);
    engine->setBoolZipExport(chkZip->isChecked());
    engine->setShowMarkupElements(chkMarkup->isChecked());
    engine->setBoolBoxExport(isCloudDestination());
    engine->setWorkFolder(AIRWebController::workFolderPath());
    // When empty, the engine's own folders stay in place; otherwise documents and gallery pictures
    // both go to the one folder given.
    if (!strTargetFolder.isEmpty()) {
        engine->setDestinationFolder(strTargetFolder);
        engine->setGalleryFolder(strTargetFolder);
    }
    // The options above and this connection have to be in place before a create call, in case the
    // engine reports within it.
    connect(engine, &WFExport::fileExportComplete, this, &PopupExport::exportComplete);
    const QString chosen = format();
    if (chosen == FORMAT_IMAGE)
        engine->createImage();
    else if (chosen == FORMAT_PDF)
        engine->createPDF();
    else
        engine->createBMML();
}

void PopupExport::exportComplete(const ExportResult& result)
{
    if (engine) {
        // This runs inside the engine's own signal, so the engine must outlive the call:
        // deleteLater postpones its deletion until control is back in the event loop. Cutting the
        // connection first keeps it from reporting again meanwhile.
        engine->disconnect(this);
        engine->deleteLater();
    }
    const bool success = result.succeeded();
    if (success && isCloudDestination()) {
        // The dialog stays open during the upload, and boxExportComplete ends it. The connection
        // comes before the upload because uploadFilesToBox can emit within the call, for example
        // when there are no files.
        connect(boxExport, &BoxExport::boxExportComplete, this, &PopupExport::boxExportComplete, Qt::UniqueConnection);
        boxExport->uploadFilesToBox(result.arrExportedFiles);
        return;
    }
    // Reached by local exports and by a failed export for a cloud destination. On success a
    // picture with the zip box unchecked has its own message, while zipped pictures, PDF and BMML
    // share the other.
    QString key = AlertKeys::EXPORT_FAILURE;
    if (success)
        key = format() == FORMAT_IMAGE && !chkZip->isChecked() ? AlertKeys::EXPORT_SUCCESS_IMAGE
                                                               : AlertKeys::EXPORT_SUCCESS;
    ShellCommands::instance().showUserAlert(key, {});
    Q_EMIT exportFinished(success);
    Q_EMIT closed();
}

void PopupExport::boxExportComplete(bool success)
{
    boxExport->disconnect(this);
    boxExport->removeAllItems();
    // No alert is raised here, since the pane has already asked for one on success and on failure.
    Q_EMIT exportFinished(success);
    Q_EMIT closed();
}

void PopupExport::closePopup()
{
    boxExport->disconnect(this);
    boxExport->removeAllItems();
    ddFormat->disconnect(this);
    chkZip->disconnect(this);
    btnExport->disconnect(this);
    btnCancel->disconnect(this);
    // An export still running is no longer heard after this; the engine is a child of the dialog
    // and does not outlive it.
    if (engine)
        engine->disconnect(this);
    // Comes last, because the lines above still use the child widgets.
    CustomPanel::closePopup();
}

void PopupExport::resizeEvent(QResizeEvent* event)
{
    CustomPanel::resizeEvent(event);
    const QRect content = contentRect();
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    // The options keep to WIDTH, so widening the panel for the cloud pane gives the extra room to
    // the pane. If WIDTH came to 300 pixels and the gap to 10, the column would be 280 in a
    // content area of 280 and also in one of 600.
    const int column = std::min(content.width(), int(AppSkin::units(WIDTH)) - 2 * gap());
    const int labelWidth = int(AppSkin::units(70));
    int y = content.top();
    for (QCheckBox* box : {chkMarkup, chkZip}) {
        box->setGeometry(content.left(), y, column, row);
        y += row + gap();
    }
    const int fieldLeft = content.left() + labelWidth + gap();
    for (const auto& [label, list] : {std::pair{lblFormat, ddFormat}, std::pair{lblDestination, ddDestination}}) {
        label->setGeometry(content.left(), y, labelWidth, row);
        list->setGeometry(fieldLeft, y, content.left() + column - fieldLeft, row);
        y += row + gap();
    }
    const int buttonWidth = int(AppSkin::units(70));
    btnExport->setGeometry(content.left() + column - buttonWidth, content.bottom() + 1 - row, buttonWidth, row);
    btnCancel->setGeometry(btnExport->x() - gap() - buttonWidth, btnExport->y(), buttonWidth, row);
    const int paneLeft = content.left() + column + gap();
    // Without spare room the width comes out negative and is held at zero: with a gap of 10,
    // content at 10 that is 280 wide ends at 290, the pane would begin at 300, and -10 becomes 0.
    boxExport->setGeometry(paneLeft, content.top(), std::max(0, content.right() + 1 - paneLeft), content.height());
}

void PopupExport::paintEvent(QPaintEvent* event)
{
    CustomPanel::paintEvent(event);
    if (!boxExport->isVisible())
        return;
    // The divider between the options and the cloud pane.
    QPainter painter(this);
    // Half a gap left of the pane is the middle of the space between it and the option column.
    const int x = boxExport->x() - gap() / 2;
    painter.setPen(QPen(QColor(255, 255, 255, 70), std::max(1, int(AppSkin::units(1)))));
    painter.drawLine(x, boxExport->y(), x, boxExport->geometry().bottom());
}
