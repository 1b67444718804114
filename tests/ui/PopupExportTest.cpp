#include "ExportDocument.h"

#include "ShellStandIn.h"

#include "components/CustomDropDown.h"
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
        openShopWithAButton();
        dialog = new PopupExport;
        dialog->setTargetFolder(out.path());
        shell.setPopup(dialog, PopupExport::WIDTH, PopupExport::HEIGHT, std::nullopt, true);
    }

    /// Chooses a format as a tap on its row does.
    void chooseFormat(int row)
    {
        // The index is set first because the signal carries the selected item. The signal is
        // emitted by hand to stand for the tap.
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

    // The zip box starts checked, so the first click unchecks it and brings in the gallery; the
    // second brings back the documents folder.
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
    // Each round has a new dialog with the zip box checked, so only the picture case clicks it. A
    // picture's file name joins document and screen: "Shop" and "Home" give "ShopHome.png".
    const Case cases[] = {
        {1, false, "Exporting PDF to your documents folder...", "exportsuccess", "Shop.pdf"},
        {2, true, "Exporting Image to your camera gallery...", "exportsuccessimage", "ShopHome.png"},
        {0, false, "Exporting Vezizuza to your documents folder...", "exportsuccess", "Shop.zip"},
    };
    for (const Case& each : cases) {
        // The fixture's own dialog serves the first round; later rounds find null and open
        // another.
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
        // The signal has already been sent when the call returns, so no waiting is needed.
        ASSERT_EQ(finished.size(), 1) << each.busy;
        EXPECT_TRUE(finished[0][0].toBool()) << each.busy;
        EXPECT_EQ(shell.busyMessages, QStringList{QString::fromLatin1(each.busy)});
        EXPECT_EQ(shell.alerts, QStringList{QString::fromLatin1(each.alert)});
        EXPECT_FALSE(shell.isPopupOpen()) << each.busy;
        // The folder is shared by the rounds and fills up, hence a search for the name and not a
        // comparison of the whole list.
        EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).contains(QString::fromLatin1(each.file)))
            << each.file << " in " << QDir(out.path()).entryList(QDir::Files).join(u' ').toStdString();
        // No event loop is running to carry out a deferred deletion, so it is forced here. The
        // plain pointer does not notice the deletion and is cleared by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog = nullptr;
    }
}

} // namespace
