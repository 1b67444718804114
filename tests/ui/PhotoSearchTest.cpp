#ifdef PLANDRA_TEST_STANDIN

#include "cloudhop/CloudStandinFixture.h"
#include "ShellStandIn.h"

#include "base/ManageModel.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "operations/OperationFixture.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"
#include "ui/dialogs/PhotoSearch.h"
#include "ui/dialogs/PopupImages.h"

#include <QLineEdit>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr auto kDocument = R"(<wfcontent><pages><page id="p1" name="Home"><style/><controls>
    <control name="Image" id="img"><transform x="0" y="0" width="10" height="10"/>
      <advancedproperties path=""/></control>
    </controls></page></pages></wfcontent>)";

/// The picture chooser, made while online, over a document with an image control, searching the stand-in.
class PhotoSource : public OperationTest, public CloudStandinFixture {
protected:
    PhotoSource()
    {
        qputenv("PLANDRA_CONFIG", config.filePath(QStringLiteral("config.xml")).toUtf8());
        writeConfig(config.filePath(QStringLiteral("config.xml")));
        open(QString::fromUtf8(kDocument));
        model.intCurrPageNum = 0;
        ManageModel::instance().isWebPlanEnabled = true;
        ManageModel::instance().isNetStatus = true;
        dialog = std::make_unique<PopupImages>();
        dialog->strTargetName = QStringLiteral("img");
        dialog->resize(770, 415);
        dialog->show();
        dialog->setType(PopupImages::INDEX_FLICKR);
    }
    // Without this, a later test in the same process would still be pointed at a file in a
    // temporary folder that is gone.
    ~PhotoSource() override { qunsetenv("PLANDRA_CONFIG"); }

    // Kind 0 searches by text and kind 1 by user name, as the tests use them. Kind and text are
    // set first because the search takes no arguments.
    void search(const QString& text, int kind = 0)
    {
        dialog->searchKindDropDown()->setSelectedIndex(kind);
        dialog->searchField()->setText(text);
        dialog->searchPhotos();
    }
    qsizetype cells() const { return dialog->grid()->cells().size(); }
    // The count alone is not enough: a search that finds 3 photos after one that found 3 would
    // pass before its answer came. Gives up after ten seconds and answers false.
    bool settle(qsizetype count)
    {
        return QTest::qWaitFor([&] { return cells() == count && !dialog->isLoadingShown(); }, 10000);
    }

    QTemporaryDir config;
    ShellStandIn shell;
    std::unique_ptr<PopupImages> dialog;
};

TEST_F(PhotoSource, SearchesByTextOrUserAndKeepsTheGridWhenNothingMatches)
{
    EXPECT_EQ(dialog->sourceDropDown()->dataProvider().size(), 3);
    search(QStringLiteral("house"));
    ASSERT_TRUE(settle(3));
    EXPECT_TRUE(requestLog().first().contains(u"text=house")) << requestLog().first().toStdString();
    EXPECT_TRUE(requestLog().first().contains(u"sort=interestingness-desc"));
    EXPECT_FALSE(dialog->insertButton()->isEnabled());

    // The grid does not change here, so the alert is the only sign that the answer has arrived.
    search(QStringLiteral("zebra"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.alerts.contains(u"imageflickrnomatch"_qs); }, 10000));
    EXPECT_EQ(cells(), 3) << "a search without photos leaves the last ones";

    search(QStringLiteral("nobody"), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.alerts.contains(u"imageflickrusernotfound"_qs); }, 10000));
    EXPECT_TRUE(requestLog().filter(u"getPublicPhotos"_qs).isEmpty()) << "no photos are asked for an unknown user";
    search(QStringLiteral("plandrafan"), 1);
    // The unknown user led to no such request, so exactly one in the whole log belongs to the
    // known user.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestLog().filter(u"getPublicPhotos"_qs).size() == 1; }, 10000));
    ASSERT_TRUE(settle(3));

    // An empty text is refused on the spot, which is why the alert is read without waiting.
    search(QString());
    EXPECT_EQ(shell.alerts.last(), u"imageflickrempty"_qs);
    EXPECT_FALSE(dialog->isLoadingShown());
}

TEST_F(PhotoSource, ThumbnailsOfAnEarlierSourceNeverJoinTheGrid)
{
    search(QStringLiteral("sky"));
    ASSERT_TRUE(settle(1));
    // Leave the photo source in the very turn that asks for the thumbnails of the next search.
    auto* client = dialog->findChild<PhotoSearch*>();
    ASSERT_NE(client, nullptr);
    QObject::connect(
        client, &PhotoSearch::photosArrived, dialog.get(), [this] { dialog->setType(PopupImages::INDEX_IMAGES); });
    search(QStringLiteral("house"));
    // The log keeps the requests of both searches: one thumbnail for "sky" and three for "house"
    // make 4.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestLog().filter(u"_t.jpg"_qs).size() == 4; }, 10000));
    // Once the service has answered a later request, the thumbnails' replies have been heard too.
    CloudStandinFixture::control(QStringLiteral("log"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->type(), PopupImages::INDEX_IMAGES);
    EXPECT_EQ(cells(), 0) << "the document holds no pictures";
    EXPECT_FALSE(dialog->isLoadingShown());
}

TEST_F(PhotoSource, InsertsTheLargerPictureUnderANewPath)
{
    search(QStringLiteral("green"));
    ASSERT_TRUE(settle(1));
    dialog->grid()->toggleThumbnail(dialog->grid()->cells().first()->data());
    ASSERT_TRUE(dialog->insertButton()->isEnabled());
    // The spy has to listen before the click, or a quick closing could be missed.
    QSignalSpy closed(dialog.get(), &PopupDialog::closed);
    dialog->insertButton()->click();
    EXPECT_EQ(dialog->insertButton()->text(), u"Loading..."_qs);
    ASSERT_TRUE(closed.wait(10000));
    const QString path = model.xmlPages.firstElement(u"page")
                             .firstElement(u"controls")
                             .firstElement(u"control")
                             .firstElement(u"advancedproperties")
                             .attribute(u"path");
    EXPECT_TRUE(path.startsWith(u"Pictures/_TQBK_")) << path.toStdString();
    ASSERT_TRUE(model.isImageStored(path));
    EXPECT_EQ(model.arrAllImages.value(path).bmpd.width(), 320);
    // One matching manifest entry is enough; the others may describe different files.
    bool external = false;
    for (const XmlNode& file : model.xmlDocManifest.elements())
        external = external || (file.attribute(u"path") == path && file.attribute(u"mediatype") == u"external");
    EXPECT_TRUE(external);
}

TEST_F(PhotoSource, TheChooserCountsItsSearchAsWorkUnderWay)
{
    // Checked before the event loop runs again, while the request just sent cannot have been
    // answered yet.
    search(QStringLiteral("house"));
    // Whoever waits for the window to come to rest must see the search, or it looks at an empty grid.
    EXPECT_FALSE(dialog->findChildren<QNetworkReply*>().isEmpty());
    ASSERT_TRUE(settle(3));
}

} // namespace

#endif
