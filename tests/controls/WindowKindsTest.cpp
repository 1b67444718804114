/*
 * Builds window, alert box and browser window controls from small XML elements and checks their
 * layout, visible parts, text editing and behaviour in preview. A test shows an element, changes
 * properties through the control, and reads positions from the control or its skin, mostly after
 * validateNow, because layout is deferred until then. Several tests go further and render the
 * scene to look at the ink itself, or compare the element with what the control wrote back to it.
 */
#include "ControlFixture.h"

#include "controls/windows/WindowKinds.h"
#include "model/vocab/WFConstants.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/ThemePiece.h"

#include <QPainter>

namespace {

XmlNode windowElement(const QString& kind, double width, double height, const QString& data,
    const QString& advanced = {}, const QString& transform = {})
{
    // Each single arg call fills the lowest placeholder left, so kind, width and height take %1 to
    // %3. The last call fills %4 to %6 together, which keeps a percent sign in the data from being
    // read as a placeholder.
    return parseControl(
        u"<control name=\"%1\" id=\"w1\"><data>%4</data><transform x=\"0\" y=\"0\" width=\"%2\" "
        "height=\"%3\" %6/><text fontSize=\"12\"/><style/><advancedproperties %5/></control>"_qs.arg(kind)
            .arg(width)
            .arg(height)
            .arg(data, advanced, transform));
}

/// Changes a text as the text change operation does: the data child first, then the view.
void changeText(WFBase* view, const QString& property, const QString& text)
{
    view->xmlData().firstElement(u"data").firstElement(property).setText(text);
    view->setWFProperty(property, text);
    // Layout runs at once, so callers can read the new sizes straight away.
    view->validateNow();
}

using Windows = ControlFixture;

TEST_F(Windows, AWindowPlacesItsBandsLinesAndScrollBarByItsHeights)
{
    auto* window
        = show<WFWindow>(windowElement(u"Window"_qs, 400, 300, u"<title>Files</title>"_qs, u"vScrollBar=\"true\""_qs));
    ASSERT_TRUE(window);
    auto* skin = qobject_cast<WFWindowSkin*>(window->skin());
    ASSERT_TRUE(skin && skin->headerLine() && skin->footerLine() && window->scrollBar());
    EXPECT_EQ(window->header()->height(), 25);
    EXPECT_EQ(window->footer()->height(), 25);
    // The header's line lies 4 above the lower edge of its band, 25 - 4 = 21. The footer's line
    // lies 2 below the upper edge of its own band, 300 - 25 + 2... measured from the top that is
    // 273, so 27 above the window's bottom.
    EXPECT_EQ(skin->headerLine()->y(), 21);
    EXPECT_EQ(skin->footerLine()->y(), 273);
    // The bar begins where the header ends and runs from 25 to 278, 5 past the footer's line at
    // 273. Its right edge meets the window's.
    EXPECT_EQ(window->scrollbarGroup()->y(), 25);
    EXPECT_EQ(window->scrollBar()->height(), 253);
    EXPECT_EQ(window->scrollbarGroup()->x() + window->scrollBar()->width(), 400);

    window->setWFAdvancedProperty(u"headerHeight"_qs, 40);
    window->validateNow();
    // The line keeps its distance of 4 from the new height, 40 - 4 = 36, and the bar's group moves
    // down with the header.
    EXPECT_EQ(skin->headerLine()->y(), 36);
    EXPECT_EQ(window->scrollbarGroup()->y(), 40);
    EXPECT_EQ(window->xmlData().firstElement(u"advancedproperties").attribute(u"headerHeight"), u"40");
}

TEST_F(Windows, OnlyTheFlaggedIconsShow)
{
    auto* window = show<WFWindow>(windowElement(u"Window"_qs, 300, 200, {}, u"isDragVisible=\"true\""_qs));
    ASSERT_TRUE(window);
    // A part that the skin lacks and a part that is hidden both count as not shown. The names come
    // in the order of this list, which the comparisons below rely on.
    const auto shown = [window] {
        QStringList names;
        for (const char* part : {"icoClose", "icoMaximize", "icoMinimize", "icoDrag"}) {
            QGraphicsItem* icon = window->skin()->part(QString::fromLatin1(part));
            if (icon && icon->isVisible())
                names.append(QString::fromLatin1(part));
        }
        return names;
    };
    EXPECT_EQ(shown(), QStringList({u"icoDrag"_qs}));
    // Visibility is read without a validateNow in between, so the flags have to work at once.
    window->setWFAdvancedProperty(u"isDragVisible"_qs, u"false"_qs);
    window->setWFAdvancedProperty(u"isCloseVisible"_qs, u"true"_qs);
    EXPECT_EQ(shown(), QStringList({u"icoClose"_qs}));
    // Only the text "true" shows an icon.
    window->setWFAdvancedProperty(u"isMinimizeVisible"_qs, u"yes"_qs);
    EXPECT_EQ(shown(), QStringList({u"icoClose"_qs}));
}

/// However low the header, the title and the header's icons stay above its line and inside the window.
TEST_F(Windows, ALowHeaderKeepsTheTitleAndIconsAboveItsLine)
{
    auto* window = show<WFWindow>(windowElement(u"Window"_qs, 200, 120, u"<title>Window title</title>"_qs,
        u"isCloseVisible=\"true\" isMaximizeVisible=\"true\" isMinimizeVisible=\"true\""_qs));
    ASSERT_TRUE(window);
    constexpr int zoom = 4;
    // Draws the top 40 units of the window at four times their size, 800 by 160 pixels, with the
    // given items hidden. Afterwards the items are made visible whatever they were before, so only
    // items that were showing may be passed.
    const auto dark = [&](const QList<QGraphicsItem*>& hidden) {
        for (QGraphicsItem* item : hidden)
            item->setVisible(false);
        QImage image(QSize(200, 40) * zoom, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(window->scenePos(), QSizeF(200, 40)));
        painter.end();
        for (QGraphicsItem* item : hidden)
            item->setVisible(true);
        return image;
    };
    // Pale pixels at the soft edge of a stroke do not count as ink; a pixel has to be darker than
    // mid grey.
    const auto inked = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    // The largest height still fits the drawn strip: by the offset of 4 the line of a 40 high
    // header lies at 36, which is row 144 of 160.
    for (const int header : {15, 18, 20, 25, 40}) {
        window->setWFAdvancedProperty(u"headerHeight"_qs, header);
        window->validateNow();
        QList<QGraphicsItem*> chrome = {window->titleDisplay()};
        for (const char* part : {"icoClose", "icoMaximize", "icoMinimize"})
            chrome.append(window->skin()->part(QString::fromLatin1(part)));
        // The two pictures differ only in the title and the three icons, so ink found in the first
        // and not in the second belongs to them.
        const QImage all = dark({});
        const QImage bare = dark(chrome);
        // Below the window's top border, the first inked row of the bare header in each column is its line; what the
        // title and the icons ink lies above it and below the top edge, in every column.
        int lowest = -1;
        // Starts below the last row, so a column without ink leaves it unchanged. The outer 8
        // units on either side are skipped, because the side borders would be taken for the line
        // there.
        int line = all.height();
        for (int x = 8 * zoom; x < all.width() - 8 * zoom; ++x) {
            int top = 3 * zoom;
            while (top < bare.height() && !inked(bare, x, top))
                ++top;
            // The highest point of the line over all columns is kept, the strictest limit when the
            // line is not perfectly level.
            line = std::min(line, top);
            for (int y = 0; y < all.height(); ++y) {
                if (inked(all, x, y) && !inked(bare, x, y))
                    lowest = std::max(lowest, y);
            }
        }
        // A value of -1 means that no title or icon ink was found, in which case the next check
        // would pass without proving anything.
        EXPECT_GE(lowest, 0) << header;
        EXPECT_LT(lowest, line) << "header " << header << ": the chrome runs over the line";
    }
}

TEST_F(Windows, TheScrollBarComesOnceAndTakesTheCurrentPosition)
{
    auto* window = show<WFWindow>(windowElement(u"Window"_qs, 300, 200, {}));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->scrollBar());
    // The position is cut to a whole number, 37.9 to 37, and kept while there is no bar to show
    // it.
    window->setWFAdvancedProperty(u"vScrollBarPosition"_qs, 37.9);
    EXPECT_EQ(window->vScrollBarPosition(), 37);
    window->setWFAdvancedProperty(u"vScrollBar"_qs, u"true"_qs);
    window->validateNow();
    // The QPointer turns null if the bar is deleted, so the comparison below fails if setting the
    // same flag again replaces the bar.
    QPointer<WFVScrollBar> first = window->scrollBar();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position(), 37);
    window->setWFAdvancedProperty(u"vScrollBar"_qs, u"true"_qs);
    window->validateNow();
    EXPECT_EQ(window->scrollBar(), first);
    EXPECT_EQ(window->scrollbarGroup()->numChildren(), 1);

    window->setWFAdvancedProperty(u"vScrollBar"_qs, u"false"_qs);
    window->validateNow();
    EXPECT_FALSE(window->scrollBar());
    // The position changes while the bar is gone; the bar that comes back must show 60 and not its
    // former 37.
    window->setWFAdvancedProperty(u"vScrollBarPosition"_qs, 60);
    window->setWFAdvancedProperty(u"vScrollBar"_qs, u"true"_qs);
    window->validateNow();
    ASSERT_TRUE(window->scrollBar());
    EXPECT_EQ(window->scrollBar()->position(), 60);
    EXPECT_EQ(window->scrollbarGroup()->numChildren(), 1);
}

