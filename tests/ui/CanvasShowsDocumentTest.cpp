/*
 * These tests edit controls as a user does, by finger, keyboard and properties panel, and check
 * that the canvas shows pixel for pixel what the saved document shows when opened again. The
 * fixture holds one editor, panel and recording host. It opens a document from text, selects a
 * control, makes an edit, then compares the window's own pixels with a second drawing made from
 * the saved text, again after Undo and after Redo. Comparing clears the selection, so a control
 * has to be selected again before the next edit. Some tests also record the published operations
 * and replay them on a separate copy, whose saved text must match.
 */
#include "editor/DocumentFixture.h"
#include "ui/AdvancedEdits.h"
#include "ui/PictureDifference.h"
#include "ui/ShellStandIn.h"

#include "base/XmlIO.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinButtonBar.h"
#include "components/AppSkinFields.h"
#include "components/ColorPickerBox.h"
#include "components/CustomColorPicker.h"
#include "components/CustomDropDown.h"
#include "model/DataHelper.h"
#include "model/WFModel.h"
#include "operations/ControlTree.h"
#include "operations/OperationPayload.h"
#include "operations/OperationRegistry.h"
#include "operations/PropertyChangeRecord.h"
#include "operations/UndoRedoManager.h"
#include "toolkit/UIScene.h"
#include "ui/props/AdvancedProperties.h"
#include "ui/props/AdvancedPropertyItem.h"
#include "ui/props/BGProperties.h"
#include "ui/props/Properties.h"
#include "ui/props/StyleSections.h"
#include "ui/props/TransformProperties.h"
#include "view/Page.h"
#include "view/WFGroupControl.h"

#include <QBackingStore>
#include <QPainter>
#include <QPointingDevice>
#include <QSlider>

#include <algorithm>
#include <functional>

