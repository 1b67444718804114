/*
 * Drives the AppSkin widgets and the painting functions behind them through their visible results.
 * Some tests render into a QImage and read pixels back; others send synthetic mouse, key and wheel
 * events, then check signals, values and scroll positions. Each test stands alone and makes a
 * Services object as its first local, so it exists before the widgets and, as locals are destroyed
 * in reverse order, outlives those on the stack. Many expected numbers follow from sizes set in
 * the same test, so changing a size means working them out again.
 */
#include "base/ManageModel.h"
#include "base/Services.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinContainer.h"
#include "components/AppSkinFields.h"
#include "components/AppSkinGrid.h"
#include "components/AppSkinList.h"
#include "components/OverlayLayer.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

/// What the widget paints itself, over transparency.
QColor centreOf(QWidget& widget)
{
    // The alpha channel matters: a widget that paints nothing leaves the fill's alpha of 0, which
    // callers test for.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Naming DrawChildren alone leaves out DrawWindowBackground, which render() includes by
    // default. With it the palette's background could fill the image and hide whether the widget
    // painted anything.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(widget.width() / 2, widget.height() / 2);
}

/// Four buttons below the child under test, so that the container has room to scroll.
void addFiller(AppSkinContainer& container)
{
    // Four fixed heights of 60 add 240 units, well past the container height of 100 that the
    // callers use.
    for (int i = 0; i < 4; ++i) {
        auto* more = new AppSkinButton(QString(), QStringLiteral("More"));
        more->setFixedSize(180, 60);
        container.addChild(more);
    }
}

} // namespace

TEST(AppSkinWidgets, ContainerPaintsABackgroundOnlyWithAColour)
{
    Services services;
    AppSkinContainer plain;
    plain.resize(60, 40);
    // An alpha by itself must not produce a fill: with no colour to apply it to, the centre stays
    // fully transparent.
    plain.setContainerStyles({.backgroundAlpha = 1});
    EXPECT_EQ(centreOf(plain).alpha(), 0);

    plain.setContainerStyles({.backgroundColor = QColor(0xD4, 0xD4, 0xD4)});
    // qRgb() sets the alpha to 255, so this also demands an opaque fill.
    EXPECT_EQ(centreOf(plain).rgba(), qRgb(0xD4, 0xD4, 0xD4));

    // This skin name turns the background off, so even an explicit colour leaves the centre
    // transparent.
    AppSkinContainer withoutBackground(QStringLiteral("VContainerWoBG"));
    withoutBackground.resize(60, 40);
    withoutBackground.setContainerStyles({.backgroundColor = QColor(Qt::red)});
    EXPECT_EQ(centreOf(withoutBackground).alpha(), 0);
}

TEST(AppSkinWidgets, ListBorderDecidesWhereTheContentStarts)
{
    Services services;
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    for (const bool border : {false, true}) {
        // Cleared on each pass, so that pixels left by the borderless pass cannot satisfy the
        // checks of the bordered one.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        AppSkin::paintList(painter, image.rect(), u"",
            {.borderVisible = border, .borderColor = QColor(Qt::black), .contentBackgroundColor = QColor(Qt::red)});
        painter.end();
        // With the border, pixel (0, 0) is black and the red content starts at (1, 1); without it
        // the content already covers (0, 0). listInset() has to report the same offset, 1 or 0, or
        // content placed by it would not line up with what is painted.
        EXPECT_EQ(image.pixel(0, 0), border ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
        EXPECT_EQ(AppSkin::listInset(u"", {.borderVisible = border}), border ? 1 : 0);
    }
    // The drop-down's list keeps its border whatever it is asked.
    EXPECT_EQ(AppSkin::listInset(u"CustomDropDownListSkin", {.borderVisible = false}), 1);
}