TEST_F(Windows, TitlesKeepTheirMarkupAndAreEditedByDoubleTap)
{
    QList<LabelEditorHook::Request> opened;
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    auto* alert = show<WFAlertBox>(windowElement(u"Alert Box"_qs, 240, 140,
        u"<title>A *big* deal</title><message>Sure?</message><lblone>No</lblone><lbltwo>Yes</lbltwo>"_qs));
    ASSERT_TRUE(alert && alert->titleDisplay() && alert->messageDisplay());
    // The label keeps the text with its markup apart from the text it shows, so editing can start
    // from the stars and not from the plain words.
    EXPECT_EQ(alert->titleDisplay()->actualText(), u"A *big* deal");
    EXPECT_EQ(alert->titleDisplay()->text(), u"A big deal");

    // The labels take touches only while the control is edited.
    const auto centre = [](UIComponent* part) { return part->mapToScene(part->boundingRect().center()); };
    EXPECT_EQ(scene.componentAt(centre(alert->titleDisplay())), alert);
    alert->setIsEditable(true);
    alert->validateNow();
    EXPECT_EQ(scene.componentAt(centre(alert->titleDisplay())), alert->titleDisplay());
    const std::pair<UIComponent*, QString> taps[]
        = {{alert->titleDisplay(), u"title"_qs}, {alert->messageDisplay(), u"message"_qs}};
    // Clearing the list each round makes the count of one apply to a single double tap. The
    // request names the data child to edit and the alert as its control, not the label that was
    // tapped.
    for (const auto& [part, property] : taps) {
        opened.clear();
        part->dispatchEvent(UIEvent(u"doubleClick"_qs, true));
        ASSERT_EQ(opened.size(), 1) << qPrintable(property);
        EXPECT_EQ(opened.first().property, property);
        EXPECT_EQ(opened.first().control, alert);
    }
    alert->setIsEditable(false);
    EXPECT_EQ(scene.componentAt(centre(alert->titleDisplay())), alert);

    // A text change waits for the shown text; both labels announce it, also for the same text again.
    int announced = 0;
    alert->addEventListener(u"textCreated"_qs, [&announced](UIEvent&) { ++announced; });
    alert->setWFProperty(u"title"_qs, u"A *big* deal"_qs);
    alert->validateNow();
    // The number of announcements is left open, because a label may announce more than once during
    // one layout; at least one has to come.
    EXPECT_GE(announced, 1);
    announced = 0;
    alert->setWFProperty(u"message"_qs, u"Really?"_qs);
    alert->validateNow();
    EXPECT_GE(announced, 1);
    EXPECT_EQ(alert->messageDisplay()->text(), u"Really?");
}