namespace {

/// Qt keeps every registered input device for the rest of the run, so the tests share one.
QPointingDevice* touchScreen()
{
    // A local static is made at the first call and then kept, so nothing is registered before a
    // test asks for it, and later tests get the same pointer.
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

/// Keeps what the operations publish, as if someone else had the document open.
class KeptPayloads final : public OperationPublisher {
public:
    bool isLiveUpdate() const override { return true; }
    void sendOperation(const OperationPayload& payload) override { sent.append(payload); }

    // In the order of publishing. For an edit that is undone and redone, index 0 is the edit, 1
    // the undo and 2 the redo; the tests pick payloads by these positions.
    QList<OperationPayload> sent;
};

/// Opens the document in an application of its own with its views, as a collaborator has it open, replays the
/// payloads there in order and gives its content as saved.
std::string replayedOnACopy(const QString& document, const QList<OperationPayload>& payloads)
{
    // Comes before every instance() below, and being the first local it is destroyed last, after
    // the other locals of this function.
    Services copy;
    installShippedKinds();
    WFControlModel& model = WFControlModel::instance();
    allowLargestScreens();
    openRendered(document);
    // The same size as the fixture gives its editor, so both sides lay out in an equal space.
    Editor::instance().widget()->resize(800, 600);
    Editor::instance().changeViewPage(0, std::nullopt, true);
    for (const OperationPayload& payload : payloads) {
        QString error;
        // A refused payload fails the test but does not stop the loop; the caller still gets the
        // text that results and compares it too.
        EXPECT_TRUE(OperationRegistry::replay(payload, &error)) << qPrintable(error);
        settle();
    }
    const std::string saved = writeXmlString(model.xmlContent).toStdString();
    // Objects given to deleteLater() normally go when control returns to an event loop, which does
    // not happen here. Delivering those events now destroys them while the copy's services still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved;
}

// Ten kinds in each of eleven cases leave room for 110 library entries: case 0 walks entries 0 to
// 9 and case 10 walks entries 100 to 109, or as far as the library reaches.
constexpr int kKindsPerCase = 10;
constexpr int kCases = 11;

/// A control opened from a saved document is edited as a user edits it: by finger on the canvas, by typing and
/// choosing in the properties panel, and by Undo and Redo. After every edit the canvas must show over the control
/// what the same document shows when saved and opened afresh.
class CanvasWalk : public ControlFixture {
protected:
    CanvasWalk()
        : device(touchScreen())
        , pageHost(editor())
    {
        ManageModel::instance().appScaleFactor = 1;
        allowLargestScreens();
        PageHosting::instance().install(&pageHost);
        editor().setHost(&host);
        editor().widget()->resize(800, 600);
        editor().widget()->show();
        // Made last, once the editor has its hosts and is shown, and taken down first in the
        // destructor.
        panel = std::make_unique<Properties>();
        panel->resize(Constants::INT_PROPERTIES_PANEL_WIDTH, 600);
    }
    ~CanvasWalk() override
    {
        // The body takes things down in the reverse order of the constructor: the panel goes while
        // the editor and its hosts are still in place.
        panel.reset();
        editor().widget()->hide();
        // The editor and the page hosting outlive the fixture but hold pointers to its members.
        // These are cleared here because the members are destroyed right after this body.
        editor().setHost(nullptr);
        PageHosting::instance().install(nullptr);
        // Runs the pending deleteLater() calls before the next test starts, so no view of this
        // test is left for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static Editor& editor() { return Editor::instance(); }
    // Read from the model on each call, because open() replaces the document and a node kept from
    // before would belong to the old one.
    static XmlNode content() { return WFControlModel::instance().xmlContent; }
    static std::string saved() { return writeXmlString(content()).toStdString(); }
    QWidget* surface() { return editor().canvas()->viewport(); }

    /// `states` are the document as saved before the last edits and after each of them. Twice, undoes them all
    /// back to the first state and redoes them one by one, each giving its state again.
    static void expectUndoAndRedoRetrace(const std::vector<std::string>& states)
    {
        // The last states.size() - 1 records on the undo stack must be exactly the edits between
        // the states. With {start, added, moved} a round is two undos back to start, then a redo
        // giving added and a redo giving moved. The second round shows that a redone edit can
        // itself be undone, and the document ends in its last state.
        for (int round = 1; round <= 2; ++round) {
            for (size_t edit = 1; edit < states.size(); ++edit)
                UndoRedoManager::instance().undo();
            settle();
            // The states between are not compared on the way back, only the first one after all
            // the undos; the redos below check each step.
            EXPECT_EQ(saved(), states.front()) << "undo " << round;
            for (size_t edit = 1; edit < states.size(); ++edit) {
                UndoRedoManager::instance().redo();
                settle();
                EXPECT_EQ(saved(), states[edit]) << "redo of edit " << edit << ", round " << round;
            }
        }
    }

    /// Closes the document shown, if any, and shows the first screen of the one given.
    void open(const QString& saved)
    {
        // The panel may still point at controls of the old screen. It is given the page itself
        // before the controls' views are taken away.
        if (editor().pageView())
            panel->setTargets({editor().pageView()});
        // Index -1 leaves no screen shown, so the model is cleared while no page displays it.
        editor().changeViewPage(-1, std::nullopt, true);
        WFControlModel::instance().clear();
        // Starts the count of records at zero. The tests that expect recorded() to be 1 after
        // their first edit rely on this, and an undo cannot reach into the document before.
        UndoRedoManager::instance().clearStack();
        // The old views are really gone before the next document, which may use the same ids, is
        // opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openRendered(saved);
        editor().changeViewPage(0, std::nullopt, true);
    }
    /// Shows the empty screen of a new document.
    void openEmpty()
    {
        open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/></page></pages>"
             u"<masterComponents/></wfcontent>"_qs);
    }
    /// Adds the library's control of the kind at the page point, as the library adds it; answers its id.
    QString addFromLibrary(const QString& kind, const QPointF& at)
    {
        for (const XmlNode& entry : libraryEntries()) {
            if (entry.attribute(u"name") == kind) {
                // The editor gets a copy, so the library's entry is not changed by what is done to
                // the control later.
                editor().buildControlSource(entry.deepCopy(), at);
                // The editor selects what it has just added, and the id is read from that
                // selection. It is empty when nothing was added.
                return editor().getSelectedAssetsID().value(0);
            }
        }
        // An unknown kind fails the test without ending it, and the caller goes on with an empty
        // id.
        ADD_FAILURE() << "the library holds no " << qPrintable(kind);
        return {};
    }
    /// Opens a document whose one screen holds the entry as the library adds it, as a saved package opens.
    void openWith(const XmlNode& entry)
    {
        open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/></page></pages>"
             u"<masterComponents/></wfcontent>"_qs);
        // The control is added to an empty screen first and the result is then written out and
        // opened again. The walk so starts from views built from saved text, not from those the
        // adding made.
        editor().buildControlSource(entry.deepCopy(), {40, 40});
        open(writeXmlString(content()));
        const XmlNode control
            = content().firstElement(u"pages").firstElement(u"page").firstElement(u"controls").firstElement();
        // Read after the second opening, from the only control on the screen. The watched and the
        // edited control are the same here.
        id = edited = control.attribute(u"id");
        // Large kinds are shown whole, with room to grow.
        const QRectF place = ControlTree::rectOf(control);
        // Leaves 80 units beyond the control and rounds down to a tenth, so the result never
        // exceeds what fits. A control reaching to 415 by 707 gives 560 / 495 = 1.13 and 420 / 787
        // = 0.53, so a zoom of 0.5; one reaching to 240 by 67 would fit at 1.7 and stays at 1.
        const double fits = std::min(560.0 / (place.right() + 80), 420.0 / (place.bottom() + 80));
        editor().setZoomPage(std::min(1.0, std::floor(fits * 10) / 10));
        settle();
    }

    // Looked up by id each time, so no node is held across an edit, an undo or a redo.
    XmlNode element() const { return WFControlModel::instance().getControlXML(edited); }
    /// Where the watched control stands.
    QRectF place() const { return ControlTree::rectOf(WFControlModel::instance().getControlXML(id)); }
    QRectF editedPlace() const { return ControlTree::rectOf(element()); }
    void select()
    {
        // A member's group is opened before its view is asked for. shown() closes the scope for
        // its comparison, so this is repeated for each edit.
        if (!scope.isEmpty()) {
            auto* page = dynamic_cast<Page*>(editor().pageView());
            if (auto* group = qobject_cast<WFGroupControl*>(page ? page->getChildByID(scope) : nullptr))
                page->editGroupControl(group);
        }
        // The panel is then given what the editor reports as selected, not the id asked for, so
        // panel and frame work on the same controls.
        editor().showTransformTool(editor().controlViewsById({edited}));
        panel->setTargets(editor().getSelectedAssets());
    }
    QPoint onWindow(const QPointF& page)
    {
        // A page point passes through the holder and the canvas to the window, so zoom and
        // scrolling are taken into account. The touch events are sent to the window and need its
        // coordinates.
        CanvasViewport& v = editor().viewport();
        return surface()->mapTo(surface()->window(), v.holderToCanvas(v.pageToHolder(page)).toPoint());
    }
    /// One finger through the page points, a move at each.
    void swipe(const QList<QPointF>& points)
    {
        // The sequence that touchEvent() returns sends its event when it is destroyed, at the end
        // of each statement. Press, moves and release so arrive as separate events. The list must
        // not be empty; with one point it is a tap.
        QTest::touchEvent(surface()->window(), device).press(0, onWindow(points.first()));
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::touchEvent(surface()->window(), device).move(0, onWindow(points[i]));
        // Releases where the last move ended, so the whole travel is the last point minus the
        // first.
        QTest::touchEvent(surface()->window(), device).release(0, onWindow(points.last()));
    }
    QRect pixelsOf(const QRectF& page)
    {
        CanvasViewport& v = editor().viewport();
        // Rounded outwards to whole pixels, so a control that ends within a pixel has that pixel
        // included.
        return QRectF(
            v.holderToCanvas(v.pageToHolder(page.topLeft())), v.holderToCanvas(v.pageToHolder(page.bottomRight())))
            .toAlignedRect();
    }

    /// What the window shows of the canvas, unselected, within the pixels given: the partial repaints since the
    /// document was opened, not a paint made for the asking.
    QImage shown(const QRect& pixels)
    {
        // The open scope dims the rest of the screen; a document opened again has none.
        if (!scope.isEmpty())
            editor().updateScope({});
        // The selection frame is drawn on the canvas but is no part of the document, so it would
        // count as a difference. As a result nothing is selected after a comparison.
        editor().clearSelection();
        settle();
        QWidget* window = surface()->window();
        // The backing store holds what the window has painted so far. Grabbing the widget would
        // paint it anew and hide a region that an edit forgot to repaint.
        QPaintDevice* store = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
        // Only a store that is an image may be cast to QImage below; on other platforms the test
        // fails here with an empty picture.
        if (!store || store->devType() != QInternal::Image) {
            ADD_FAILURE() << "the window's pixels cannot be read";
            return {};
        }
        const double ratio = surface()->devicePixelRatio();
        const QRect inWindow(surface()->mapTo(window, pixels.topLeft()), pixels.size());
        // The store is measured in device pixels. At a ratio of 2 a rectangle at 10,20 of 30 by 40
        // is read at 20,40 as 60 by 80.
        const QRect device(QPointF(inWindow.topLeft() * ratio).toPoint(), QSizeF(inWindow.size() * ratio).toSize());
        QImage image = static_cast<const QImage*>(store)->copy(device);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    /// The same pixels of the document saved and opened afresh, drawn by a scene of its own.
    QImage reopened(const QRect& pixels)
    {
        // Goes through text and back, so the second view is built on nodes of its own and shows
        // only what saving keeps.
        const XmlParseResult parsed = parseXml(writeXml(content()));
        const XmlNode pageElement = parsed.root.firstElement(u"pages").firstElement(u"page");
        ScreenViewPtr fresh = editor().operationCanvas().createScreenView(pageElement);
        auto* page = dynamic_cast<UIComponent*>(fresh.get());
        UIScene scene;
        scene.addItem(page);
        page->setSize(WFControlModel::instance().INT_MAX_PAGE_WIDTH, WFControlModel::instance().INT_MAX_PAGE_HEIGHT);
        // Where the canvas shows its screen, at its zoom.
        page->setTransform(editor().pageView()->sceneTransform());
        settle();
        // Sized in device pixels to match shown(); with the ratio set on the image, the painter
        // below still works in the canvas's own units.
        QImage image(pixels.size() * surface()->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(surface()->devicePixelRatio());
        // The separate scene does not have the canvas's background, so the area around the page is
        // filled with that colour first.
        image.fill(editor().canvas()->backgroundBrush().color());
        {
            // The block ends the painter before the image is returned.
            QPainter painter(&image);
            painter.setRenderHints(editor().canvas()->renderHints());
            // The part of the scene that the canvas shows in these pixels. With the page's
            // transform copied above, a control falls on the same pixels in both pictures, and the
            // equal render hints give equal smoothing.
            const QRectF source = editor().canvas()->mapToScene(pixels).boundingRect();
            scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels.size())), source, Qt::IgnoreAspectRatio);
        }
        // A scene deletes the items it still holds, but the page belongs to the pointer above.
        // Without this it would be deleted twice.
        scene.removeItem(page);
        return image;
    }
    /// How many pixels the canvas differs in from the document reopened, within the pixels given.
    int shownUnlikeSaved(const QRect& pixels) { return differenceOf(shown(pixels), reopened(pixels)).count; }
    /// Runs the edit, then Undo and Redo, and after each compares the canvas with the document reopened over the
    /// control's places before and after.
    void expectShownAsSaved(const QString& kind, const QString& edit, const std::function<bool()>& change)
    {
        // Both places count, since the edit may be made in one control and watched in another.
        // Taking them before and after also covers the spot that was left, where stale pixels
        // would stay.
        const QRectF before = place() | editedPlace();
        select();
        // False means that no single record was made. The loop below undoes once, which would then
        // take back some earlier edit, so the comparison is left out.
        if (!change())
            return;
        settle();
        const QRectF after = place() | editedPlace();
        // Eight pixels more on each side take in borders and smoothing that reach beyond the
        // control. The result is cut to the surface, as there are no pixels outside it.
        const QRect pixels = pixelsOf(before | after).adjusted(-8, -8, 8, 8) & surface()->rect();
        // The first pass compares right after the edit. The leading space marks the passes that
        // act first, and the letter after it chooses undo or redo. The edit is in force again at
        // the end, so the next one builds on it.
        for (const char* step : {"", " undone", " redone"}) {
            if (*step == ' ') {
                if (step[1] == 'u')
                    UndoRedoManager::instance().undo();
                else
                    UndoRedoManager::instance().redo();
                settle();
            }
            const Difference difference = differenceOf(shown(pixels), reopened(pixels));
            // No tolerance: one differing pixel fails. The message moves the differing area by the
            // origin of the compared pixels, so it reads in canvas positions.
            EXPECT_EQ(difference.count, 0)
                << qPrintable(kind) << ", " << qPrintable(edit) << step << ": the canvas differs from the reopened "
                << "document in " << difference.count << " pixels within "
                << qPrintable(QStringLiteral("%1,%2 %3x%4")
                                  .arg(difference.around.x() + pixels.x())
                                  .arg(difference.around.y() + pixels.y())
                                  .arg(difference.around.width())
                                  .arg(difference.around.height()));
        }
    }