TEST(AppSkinWidgets, ListRowsTakeTheFirstColourThatApplies)
{
    Services services;
    // No down colour is set, which lets the pressed case below reach the alternating colours.
    // Index 3 takes the second of the two, since 3 % 2 is 1, and index 2 takes the first.
    const AppSkin::ListStyles styles{.selectionColor = QColor(Qt::blue),
        .alternatingItemColors = {QColor(0xEE, 0xEE, 0xEE), QColor(0xDF, 0xDF, 0xDF)}};
    struct Case {
        AppSkin::Row row;
        QRgb colour;
    };
    // Selection ranks above alternation: row 3 is 0xDFDFDF until it is selected, then blue.
    const Case cases[] = {
        {{.index = 0}, qRgb(0xEE, 0xEE, 0xEE)},
        {{.index = 3}, qRgb(0xDF, 0xDF, 0xDF)},
        {{.index = 3, .selected = true}, qRgb(0, 0, 255)},
        // Pressed without "downColor" falls through to the next rule.
        {{.index = 2, .pressed = true}, qRgb(0xEE, 0xEE, 0xEE)},
    };
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    for (const Case& c : cases) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        AppSkin::paintListRow(painter, image.rect(), u"", c.row, styles);
        painter.end();
        EXPECT_EQ(image.pixel(1, 1), c.colour) << c.row.index;
    }
}

TEST(AppSkinWidgets, ARowLabelTooLongForOneLineBreaksBetweenWordsAndElidesOnlyWhatTheRowCannotHold)
{
    Services services;
    // The default row height leaves room for two lines; the last check replaces it with a single
    // font height.
    const QSizeF row(160, AppSkin::listRowHeight(u""));
    const QString twoLines = u"Go to last viewed screen"_qs;
    const QString tooLong = u"Go to the screen that was viewed last before this one, and then on"_qs;

    EXPECT_EQ(AppSkin::listRowLines(u"", {.text = u"Open URL"_qs}, row), QStringList{u"Open URL"_qs});
    const QStringList wrapped = AppSkin::listRowLines(u"", {.text = twoLines}, row);
    EXPECT_EQ(wrapped.size(), 2);
    // Joining with a space must give the label back, so the break takes the place of one space and
    // loses no word.
    EXPECT_EQ(wrapped.join(u' '), twoLines);
    const QStringList cut = AppSkin::listRowLines(u"", {.text = tooLong}, row);
    // Stops on a wrong count, because first() and last() must not be called on an empty list.
    ASSERT_EQ(cut.size(), 2);
    // The added space proves that the first line ends at a word boundary. The second line carries
    // the ellipsis, U+2026, for the words that did not fit.
    EXPECT_TRUE(tooLong.startsWith(cut.first() + u' '));
    EXPECT_TRUE(cut.last().endsWith(QChar(0x2026)));
    const QFontMetricsF metrics(AppSkin::listFont(u""));
    const QStringList low = AppSkin::listRowLines(u"", {.text = twoLines}, QSizeF(row.width(), metrics.height()));
    ASSERT_EQ(low.size(), 1) << "a row one line high elides";
    EXPECT_TRUE(low.first().endsWith(QChar(0x2026)));
}

