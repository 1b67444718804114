#include "editor/EditorFixture.h"

#include "ShellStandIn.h"

#include "base/ManageModel.h"
#include "components/CustomDropDown.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "ui/export/PopupExport.h"

#include <QCheckBox>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

/// A document of one screen "Home" with a button, shown, and the dialog opened over it.
class ExportDialog : public ControlFixture {
protected:
    ExportDialog()
    {
        ManageModel::instance().arrDocFileExtensions = {u"wfp"_qs, u"bmml"_qs};
        ManageModel::instance().strDocName = u"Shop.wfp"_qs;
        WFControlModel& model = WFControlModel::instance();
        model.setDocument(parseControl(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"
                                       u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                                       u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\"/></control>"
                                       u"</controls><style backgroundColor=\"0xffffff\"/></page></pages>"
                                       u"<masterComponents/></wfcontent>"_qs),
            parseControl(u"<wfcomments/>"_qs), parseControl(u"<manifest/>"_qs));
        OperationServices::instance().canvas = &Editor::instance().operationCanvas();
        DataHelper::instance().addPage(
            Editor::instance().operationCanvas().createScreenView(model.xmlPages.firstElement(u"page")));
        model.setIsDocumentRendered(true);
        Editor::instance().widget()->resize(800, 600);
        Editor::instance().changeViewPage(0, std::nullopt, true);
        dialog = new PopupExport;
        dialog->setTargetFolder(out.path());
        shell.setPopup(dialog, PopupExport::WIDTH, PopupExport::HEIGHT, std::nullopt, true);
    }

    /// Chooses a format as a tap on its row does.
    void chooseFormat(int row)
    {
        dialog->formatList()->setSelectedIndex(row);
        Q_EMIT dialog->formatList()->customDropDownSelected(dialog->formatList()->selectedItem());
    }
    void clickZip() { dialog->zipBox()->click(); }

    ShellStandIn shell;
    QTemporaryDir out;
    PopupExport* dialog = nullptr;
};

TEST_F(ExportDialog, OffersTheGalleryOnlyForUnzippedPicturesAndZipsOnlyBmmlAndPictures)
{
    EXPECT_EQ(dialog->format(), PopupExport::FORMAT_BMML);
    EXPECT_TRUE(dialog->markupBox()->isChecked());
    EXPECT_TRUE(dialog->zipBox()->isChecked());
    EXPECT_EQ(dialog->destinations(), (QStringList{u"My Documents"_qs, u"Box.net"_qs, u"Dropbox"_qs}));

    chooseFormat(2);
    clickZip();
    EXPECT_EQ(dialog->destinations(), (QStringList{PopupExport::EXPORT_TO_GALLERY, u"Box.net"_qs, u"Dropbox"_qs}));
    EXPECT_EQ(dialog->destination(), PopupExport::EXPORT_TO_GALLERY);
    clickZip();
    EXPECT_EQ(dialog->destination(), u"My Documents"_qs);

    chooseFormat(1);
    EXPECT_FALSE(dialog->zipBox()->isEnabled());
    EXPECT_FALSE(dialog->zipBox()->isChecked());
    // Back to pictures, the box stays unchecked, so the gallery comes first.
    chooseFormat(2);
    EXPECT_TRUE(dialog->zipBox()->isEnabled());
    EXPECT_EQ(dialog->destination(), PopupExport::EXPORT_TO_GALLERY);
}

TEST_F(ExportDialog, ExportsBehindTheBusyOverlayTellsTheOutcomeAndCloses)
{
    struct Case {
        int format;
        bool unzip;
        const char* busy;
        const char* alert;
        const char* file;
    };
    const Case cases[] = {
        {1, false, "Exporting PDF to your documents folder...", "exportsuccess", "Shop.pdf"},
        {2, true, "Exporting Image to your camera gallery...", "exportsuccessimage", "ShopHome.png"},
        {0, false, "Exporting Vezizuza to your documents folder...", "exportsuccess", "Shop.zip"},
    };
    for (const Case& each : cases) {
        if (!dialog) {
            dialog = new PopupExport;
            dialog->setTargetFolder(out.path());
            shell.setPopup(dialog, PopupExport::WIDTH, PopupExport::HEIGHT, std::nullopt, true);
        }
        chooseFormat(each.format);
        if (each.unzip)
            clickZip();
        QSignalSpy finished(dialog, &PopupExport::exportFinished);
        shell.busyMessages.clear();
        shell.alerts.clear();
        dialog->exportDocument();
        ASSERT_EQ(finished.size(), 1) << each.busy;
        EXPECT_TRUE(finished[0][0].toBool()) << each.busy;
        EXPECT_EQ(shell.busyMessages, QStringList{QString::fromLatin1(each.busy)});
        EXPECT_EQ(shell.alerts, QStringList{QString::fromLatin1(each.alert)});
        EXPECT_FALSE(shell.isPopupOpen()) << each.busy;
        EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).contains(QString::fromLatin1(each.file)))
            << each.file << " in " << QDir(out.path()).entryList(QDir::Files).join(u' ').toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog = nullptr;
    }
}

} // namespace