    // The length of the undo stack; a single edit must raise it by exactly one.
    size_t recorded() const { return UndoRedoManager::instance().arrUndoStack().size(); }
    template <class Section> Section* section(Properties::Slot slot) const
    {
        // Null when the slot is empty or holds a section of another type.
        return dynamic_cast<Section*>(panel->section(slot));
    }
    void walk(const XmlNode& entry);
    /// Every edit of the walk on the control edited, then Undo and Redo of each.
    void walkEdits(const QString& kind);

    QPointingDevice* device;
    CanvasPageHost pageHost;
    RecordingHost host;
    ShellStandIn shell;
    std::unique_ptr<Properties> panel;
    /// The control whose pixels are compared, and the one the edits select.
    QString id;
    // Equal to id except in the master instance test, which edits a member of one instance and
    // compares the pixels of another.
    QString edited;
    /// The group or instance opened for each edit, when the edited control is one of its members.
    QString scope;
};

void CanvasWalk::walk(const XmlNode& entry)
{
    const QString kind = entry.attribute(u"name");
    openWith(entry);
    // Ends the walk of this kind only; the calling loop goes on with the next entry.
    ASSERT_FALSE(element().isNull()) << qPrintable(kind);
    walkEdits(kind);
}

void CanvasWalk::walkEdits(const QString& kind)
{
    // True only for exactly one new record. An act that changes nothing, or that leaves two
    // records, gives false and is not followed by Undo and Redo.
    const auto recordedOne = [this](const std::function<void()>& act) {
        const size_t count = recorded();
        act();
        return recorded() == count + 1;
    };

    expectShownAsSaved(kind, u"moved by a drag"_qs, [&] {
        const QPointF from = editedPlace().center();
        // The middle point makes the drag arrive in two moves, so the control is repainted on the
        // way as well as at its end, 30 by 20 units further on.
        const bool moved = recordedOne([&] { swipe({from, from + QPointF(15, 10), from + QPointF(30, 20)}); });
        EXPECT_TRUE(moved) << qPrintable(kind) << " was not moved by the drag";
        return moved;
    });
    // Reads the frame when it is called, after select() has placed it, and turns its corner into
    // page units because swipe() takes those.
    const auto dragCorner = [&] {
        const QPointF corner = editor().viewport().canvasToPage(
            editor().viewport().holderToCanvas(editor().transformTool().frame().bottomRight()));
        swipe({corner, corner + QPointF(20, 10), corner + QPointF(40, 24)});
    };
    // Asked after the move, of the control as it stands now. Without this step a control that
    // sizes itself would refuse the resize below.
    if (element().firstElement(u"transform").attribute(u"isAutoSize") == u"true") {
        // The frame asks first whether the control should stop sizing itself.
        expectShownAsSaved(kind, u"autosize turned off from the frame"_qs, [&] {
            const qsizetype tips = host.tips.size();
            // The drag must leave no record and instead bring up one tip with options. Calling the
            // first option is the edit that gets recorded and compared.
            const bool refused = recordedOne(dragCorner);
            EXPECT_FALSE(refused) << qPrintable(kind) << " was resized while it sized itself";
            if (host.tips.size() != tips + 1 || host.lastOptions.isEmpty())
                return false;
            return recordedOne([&] { host.lastOptions.first().call(); });
        });
    }
    // A kind of a fixed size keeps it.
    expectShownAsSaved(kind, u"resized by the frame"_qs, [&] { return recordedOne(dragCorner); });
    // Each side is its own edit with its own Undo and Redo, and the height is typed on top of the
    // new width.
    for (const char* side : {"width", "height"}) {
        expectShownAsSaved(kind, QStringLiteral("%1 typed").arg(QLatin1String(side)), [&] {
            AppSkinStepper* stepper = panel->transformSection()->stepper(QString::fromLatin1(side));
            // Kinds whose side cannot be typed are passed over, not failed.
            if (!stepper || !stepper->isEnabled())
                return false;
            // Always a new number, such as 130 for 100, since typing the old one again would be no
            // change to record.
            const int wanted = int(stepper->value()) + 30;
            return recordedOne([&] {
                // Selecting everything first makes the digits replace the old number; typed
                // without it they would join it. Return then commits the value.
                QTest::keyClick(stepper, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(stepper, QString::number(wanted));
                QTest::keyClick(stepper, Qt::Key_Return);
            });
        });
    }
    // The last comparison cleared the selection, so the panel needs its target back before its
    // items are read.
    select();
    if (auto* advanced = dynamic_cast<AdvancedProperties*>(panel->section(Properties::Slot::Advanced))) {
        // Only the names are kept. Each edit selects the control again, and the items seen here
        // may not be the ones the panel shows then.
        QStringList properties;
        for (AdvancedPropertyItem* item : advanced->items()) {
            // Items without height are not on show, and those without an editor offer nothing to
            // change.
            if (item->itemHeight() > 0 && item->editor())
                properties.append(item->property());
        }
        for (const QString& property : properties) {
            expectShownAsSaved(kind, property + u" set in the panel"_qs, [&] {
                // Fetched anew after select(), and searched by name; a property that an earlier
                // edit took off the panel is then simply not found and skipped.
                const QList<AdvancedPropertyItem*>& items = advanced->items();
                const auto found = std::find_if(items.begin(), items.end(),
                    [&](AdvancedPropertyItem* item) { return item->property() == property && item->editor(); });
                // An editor that only opens a chooser, or a removal button, leaves no record here,
                // so it gives false and is not compared.
                return found != items.end() && recordedOne([&] { editAdvancedOnce(**found, Removals::Skip); });
            });
        }
    }
    const std::pair<const char*, Properties::Slot> opacities[] = {
        {"background opacity", Properties::Slot::Background},
        {"border opacity", Properties::Slot::Border},
    };
    for (const auto& [name, slot] : opacities) {
        expectShownAsSaved(kind, QString::fromLatin1(name), [&] {
            PropertiesSection* opened = panel->section(slot);
            QSlider* slider = nullptr;
            if (auto* background = dynamic_cast<BGProperties*>(opened))
                slider = background->opacitySlider();
            else if (auto* border = dynamic_cast<BorderProperties*>(opened))
                slider = border->opacitySlider();
            // A kind without this section, or with the section closed, is passed over.
            if (!slider || !opened->isOpen())
                return false;
            // The two numbers make sure the slider moves, since setting the value it has would
            // signal nothing. From a minimum of 0, a value of 100 becomes 3, while 3 becomes 7.
            return recordedOne([&] { slider->setValue(slider->value() > slider->minimum() + 4 ? 3 : 7); });
        });
    }
}

class CanvasShowsDocument : public CanvasWalk, public ::testing::WithParamInterface<int> { };

TEST_P(CanvasShowsDocument, AfterEveryEditOfEveryLibraryKindTheCanvasShowsWhatTheSavedDocumentShows)
{
    const QList<XmlNode> entries = libraryEntries();
    // More entries than the cases can hold would be left out silently, so each case checks this
    // first.
    ASSERT_LE(entries.size(), kKindsPerCase * kCases) << "the library grew: give the walk another case";
    // The upper end is cut to the library's size: with 104 entries the last case walks 100 to 103.
    for (int i = GetParam() * kKindsPerCase; i < std::min<int>(entries.size(), (GetParam() + 1) * kKindsPerCase); ++i)
        walk(entries[i]);
}

// The range leaves out its end, so the parameters are 0 to 10.
INSTANTIATE_TEST_SUITE_P(LibraryKinds, CanvasShowsDocument, ::testing::Range(0, kCases));

TEST_F(CanvasWalk, AGroupOfTwoLibraryKindsShowsItsMembersAsSavedAfterEveryEdit)
{
    // Made in the editor from the library, as a user makes one, then saved and opened again.
    open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/></page></pages>"
         u"<masterComponents/></wfcontent>"_qs);
    QStringList members;
    for (const XmlNode& entry : libraryEntries()) {
        if (entry.attribute(u"name") == u"Button" || entry.attribute(u"name") == u"Stamp") {
            // The count of members so far sets the place: the first control goes to x = 40, the
            // second to x = 200.
            editor().buildControlSource(entry.deepCopy(), {40.0 + 160 * members.size(), 40});
            members += editor().getSelectedAssetsID();
        }
    }
    // Also stops the test when the library lacks one of the two kinds or holds one twice.
    ASSERT_EQ(members.size(), 2);
    editor().showTransformTool(editor().controlViewsById(members));
    editor().doGroup();
    // Grouping leaves the new group selected, and its id is taken from there. The same id finds
    // the group again after saving and opening.
    const XmlNode group = WFControlModel::instance().getControlXML(editor().getSelectedAssetsID().value(0));
    ASSERT_EQ(group.attribute(u"isGroup"), u"true");
    const QString groupId = group.attribute(u"id");
    open(writeXmlString(content()));
    id = edited = groupId;
    walkEdits(u"a group of a Button and a Stamp"_qs);
}