TEST(AppSkinWidgets, AWrappedRowPaintsBothLinesInsideTheRow)
{
    Services services;
    const qreal lineHeight = QFontMetricsF(AppSkin::listFont(u"")).height();
    /// The height of the band of rows that hold ink.
    const auto inkHeight = [](const QString& text) {
        QImage image(160, int(AppSkin::listRowHeight(u"")), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        AppSkin::paintListRow(painter, image.rect(), u"", {.text = text});
        painter.end();
        // Both start outside the image, so the first dark pixel sets them. A row without ink gives
        // -1 - height + 1 = -height, which the two-line check at the end rejects.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only pixels darker than mid-grey count, so faint antialiased edges do not
                // stretch the band.
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        EXPECT_GT(top, 0) << "ink reaches the row's top";
        EXPECT_LT(bottom, image.height() - 1) << "ink reaches the row's bottom";
        // Both ends belong to the band: ink from y 5 to y 17 is 13 high.
        return bottom - top + 1;
    };
    // The ink of one line stays within the font's line height. Two lines have to exceed it,
    // otherwise the second was not painted or lies over the first.
    EXPECT_LE(inkHeight(u"Go to screen"_qs), lineHeight);
    EXPECT_GT(inkHeight(u"Go to last viewed screen"_qs), lineHeight);
}

TEST(AppSkinWidgets, ListTapSelectsAndADragScrolls)
{
    Services services;
    AppSkinList list;
    QStringList labels;
    for (int i = 0; i < 20; ++i)
        labels.append(QString::number(i));
    // The list is the model's parent and so deletes it.
    list.setModel(new QStringListModel(labels, &list));
    list.resize(200, 200);
    list.show();
    QSignalSpy clicked(&list, &AppSkinList::clicked);
    QWidget* viewport = list.viewport();
    // The y of 60 falls in the second row, index 1. The event goes to the viewport, since that is
    // where an item view receives its mouse input.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, 60));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(list.currentIndex().row(), 1);

    // The finger travels 110 units in steps of 10. The bar has to follow for at least 100, which
    // leaves 10 for the distance that tells a drag from a tap.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(50, 150));
    for (int y = 140; y >= 40; y -= 10)
        QTest::mouseMove(viewport, QPoint(50, y));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_GE(list.verticalScrollBar()->value(), 100);
    // Letting go over another row after a drag counts neither as a tap nor as a selection.
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(list.currentIndex().row(), 1);
}

TEST(AppSkinWidgets, AListWithMoreRowsThanItShowsFlashesItsPositionBarWhenItAppears)
{
    Services services;
    for (const int rows : {3, 20}) {
        // Each pass needs a new list, because the flash is tied to the list appearing. Three rows
        // fit into 200 units and twenty do not.
        AppSkinList list;
        QStringList labels;
        for (int i = 0; i < rows; ++i)
            labels.append(QString::number(i));
        list.setModel(new QStringListModel(labels, &list));
        list.resize(200, 200);
        list.show();
        // Delivers what show() queued before the state is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.isIndicatorShowing(), rows == 20) << rows;
    }
}

TEST(AppSkinWidgets, GridRowsAlternateTheirColours)
{
    Services services;
    AppSkinGrid grid;
    // Without alternating colours a row is white.
    EXPECT_EQ(grid.rowColor(3), QColor(Qt::white));
    grid.setGridStyles({.alternatingRowColors = {QColor(Qt::red), QColor(Qt::green)}});
    EXPECT_EQ(grid.rowColor(0), QColor(Qt::red));
    // The row index modulo 2 picks the colour: 4 gives 0, red, and 5 gives 1, green.
    EXPECT_EQ(grid.rowColor(4), QColor(Qt::red));
    EXPECT_EQ(grid.rowColor(5), QColor(Qt::green));
}

TEST(AppSkinWidgets, GridHeaderTextIsEditedByADoubleTap)
{
    Services services;
    QStandardItemModel model(2, 2);
    for (int column = 0; column < 2; ++column) {
        model.setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
        // The field name sits beside the caption under its own role, so editing the caption leaves
        // it intact and the change signal can name the field concerned.
        model.setHeaderData(column, Qt::Horizontal, QStringLiteral("col%1").arg(column), AppSkinGrid::DataFieldRole);
    }
    AppSkinGrid grid;
    grid.setModel(&model);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy changes(&grid, &AppSkinGrid::datagridHeaderChange);
    QHeaderView* header = grid.horizontalHeader();
    // Ten units into the second section, because close to a section's edge QHeaderView can take
    // the press as a resize.
    const QPoint second(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, second);

    auto* editor = grid.findChild<QLineEdit*>(QStringLiteral("txtHeaderEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Column 1"));
    editor->setText(QStringLiteral("Price"));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(changes.size(), 1);
    // The signal carries the column, the new caption and the unchanged field name, in that order.
    EXPECT_EQ(changes[0], (QVariantList{1, QStringLiteral("Price"), QStringLiteral("col1")}));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Price"));

    // Committing the text it already has announces nothing.
    grid.editHeader(1);
    QTest::keyClick(grid.findChild<QLineEdit*>(QStringLiteral("txtHeaderEditor")), Qt::Key_Return);
    EXPECT_EQ(changes.size(), 1);
}

TEST(AppSkinWidgets, StepperButtonsAreThirtyUnitsWide)
{
    Services services;
    // Set before the stepper is built. At a factor of 2 the 30-unit buttons take 60 of the 120
    // wide, which leaves 60 for the field.
    ManageModel::instance().appScaleFactor = 2;
    AppSkinStepper stepper;
    stepper.setRange(0, 10);
    stepper.resize(120, 80);
    stepper.show();
    EXPECT_EQ(stepper.findChild<QLineEdit*>()->width(), 60);
    QSignalSpy changed(&stepper, &QDoubleSpinBox::valueChanged);
    // The buttons span x 60 to 120, the upper half stepping up and the lower half down. Two steps
    // up and one down give 0 + 1 + 1 - 1 = 1, with one signal for each step.
    QTest::mouseClick(&stepper, Qt::LeftButton, {}, QPoint(90, 20));
    QTest::mouseClick(&stepper, Qt::LeftButton, {}, QPoint(90, 20));
    QTest::mouseClick(&stepper, Qt::LeftButton, {}, QPoint(90, 60));
    EXPECT_DOUBLE_EQ(stepper.value(), 1);
    EXPECT_EQ(changed.size(), 3);
}

TEST(AppSkinWidgets, ADisabledStepperShowsItsValueAtHalfStrength)
{
    Services services;
    AppSkinStepper stepper;
    // The range has to come first: QDoubleSpinBox clamps a value to its range, whose default
    // maximum is 99.99, so 888 would be cut.
    stepper.setRange(0, 1000);
    stepper.setValue(888);
    stepper.resize(80, 40);
    // The darkest pixel of the value's text: black while the stepper takes input, grey once it does not.
    const auto darkestText = [&] {
        QImage image(stepper.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        stepper.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Starts at white, so a stepper that drew no text would return 255 and fail the first
        // check.
        int darkest = 255;
        // Inside the field's border.
        for (int y = 6; y < image.height() - 6; ++y)
            for (int x = 4; x < stepper.findChild<QLineEdit*>()->width() - 4; ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    // Black at half strength over white comes out near 127, clear of both limits: under 60 while
    // enabled, over 100 once disabled.
    EXPECT_LT(darkestText(), 60);
    stepper.setEnabled(false);
    EXPECT_GT(darkestText(), 100);
}

TEST(AppSkinWidgets, TheWheelOverAStepperScrollsPastItWithoutChangingIt)
{
    // A panel is scrolled with the wheel; a stepper that the pointer crosses must not take the wheel for itself.
    Services services;
    QWidget window;
    window.resize(200, 200);
    auto* stepper = new AppSkinStepper(&window);
    stepper->setRange(0, 100);
    // A value well inside the range, so that a step in either direction would show.
    stepper->setValue(12);
    stepper->setGeometry(10, 10, 120, 40);
    window.show();
    for (int step = 0; step < 3; ++step) {
        // One notch is 120, negative when it scrolls down. The event is built anew on each pass
        // because its accepted flag outlasts delivery. It starts out accepted, so the stepper has
        // to ignore it for the check to hold.
        QWheelEvent wheel(QPointF(20, 20), stepper->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(stepper, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
    }
    EXPECT_DOUBLE_EQ(stepper->value(), 12);
    // A real notch of the wheel first gives the focus to a widget whose policy takes it from the wheel, and a
    // focused stepper takes every later notch.
    EXPECT_NE(stepper->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
}

TEST(AppSkinWidgets, ButtonBarAnnouncesOnlyTheUsersChoice)
{
    Services services;
    AppSkinButtonBar bar;
    bar.setItems({{"Left", "left", "prop_text_left_align"}, {"Center", "center", "prop_text_center_align"}});
    bar.resize(80, 40);
    // Connected before setSelectedIndex(), so that an announcement caused by code would be counted
    // too.
    QSignalSpy activated(&bar, &AppSkinButtonBar::activated);
    bar.setSelectedIndex(0);
    EXPECT_TRUE(bar.button(0)->isChecked());
    QTest::mouseClick(bar.button(1), Qt::LeftButton);
    // A second click on the chosen button must neither announce it again nor uncheck it.
    QTest::mouseClick(bar.button(1), Qt::LeftButton);
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated.first().at(0).toInt(), 1);
    EXPECT_FALSE(bar.button(0)->isChecked());
    EXPECT_TRUE(bar.button(1)->isChecked());
}

TEST(AppSkinWidgets, SliderFollowsTheFingerWithItsValueTip)
{
    Services services;
    QWidget window;
    window.resize(400, 200);
    auto* slider = new AppSkinSlider(&window);
    slider->setGeometry(10, 10, 240, 40);
    slider->setRange(0, 100);
    new OverlayLayer(&window);
    window.show();
    QSignalSpy moved(slider, &QSlider::sliderMoved);
    // The thumb's centre travels from 20 to 220 over the range.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(120, 20));
    // The travel of 200 units covers 100 values, 2 units each, so x 120 gives (120 - 20) / 2 = 50.
    EXPECT_EQ(slider->sliderPosition(), 50);
    QLabel* tip = window.findChild<QLabel*>(QStringLiteral("sliderTip"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), "50");
    // An x of 300 lies past the end of the travel at 220, so the value stops at 100.
    QTest::mouseMove(slider, QPoint(300, 20));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(slider->value(), 100);
    EXPECT_GE(moved.size(), 2);
    // A widget passed to deleteLater() lives until its DeferredDelete event is delivered. No event
    // loop is running here to do that, so the test sends it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("sliderTip")), nullptr);
}

TEST(AppSkinWidgets, ContainerScrollsWhenADragStartsOnAChild)
{
    Services services;
    AppSkinContainer container(QStringLiteral("VContainer"));
    container.resize(200, 100);
    auto* first = new AppSkinButton(QString(), QStringLiteral("First"));
    first->setFixedSize(180, 60);
    container.addChild(first);
    addFiller(container);
    container.show();
    QSignalSpy clicked(first, &AppSkinButton::clicked);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(90, 30));
    EXPECT_EQ(clicked.size(), 1);

    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(90, 50));
    // The positions are local to the button, which moves along with the scrolled content, so the
    // check below sets a lower bound and not an exact offset.
    for (int y = 45; y >= 5; y -= 5)
        QTest::mouseMove(first, QPoint(90, y));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(90, 5));
    EXPECT_GE(container.verticalScrollBar()->value(), 40);
    // The count still holds just the tap from before the drag. Once the scroll takes over the
    // gesture, the button must also let go of its pressed look.
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_FALSE(first->isDown());
}

TEST(AppSkinWidgets, ASliderUnderAScrollingFingerOrTheWheelKeepsItsValue)
{
    Services services;
    AppSkinContainer container(QStringLiteral("VContainer"));
    container.resize(260, 100);
    auto* slider = new AppSkinSlider;
    slider->setFixedSize(240, 40);
    slider->setRange(0, 100);
    slider->setValue(100);
    container.addChild(slider);
    addFiller(container);
    container.show();
    // Connected after setValue(), so that the setup is not counted.
    QSignalSpy changed(slider, &QSlider::valueChanged);

    // A finger that lands on the track and drags upwards scrolls the panel.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(60, 30));
    // With the thumb travelling from 20 to 220, x 60 stands for (60 - 20) / 2 = 20. A slider that
    // jumped there on the press would report a change, so it has to hold back until the gesture
    // proves to be a tap.
    for (int y = 25; y >= -15; y -= 5)
        QTest::mouseMove(slider, QPoint(60, y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(60, -15));
    EXPECT_GT(container.verticalScrollBar()->value(), 0);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_TRUE(changed.isEmpty());

    // The wheel over it is left to what holds it (the scroll area scrolls on a real wheel).
    const QPointF at(60, 20);
    QWheelEvent wheel(
        at, slider->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider, &wheel);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_FALSE(wheel.isAccepted());

    // A tap on the track still moves the thumb there, once (after the scroll has come to rest).
    for (int turn = 0; turn < 1000 && container.isScrolling(); ++turn)
        QTest::qWait(5);
    // The wait gives up after 1000 turns of 5 ms, about five seconds. The tap at x 120 then gives
    // (120 - 20) / 2 = 50, and its change is the only one the spy saw in the whole test.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(120, 20));
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(changed.size(), 1);
}
