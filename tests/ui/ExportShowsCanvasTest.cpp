/*
 * Loads small XML documents into the shared editor, exports a screen to a PNG in a temporary
 * gallery folder and compares that picture with the pixels the editor's window really painted. The
 * path is open(), then exported(), then expectExportedAsShown(), which finds the part both
 * pictures cover and expects no differing pixel there. Editor, models, undo stack and page hosting
 * are singletons, so the fixture sets them up and open() empties them before each new document.
 * Two tests take the export early, while the canvas shows something else, and compare it only once
 * the canvas has caught up.
 */
#include "editor/DocumentFixture.h"
#include "ui/PictureDifference.h"
#include "ui/ShellStandIn.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "export/WFExport.h"
#include "toolkit/LayoutManager.h"
#include "view/Page.h"
#include "view/WFGroupControl.h"

#include <QBackingStore>
#include <QPainter>
#include <QTemporaryDir>

namespace {

/// A screen opened in the editor and shown at zoom 1, unselected, against the picture that an export of pictures
/// to the gallery makes of it: the export must show what the canvas shows.
class ExportShowsCanvas : public ControlFixture {
protected:
    // pageHost needs the editor before the constructor's body runs, which works because editor()
    // is static and uses no field of the fixture.
    ExportShowsCanvas()
        : pageHost(editor())
    {
        ManageModel::instance().appScaleFactor = 1;
        ManageModel::instance().arrDocFileExtensions = {u"wfp"_qs, u"bmml"_qs};
        // The document's name gives the exported pictures the start of their file names:
        // "Shop.wfp" and the screen "Home" lead to "ShopHome.png", the path exported() reads back.
        ManageModel::instance().strDocName = u"Shop.wfp"_qs;
        allowLargestScreens();
        PageHosting::instance().install(&pageHost);
        editor().setHost(&host);
        editor().widget()->resize(1200, 900);
        // The widget has to be shown, because expectExportedAsShown() reads the pixels from the
        // backing store of its window, and a window never shown has painted none.
        editor().widget()->show();
    }
    // The singletons hold the addresses of pageHost and host. A destructor's body runs before the
    // fields are destroyed, so both are taken back here while they still exist; otherwise the
    // editor, which outlives the fixture, would keep dangling pointers.
    ~ExportShowsCanvas() override
    {
        editor().widget()->hide();
        editor().setHost(nullptr);
        PageHosting::instance().install(nullptr);
        // Objects released with deleteLater() wait for an event loop. Sending their DeferredDelete
        // events by hand, with a null receiver standing for all objects, destroys them now instead
        // of during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static Editor& editor() { return Editor::instance(); }
    QWidget* surface() { return editor().canvas()->viewport(); }

    /// Closes the document shown, if any, and shows the first screen of the one given at zoom 1.
    void open(const QString& saved)
    {
        // The order matters: the view leaves its page (-1 selects none) before the model behind it
        // is cleared, then the undo steps of the old document go, and the pending deletions run
        // before the next document is built. A view left alive would otherwise meet a model that
        // already holds other content.
        editor().changeViewPage(-1, std::nullopt, true);
        WFControlModel::instance().clear();
        UndoRedoManager::instance().clearStack();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openRendered(saved);
        editor().changeViewPage(0, std::nullopt, true);
        // Zoom 1 makes one page unit one canvas pixel, which the comparison relies on when it uses
        // the picture's size as a size on the canvas. Selection marks belong to the editor and not
        // to the screen, so they are cleared before the pixels settle.
        editor().setZoomPage(1);
        editor().clearSelection();
        settle();
    }

    /// The screen's picture as the export dialog's engine adds it to the gallery, markup shown.
    static QImage exported(const QString& screen = u"Home"_qs)
    {
        // The folder is deleted when the method returns, but the QImage returned is read from the
        // file before that. If the export wrote no file of the expected name, the image is null,
        // and expectExportedAsShown() reports that as a failure.
        QTemporaryDir out;
        WFExport engine;
        engine.setShowMarkupElements(true);
        engine.setDestinationFolder(out.path());
        engine.setGalleryFolder(out.filePath(u"gallery"_qs));
        engine.createImage();
        return QImage(out.filePath(u"gallery/Shop"_qs + screen + u".png"_qs), "PNG");
    }

    /// Compares the picture exported of the screen shown with the window's pixels of the same part of it.
    void expectExportedAsShown(const QString& what, const QImage& picture = exported())
    {
        // A default picture is exported before this line, since default arguments are evaluated by
        // the caller at each call. Settling afterwards lets outstanding paint work finish before
        // the window's pixels are read.
        settle();
        auto* page = dynamic_cast<Page*>(editor().pageView());
        ASSERT_TRUE(page) << qPrintable(what);
        ASSERT_FALSE(picture.isNull()) << qPrintable(what);
        // The picture starts at the corner of the content, not of the page, and the two differ
        // when a control strays past the page's edge. With the content's corner at (-2,-3), the
        // picture's pixel (2,3) is the page's (0,0).
        const QPointF corner = page->getContentRect().topLeft();
        CanvasViewport& v = editor().viewport();
        const QPoint origin = v.holderToCanvas(v.pageToHolder(corner)).toPoint();
        // Three rectangles are intersected in canvas coordinates: the picture, the visible surface
        // and the page itself. With origin (98,97) and corner (-2,-3) the page starts at
        // (100,100), so strips of the picture outside the page are not compared with the desk
        // around it.
        const QRect pixels = QRect(origin, picture.size()) & surface()->rect()
            & QRect(origin - corner.toPoint(), QSize(int(page->width()), int(page->height())));
        QWidget* window = surface()->window();
        QPaintDevice* store = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
        // The cast to QImage below is valid only for a store painted in memory, so the device's
        // type is checked first. A platform that paints in another way fails here with a message
        // instead of reading a wrong type.
        ASSERT_TRUE(store && store->devType() == QInternal::Image) << "the window's pixels cannot be read";
        // The store covers the whole window, so the surface's coordinates are mapped to the
        // window's before copying. The same area is cut from the picture by subtracting origin:
        // canvas pixel (100,100) with origin (98,97) is the picture's (2,3).
        const QImage shown
            = static_cast<const QImage*>(store)->copy(QRect(surface()->mapTo(window, pixels.topLeft()), pixels.size()));
        const Difference difference = differenceOf(shown, picture.copy(pixels.translated(-origin)));
        EXPECT_EQ(difference.count, 0) << qPrintable(what) << ": the exported picture differs from the canvas in "
                                       << difference.count << " pixels within "
                                       << qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(difference.around.x())
                                                         .arg(difference.around.y())
                                                         .arg(difference.around.width())
                                                         .arg(difference.around.height()));
    }