TEST_F(CanvasWalk, UndoingAGroupingOrAnUngroupingStacksTheControlsAsBeforeOnTheCanvas)
{
    // Opaque canvases that overlap, bottom to top. Grouping the bottom and the top one puts the middle one under
    // both until the grouping is undone; a fourth then covers the group while it is ungrouped and that is undone.
    open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/></page></pages>"
         u"<masterComponents/></wfcontent>"_qs);
    const QList<XmlNode> entries = libraryEntries();
    const auto canvas = std::find_if(
        entries.begin(), entries.end(), [](const XmlNode& entry) { return entry.attribute(u"name") == u"Canvas"; });
    ASSERT_NE(canvas, entries.end());
    QStringList ids;
    for (const QPointF at : {QPointF(40, 40), QPointF(100, 80), QPointF(160, 120)}) {
        editor().buildControlSource(canvas->deepCopy(), at);
        ids += editor().getSelectedAssetsID();
    }
    ASSERT_EQ(ids.size(), 3);
    // Opening again empties the undo stack, so the first undo below takes back the grouping.
    open(writeXmlString(content()));
    const std::string apart = saved();
    QRectF area;
    for (const QString& control : ids)
        area |= ControlTree::rectOf(WFControlModel::instance().getControlXML(control));
    // The canvases stand 60 by 40 apart. Moving the area by one more step takes in the fourth,
    // which is added later at 220,160, so one set of pixels serves the whole test.
    area |= area.translated(60, 40);
    const QRect pixels = pixelsOf(area.adjusted(-10, -10, 10, 10));
    const auto expectShown = [&](const char* when) {
        settle();
        EXPECT_EQ(shownUnlikeSaved(pixels), 0) << when;
    };

    // The bottom and the top canvas, leaving the middle one out.
    editor().showTransformTool(editor().controlViewsById({ids[0], ids[2]}));
    editor().doGroup();
    const QString group = editor().getSelectedAssetsID().value(0);
    ASSERT_EQ(WFControlModel::instance().getControlXML(group).attribute(u"isGroup"), u"true");
    expectShown("grouped");
    UndoRedoManager::instance().undo();
    expectShown("grouping undone");
    // Equal pixels alone would not show a changed order of controls that happen not to overlap;
    // the saved text does.
    EXPECT_EQ(saved(), apart);
    UndoRedoManager::instance().redo();
    expectShown("grouped again");

    // Overlaps the group, so a group that came back at the wrong height in the stack would show.
    editor().buildControlSource(canvas->deepCopy(), {220, 160});
    // Taken with the fourth canvas in place, because that is the state which undoing the
    // ungrouping must give back.
    const std::string grouped = saved();
    editor().showTransformTool(editor().controlViewsById({group}));
    editor().doUnGroup();
    expectShown("ungrouped");
    UndoRedoManager::instance().undo();
    expectShown("ungrouping undone");
    EXPECT_EQ(saved(), grouped);
}