TEST_F(Windows, AnAlertSizesItselfToItsMessageAndButtons)
{
    auto* alert = show<WFAlertBox>(windowElement(u"Alert Box"_qs, 100, 100,
        u"<title>Alert</title><message>Line one\nLine two</message><lblone>No</lblone><lbltwo>Yes</lbltwo>"_qs, {},
        u"isAutoSize=\"true\""_qs));
    ASSERT_TRUE(alert && alert->buttonOne() && alert->buttonTwo());
    // The width is the larger of 180 and both buttons' natural widths plus 20. The height is the
    // message's, at least 22 and rounded down, plus 25, 25 and 35, so a one-line message no higher
    // than 22 gives 107. The transform has to hold the same numbers, replacing the 100 by 100 the
    // element started with.
    const auto expectNatural = [alert] {
        const double buttons = alert->buttonOne()->nativeWidth() + alert->buttonTwo()->nativeWidth() + 20;
        EXPECT_EQ(alert->width(), std::max(180.0, buttons));
        EXPECT_EQ(
            alert->height(), std::floor(std::max(22.0, alert->messageDisplay()->preferredHeight())) + 25 + 25 + 35);
        const XmlNode transform = alert->xmlData().firstElement(u"transform");
        EXPECT_EQ(transform.attribute(u"width"), Numbers::format(alert->width()));
        EXPECT_EQ(transform.attribute(u"height"), Numbers::format(alert->height()));
    };
    expectNatural();
    // The short labels fit within the minimum, so the limit of 180 decides here. The long label
    // below makes the buttons decide instead.
    EXPECT_EQ(alert->width(), 180);
    changeText(alert, u"lbltwo"_qs, u"Yes, and remember the answer for every later file"_qs);
    EXPECT_GT(alert->width(), 180);
    expectNatural();
    // Autosized buttons share the mean of their widths.
    EXPECT_EQ(alert->buttonOne()->width(), alert->buttonTwo()->width());
}

