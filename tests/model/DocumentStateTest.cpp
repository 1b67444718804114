/*
 * Checks the state around an open document: what WFControlModel keeps, looks up, announces and
 * lets go, and how pictures and icons reach it through PageAssetsLoader. The document tests
 * compare written XML or read the model's fields after a change. The picture tests replace the
 * picture source with a recording one, so a load ends when the test says so and no network or disk
 * is needed. The model, the loader and the tests share the stores of images and icons, which
 * decide whether a second request asks the source again.
 */
#include "DocumentFixture.h"

#include "base/ManageModel.h"
#include "model/AdvancedProperties.h"
#include "model/PageAssetsLoader.h"

#include <QSignalSpy>

namespace {

class DocumentState : public DocumentTest { };

TEST_F(DocumentState, AStoredDocumentSurvivesReadingEditingAndWritingWithUnknownContent)
{
    // Holds content the program has no meaning for: an unknown attribute, a line break inside a
    // value, a foreign element with non-ASCII text, and a comment. It is written without layout
    // whitespace because the fixture's parser is told not to keep it, and the comparison is by
    // exact text.
    const QString stored = QStringLiteral(
        R"(<wfcontent version="1.0" origin="elsewhere"><pages><page id="A" name="Start" zOrder="3">)"
        R"(<style bgFillStyle="Solid"/><controls><control name="Widget9" id="w" zOrder="1" custom="a&#10;b">)"
        R"(<transform x="5" y="6"/><extension><anything deep="yes">ünïcødé 画面</anything></extension>)"
        R"(</control></controls><pagenotes status="" purpose="" description=""/></page></pages>)"
        R"(<states><state id="w"><control/></state></states><masterComponents/><!-- kept --></wfcontent>)");
    open(stored);

    // The added screen is marked "insert" online, so deleting it takes it out completely. A
    // leftover "delete" entry would make the final comparison fail.
    helper.addPage(ScreenViewPtr(new FakeScreen(WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage))));
    helper.deletePage(1);
    model.isWebEnabled = false;
    // The result is ignored on purpose; the point is that producing the update must not leave
    // traces in the document itself.
    helper.getUpdateXML("u", "t");

    EXPECT_EQ(write(model.xmlContent), stored);
}

TEST_F(DocumentState, ADocumentWithoutMastersGainsAnEmptyList)
{
    open(R"(<wfcontent><pages><page id="A" name="A"/></pages></wfcontent>)");
    EXPECT_EQ(
        write(model.xmlContent), R"(<wfcontent><pages><page id="A" name="A"/></pages><masterComponents/></wfcontent>)");
    // The added list has to hang in the document tree. A detached one would accept masters that
    // are then missing from the saved content.
    EXPECT_EQ(model.xmlMasterComponents.parent(), model.xmlContent);
}

TEST_F(DocumentState, ControlsAreFoundByIdOnlyWhenTheIdIsUnique)
{
    open(R"(<wfcontent><pages>
        <page id="A"><controls><control id="twice"/><control id="g"><groupcontrols><control id="deep"/></groupcontrols></control></controls></page>
        <page id="B"><controls><control id="twice"/></controls></page></pages>
      <masterComponents><control id="deep"/></masterComponents></wfcontent>)");
    // An id used on two screens is ambiguous and gives a null node rather than the first match.
    // The id "deep" also occurs among the masters, but that does not count as a duplicate: the
    // control on the screen is returned. Screens can be found by id as well, and an empty id finds
    // nothing.
    EXPECT_TRUE(model.getControlXML("twice").isNull());
    EXPECT_EQ(model.getControlXML("deep").parent().name(), "groupcontrols");
    EXPECT_EQ(model.getControlXML("B"), page(1));
    EXPECT_TRUE(model.getControlXML("").isNull());
}

TEST_F(DocumentState, EmptyThemeReadsAsSketchAndOfflineDocumentsTakeNoMarks)
{
    model.setCurrentTheme("");
    EXPECT_EQ(model.currentTheme(), "sketchtheme");
    XmlNode node = XmlNode::element("page");
    model.setUpdateStatus(node, "update");
    EXPECT_FALSE(node.hasAttribute(u"action"));
    model.isWebEnabled = true;
    model.setUpdateStatus(node, "update");
    EXPECT_EQ(node.attribute(u"action"), "update");
}

// Completion needs two things: the document is rendered, and no picture of the document is still
// loading. Either can come last, so both setters have to check.
TEST_F(DocumentState, RenderingCompletesOnceNoDocumentPictureIsPending)
{
    QSignalSpy complete(&model, &WFControlModel::assetLoadComplete);
    model.setIsDocumentRendered(true);
    EXPECT_EQ(complete.size(), 1);

    model.setIsDocumentRendered(false);
    auto picture = std::make_shared<AssetLoadState>();
    auto icon = std::make_shared<AssetLoadState>(AssetLoadState{.kind = AssetLoadState::Kind::Icon});
    // The states are shared pointers, so setting "ended" on one here is visible to the model that
    // queued it.
    model.queueAssetLoad("Pictures/a.png", picture);
    model.queueAssetLoad("HomeIcon_sketchtheme", icon);
    model.setIsAssetsLoaded();
    model.setIsDocumentRendered(true);
    EXPECT_EQ(complete.size(), 1);

    // A failed load ends too.
    picture->ended = true;
    // The icon's state is still not ended at this point, and completion is announced all the same:
    // icons do not hold it up.
    model.setIsAssetsLoaded();
    EXPECT_EQ(complete.size(), 2);
}