TEST_F(CanvasWalk, UndoingAGroupingOfControlsFromTheScreenAndFromAContainerPutsEachBackInItsParent)
{
    openEmpty();
    const QString set = addFromLibrary(u"FieldSet"_qs, {40, 40});
    const QString inner = addFromLibrary(u"Button"_qs, {400, 60});
    const QString outer = addFromLibrary(u"Button"_qs, {400, 160});
    // Covers the outer one, until the grouping puts that one on top.
    addFromLibrary(u"Button"_qs, {410, 170});
    open(writeXmlString(content()));
    // The button goes into the field set as a user drops it there.
    host.answerYes = true;
    id = edited = inner;
    select();
    const QPointF from = editedPlace().center();
    swipe({from, from + QPointF(-40, 10), ControlTree::rectOf(WFControlModel::instance().getControlXML(set)).center()});
    settle();
    // Makes sure of the starting point: the drop has really put the button into the field set, so
    // the two buttons now have different parents.
    ASSERT_EQ(WFControlModel::instance().getControlXML(inner).attribute(u"parentID"), set);
    // Clears the record of the drop, so the grouping is the only edit that can be undone.
    open(writeXmlString(content()));
    const std::string before = saved();
    KeptPayloads published;
    // Set only now, so the first payload kept is the grouping and not the drop.
    OperationServices::instance().publisher = &published;

    editor().showTransformTool(editor().controlViewsById({outer, inner}));
    editor().doGroup();
    settle();
    const XmlNode group = ControlTree::enclosingGroup(WFControlModel::instance().getControlXML(inner));
    ASSERT_TRUE(group) << "the controls were not grouped";
    // Both buttons must be in the one group, although one came from the screen and one from the
    // container.
    EXPECT_EQ(ControlTree::enclosingGroup(WFControlModel::instance().getControlXML(outer)), group);
    const std::string grouped = saved();
    const QRect pixels = surface()->rect();
    EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "grouped";

    // Publishes two undos and two redos after the grouping. The undo that follows makes six
    // payloads in all, which is why the whole run replayed at the end gives the state before.
    expectUndoAndRedoRetrace({before, grouped});
    EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "grouped again";
    UndoRedoManager::instance().undo();
    settle();
    EXPECT_EQ(ControlTree::enclosingContainer(WFControlModel::instance().getControlXML(inner)).attribute(u"id"), set);
    EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "grouping undone";
    // Detached before the replays, which read from this list, and before the local publisher goes
    // out of scope.
    OperationServices::instance().publisher = nullptr;
    EXPECT_EQ(replayedOnACopy(QString::fromStdString(before), {published.sent.first()}), grouped) << "on a copy";
    EXPECT_EQ(replayedOnACopy(QString::fromStdString(before), published.sent), before) << "the undo on a copy";
}

TEST_F(CanvasWalk, ADropIntoATabbedContainerIsRedoneIntoThePaneItWentIntoWhicheverPaneIsShownThen)
{
    openEmpty();
    const QString tabs = addFromLibrary(u"Tabs Bar"_qs, {40, 40});
    const QString button = addFromLibrary(u"Button"_qs, {420, 300});
    // The second tab is shown when the button is dropped.
    XmlNode(WFControlModel::instance().getControlXML(tabs))
        .firstElement(u"advancedproperties")
        .setAttribute(u"selectedIndex"_qs, u"1"_qs);
    open(writeXmlString(content()));
    // Saved with the second tab shown and the button still on the screen; the copy at the end
    // starts from here.
    const std::string before = saved();
    KeptPayloads published;
    OperationServices::instance().publisher = &published;
    // The index of the pane that holds the button, or -1 while it is in none.
    const auto paneOf = [&] { return ControlTree::paneIndexOf(WFControlModel::instance().getControlXML(button)); };

    host.answerYes = true;
    id = edited = button;
    select();
    const QPointF from = editedPlace().center();
    const QPointF into = ControlTree::rectOf(WFControlModel::instance().getControlXML(tabs)).center();
    swipe({from, from + QPointF(-40, -10), into});
    settle();
    ASSERT_EQ(paneOf(), 1) << "the button did not go into the pane shown";
    const QRect pixels = surface()->rect();
    EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "dropped";

    // Another user shows the first tab; the redo still puts the button into the second.
    const OperationPayload shown{u"AdvancedPropertyChangeOperation"_qs,
        {{u"intPageNumber"_qs, 0}, {u"arrControlsID"_qs, QJsonArray{tabs}},
            {u"arrChange"_qs, PropertyChangeRecords::toJson({{u"selectedIndex"_qs, u"0"_qs, u"property"_qs}})}}};
    QString error;
    // Replayed as it would arrive from someone else, not made in the panel. It therefore leaves no
    // record here, and the undo below takes back the drop and not the change of tab.
    ASSERT_TRUE(OperationRegistry::replay(shown, &error)) << qPrintable(error);
    settle();
    UndoRedoManager::instance().undo();
    settle();
    EXPECT_EQ(paneOf(), -1) << "the undone drop left the button in the tabbed container";
    EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "drop undone";
    UndoRedoManager::instance().redo();
    settle();
    // The first tab is on show at this moment, so a redo that looked at the shown pane would give
    // 0.
    EXPECT_EQ(paneOf(), 1) << "the redone drop took the pane shown";
    EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "drop redone";

    OperationServices::instance().publisher = nullptr;
    // The drop, its undo and its redo; the replayed change of tab was not published.
    ASSERT_EQ(published.sent.size(), 3);
    // Puts the change of tab back where it happened, between the drop and its undo, so the copy
    // also redoes with the first tab shown.
    const QList<OperationPayload> run{published.sent[0], shown, published.sent[1], published.sent[2]};
    EXPECT_EQ(replayedOnACopy(QString::fromStdString(before), run), saved()) << "on a copy";
}

