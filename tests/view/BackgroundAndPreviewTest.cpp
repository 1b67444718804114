/*
 * Opens small XML documents through the fixture and checks what a page paints as its background
 * and what its controls do once tapped, hovered or edited. The background tests render a page into
 * an image and compare pixels, or read style values back after a change. The preview tests
 * dispatch events straight at a control's view and compare the calls recorded in host.calls, which
 * therefore has to be cleared between cases. The tests also work on process-wide models, so
 * pictures, the storage folder and the last viewed page are set before the page that depends on
 * them is opened.
 */
#include "ViewFixture.h"

#include "base/ManageModel.h"
#include "controls/core/WFBase.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"

#include "storage/AIRWebController.h"
#include "storage/AIRWebUtils.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Inserts style and controls unescaped, so style must be finished attribute text with its own
// quotes and controls must be well-formed XML. The id doubles as the page name.
QString screen(const QString& id, const QString& style, const QString& controls = {})
{
    return u"<page id=\""_qs + id + u"\" name=\""_qs + id + u"\"><style "_qs + style + u"/><controls>"_qs + controls
        + u"</controls></page>"_qs;
}

QImage picture(const QColor& colour, const QSize& size)
{
    // A QImage built from a size holds undefined pixels until it is filled.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class Background : public ViewFixture {
protected:
    static QImage drawn(Page* page)
    {
        QImage image(int(page->width()), int(page->height()), QImage::Format_ARGB32);
        // Starting from black makes an unpainted area visible: a white pixel in the result can
        // only come from the page itself.
        image.fill(Qt::black);
        QPainter painter(&image);
        page->render(painter);
        return image;
    }
};

TEST_F(Background, PaintsSolidColoursAndPicturesOverWhite)
{
    // Stored under the path the rows name and before a page opens, so the picture rows can be
    // drawn at once, with no wait for a load.
    WFControlModel::instance().storeImage(u"Pictures/bg.png"_qs, picture(Qt::red, {300, 200}));
    struct Row {
        QString style;
        QPoint at;
        QRgb colour;
    };
    // Expected colours are blends over white. Blue at alpha 0.5 leaves red and green at 255 * 0.5
    // = 127, and red at alpha 0.4 leaves green and blue at 255 * 0.6 = 153. The second row has a
    // colour but no backgroundAlpha, and the page stays white. For the 300 by 200 picture, (299,
    // 199) is its last pixel and (300, 10) lies just past its right edge, so white there shows
    // that it is neither stretched nor tiled.
    const Row rows[] = {
        {u"bgFillStyle=\"Solid\" backgroundColor=\"0x0000FF\" backgroundAlpha=\"0.5\""_qs, {5, 5}, qRgb(127, 127, 255)},
        {u"bgFillStyle=\"Solid\" backgroundColor=\"255\""_qs, {5, 5}, qRgb(255, 255, 255)},
        {u"bgFillStyle=\"Image\" imagePath=\"Pictures/bg.png\" backgroundAlpha=\"1\""_qs, {299, 199}, qRgb(255, 0, 0)},
        {u"bgFillStyle=\"Image\" imagePath=\"Pictures/bg.png\" backgroundAlpha=\"1\""_qs, {300, 10},
            qRgb(255, 255, 255)},
        {u"bgFillStyle=\"Image\" imagePath=\"Pictures/bg.png\" backgroundAlpha=\"0.4\""_qs, {10, 10},
            qRgb(255, 153, 153)},
    };
    for (const Row& row : rows) {
        Page* page = open(u"<wfcontent><pages>"_qs + screen(u"P"_qs, row.style) + u"</pages></wfcontent>"_qs);
        const QRgb seen = drawn(page).pixel(row.at);
        // The tolerance of 2 absorbs rounding in the blend, such as 127.5 becoming 127 or 128.
        EXPECT_NEAR(qRed(seen), qRed(row.colour), 2) << qPrintable(row.style);
        EXPECT_NEAR(qGreen(seen), qGreen(row.colour), 2) << qPrintable(row.style);
        EXPECT_NEAR(qBlue(seen), qBlue(row.colour), 2) << qPrintable(row.style);
    }
}