TEST_F(Windows, AlertButtonsStandCentredAndHideWithoutALabel)
{
    const XmlNode element = windowElement(u"Alert Box"_qs, 300, 150,
        u"<title>Alert</title><message>Sure?</message><lblone>OK</lblone><lbltwo>Cancel</lbltwo>"_qs,
        u"headerHeight=\"25\""_qs, u"isAutoSize=\"false\""_qs);
    auto* alert = show<WFAlertBox>(element);
    ASSERT_TRUE(alert && alert->buttonOne() && alert->buttonTwo());
    // The pair is centred as a whole: 7 to 147 for the first button, a gap of 6, then 153 to 293,
    // which leaves 7 free on the right of the 300 wide alert.
    EXPECT_EQ(alert->buttonOne()->width(), 140);
    EXPECT_EQ(alert->buttonTwo()->width(), 140);
    EXPECT_EQ(alert->buttonOne()->x(), 7);
    EXPECT_EQ(alert->buttonTwo()->x(), 153);
    // The lower edge of the buttons keeps 15 clear above the alert's bottom.
    EXPECT_EQ(alert->buttonTwo()->y(), 150 - alert->buttonTwo()->height() - 15);

    // An empty label hides the button, while its property still reads as empty text and the other
    // label is untouched.
    changeText(alert, u"lbltwo"_qs, QString());
    EXPECT_TRUE(alert->buttonOne()->isVisible());
    EXPECT_FALSE(alert->buttonTwo()->isVisible());
    EXPECT_EQ(alert->getWFProperty(u"lbltwo"_qs), QString());
    EXPECT_EQ(alert->getWFProperty(u"lblone"_qs), u"OK");
    // The button that is left stays in the left half of the alert instead of moving to the middle.
    EXPECT_LT(alert->buttonOne()->x() + alert->buttonOne()->width(), 150);
}