TEST_F(CanvasWalk, ABorderOpacityChosenInThePanelFadesATextFieldsBorderOnTheCanvas)
{
    // The darkest pixel the canvas shows along the middle of the control's top edge: its border's ink.
    const auto darkest = [this] {
        // For a box at 40,40 that is 100 wide, the strip runs from x = 65 to 115 and from y = 38
        // to 43. It stays clear of the corners and takes in the line whether it is drawn just
        // outside or just inside the edge.
        const QRectF box = place();
        const QRectF edge(box.left() + box.width() / 4, box.top() - 2, box.width() / 2, 5);
        const QImage image = shown(pixelsOf(edge)).convertToFormat(QImage::Format_ARGB32);
        // Starts at white, so an empty picture counts as no ink and fails the first check.
        int found = 255;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                found = std::min(found, qGray(image.pixel(x, y)));
        }
        return found;
    };
    for (const XmlNode& entry : libraryEntries()) {
        const QString kind = entry.attribute(u"name");
        if (kind != u"TextInput" && kind != u"TextArea" && kind != u"Password" && kind != u"SearchBox")
            continue;
        SCOPED_TRACE(qPrintable(kind));
        openWith(entry);
        EXPECT_LT(darkest(), 40);
        // Measuring the ink cleared the selection, and the border section needs the control as its
        // target.
        select();
        auto* border = section<BorderProperties>(Properties::Slot::Border);
        ASSERT_TRUE(border && border->isOpen());
        // Half of the way is stored as the fraction 0.5, as the next line checks.
        border->opacitySlider()->setValue(border->opacitySlider()->maximum() / 2);
        ASSERT_EQ(element().firstElement(u"style").attribute(u"borderAlpha"), u"0.5"_qs);
        settle();
        // Dark ink at half strength on white comes out near the middle of 0 to 255, well apart
        // from the bound of 40 that the full border has to stay under.
        EXPECT_GT(darkest(), 100);
        EXPECT_EQ(shownUnlikeSaved(pixelsOf(place()).adjusted(-8, -8, 8, 8)), 0);
    }
}