TEST_F(Background, StoresStyleChangesInTheScreensForms)
{
    Page* page = open(u"<wfcontent><pages>"_qs + screen(u"P"_qs, u"bgFillStyle=\"Image\" imagePath=\"a.png\""_qs)
        + u"</pages></wfcontent>"_qs);
    // Setting a colour on a page with a picture also switches the fill style to Solid, and the
    // hexadecimal input reads back as decimal: 0x0000FF becomes 255.
    page->setWFStyle(u"backgroundColor"_qs, u"0x0000FF"_qs);
    EXPECT_EQ(page->getWFStyle(u"bgFillStyle"_qs), u"Solid");
    EXPECT_EQ(page->getWFStyle(u"backgroundColor"_qs), u"255");
    // The reverse switch: a new path selects Image and resets the colour to 16777215, which is
    // 0xFFFFFF or white, with alpha 1.
    page->setWFStyle(u"imagePath"_qs, u"Pictures/x.png"_qs);
    EXPECT_EQ(page->getWFStyle(u"backgroundColor"_qs), u"16777215");
    EXPECT_EQ(page->getWFStyle(u"backgroundAlpha"_qs), u"1");
    EXPECT_EQ(page->getWFStyle(u"bgFillStyle"_qs), u"Image");
    // The new node carries no imagePath, so the path set above must be gone afterwards and not
    // linger beside the solid fill.
    page->updateBG(parseNode(u"<style bgFillStyle=\"Solid\" backgroundColor=\"1\" backgroundAlpha=\"1\"/>"_qs));
    EXPECT_EQ(page->getWFStyle(u"imagePath"_qs), QString());
}