TEST_F(DocumentState, ClearingReleasesTheDocumentButKeepsTheUsersSwitches)
{
    int released = 0;
    open(R"(<wfcontent><pages><page id="A"/><page id="B"/></pages></wfcontent>)");
    model.acPages.clear();
    // These views replace the ones open() made and are given the address of the counter, which
    // must read 2 once the model has let go of both.
    model.acPages.push_back(ScreenViewPtr(new FakeScreen(page(0), &released)));
    model.acPages.push_back(ScreenViewPtr(new FakeScreen(page(1), &released)));
    model.storeImage("Pictures/none.png", QImage());
    model.storeIcon("HomeIcon_sketchtheme", nullptr);
    model.isMarkupVisible = false;
    model.isGridVisible = true;
    model.intCurrPageNum = 1;

    // Clearing drops what belongs to the document: views, images, content, the online state and
    // the current position, which returns to -1. The markup and grid switches belong to the user
    // and stay, as does the store of icons.
    model.clear();

    EXPECT_EQ(released, 2);
    EXPECT_TRUE(model.acPages.empty());
    EXPECT_TRUE(model.arrAllImages.isEmpty());
    EXPECT_TRUE(model.xmlContent.isNull());
    EXPECT_FALSE(model.isDocOpen || model.isWebEnabled || model.isDocumentRendered());
    EXPECT_EQ(model.intCurrPageNum, -1);
    EXPECT_FALSE(model.isMarkupVisible);
    EXPECT_TRUE(model.isGridVisible);
    EXPECT_EQ(model.arrAllIcons.size(), 1);
    EXPECT_EQ(helper.intTotalPages(), 0);
}

TEST(Templates, EachNewElementIsOneOfItsOwn)
{
    XmlNode first = WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage);
    first.setAttribute(u"name"_qs, u"Changed"_qs);
    first.firstElement().appendChild(XmlNode::element(u"extra"_qs));
    const XmlNode second = WFControlModel::makeFromTemplate(WFControlModel::strDefaultPage);
    // The change to the first copy went into its attributes and into a child, so a template shared
    // at either level would show up in the second. A new element also has no parent and can be
    // inserted anywhere.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.parent());
    EXPECT_NE(second.attribute(u"name"), u"Changed");
    EXPECT_FALSE(second.firstElement().firstElement(u"extra")) << "nor a child's";
    // Template text that does not parse gives a null node, which callers can test for.
    EXPECT_FALSE(WFControlModel::makeFromTemplate(u"<unclosed"_qs));
}

TEST(AdvancedProperties, OnlyNamesTheKindListsBecomeProperties)
{
    const XmlNode advanced = XmlNode::element("advancedproperties");
    // A second handle to the same node: attributes set through it appear in the const one that is
    // read below.
    XmlNode a = advanced;
    for (const auto& [name, value] : {std::pair{"enabled", "false"}, {"iconSize", "small"}, {"rowHeight", "0x10"},
             {"icon", ""}, {"objectName", "hijack"}, {"deleteLater", "true"}, {"opacity", "0.5"}})
        a.setAttribute(name, value);

    const QList<AdvancedPropertyValue> read
        = readAdvancedProperties(advanced, {"enabled", "iconSize", "rowHeight", "icon"});

    using Target = AdvancedPropertyValue::Target;
    // Names on the kind's list go to properties of the object, all others to styles, so objectName
    // and deleteLater cannot touch members of the object that happen to have these names. Number
    // texts become doubles, including hexadecimal: "0x10" gives 16.0. The word "false" becomes a
    // boolean for the listed property, while "true" stays text for a style. Empty text stays an
    // empty string.
    const std::tuple<QString, QVariant, Target> expected[] = {
        {"enabled", false, Target::Property},
        {"iconSize", QString("small"), Target::Property},
        {"rowHeight", 16.0, Target::Property},
        {"icon", QString(""), Target::Property},
        {"objectName", QString("hijack"), Target::Style},
        {"deleteLater", QString("true"), Target::Style},
        {"opacity", 0.5, Target::Style},
    };
    ASSERT_EQ(read.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(read[qsizetype(i)].name, std::get<0>(expected[i]));
        EXPECT_EQ(read[qsizetype(i)].value, std::get<1>(expected[i])) << qPrintable(read[qsizetype(i)].name);
        EXPECT_EQ(read[qsizetype(i)].target, std::get<2>(expected[i])) << qPrintable(read[qsizetype(i)].name);
    }
}