TEST_F(CanvasWalk, UndoingAGroupsResizeGivesBackTheDocumentBeforeItExactlyHereAndOnACopy)
{
    // Buttons of odd sizes, so that scaling them back by the inverse percentage would not round back.
    const auto button = [](const char* id, int x, int y, int w, int h, int gx, int gy) {
        // The last two numbers are the place within the group and must agree with the place on the
        // page: a member at 111,80 in a group at 40,40 has 71,40.
        return QStringLiteral(R"(<control name="Button" id="%1"><transform x="%2" y="%3" width="%4" height="%5" )"
                              R"(xgroup="%6" ygroup="%7" isAutoSize="false"/></control>)")
            .arg(QString::fromLatin1(id))
            .arg(x)
            .arg(y)
            .arg(w)
            .arg(h)
            .arg(gx)
            .arg(gy);
    };
    const auto group = [](const char* id, int x, int y, int w, int h, const QString& members, int gx = -1,
                           int gy = -1) {
        // A negative offset stands for a group directly on the screen, which is written without
        // offsets; a nested group passes both.
        const QString offsets = gx < 0 ? QString() : QStringLiteral(R"( xgroup="%1" ygroup="%2")").arg(gx).arg(gy);
        return QStringLiteral(R"(<control name="Group" id="%1" isGroup="true"><transform x="%2" y="%3" width="%4" )"
                              R"(height="%5"%6/><groupcontrols>%7</groupcontrols></control>)")
            .arg(QString::fromLatin1(id))
            .arg(x)
            .arg(y)
            .arg(w)
            .arg(h)
            .arg(offsets, members);
    };
    enum class By { Frame, Width, Height };
    // Each group is exactly as large as its members together, so opening has nothing to adjust. In
    // the first, the second button ends at 111 + 47 = 158 and 80 + 27 = 107, which is 40 + 118 and
    // 40 + 67.
    const struct {
        const char* shape;
        QString controls;
        By by;
    } cases[] = {
        {"two members of odd sizes",
            group("g", 40, 40, 118, 67, button("a", 40, 40, 65, 33, 0, 0) + button("b", 111, 80, 47, 27, 71, 40)),
            By::Frame},
        {"a nested group",
            group("g", 40, 40, 129, 78,
                button("a", 40, 40, 65, 33, 0, 0)
                    + group("n", 120, 60, 49, 58,
                        button("b", 120, 60, 47, 27, 0, 0) + button("c", 130, 95, 39, 23, 10, 35), 80, 20)),
            By::Width},
        {"a member that spans the group and two that reach its far edges",
            group("g", 40, 40, 131, 59,
                button("a", 40, 40, 131, 25, 0, 0) + button("b", 40, 70, 61, 29, 0, 30)
                    + button("c", 104, 70, 67, 29, 64, 30)),
            By::Height},
        {"a member that sizes itself, as a text input added from the library does",
            group("g", 40, 40, 293, 127,
                button("a", 40, 40, 54, 26, 0, 0)
                    + uR"(<control name="TextInput" id="t"><data><label>Enter text here...</label></data>)"
                      uR"(<transform x="240" y="140" width="93" height="27" isAutoSize="true" xgroup="200" )"
                      uR"(ygroup="100"/></control>)"_qs),
            By::Frame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"_qs + c.controls
            + u"</controls><style backgroundColor=\"0xffffff\"/></page></pages><masterComponents/></wfcontent>"_qs);
        id = edited = u"g"_qs;
        // The group itself is edited here, so none is opened.
        scope.clear();
        settle();
        KeptPayloads published;
        OperationServices::instance().publisher = &published;
        // Taken after settling, so it holds whatever opening itself does to the document.
        const std::string before = saved();
        const QRectF was = place();
        select();
        if (c.by == By::Frame) {
            const QPointF corner = editor().viewport().canvasToPage(
                editor().viewport().holderToCanvas(editor().transformTool().frame().bottomRight()));
            swipe({corner, corner + QPointF(20, 10), corner + QPointF(43, 27)});
        } else {
            AppSkinStepper* stepper
                = panel->transformSection()->stepper(c.by == By::Width ? u"width"_qs : u"height"_qs);
            ASSERT_TRUE(stepper && stepper->isEnabled());
            const int wanted = int(stepper->value()) + 37;
            QTest::keyClick(stepper, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(stepper, QString::number(wanted));
            QTest::keyClick(stepper, Qt::Key_Return);
        }
        settle();
        // Exactly one, so that a single undo takes back the whole resize, members included.
        ASSERT_EQ(recorded(), 1u) << "the resize was not recorded";
        const std::string after = saved();
        ASSERT_NE(after, before) << "the group was not resized";
        const QRect pixels = pixelsOf(was | place()).adjusted(-8, -8, 8, 8) & surface()->rect();
        EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "the canvas after the resize";

        // Repeated because an error of rounding could be too small to show in one round and add up
        // over several.
        for (int round = 1; round <= 3; ++round) {
            UndoRedoManager::instance().undo();
            settle();
            EXPECT_EQ(saved(), before) << "undo " << round;
            EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "the canvas after undo " << round;
            UndoRedoManager::instance().redo();
            settle();
            EXPECT_EQ(saved(), after) << "redo " << round;
            EXPECT_EQ(shownUnlikeSaved(pixels), 0) << "the canvas after redo " << round;
        }
        OperationServices::instance().publisher = nullptr;
        // One resize and three rounds of undo and redo: 1 + 3 * 2.
        ASSERT_EQ(published.sent.size(), 7);
        EXPECT_EQ(replayedOnACopy(QString::fromStdString(before), {published.sent.first()}), after)
            << "the change on a copy";
        // The undo is replayed on a copy that starts from the resized document and never saw the
        // resize, so the payload has to carry all it needs.
        EXPECT_EQ(replayedOnACopy(QString::fromStdString(after), {published.sent[1]}), before) << "the undo on a copy";
        EXPECT_EQ(replayedOnACopy(QString::fromStdString(before), published.sent), after) << "the whole run on a copy";

        // A copy that does not know the kept transforms scales back as it always did.
        OperationPayload older = published.sent[1];
        ASSERT_TRUE(older.fields.contains(u"arrRestoreTransforms"_qs));
        older.fields.remove(u"arrRestoreTransforms"_qs);
        // Only asks that something was undone. Scaling back may round to other sizes, so the
        // result is not compared with the state before.
        EXPECT_NE(replayedOnACopy(QString::fromStdString(after), {older}), after)
            << "a payload without them still undoes by scaling";
    }
}

TEST_F(CanvasWalk, AGroupFitsAMemberWhoseTypedLabelGrowsItAndFitsItAgainWhenUndoShrinksIt)
{
    // "a" sizes itself to its label; the label typed into the panel makes it reach past the group's right edge.
    open(uR"(<wfcontent><pages><page id="p1" name="Home"><controls><control name="Group" id="g" isGroup="true">)"
         uR"(<transform x="40" y="40" width="200" height="67"/><groupcontrols>)"
         uR"(<control name="Button" id="a"><data><label>Go</label></data><transform x="40" y="40" width="30" )"
         uR"(height="27" xgroup="0" ygroup="0" isAutoSize="true"/></control>)"
         uR"(<control name="Button" id="b"><data><label>b</label></data><transform x="180" y="80" width="60" )"
         uR"(height="27" xgroup="140" ygroup="40" isAutoSize="false"/></control>)"
         uR"(</groupcontrols></control></controls></page></pages><masterComponents/></wfcontent>)"_qs);
    settle();
    KeptPayloads published;
    OperationServices::instance().publisher = &published;
    const auto members = [] {
        return ControlTree::rectOf(WFControlModel::instance().getControlXML(u"a"_qs))
            | ControlTree::rectOf(WFControlModel::instance().getControlXML(u"b"_qs));
    };
    const auto frame = [] { return ControlTree::rectOf(WFControlModel::instance().getControlXML(u"g"_qs)); };
    const std::string before = saved();
    // The frame at the start is 40,40 with 200 by 67, the union of both buttons. If it did not fit
    // already, the check after the edit would say little.
    ASSERT_EQ(frame(), members()) << "the group did not fit its members when opened";

    // Opens the group, so that the member and not the group becomes the target of the panel.
    scope = u"g"_qs;
    id = edited = u"a"_qs;
    select();
    auto* field = panel->findChild<QPlainTextEdit*>(u"txtDataItem"_qs);
    ASSERT_TRUE(field);
    field->setFocus();
    // Selects the old label so that the typing replaces it; Return then ends the edit, which must
    // leave one record.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, u"A label far longer than the group is wide"_qs);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    ASSERT_EQ(recorded(), 1u) << "the label was not changed";
    const std::string after = saved();
    // The second button ends at the group's right edge, so the frame can only widen when the first
    // one grows beyond it.
    EXPECT_GT(frame().width(), 200) << "the member did not grow past the group";
    EXPECT_EQ(frame(), members()) << "the group does not fit its grown member";

    // The saved text includes the group's own frame, so this also checks that undo shrinks the
    // group and redo widens it.
    expectUndoAndRedoRetrace({before, after});
    OperationServices::instance().publisher = nullptr;
    // The label and two rounds of undo and redo: 1 + 2 * 2. The change of the group's frame is not
    // published as an operation of its own.
    ASSERT_EQ(published.sent.size(), 5);
    EXPECT_EQ(replayedOnACopy(QString::fromStdString(before), {published.sent.first()}), after) << "on a copy";
    EXPECT_EQ(replayedOnACopy(QString::fromStdString(after), {published.sent[1]}), before) << "the undo on a copy";
}

TEST_F(CanvasWalk, ATemplateAddedFromTheLibraryComesBackWithTheSameMemberIdsOnRedoAndOnACopy)
{
    const QString empty = u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/></page></pages>"
                          u"<masterComponents/></wfcontent>"_qs;
    XmlNode templated;
    for (const XmlNode& entry : libraryEntries()) {
        if (entry.attribute(u"name") == u"About us")
            templated = entry;
    }
    // Stays null when the library holds no entry of that name.
    ASSERT_FALSE(templated.isNull());
    open(empty);
    settle();
    KeptPayloads published;
    OperationServices::instance().publisher = &published;
    const std::string start = saved();
    editor().buildControlSource(templated.deepCopy(), {40, 40});
    settle();
    ASSERT_EQ(recorded(), 1u) << "the template was not added";
    const std::string added = saved();
    const XmlNode group = WFControlModel::instance().getControlXML(editor().getSelectedAssetsID().value(0));
    // The template arrives as a group, and one of its members is moved below.
    ASSERT_GE(DataHelper::memberList(group).elements().size(), 2);

    // A member moved by finger after the template came: its redo must find the member again.
    const QString member = DataHelper::memberList(group).elements().first().attribute(u"id");
    // Opens the template's group, so the finger drags the member and not the whole group.
    scope = group.attribute(u"id");
    id = edited = member;
    select();
    const QPointF from = editedPlace().center();
    swipe({from, from + QPointF(20, 10), from + QPointF(40, 30)});
    settle();
    ASSERT_EQ(recorded(), 2u) << "the member was not moved";
    const std::string moved = saved();

    // Two edits, so each round undoes the move and then the adding. Redoing the adding has to
    // bring back the old ids, or the redo of the move would not find its member.
    expectUndoAndRedoRetrace({start, added, moved});
    OperationServices::instance().publisher = nullptr;
    ASSERT_GE(published.sent.size(), 2);
    // The saved text contains the ids, so it matches only when the copy gives the members the same
    // ones. The second payload names a member that the first has to create.
    EXPECT_EQ(replayedOnACopy(empty, {published.sent[0], published.sent[1]}), moved) << "on a copy";
}

TEST_F(CanvasWalk, AMasterInstanceShowsWhatItsSourceHoldsAfterAnEditInAnotherInstance)
{
    // Filled in two steps: the first three places get kind, id and the key that links a member to
    // its counterpart in the source, the others the place, the width, the offset in the instance
    // and extra content.
    const QString member = uR"(<control name="%1" id="%2" masterchildid="%3"><transform x="%4" y="%5" width="%6" )"
                           uR"(height="40" xgroup="%7" ygroup="0" isAutoSize="false"/>%8</control>)"_qs;
    const QString stamp = u"<advancedproperties stampType=\"approved\" enabled=\"true\"/>"_qs;
    // The members' ids are made from the instance's: "i1" holds "i1a" and "i1b". The stamp stands
    // at 160, which is the instance's 40 plus its offset of 120.
    const auto instance = [&](const QString& name, int y) {
        return uR"(<control name="Master Component" id="%1" isMasterComponent="true" masterid="M"><data><label/></data>)"
               uR"(<transform x="40" y="%2" width="260" height="40"/><masterControls>%3%4</masterControls></control>)"_qs
                   .arg(name)
                   .arg(y)
                   .arg(member.arg(u"Button"_qs, name + u'a', u"ka"_qs).arg(40).arg(y).arg(100).arg(0).arg(QString()),
                       member.arg(u"Stamp"_qs, name + u'b', u"kb"_qs).arg(160).arg(y).arg(140).arg(120).arg(stamp));
    };
    open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"_qs + instance(u"i1"_qs, 40)
        + instance(u"i2"_qs, 240) + u"</controls></page></pages><masterComponents>"_qs
        + uR"(<control name="Master Component" id="M" isMasterComponent="true"><data><label/></data>)"
          uR"(<transform x="0" y="0" width="260" height="40"/><masterControls>)"_qs
        + member.arg(u"Button"_qs, QString(), u"ka"_qs).arg(0).arg(0).arg(100).arg(0).arg(QString())
        + member.arg(u"Stamp"_qs, QString(), u"kb"_qs).arg(120).arg(0).arg(140).arg(120).arg(stamp)
        + u"</masterControls></control></masterComponents></wfcontent>"_qs);
    settle();
    // The stamp of the first instance is edited inside it; the second instance is watched.
    scope = u"i1"_qs;
    // From here the comparison covers the places of both instances' controls: the watched second
    // instance and the edited stamp in the first.
    id = u"i2"_qs;
    edited = u"i1b"_qs;
    walkEdits(u"a master instance whose source was edited in another"_qs);
}

} // namespace