TEST_F(Windows, PressingAlertButtonsInPreviewLeavesTheDocumentAlone)
{
    const XmlNode element = windowElement(u"Alert Box"_qs, 240, 140,
        u"<title>Alert</title><message>Sure?</message><lblone>No</lblone><lbltwo>Yes</lbltwo>"_qs);
    auto* alert = show<WFAlertBox>(element);
    ASSERT_TRUE(alert && alert->buttonOne());
    // A deep copy is needed, since the control works on the element itself and a second handle
    // would show the same changes.
    const XmlNode stored = element.deepCopy();
    alert->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    alert->validateNow();
    EXPECT_EQ(alert->buttonOne()->mode(), WFConstants::STR_APP_STATE_PREVIEW);
    // The point is taken once in preview and used again in edit mode, where the same place must no
    // longer lead to the button.
    const QPointF onButton = alert->buttonOne()->mapToScene(alert->buttonOne()->boundingRect().center());
    EXPECT_EQ(scene.componentAt(onButton), alert->buttonOne());
    // With an odd number of presses a state that flips on each press would end up changed and show
    // in the comparison.
    for (int i = 0; i < 3; ++i) {
        alert->buttonOne()->dispatchEvent(UIEvent(u"mouseDown"_qs, true));
        alert->buttonOne()->dispatchEvent(UIEvent(u"mouseUp"_qs, true));
    }
    alert->setMode(WFConstants::STR_APP_STATE_NORMAL);
    alert->validateNow();
    EXPECT_NE(scene.componentAt(onButton), alert->buttonOne());
    EXPECT_TRUE(element.sameContentAs(stored));
}

TEST_F(Windows, AWindowTooSmallForItsIconsLeavesOutThoseThatDoNotFit)
{
    const QString flags = u"isCloseVisible=\"true\" isMaximizeVisible=\"true\" isMinimizeVisible=\"true\" "
                          "isDragVisible=\"true\""_qs;
    const QStringList parts = {u"icoClose"_qs, u"icoMaximize"_qs, u"icoMinimize"_qs, u"icoDrag"_qs, u"titleDisplay"_qs};
    // The sizes include windows that are long but too thin for any part. At 30 by 30 only the
    // close icon and the grip fit, at 50 by 60 all four icons do but the title does not, and at
    // 400 by 300 everything shows.
    const std::pair<QSize, QStringList> cases[] = {{{6, 6}, {}}, {{12, 100}, {}}, {{200, 10}, {}}, {{8, 2000}, {}},
        {{2000, 8}, {}}, {{30, 30}, {u"icoClose"_qs, u"icoDrag"_qs}},
        {{50, 60}, {u"icoClose"_qs, u"icoMaximize"_qs, u"icoMinimize"_qs, u"icoDrag"_qs}}, {{400, 300}, parts}};
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // Clearing the scene deletes the window of the previous round, so its ink cannot be
        // counted with this one.
        scene.clear();
        auto* window = show<WFWindow>(
            windowElement(u"Window"_qs, size.width(), size.height(), u"<title>Settings</title>"_qs, flags));
        ASSERT_TRUE(window && window->skin());
        EXPECT_EQ(inkOutsideBounds(window), 0);
        EXPECT_EQ(inkPastSketchReach(window), 0);
        for (const QString& name : parts) {
            const QGraphicsItem* part = window->skin()->part(name);
            // A part without room is hidden but still exists, so it can come back when the window
            // grows.
            ASSERT_TRUE(part) << qPrintable(name);
            EXPECT_EQ(part->isVisible(), shown.contains(name)) << qPrintable(name);
        }
    }
}

TEST_F(Windows, ABrowserFrameTooSmallForItsPartsLeavesOutThoseThatDoNotFit)
{
    const QStringList parts = {u"icoPrev"_qs, u"icoNext"_qs, u"icoStop"_qs, u"icoHome"_qs, u"tiLink"_qs, u"tiSearch"_qs,
        u"titleDisplay"_qs, u"icoDrag"_qs};
    // Parts drop out one by one and not as a group: at 120 by 60 only the link field is missing
    // while the search field stays, and at 12 by 100 the title alone is left.
    const std::pair<QSize, QStringList> cases[] = {{{6, 6}, {}}, {{10, 200}, {}}, {{200, 10}, {}}, {{8, 2000}, {}},
        {{2000, 8}, {}}, {{12, 100}, {u"titleDisplay"_qs}}, {{40, 40}, {u"titleDisplay"_qs, u"icoDrag"_qs}},
        {{120, 60},
            {u"icoPrev"_qs, u"icoNext"_qs, u"icoStop"_qs, u"icoHome"_qs, u"tiSearch"_qs, u"titleDisplay"_qs,
                u"icoDrag"_qs}},
        {{500, 400}, parts}};
    for (const auto& [size, shown] : cases) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        scene.clear();
        auto* browser = show<WFBrowserWindow>(
            windowElement(u"Browser Window"_qs, size.width(), size.height(), u"<title>A Web Page</title>"_qs));
        ASSERT_TRUE(browser && browser->skin());
        EXPECT_EQ(inkOutsideBounds(browser), 0);
        EXPECT_EQ(inkPastSketchReach(browser), 0);
        for (const QString& name : parts) {
            const QGraphicsItem* part = browser->skin()->part(name);
            ASSERT_TRUE(part) << qPrintable(name);
            EXPECT_EQ(part->isVisible(), shown.contains(name)) << qPrintable(name);
        }
    }
    // The grip keeps to the host's say once there is room for it again.
    auto* browser = show<WFBrowserWindow>(
        windowElement(u"Browser Window"_qs, 10, 10, u"<title>A Web Page</title>"_qs, u"isDragVisible=\"false\""_qs));
    ASSERT_TRUE(browser);
    // The frame starts at 10 by 10, where the grip has no room. Growing it to 500 by 400 must not
    // show the grip while the flag says false; only setting the flag does.
    browser->setHeight(400);
    browser->setWidth(500);
    browser->validateNow();
    EXPECT_FALSE(browser->skin()->part(u"icoDrag"_qs)->isVisible());
    browser->setWFAdvancedProperty(u"isDragVisible"_qs, u"true"_qs);
    browser->validateNow();
    EXPECT_TRUE(browser->skin()->part(u"icoDrag"_qs)->isVisible());
}

