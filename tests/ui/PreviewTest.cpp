/*
 * Tests the preview of a two-screen document together with its comment markers, toolbar and
 * tooltips. The fixture switches the application state to preview, makes the preview and enters
 * screen 0, so tests start with "Home" shown at zoom 1. Entering a screen puts its view and
 * controls in preview mode, and leaving hands them back in normal mode. Since state lives in
 * singletons and in the screen views themselves, many checks look there and not at the preview.
 * Positions are compared through the preview's own mapping from page to window.
 */
#include "ui/PreviewFixture.h"

#include "base/StringUtils.h"
#include "components/AppSkinButton.h"
#include "controls/core/IWFControl.h"
#include "controls/core/WFCommentIndicator.h"
#include "operations/AddDeleteControlOperations.h"
#include "ui/comments/CommentsList.h"
#include "ui/comments/CommentsPanel.h"
#include "ui/preview/ActionProperties.h"
#include "ui/preview/HighLightTool.h"
#include "ui/preview/Preview.h"
#include "ui/preview/PreviewBars.h"
#include "view/IWFControlHost.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>

namespace {

class PreviewScreens : public PreviewFixture {
protected:
    PreviewScreens()
    {
        // The state is set before the preview is made and the first screen entered, so both happen
        // in preview state.
        WFControlModel::instance().strAppState = WFConstants::STR_APP_STATE_PREVIEW;
        preview = std::make_unique<Preview>();
        preview->resize(1000, 700);
        // Connected before the first screen is entered, so that markers reported on entry already
        // reach the preview.
        comments.preview = preview.get();
        preview->setPageNumber(0);
    }
    ~PreviewScreens() override
    {
        // The pointer is cleared first, so a marker call made while the preview is being destroyed
        // cannot land on it. The base's hosts and document outlive the preview.
        comments.preview = nullptr;
        preview.reset();
    }