TEST_F(Background, ScreensLoadTheirPicturesFromTheWorkFolderAndEveryLoadEndsTheDocumentsWait)
{
    QTemporaryDir storage;
    ASSERT_TRUE(storage.isValid());
    ManageModel::instance().setAppStorageDirectory(storage.path());
    ManageModel::instance().isNetStatus = false;
    const QString work = AIRWebController::workFolderPath();
    ASSERT_TRUE(AIRWebUtils::writeFileToDisk(
        work, u"Pictures/late.png"_qs, TestSupport::encodedPicture(picture(Qt::green, {50, 50}), "PNG"))
                    .ok());
    // This picture is readable but lies in the storage folder itself. P4 reaches for it with a
    // path that climbs out of the work folder, and its page is expected to stay white.
    ASSERT_TRUE(AIRWebUtils::writeFileToDisk(
        storage.path(), u"outside.png"_qs, TestSupport::encodedPicture(picture(Qt::red, {50, 50}), "PNG"))
                    .ok());
    const auto style = [](const char* path) -> QString {
        return u"bgFillStyle=\"Image\" imagePath=\""_qs + QLatin1String(path) + u"\" backgroundAlpha=\"1\""_qs;
    };
    // Four pages name three different paths, since P1 and P2 share late.png. That is why the queue
    // is expected to hold 3 entries and not 4.
    Page* first = open(u"<wfcontent><pages>"_qs + screen(u"P1"_qs, style("Pictures/late.png"))
        + screen(u"P2"_qs, style("Pictures/late.png")) + screen(u"P3"_qs, style("Pictures/missing.png"))
        + screen(u"P4"_qs, style("../outside.png")) + u"</pages></wfcontent>"_qs);
    // The spy has to be connected before the event loop runs, because it records only signals
    // emitted after its creation.
    QSignalSpy finished(&WFControlModel::instance(), &WFControlModel::assetLoadComplete);
    Page* second = show(1);
    Page* missing = show(2);
    Page* outside = show(3);
    // Nothing has returned to the event loop yet, so the page must paint without its picture and
    // must not block on it.
    EXPECT_EQ(drawn(second).pixel(10, 10), qRgb(255, 255, 255)) << "white until the picture is in";

    // qWaitFor processes events until the signal arrives or 5000 ms pass. Two of the three paths
    // yield no picture, so this also covers failed loads counting as finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000))
        << "a picture that cannot be read must not hold the document back";
    // The page opened first is drawn again after three others were shown, so it must still exist
    // and pick up the picture it shares with P2.
    EXPECT_EQ(drawn(first).pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(drawn(second).pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(drawn(missing).pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(drawn(outside).pixel(10, 10), qRgb(255, 255, 255));
    const WFControlModel& model = WFControlModel::instance();
    // The queue is read after completion and still has its entries; finishing does not empty it.
    EXPECT_EQ(model.arrLoadAssetsQueue.size(), 3) << "one load for each path";
    EXPECT_EQ(finished.size(), 1);
}

class Preview : public ViewFixture {
protected:
    // Opens a fresh two-page document with P1 in preview mode. P1 holds the button b that tap()
    // looks for, and P2 serves as the target of navigation and popups.
    Page* previewed()
    {
        Page* page = open(u"<wfcontent><pages>"_qs
            + screen(u"P1"_qs, u"bgFillStyle=\"Solid\""_qs,
                u"<control name=\"Button\" id=\"b\"><data><label>Go</label></data><transform x=\"0\" y=\"0\" "
                "width=\"40\" height=\"20\"/><notes name=\"\" tooltip=\"Tip%20one\" desc=\"More\"/></control>"_qs)
            + screen(u"P2"_qs, u"bgFillStyle=\"Solid\""_qs) + u"</pages></wfcontent>"_qs);
        page->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        return page;
    }

    // Needs a control with id b on the page. The action travels inside the click event as a
    // QVariant, and the title T shows up only in the messageAlert result.
    void tap(Page* page, const QString& type, const QString& value)
    {
        UIComponent* view = page->getChildByID(u"b"_qs);
        const ActionClickData action{.actionType = type, .value = value, .messageAlertTitle = u"T"_qs};
        view->dispatchEvent(UIEvent(WFConstants::EVENT_CONTROL_CLICK, true, false, QVariant::fromValue(action)));
    }
};

TEST_F(Preview, RunsTappedActionsThroughTheShell)
{
    struct Row {
        QString type;
        QString value;
        QString call;
    };
    const Row rows[] = {
        {u"navigateTo"_qs, u"P2"_qs, u"preview 1"_qs},
        {u"navigateTo"_qs, u"P1"_qs, u"tip eventcurrentscreen"_qs},
        {u"pagePopup"_qs, u"gone"_qs, u"tip nolinkscreen"_qs},
        {u"pagePopup"_qs, u"P2"_qs, u"popup 1"_qs},
        {u"lastViewedScreen"_qs, {}, u"tip nolinkscreen"_qs},
        {u"messageAlert"_qs, u"Hello"_qs, u"alert T/Hello"_qs},
        {u"openUrl"_qs, u"example.com"_qs, u"url http://example.com"_qs},
        {u"openUrl"_qs, u"HTTP://x"_qs, u"url HTTP://x"_qs},
        {u"openUrl"_qs, u"https://a.b/c"_qs, u"url https://a.b/c"_qs},
        {u"openUrl"_qs, u"file:///etc/passwd"_qs, u"url http://file:///etc/passwd"_qs},
    };
    for (const Row& row : rows) {
        Page* page = previewed();
        host.calls.clear();
        tap(page, row.type, row.value);
        // Comparing the whole list also catches a second, unwanted call.
        EXPECT_EQ(host.calls, QStringList{row.call}) << qPrintable(row.type + u' ' + row.value);
    }
    // With a last viewed page known, the action that gave a tip above now opens P2. The calls are
    // cleared before previewed() runs here, so the match also shows that opening a page in preview
    // records nothing.
    WFControlModel::instance().strLastPageViewed = u"P2"_qs;
    host.calls.clear();
    tap(previewed(), u"lastViewedScreen"_qs, {});
    EXPECT_EQ(host.calls, QStringList{u"preview 1"_qs});
}

TEST_F(Preview, APopupCopyRunsNoActionAndSameModeKeepsTheFlag)
{
    Page* page = open(u"<wfcontent><pages>"_qs
        + screen(u"P1"_qs, u"bgFillStyle=\"Solid\""_qs,
            u"<control name=\"Button\" id=\"b\"><data><label>Go</label></data><transform x=\"0\" y=\"0\" width=\"40\" "
            "height=\"20\"/></control>"_qs)
        + screen(u"P2"_qs, u"bgFillStyle=\"Solid\""_qs) + u"</pages></wfcontent>"_qs);
    // The flag is set before preview mode is entered, and the tap that would otherwise lead to P2
    // must then leave no call.
    page->setIsPopupPage(true);
    page->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    tap(page, u"navigateTo"_qs, u"P2"_qs);
    EXPECT_TRUE(host.calls.isEmpty());
    // The page is already in preview, so the following setMode repeats the current mode and must
    // leave the flag just set alone.
    page->setIsPopupPage(true);
    page->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    EXPECT_TRUE(page->isPopupPage());
}

TEST_F(Preview, ShowsTooltipAndDescriptionOnHover)
{
    Page* page = previewed();
    page->showHideTooltips(true);
    // The tooltip is stored percent-encoded, so Tip%20one is shown as "Tip one", with the
    // description on a line of its own below it.
    EXPECT_EQ(page->getChildByID(u"b"_qs)->toolTip(), u"Tip one\nMore");
    page->showHideTooltips(false);
    EXPECT_EQ(page->getChildByID(u"b"_qs)->toolTip(), QString());
}

TEST_F(Preview, EditingListenersNeedTheEditRight)
{
    Page* page = open(buttonsScreen(1));
    UIComponent* view = page->getChildByID(u"b0"_qs);
    // The changed text and the property it belongs to travel as event fields; the host call
    // combines them with the id of the control that was edited.
    UIEvent edited(WFControlEventConstants::EVENT_LABEL_UPDATED, true);
    edited.setField(u"text"_qs, u"New"_qs);
    edited.setField(u"property"_qs, u"label"_qs);
    view->dispatchEvent(edited);
    EXPECT_EQ(host.calls, QStringList{u"text b0 label New"_qs});

    // The right is withdrawn before show(0), so the page receiving the next event is one shown
    // without it.
    host.editable = false;
    host.calls.clear();
    Page* locked = show(0);
    locked->getChildByID(u"b0"_qs)->dispatchEvent(UIEvent(WFControlEventConstants::EVENT_LABEL_UPDATED, true));
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(Preview, ADoubleTapAsksForAnIconOnIconsAlsoWithoutOneAndForAPictureOnImages)
{
    const QString controls = uR"(
        <control name="Icon" id="star"><transform x="0" y="0" width="32" height="32"/>
            <advancedproperties icon="StarIcon" iconSize="medium"/></control>
        <control name="Icon" id="blank"><transform x="50" y="0" width="48" height="48"/>
            <advancedproperties icon=""/></control>
        <control name="Image" id="photo"><transform x="120" y="0" width="77" height="79"/>
            <advancedproperties path=""/></control>)"_qs;
    Page* page = open(buttonsScreen(0, controls));
    // The blank icon has an empty icon attribute and must still ask for an icon, while an image
    // request also names the control, as in "image photo".
    const std::pair<QString, QString> rows[]
        = {{u"star"_qs, u"icon"_qs}, {u"blank"_qs, u"icon"_qs}, {u"photo"_qs, u"image photo"_qs}};
    for (const auto& [id, call] : rows) {
        host.calls.clear();
        page->getChildByID(id)->dispatchEvent(UIEvent(WFControlEventConstants::EVENT_DOUBLE_CLICK));
        EXPECT_EQ(host.calls, QStringList{call}) << qPrintable(id);
    }
}

} // namespace