    // The editor and PageHosting get only the addresses of the first two, so they must stay fields
    // that live as long as the test.
    CanvasPageHost pageHost;
    RecordingHost host;
    ShellStandIn shell;
};

TEST_F(ExportShowsCanvas, APictureOfEveryLibraryEntryShowsWhatTheCanvasShows)
{
    for (const XmlNode& entry : libraryEntries()) {
        open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls/></page></pages>"
             u"<masterComponents/></wfcontent>"_qs);
        // The entry is placed on an empty screen as a deep copy, which keeps the library's own
        // node out of the document. The result is then written to XML and opened again, so what is
        // compared is the control as loaded from a saved document. The text is complete before
        // open() clears the model it came from.
        editor().buildControlSource(entry.deepCopy(), {40, 40});
        open(writeXmlString(WFControlModel::instance().xmlContent));
        expectExportedAsShown(entry.attribute(u"name"));
    }
}

TEST_F(ExportShowsCanvas, APictureShowsTurnedFadedDisabledGroupedAndMasterControlsAndTheScreensBackgroundAsTheCanvas)
{
    // The first call fills %1 to %3, the five following it %4 to %7 and then %8 and %9 together;
    // the last takes inGroup before more, because the attributes stand ahead of the child
    // elements. Texts must hold no place markers of their own, as a later arg() would fill a "%4"
    // found in a label.
    const auto control = [](const char* kind, const char* id, const char* label, QRect r, const QString& more = {},
                             const QString& inGroup = {}) {
        return QStringLiteral(R"(<control name="%1" id="%2"><data><label>%3</label></data><transform x="%4" y="%5" )"
                              R"(width="%6" height="%7" isAutoSize="false"%8/>%9</control>)")
            .arg(QString::fromLatin1(kind), QString::fromLatin1(id), QString::fromLatin1(label))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(inGroup, more);
    };
    const QString blue = uR"(<style backgroundColor="0x3366FF" backgroundAlpha="1" borderColor="0x0000CC"/>)"_qs;
    const QString faded
        = uR"(<style backgroundColor="0x3366FF" backgroundAlpha="0.4" borderColor="0x0000CC" borderAlpha="0.3"/>)"_qs;
    const QString disabled = uR"(<advancedproperties state="disabled"/>)"_qs;
    const QString member = uR"(<control name="%1" id="%2" masterchildid="%3"><transform x="%4" y="40" width="%5" )"
                           uR"(height="40" xgroup="%6" ygroup="0" isAutoSize="false"/>%7</control>)"_qs;
    const QString stamp = u"<advancedproperties stampType=\"approved\" enabled=\"true\"/>"_qs;
    // Builds both halves of a master. An empty prefix gives the definition, without masterid and
    // with empty member ids; "i1" gives an instance that names "M" and has the members "i1a" and
    // "i1b". The masterchildid values "ka" and "kb" are the same in both and pair the members. At
    // x 40 the button takes 40 to 140 and the stamp 160 to 300, which is the right side of the 260
    // wide instance.
    const auto master = [&](const QString& id, const QString& prefix, int x) {
        return uR"(<control name="Master Component" id="%1" isMasterComponent="true"%2><data><label/></data>)"
               uR"(<transform x="%3" y="40" width="260" height="40"/><masterControls>%4%5</masterControls></control>)"_qs
                   .arg(id, prefix.isEmpty() ? QString() : u" masterid=\"M\""_qs)
                   .arg(x)
                   .arg(member.arg(u"Button"_qs, prefix.isEmpty() ? QString() : prefix + u'a', u"ka"_qs)
                            .arg(x)
                            .arg(100)
                            .arg(0)
                            .arg(QString()),
                       member.arg(u"Stamp"_qs, prefix.isEmpty() ? QString() : prefix + u'b', u"kb"_qs)
                           .arg(x + 120)
                           .arg(140)
                           .arg(120)
                           .arg(stamp));
    };
    const QString button = control("Button", "b", "On the screen", {40, 40, 120, 40});
    // Style and masters default to empty, so a case names only what it needs; the master instance
    // passes an empty style to reach the masters field behind it.
    const struct {
        const char* what;
        QString controls;
        QString screenStyle = {};
        QString masters = {};
    } cases[] = {
        {"turned parts",
            control("Icon", "i", "", {40, 30, 32, 32},
                uR"(<advancedproperties icon="UndoIcon" iconSize="medium" iconRotation="90"/>)"_qs)
                + control("Label", "up", "Upwards text", {120, 30, 20, 100},
                    u"<advancedproperties textOrientation=\"up\"/>"_qs)},
        {"faded",
            control("Button", "b", "Faded", {40, 40, 120, 40}, faded)
                + control("TextArea", "t", "Some faded text", {40, 100, 200, 80}, faded)},
        {"blue",
            control("Button", "b", "Blue", {40, 40, 120, 40}, blue)
                + control("TextInput", "t", "Blue field", {40, 100, 200, 30}, blue)},
        {"disabled",
            control("Button", "b", "Off", {40, 40, 120, 40}, disabled)
                + control("TextInput", "t", "Off field", {40, 100, 200, 30}, disabled)
                + control("CheckBox", "c", "Off box", {40, 150, 120, 20}, disabled)},
        {"group",
            uR"(<control name="Group" id="g" isGroup="true"><transform x="40" y="40" width="220" height="100"/>)"
            uR"(<groupcontrols>%1%2</groupcontrols></control>)"_qs.arg(
                control("Button", "a", "In a group", {40, 40, 120, 40}, uR"(<style backgroundAlpha="0.5"/>)"_qs,
                    uR"( xgroup="0" ygroup="0")"_qs),
                control("Label", "l", "Grouped label", {60, 110, 200, 30}, {}, uR"( xgroup="20" ygroup="70")"_qs))},
        {"master instance", master(u"i1"_qs, u"i1"_qs, 40), {}, master(u"M"_qs, {}, 0)},
        {"screen colour", button, uR"(<style bgFillStyle="Solid" backgroundColor="0x99CCFF" backgroundAlpha="1"/>)"_qs},
        {"screen colour faded", button,
            uR"(<style bgFillStyle="Solid" backgroundColor="0x99CCFF" backgroundAlpha="0.5"/>)"_qs},
        {"screen picture", button,
            uR"(<style bgFillStyle="Image" imagePath="Pictures/bg.png" backgroundAlpha="1"/>)"_qs},
        {"screen picture faded", button,
            uR"(<style bgFillStyle="Image" imagePath="Pictures/bg.png" backgroundAlpha="0.5"/>)"_qs},
    };
    // The rectangle lies off the centre and in another colour, so a picture drawn shifted,
    // mirrored or at another scale differs from the canvas, which a plain one could hide.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    QPainter(&picture).fillRect(40, 40, 100, 60, Qt::darkGreen);
    for (const auto& c : cases) {
        open(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"_qs + c.controls + u"</controls>"_qs
            + c.screenStyle + u"</page></pages><masterComponents>"_qs + c.masters
            + u"</masterComponents></wfcontent>"_qs);
        // As a picture of the package arrives after the screen is drawn.
        WFControlModel::instance().storeImage(u"Pictures/bg.png"_qs, picture);
        dynamic_cast<Page*>(editor().pageView())->update();
        expectExportedAsShown(QString::fromLatin1(c.what));
    }
}