    std::unique_ptr<Preview> preview;
};

TEST_F(PreviewScreens, ZoomStaysStrictlyInsideItsBoundsAndScreenChangesStartAtOne)
{
    const double lowest = preview->zoomMin();
    // The limits themselves are refused, not clamped to: the zoom stays at 1 after either call.
    preview->setZoomPage(Constants::INT_ZOOM_MAX);
    EXPECT_EQ(preview->zoomPage(), 1);
    preview->setZoomPage(lowest);
    EXPECT_EQ(preview->zoomPage(), 1);
    preview->setZoomPage(2.5);
    EXPECT_DOUBLE_EQ(preview->zoomPage(), 2.5);
    // The page is moved away first, so that the return to 0,0 on the screen change can be seen.
    preview->setPageBounds({-300, -200});
    preview->setPageNumber(1);
    EXPECT_EQ(preview->zoomPage(), 1);
    EXPECT_EQ(preview->pagePosition(), QPointF(0, 0));
    EXPECT_EQ(WFControlModel::instance().strLastPageViewed, u"home");
    EXPECT_EQ(page(0)->mode(), WFConstants::STR_APP_STATE_NORMAL) << "the screen shown before is handed back";
    EXPECT_EQ(page(1)->mode(), WFConstants::STR_APP_STATE_PREVIEW);
}

TEST_F(PreviewScreens, FollowsALeaderOnlyForward)
{
    // The first number is the screen, the second grows with the leader's messages. The third
    // message carries 2 after a 3 and is ignored, so the preview stays on 0. An equal number is
    // still followed, as the second message shows.
    const std::pair<int, int> messages[] = {{1, 3}, {0, 3}, {1, 2}, {0, 3}};
    const int shown[] = {1, 0, 0, 0};
    for (size_t i = 0; i < std::size(messages); ++i) {
        preview->collabratePreview(messages[i].first, messages[i].second);
        EXPECT_EQ(preview->pageNumber(), shown[i]) << "message " << i;
    }
}

TEST_F(PreviewScreens, FindsTheShownScreenAgainAfterTheListChanged)
{
    preview->setPageNumber(1);
    WFControlModel::instance().strLastPageViewed = u"home"_qs;
    preview->updatePreviewPage();
    EXPECT_EQ(WFControlModel::instance().strLastPageViewed, u"home") << "a rebuild is no visit";
    // The document has just the indexes 0 and 1.
    preview->setPageNumber(7);
    EXPECT_EQ(preview->pageNumber(), 1) << "an index out of range changes nothing";

    // Holding the removed view keeps it alive, so the preview can still hand it back and its mode
    // can be read below.
    ScreenViewPtr removed = DataHelper::instance().deletePage(1);
    preview->updatePages();
    EXPECT_EQ(preview->pageNumber(), 0) << "a neighbour takes the place of the deleted screen";
    EXPECT_EQ(preview->shownPage(), page(0));
    EXPECT_EQ(dynamic_cast<Page*>(removed.get())->mode(), WFConstants::STR_APP_STATE_NORMAL);
    // One screen is left and the value is 0, so this is not a plain count of screens.
    EXPECT_EQ(preview->topMenu()->numTotalPages(), 0);
    EXPECT_FALSE(preview->topMenu()->nextButton()->isEnabled());
    EXPECT_FALSE(preview->topMenu()->previousButton()->isEnabled());
}

TEST_F(PreviewScreens, PlacesPointMarkersByTheirPointOrTheirPanel)
{
    struct Case {
        const char16_t* thread;
        std::optional<QPointF> marker;
    };
    // A marker sits 27 up and left of its point: 100,50 gives 73,23. Without a point the panel's
    // position is used the same way, 27,27 giving 0,0. A thread on a control or a deleted one gets
    // no marker here. Coordinates that are not finite count as 0, giving -27,-27, and do not fall
    // back to the panel's 400,400.
    const Case cases[] = {
        {u"<comments refID=\"p\" x=\"100\" y=\"50\" popupX=\"400\" popupY=\"400\"/>", QPointF(73, 23)},
        {u"<comments refID=\"q\" popupX=\"27\" popupY=\"27\"/>", QPointF(0, 0)},
        {u"<comments refID=\"c\" id=\"a\" popupX=\"27\" popupY=\"27\"/>", std::nullopt},
        {u"<comments refID=\"d\" x=\"1\" y=\"1\" action=\"delete\"/>", std::nullopt},
        {u"<comments refID=\"n\" x=\"inf\" y=\"nan\" popupX=\"400\" popupY=\"400\"/>", QPointF(-27, -27)},
    };
    for (const Case& c : cases) {
        const XmlNode thread = parseControl(QString::fromUtf16(c.thread));
        preview->setPreviewComment(thread);
        WFCommentIndicator* marker = preview->indicator(thread.attribute(u"refID"));
        ASSERT_EQ(marker != nullptr, c.marker.has_value()) << qPrintable(thread.attribute(u"refID"));
        if (marker) {
            EXPECT_EQ(marker->pos(), *c.marker);
        }
    }
    // The same thread reported with false takes its marker away, even though it has a valid point.
    preview->setPreviewComment(parseControl(u"<comments refID=\"p\" x=\"1\" y=\"1\"/>"_qs), false);
    EXPECT_FALSE(preview->indicator(u"p"_qs));
}

TEST_F(PreviewScreens, PaintsTheMarkerOfAThreadOnAControlWhateverItsSkinClips)
{
    // A table's skin clips what it holds; a button's does not.
    const XmlNode table = parseControl(
        u"<control name=\"Table/DataGrid\" id=\"tbl\" isRowColumn=\"true\"><data><dataprovider><header col1=\"Name\"/>"
        u"<row col1=\"Ada\"/></dataprovider><columnorder><column name=\"col1\"/></columnorder></data>"
        u"<transform x=\"300\" y=\"100\" width=\"150\" height=\"60\" isAutoSize=\"false\"/>"
        u"<advancedproperties headerHeight=\"30\" hasHeader=\"true\" rowHeight=\"30\"/></control>"_qs);
    const XmlNode button = parseControl(u"<control name=\"Button\" id=\"btn\"><data><label>B</label></data>"
                                        u"<transform x=\"300\" y=\"250\" width=\"80\" height=\"30\" "
                                        u"isAutoSize=\"false\"/></control>"_qs);
    // Both controls are added by the editor's own operation, to screen 0, which the preview is
    // already showing.
    auto add = std::make_shared<AddControlOperation>(0, QList<XmlNode>{table, button});
    add->doOperation();
    XmlNode threads = DataHelper::instance().getPageComments(u"home"_qs, true);
    for (const char16_t* id : {u"btn", u"tbl"}) {
        threads.appendChild(
            parseControl(u"<comments refID=\"r-%1\" id=\"%1\" popupX=\"600\" popupY=\"300\" title=\"t\">"
                         u"<comment text=\"m\"/></comments>"_qs.arg(QString::fromUtf16(id))));
    }
    preview->show();
    // The threads were written straight into the document after screen 0 had been entered. Leaving
    // it and coming back enters it again with them.
    preview->setPageNumber(1);
    preview->setPageNumber(0);
    QCoreApplication::processEvents();
    const QImage shown = preview->grab().toImage();
    for (const char16_t* id : {u"btn", u"tbl"}) {
        SCOPED_TRACE(QString::fromUtf16(id).toStdString());
        UIComponent* view = page(0)->getChildByID(QString::fromUtf16(id));
        ASSERT_TRUE(view);
        QList<WFCommentIndicator*> markers;
        // A std::function lets the lambda call itself. The search has to go down through all
        // levels because the marker may sit deep inside the control's items.
        const std::function<void(QGraphicsItem*)> collect = [&](QGraphicsItem* item) {
            for (QGraphicsItem* child : item->childItems()) {
                if (auto* marker = dynamic_cast<WFCommentIndicator*>(child))
                    markers.append(marker);
                collect(child);
            }
        };
        collect(view);
        ASSERT_EQ(markers.size(), 1);
        // The marker's place on the page is turned into a place in the grabbed picture, taking the
        // preview's offset and zoom into account.
        const QPointF corner = preview->pageToPreview(markers.first()->scenePos());
        int painted = 0;
        for (int y = 0; y < 27; ++y) {
            for (int x = 0; x < 27; ++x) {
                const QColor pixel = shown.pixelColor(corner.toPoint() + QPoint(x, y));
                // White and grey have no saturation, so only clearly coloured pixels count, each
                // adding 1.
                painted += pixel.saturation() > 100;
            }
        }
        // Half of the 729 pixels is 364 in whole numbers, so at least 365 must be coloured. A
        // marker cut off by the skin would fall short.
        EXPECT_GT(painted, 27 * 27 / 2) << "the marker's picture shows";
    }
}

TEST_F(PreviewScreens, HighlightFramesTheUnionOfItsTargetsAtTheScreensScale)
{
    HighLightTool frame;
    frame.setPtOffset({0, 45});
    frame.setScreenScale(1.5);
    frame.setTargets({page(0)->getChildByID(u"a"_qs)});
    // The button 10,20 with 80 by 30 becomes 15,30 with 120 by 45 at scale 1.5. The offset of 45
    // is added afterwards, unscaled, giving a top of 75.
    EXPECT_EQ(frame.frame(), QRectF(15, 75, 120, 45));
    frame.setTargets({page(0)->getChildByID(u"a"_qs), page(0)->getChildByID(u"bar"_qs)});
    // The bar's bottom at 130 becomes 195 and, with the offset, 240. From 75 that is a height of
    // 165; the bar's width of 150 gives 225.
    EXPECT_EQ(frame.frame(), QRectF(15, 75, 225, 165)) << "one rectangle around both";
    EXPECT_EQ(frame.targetsID(), (QStringList{u"a"_qs, u"bar"_qs}));
    frame.setTargets({});
    EXPECT_EQ(frame.frame().size(), QSizeF(0, 0));
}

TEST_F(PreviewScreens, ToolbarCountsListedThreadsAndStepsThroughThem)
{
    CommentsToolBar& toolbar = CommentsToolBar::instance();
    XmlNode screen = DataHelper::instance().getPageComments(u"home"_qs);
    // The deleted thread stays in the document but is not listed, so three entries count as two,
    // and stepping goes from "one" to "three".
    for (const char16_t* text : {u"<comments refID=\"1\" title=\"one\"/>",
             u"<comments refID=\"2\" title=\"gone\" "
             u"action=\"delete\"/>",
             u"<comments refID=\"3\" title=\"three\"/>"})
        screen.appendChild(parseControl(QString::fromUtf16(text)));
    toolbar.setUiPage(page(0));
    // Positions count from 1, and 0 means that no thread is chosen. There is nothing before 0, so
    // the previous button is off.
    EXPECT_EQ(toolbar.listToggle()->text(), u"0 / 2");
    EXPECT_FALSE(toolbar.previousButton()->isEnabled());
    toolbar.nextButton()->click();
    EXPECT_EQ(comments.shownThread.attribute(u"title"), u"one");
    toolbar.setNumSelectedIndex(2);
    EXPECT_FALSE(toolbar.nextButton()->isEnabled());
    // The position was 2 and the list now holds one thread, so it drops to 1.
    toolbar.setDataProvider(toolbar.dataProvider().mid(0, 1));
    EXPECT_EQ(toolbar.listToggle()->text(), u"1 / 1") << "a shorter list lowers the position";
    const int closedBefore = comments.closed;
    toolbar.previousButton()->click();
    EXPECT_EQ(toolbar.numSelectedIndex(), 0);
    EXPECT_EQ(comments.closed, closedBefore + 1) << "stepping back past the first thread closes the panel";

    toolbar.setPublicUserId(u"guest@example.com"_qs);
    // An empty address and the public user's address both leave the toolbar without a user.
    for (const QString& none : {QString(), u"guest@example.com"_qs}) {
        toolbar.setUserMailID(none);
        EXPECT_TRUE(toolbar.userMailID().isEmpty());
    }
    toolbar.setUserMailID(u"ada@example.com"_qs);
    EXPECT_EQ(toolbar.userMailID(), u"ada@example.com");
}

TEST_F(PreviewScreens, AControlAddedToTheShownScreenIsPreviewedTooAndHandedBackWithIt)
{
    // Added to the view directly while it is being previewed, so the control has missed the moment
    // when the screen was entered.
    page(0)->createControl(parseControl(u"<control name=\"Button\" id=\"late\"><data><label>L</label></data>"
                                        u"<transform x=\"200\" y=\"20\" width=\"80\" height=\"30\"/></control>"_qs),
        true);
    auto* control = dynamic_cast<IWFControl*>(page(0)->getChildByID(u"late"_qs));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->mode(), WFConstants::STR_APP_STATE_PREVIEW);
    preview->setPageNumber(1);
    EXPECT_EQ(control->mode(), WFConstants::STR_APP_STATE_NORMAL);
}