// Stands in for the real source of pictures. It counts icon lookups and records the addresses
// requested.
class CountingPictures final : public PictureSource {
public:
    EmbeddedPictureRef findEmbeddedPicture(const QString& name) const override
    {
        ++lookups;
        return name == u"HomeIcon_sketchtheme" ? home : nullptr;
    }
    // Keeps the callback instead of calling it, so a test can look at the state while a load is
    // running and then finish it with an image of its choice. A further request replaces the
    // callback held.
    void fetchPicture(const QString& address, QObject*, std::function<void(const QImage&)> done) override
    {
        fetched.append(address);
        pending = std::move(done);
    }

    EmbeddedPictureRef home
        = std::make_shared<EmbeddedPicture>(EmbeddedPicture{{16, 16}, [](QPainter&, const QRectF&) {}});
    mutable int lookups = 0;
    QStringList fetched;
    std::function<void(const QImage&)> pending;
};

class PictureLoads : public DocumentTest {
protected:
    void SetUp() override { model.setPictureSource(&pictures); }
    CountingPictures pictures;
};

TEST_F(PictureLoads, IconsResolveOnceAndReportBeforeTheCallReturns)
{
    PageAssetsLoader loader;
    QSignalSpy complete(&loader, &PageAssetsLoader::assetLoadComplete);
    QSignalSpy failed(&loader, &PageAssetsLoader::assetLoadError);

    loader.loadAsset("HomeIcon_sketchtheme", {}, "icon");
    loader.loadAsset("HomeIcon_sketchtheme", {}, "icon");
    ASSERT_EQ(complete.size(), 2);
    // The second request was answered from the model's store. The signals are read without running
    // an event loop, so they must have been sent during the call.
    EXPECT_EQ(pictures.lookups, 1);
    EXPECT_EQ(complete.at(1).at(0).value<AssetLoadResult>().icon, pictures.home);
    EXPECT_TRUE(model.isIconStored("HomeIcon_sketchtheme"));

    loader.loadAsset("Nothing_sketchtheme", {}, "icon");
    loader.loadAsset("Nothing_sketchtheme", {}, "icon");
    EXPECT_EQ(failed.size(), 2);
    // A miss is not remembered: both failed requests asked the source, which makes 1 + 2 = 3
    // lookups.
    EXPECT_EQ(pictures.lookups, 3);
    EXPECT_EQ(failed.at(0).at(0).value<AssetLoadResult>().path, "Nothing_sketchtheme");

    // An unknown type of asset sends neither signal, so the total stays at 2 + 2.
    loader.loadAsset("HomeIcon_sketchtheme", {}, "sound");
    EXPECT_EQ(complete.size() + failed.size(), 4);
}

TEST_F(PictureLoads, DocumentPicturesComeFromTheServerOrStayInsideTheLocalFolder)
{
    ManageModel::instance().isNetStatus = true;
    ManageModel::instance().appBaseURL = "https://docs.example/";
    PageAssetsLoader loader;
    QSignalSpy complete(&loader, &PageAssetsLoader::assetLoadComplete);

    loader.loadAsset("Pictures/a b&c=1.png", "7&x=y", "image");
    ASSERT_EQ(pictures.fetched.size(), 1);
    // Both values are percent-encoded, including the slash. Left as they are, the & and = in the
    // id and the file name would be read as further parameters of the query.
    EXPECT_EQ(pictures.fetched[0],
        "https://docs.example/getDocResource.do?docId=7%26x%3Dy&fileName=Pictures%2Fa%20b%26c%3D1.png");

    // A null image stands for a failed load. It must not be stored, otherwise the next request
    // would be answered with it instead of fetching again.
    pictures.pending({});
    EXPECT_EQ(complete.size(), 0);
    EXPECT_FALSE(model.isImageStored("Pictures/a b&c=1.png"));
    loader.loadAsset("Pictures/a b&c=1.png", "7&x=y", "image");
    pictures.pending(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(complete.size(), 1);
    EXPECT_TRUE(model.isImageStored("Pictures/a b&c=1.png"));

    ManageModel::instance().isNetStatus = false;
    model.localPath = "/data/doc/";
    loader.loadAsset("../../etc/passwd", "7", "image");
    // The count is still 2, so a path that leads out of the document's folder was never requested.
    // The ordinary path below is joined to the folder and fetched.
    EXPECT_EQ(pictures.fetched.size(), 2);
    loader.loadAsset("Pictures/p.png", "7", "image");
    EXPECT_EQ(pictures.fetched.last(), "/data/doc/Pictures/p.png");
}

} // namespace

namespace {

TEST_F(DocumentState, AnOpenedDocumentIsOnlineWhenItHasAServerId)
{
    model.setDocument(parse("<wfcontent><pages/></wfcontent>"), parse("<wfcomments/>"), parse("<manifest/>"));
    EXPECT_FALSE(model.isWebEnabled);
    // The id is read while setDocument runs, so it has to be set beforehand. This is also why the
    // fixture sets isWebEnabled after calling setDocument; the other way round its choice would be
    // overwritten.
    ManageModel::instance().strDocId = "42";
    model.setDocument(parse("<wfcontent><pages/></wfcontent>"), parse("<wfcomments/>"), parse("<manifest/>"));
    EXPECT_TRUE(model.isWebEnabled);
    EXPECT_TRUE(model.isDocOpen);
}

} // namespace