// A member moved inside a nested group: undone and redone while its groups are open, the member stays selected
// in them; undone and redone after they were closed, what holds it on the screen is selected, as a tap selects.
TEST_F(CanvasWalk, UndoOfAnEditInAClosedGroupSelectsWhatHoldsTheMemberAtTheOpenLevel)
{
    open(uR"(<wfcontent><pages><page id="p1" name="Home"><controls>
<control name="Group" id="g" isGroup="true"><transform x="40" y="40" width="200" height="100"/><groupcontrols>
 <control name="Group" id="h" isGroup="true"><transform x="40" y="40" width="200" height="30" xgroup="0" ygroup="0"/>
  <groupcontrols>
   <control name="Button" id="b1"><transform x="40" y="40" width="80" height="30" xgroup="0" ygroup="0" isAutoSize="false"/></control>
   <control name="Button" id="b2"><transform x="160" y="40" width="80" height="30" xgroup="120" ygroup="0" isAutoSize="false"/></control>
  </groupcontrols></control>
 <control name="Button" id="b3"><transform x="40" y="110" width="80" height="30" xgroup="0" ygroup="70" isAutoSize="false"/></control>
</groupcontrols></control>
</controls></page></pages><masterComponents/></wfcontent>)"_qs);
    settle();
    // Goes in level by level, since the inner group is looked up in the outer one. A failed
    // assertion leaves only this lambda, not the test.
    const auto openBoth = [this] {
        auto* page = dynamic_cast<Page*>(editor().pageView());
        auto* outer = qobject_cast<WFGroupControl*>(page->getChildByID(u"g"_qs));
        ASSERT_TRUE(outer);
        page->editGroupControl(outer);
        auto* inner = qobject_cast<WFGroupControl*>(outer->getChildByID(u"h"_qs));
        ASSERT_TRUE(inner);
        outer->editGroupControl(inner);
        settle();
        ASSERT_EQ(editor().strNestedScopeID(), u"h");
    };
    openBoth();
    id = edited = u"b1"_qs;
    // The groups are already open, so the view is selected directly; select() opens at most one
    // level.
    editor().showTransformTool(editor().controlViewsById({id}));
    const QPointF from = place().center();
    swipe({from, from + QPointF(15, 10), from + QPointF(30, 20)});
    settle();
    ASSERT_EQ(recorded(), 1u) << "the move was not recorded";
    // The place that both redos must give back.
    const QRectF moved = place();
    ASSERT_NE(moved.topLeft(), QPointF(40, 40));

    const struct {
        const char* step;
        bool closed;
        const char* selected;
    } cases[] = {
        {"undo in the open groups", false, "b1"},
        {"redo in the open groups", false, "b1"},
        {"undo after Home", true, "g"},
        {"redo after Home", true, "g"},
    };
    // The order of the cases matters: each starts from what the one before left, so undo and redo
    // alternate over the single record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Leaves all groups for the closed cases. For the others the groups are opened again only
        // if the scope is no longer the inner one.
        if (c.closed)
            editor().updateScope({});
        else if (editor().strNestedScopeID() != u"h")
            openBoth();
        settle();
        if (QByteArray(c.step).startsWith("undo"))
            UndoRedoManager::instance().undo();
        else
            UndoRedoManager::instance().redo();
        settle();
        EXPECT_EQ(place().topLeft(), QByteArray(c.step).startsWith("undo") ? QPointF(40, 40) : moved.topLeft());
        // With the groups open the member itself is selected. From the screen's level it cannot
        // be, and the outermost group that holds it is selected instead.
        EXPECT_EQ(editor().getSelectedAssetsID(), QStringList{QString::fromLatin1(c.selected)});
        // Undo and redo must not open or close a group: the scope is the same as before the step.
        EXPECT_EQ(editor().strNestedScopeID(), c.closed ? QString() : u"h"_qs);
    }
}