TEST_F(PreviewScreens, ShowAllMagnifiesSmallContentAsFarAsTheZoomMayGo)
{
    // Home's two controls would fit at a zoom above the limit.
    preview->show();
    // Lets the pending layout settle, since the fit is worked out from the size of the page area.
    QCoreApplication::processEvents();
    preview->zoomToContent();
    // The zoom refuses the limit itself, so a fit that asks for more has to stop just below it.
    EXPECT_LT(preview->zoomPage(), Constants::INT_ZOOM_MAX);
    EXPECT_GT(preview->zoomPage(), 3);
    const QRectF content = page(0)->getContentRect();
    const QRect area = preview->pageArea()->geometry();
    EXPECT_EQ(preview->pageToPreview(content.topLeft()), QPointF(area.topLeft()));
    EXPECT_TRUE(QRectF(area).contains(preview->pageToPreview(content.bottomRight())));
}

TEST_F(PreviewScreens, ShowAllPutsAnEmptyScreenOneBarBelowTheAreaUntilItMovesAgain)
{
    // The button "d" is the only control on screen 1, so its deletion leaves the screen empty.
    auto remove = std::make_shared<DeleteControlOperation>(1, QStringList{u"d"_qs});
    remove->doOperation();
    ASSERT_EQ(page(1)->numTotalControls(), 0);
    preview->show();
    preview->setPageNumber(1);
    // Starts from 2 so that the return to 1 proves the button did something.
    preview->setZoomPage(2);
    auto* all = preview->footer()->findChild<QAbstractButton*>(u"btnZoomShowAll"_qs);
    ASSERT_TRUE(all);
    all->click();
    EXPECT_EQ(preview->zoomPage(), 1);
    const QRect area = preview->pageArea()->geometry();
    // With no content to fit, the page's corner goes one menu height and one pixel below the
    // area's top.
    EXPECT_EQ(preview->pageToPreview({0, 0}), QPointF(area.left(), area.top() + Constants::INT_MAINMENU_HEIGHT + 1));

    // Asks for 10 pixels further down; the ordinary limits on moving apply again and pull the page
    // up to the area's corner.
    preview->setPageBounds(preview->pagePosition() + QPointF(0, 10));
    EXPECT_EQ(preview->pageToPreview({0, 0}), QPointF(area.topLeft())) << "a move clamps to the area's top again";
}