TEST_F(ExportShowsCanvas, AScreenNotShownYetIsExportedAsTheCanvasShowsItLater)
{
    // The button's border strays past its box, and the screen's colour fills the whole screen.
    open(uR"(<wfcontent><pages><page id="p1" name="Home"><controls/></page><page id="p2" name="Later"><controls>)"
         uR"(<control name="Button" id="b"><data><label>Edge</label></data><transform x="40" y="40" width="80" )"
         uR"(height="30"/></control></controls><style bgFillStyle="Solid" backgroundColor="0x99CCFF" )"
         uR"(backgroundAlpha="1"/></page></pages><masterComponents/></wfcontent>)"_qs);
    // The export runs while the first screen is on the canvas, so the second has to be drawn
    // without having been shown. Its picture is kept and handed over explicitly; the default
    // argument would export again after the switch and miss the point of the test.
    const QImage beforeShown = exported(u"Later"_qs);
    editor().changeViewPage(1, std::nullopt, true);
    editor().setZoomPage(1);
    editor().clearSelection();
    expectExportedAsShown(u"a screen exported before it was shown"_qs, beforeShown);
}

TEST_F(ExportShowsCanvas, AScreenIsExportedWithoutTheVeilOfAGroupOpenForEditing)
{
    open(uR"(<wfcontent><pages><page id="p1" name="Home"><controls>)"
         uR"(<control name="Button" id="b"><data><label>Outside</label></data><transform x="40" y="40" width="80" )"
         uR"(height="30"/></control><control name="Group" id="g" isGroup="true"><transform x="40" y="100" )"
         uR"(width="120" height="40"/><groupcontrols><control name="Button" id="a"><data><label>Inside</label></data>)"
         uR"(<transform x="40" y="100" width="120" height="40" xgroup="0" ygroup="0"/></control></groupcontrols>)"
         uR"(</control></controls></page></pages><masterComponents/></wfcontent>)"_qs);
    auto* page = dynamic_cast<Page*>(editor().pageView());
    page->editGroupControl(qobject_cast<WFGroupControl*>(page->getChildByID(u"g"_qs)));
    settle();
    // The picture must be taken before updateScope({}) ends the group's editing. The canvas is
    // compared afterwards, without the veil, so a veil that reached the export would show up as
    // differing pixels.
    const QImage whileOpen = exported();
    editor().updateScope({});
    editor().clearSelection();
    expectExportedAsShown(u"a screen exported while a group was open"_qs, whileOpen);
}

} // namespace