TEST_F(Windows, ABrowserFrameLaysOutItsFieldsAndBands)
{
    auto* browser = show<WFBrowserWindow>(windowElement(u"Browser Window"_qs, 500, 400,
        u"<title>Shop</title><link>http://example.test</link><search>shoes</search>"_qs, u"vScrollBar=\"true\""_qs));
    ASSERT_TRUE(browser && browser->linkField() && browser->searchField() && browser->scrollBar());
    // The element gives neither a header height nor a grip flag, so these are the frame's own
    // defaults.
    EXPECT_EQ(browser->headerHeight(), 65);
    EXPECT_TRUE(browser->isDragVisible());
    EXPECT_TRUE(browser->skin()->part(u"icoDrag"_qs)->isVisible());
    EXPECT_EQ(browser->linkField()->width(), 270);
    EXPECT_EQ(browser->linkField()->label(), u"http://example.test");
    EXPECT_EQ(browser->searchField()->label(), u"shoes");
    EXPECT_EQ(browser->linkField()->getWFProperty(u"label"_qs), u"http://example.test");
    // The search field ends 5 short of the right edge. The scroll bar starts one above the 65 high
    // header's lower edge, and from 64 it reaches down to 377.
    EXPECT_EQ(browser->searchField()->x() + browser->searchField()->width(), 500 - 5);
    EXPECT_EQ(browser->scrollbarGroup()->y(), 64);
    EXPECT_EQ(browser->scrollBar()->height(), 313);

    // A stored header height wins over the new frame's.
    auto* stored = show<WFBrowserWindow>(
        windowElement(u"Browser Window"_qs, 500, 400, u"<title>Shop</title>"_qs, u"headerHeight=\"30\""_qs));
    EXPECT_EQ(stored->headerHeight(), 30);

    QList<LabelEditorHook::Request> opened;
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    browser->setIsEditable(true);
    browser->linkField()->dispatchEvent(UIEvent(u"doubleClick"_qs, true));
    browser->searchField()->dispatchEvent(UIEvent(u"doubleClick"_qs, true));
    // Two double taps give one request, because the search field opens no editor. Unlike an
    // alert's labels, the link field is itself the control named in the request.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().property, u"link");
    EXPECT_EQ(opened.first().control, browser->linkField());

    // In preview both fields are live; edit mode brings back what the element says.
    browser->setIsEditable(false);
    browser->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    EXPECT_EQ(browser->linkField()->mode(), WFConstants::STR_APP_STATE_PREVIEW);
    EXPECT_EQ(browser->searchField()->mode(), WFConstants::STR_APP_STATE_PREVIEW);
    browser->setMode(WFConstants::STR_APP_STATE_NORMAL);
    // The labels are read after layout, since the switch back to edit mode restores them from the
    // element.
    browser->validateNow();
    EXPECT_EQ(browser->searchField()->label(), u"shoes");
}

} // namespace