/// What a tooltip shows: Qt reads a tip as markup whenever it looks like markup.
QString shownAsTip(const QString& tip)
{
    // Plain text is shown as it is; anything taken for markup is rendered, and only the words that
    // remain are what the user reads.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

TEST_F(PreviewScreens, TipsShowTheDocumentsTextAsItStands)
{
    // Read as markup, this would lose its tags and leave just "Buy", so an unescaped tip fails the
    // comparison.
    const QString markup = u"<b>Buy</b> <img src=\"x.png\">"_qs;
    const QString escaped = StringUtils::escapeText(markup);

    // This attribute is stored in the document in escaped form, so the tip has to give back the
    // original and not show the escapes.
    ViewItems::elementOf(page(0)->getChildByID(u"a"_qs)).firstElement(u"notes").setAttribute(u"tooltip"_qs, escaped);
    page(0)->showHideTooltips(true);

    CommentItem entry;
    // The escaping here only makes the text fit into an XML attribute; after parsing, the entry
    // holds the raw markup.
    entry.setDataProvider(
        parseControl(QStringLiteral("<comment userName=\"%1\" text=\"t\" time=\"0\"/>").arg(markup.toHtmlEscaped())));
    CommentsPanel panel;
    panel.setDataProvider(parseControl(QStringLiteral("<comments title=\"%1\"/>").arg(markup.toHtmlEscaped())));
    ActionRowItem row;
    row.resize(300, 40);
    row.setDataProvider(parseControl(QStringLiteral("<label openUrl=\"%1\">A</label>").arg(markup.toHtmlEscaped())));

    struct Tip {
        const char* where;
        QString tip;
        QString text;
    };
    const Tip tips[] = {
        {"control", page(0)->getChildByID(u"a"_qs)->toolTip(), markup},
        {"entry author", entry.findChild<QLabel*>(u"lblCommentUser"_qs)->toolTip(), markup},
        {"thread title", panel.titleLabel()->toolTip(), markup},
        {"event summary", row.findChild<QLabel*>(u"lblEvent"_qs)->toolTip(), u"Link <"_qs + markup + u'>'},
    };
    // Compares what the user would read, so a tip may be escaped in whatever way renders to the
    // same text.
    for (const Tip& each : tips)
        EXPECT_EQ(shownAsTip(each.tip), each.text) << each.where;
}

TEST_F(PreviewScreens, ACommentEntryShowsTheWholeAgeBesideALongAuthor)
{
    // The entry measures its age against the real clock, so the time is taken from there. The
    // check below looks just at the ending, as the number of seconds may grow while the test runs.
    const qint64 ago = QDateTime::currentMSecsSinceEpoch() - 26ll * 1000;
    CommentItem entry;
    entry.resize(290, 55);
    entry.setDataProvider(parseControl(
        QStringLiteral("<comment userName=\"someone.with.a.long.address@example.com\" text=\"t\" time=\"%1\"/>")
            .arg(ago)));
    const auto* date = entry.findChild<QLabel*>(u"lblCommentDate"_qs);
    const auto* name = entry.findChild<QLabel*>(u"lblCommentUser"_qs);
    ASSERT_TRUE(date->text().endsWith(u" seconds ago"_qs));
    // The date label must be wide enough for its whole text, and the long name has to end where
    // the date starts.
    EXPECT_GE(date->width(), date->fontMetrics().horizontalAdvance(date->text()));
    EXPECT_LE(name->geometry().right(), date->x());
}

TEST(CommentItem, WordsAnEntrysAgeAndShowsItsDateOnceItCountsInDays)
{
    // A fixed present, passed in as an argument, makes the ages independent of the clock.
    const QDateTime now = QDateTime(QDate(2013, 3, 7), QTime(12, 0), Qt::UTC);
    const qint64 at = now.toMSecsSinceEpoch();
    const qint64 hour = 3600ll * 1000;
    // The date is shown in local time. 48 hours before noon UTC on 7 March is noon on 5 March,
    // which is already 6 March in zones 12 or more hours ahead, so the day is worked out and not
    // written down.
    const QDate old = QDateTime::fromMSecsSinceEpoch(at - 48 * hour, Qt::UTC).toLocalTime().date();
    // Ages are rounded: 90 minutes, or 1.5 hours, reads as 2 hours, and 30 hours, or 1.25 days, as
    // 1 day. At 48 hours the date replaces the age.
    const std::pair<qint64, QString> cases[] = {
        {at - 5000, u"Now"_qs},
        {at - 90ll * 60 * 1000, u"2 hrs ago"_qs},
        {at - 30 * hour, u"1 day ago"_qs},
        {at - 48 * hour, QStringLiteral("%1 Mar, 2013").arg(old.day())},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(CommentItem::dateText(time, now), text);
}

} // namespace
