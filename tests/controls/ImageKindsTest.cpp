/*
 * Builds picture, icon, chart and rule controls from XML elements, shows them in the fixture's
 * scene and checks what they draw, measure and store. An element and its view share one state, so
 * a test may set an attribute before showing the control, or set a property on the view and read
 * the element back. Layout is run with validateNow before sizes or positions are read after a
 * change. Pictures reach a control either from images stored in the WFControlModel singleton or
 * from files in a temporary work folder, whose loads are waited for while the event loop runs.
 */
#include "ControlFixture.h"

#include "base/ManageModel.h"
#include "controls/media/IconKinds.h"
#include "controls/media/ImageKinds.h"
#include "controls/media/ImagePart.h"
#include "controls/media/MediaSkins.h"
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "skinning/CustomLabel.h"
#include "skinning/IconLibraryPictures.h"
#include "skinning/LabelEditorHook.h"
#include "skinning/PictureRegistry.h"
#include "storage/AIRWebController.h"
#include "support/TestSupport.h"
#include "toolkit/UIScene.h"

#include <QDir>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// The picture kinds with a work folder of their own to load document pictures from.
class ImageKinds : public ControlFixture {
protected:
    // The storage directory is set before the work folder's path is asked for. The Pictures folder
    // has to be made here because opening a QFile for writing does not create missing directories.
    ImageKinds()
    {
        ManageModel::instance().setAppStorageDirectory(root.path());
        QDir().mkpath(QDir(AIRWebController::workFolderPath()).filePath(u"Pictures"_qs));
    }

    /// Writes a picture into the work folder as JPEG bytes under the package's ".png" name.
    static void writePicture(const QString& path, const QSize& size, const QColor& colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QByteArray bytes = TestSupport::encodedPicture(image, "JPEG");
        // The path is relative to the work folder and includes the subfolder, as in
        // "Pictures/late.png", so the same string can be given to a control as its path property.
        QFile file(QDir(AIRWebController::workFolderPath()).filePath(path));
        // A failed assertion leaves only this helper and not the calling test, which is also why
        // the helper has to return void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file's destructor closes and flushes it, so the bytes are on disk when the helper
        // returns.
        file.write(bytes);
    }

    /// The library template of a kind with an id, in a page of its own.
    XmlNode templateOf(const QString& kind) { return placedTemplate(kind, page, u"c1"_qs); }

    // Lays the control out and then draws its part of the scene into an image of the control's
    // size times the zoom. Other items overlapping that part of the scene would be drawn too, so
    // tests that compare images clear the scene first.
    QImage render(WFBase* view, double zoom = 1)
    {
        view->validateNow();
        // A control without a width or height still gets a 1 by 1 image, because a painter cannot
        // work on a null image.
        QImage image((QSizeF(view->width(), view->height()) * zoom).toSize().expandedTo({1, 1}), QImage::Format_ARGB32);
        // A new QImage holds uninitialised memory; without the fill two renderings of the same
        // control could differ.
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect());
        return image;
    }

    // The folder is deleted with the fixture, and each test has a fixture object of its own, so
    // picture files do not pass from one test to the next.
    QTemporaryDir root;
    XmlNode page;
};

/// Every descriptor of the defaults rows of these kinds names a property that changes the drawing or the
/// size, and switching it leaves no stray attribute behind.
TEST_F(ImageKinds, EveryDescriptorChangesTheDrawingOrTheSize)
{
    // The picture is stored directly in the model under its path, so no file is needed. The single
    // blue corner pixel keeps it from being uniform: plain red would look the same whether
    // stretched or tiled.
    WFControlModel::instance().storeImage(u"Pictures/p.png"_qs, [] {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.setPixel(0, 0, qRgb(0, 0, 255));
        return image;
    }());
    // One switch of one property. The value has to differ from what the template already has, or
    // the two renderings match and the case fails.
    struct Case {
        QString kind;
        QString property;
        QString value;
        QString setup; ///< an advanced property set first, as "name=value"
    };
    // The kinds named here also decide which defaults rows the closing loop checks for
    // completeness.
    const Case cases[] = {
        {u"Image"_qs, u"path"_qs, u"Pictures/p.png"_qs, {}},
        {u"Image"_qs, u"scaleType"_qs, u"tile"_qs, u"path=Pictures/p.png"_qs},
        {u"Image"_qs, u"sketch"_qs, u"true"_qs, u"path=Pictures/p.png"_qs},
        {u"Icon"_qs, u"icon"_qs, u"HeartIcon"_qs, {}},
        {u"Icon"_qs, u"iconSize"_qs, u"large"_qs, {}},
        {u"Icon"_qs, u"iconRotation"_qs, u"90"_qs, {}},
        {u"Icon"_qs, u"iconColor"_qs, u"0xFF0000"_qs, {}},
        {u"Icon"_qs, u"borderStyle"_qs, u"square"_qs, {}},
        {u"Icon and Text"_qs, u"icon"_qs, u"HeartIcon"_qs, {}},
        {u"Icon and Text"_qs, u"iconSize"_qs, u"small"_qs, {}},
        {u"Icon and Text"_qs, u"iconColor"_qs, u"0xFF0000"_qs, {}},
        {u"Icon and Text"_qs, u"iconPosition"_qs, u"left"_qs, {}},
        {u"Icon and Text"_qs, u"enabled"_qs, u"false"_qs, {}},
        {u"Charts - BarChart"_qs, u"chartType"_qs, u"3"_qs, {}},
        {u"Charts - ColumnChart"_qs, u"chartType"_qs, u"2"_qs, {}},
        {u"Charts - LineChart"_qs, u"chartType"_qs, u"4"_qs, {}},
        {u"Charts - PieChart"_qs, u"chartType"_qs, u"2"_qs, {}},
        {u"Scratch out"_qs, u"scratchColor"_qs, u"0xFF0000"_qs, {}},
        {u"Scratch out"_qs, u"scratchAlpha"_qs, u"0.3"_qs, {}},
    };
    // Keys are kind and property joined by a slash, such as "Icon/iconSize", because several kinds
    // have a property of the same name.
    QSet<QString> covered;
    for (const Case& c : cases) {
        // Clearing the scene deletes the view of the previous case, so no pointer to it may be
        // kept across rounds.
        scene.clear();
        const XmlNode element = templateOf(c.kind);
        auto* view = show(element);
        ASSERT_NE(view, nullptr);
        // The descriptor's type is looked up in the defaults rows. Only "style" is passed on as
        // such; another type, or a property without a descriptor, counts as "property".
        QString type = u"property"_qs;
        for (const XmlNode& prop : WFModel::instance().xmlDefaultProperties.elements(u"prop")) {
            if (prop.attribute(u"name") != c.kind)
                continue;
            for (const XmlNode& item : prop.firstElement(u"advancedproperties").elements(u"item")) {
                if (item.attribute(u"property") == c.property)
                    type = item.attribute(u"type") == u"style" ? u"style"_qs : u"property"_qs;
            }
        }
        if (!c.setup.isEmpty()) {
            // "path=Pictures/p.png" gives the name "path" and the value "Pictures/p.png". A value
            // that itself holds an equals sign would be cut at it.
            const QStringList pair = c.setup.split(u'=');
            view->setWFAdvancedProperty(pair[0], pair[1]);
            // With autosize the box would take the picture's own 20 by 10, where one tile fills it
            // just as a stretched picture does. At 60 by 50 the two can be told apart.
            view->setWFProperty(u"isAutoSize"_qs, false);
            view->setSize(60, 50);
        }
        const QImage before = render(view);
        // The size is read after rendering, because render runs the layout that settles it.
        const QSizeF sizeBefore(view->width(), view->height());
        view->setWFAdvancedProperty(c.property, c.value, type);
        const QImage after = render(view);
        EXPECT_TRUE(before != after || sizeBefore != QSizeF(view->width(), view->height()))
            << qPrintable(c.kind + u' ' + c.property);
        covered.insert(c.kind + u'/' + c.property);
    }
    // Descriptors that only open a picker or remove a picture are the editor's own.
    const QSet<QString> editorOnly = {u"deleteicon"_qs, u"deleteimage"_qs};
    // The check in the other direction: a descriptor added to the defaults of a tested kind fails
    // here until it gets a case above or is listed as the editor's own.
    for (const XmlNode& prop : WFModel::instance().xmlDefaultProperties.elements(u"prop")) {
        const QString kind = prop.attribute(u"name");
        // Kinds without a single case are passed over, so a new kind is checked only once it has a
        // row in the table.
        if (!std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) { return c.kind == kind; }))
            continue;
        for (const XmlNode& item : prop.firstElement(u"advancedproperties").elements(u"item")) {
            const QString property = item.attribute(u"property");
            EXPECT_TRUE(editorOnly.contains(property) || covered.contains(kind + u'/' + property))
                << qPrintable(kind + u'/' + property) << " has no case";
        }
    }
}

TEST_F(ImageKinds, IconSizesPinTheTransformAndAnEmptyIconShowsTheBorder)
{
    // A known size name gives its own pixels, 32 for medium, while an unknown or empty name falls
    // back to 16. With no icon at all the control is 48 square, even though the size name still
    // says medium.
    const std::tuple<QString, QString, int> cases[] = {
        {u"StarIcon"_qs, u"medium"_qs, 32},
        {u"StarIcon"_qs, u"nonsense"_qs, 16},
        {u"StarIcon"_qs, u""_qs, 16},
        {u""_qs, u"medium"_qs, 48},
    };
    for (const auto& [icon, size, pixels] : cases) {
        scene.clear();
        XmlNode element = templateOf(u"Icon"_qs);
        XmlNode advanced = element.firstElement(u"advancedproperties");
        // The attributes are written before the control is shown, so its first layout already
        // works with them.
        advanced.setAttribute(u"icon"_qs, icon);
        advanced.setAttribute(u"iconSize"_qs, size);
        auto* view = show<WFIcon>(element);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->width(), pixels) << qPrintable(icon + u'/' + size);
        EXPECT_EQ(view->height(), pixels);
        const XmlNode transform = element.firstElement(u"transform");
        // Width and height are stored together with their minimum and maximum, all six equal. For
        // a medium star each reads "32", which leaves no room for resizing.
        for (const char16_t* name : {u"width", u"minwidth", u"maxwidth", u"height", u"minheight", u"maxheight"})
            EXPECT_EQ(transform.attribute(QString::fromUtf16(name)), QString::number(pixels)) << qPrintable(size);
        auto* skin = qobject_cast<WFIconSkin*>(view->skin());
        ASSERT_NE(skin, nullptr);
        // The border picture exists exactly when there is no icon to show.
        EXPECT_EQ(skin->borderPicture() != nullptr, icon.isEmpty());
    }
}

TEST_F(ImageKinds, AFramedIconSitsInsideTheBorderAndTurnsAboutItsBox)
{
    XmlNode element = templateOf(u"Icon"_qs);
    element.firstElement(u"advancedproperties").setAttribute(u"borderStyle"_qs, u"square"_qs);
    auto* view = show<WFIcon>(element);
    ASSERT_NE(view, nullptr);
    IconGroup* group = view->iconGroup();
    ASSERT_NE(group, nullptr);
    // The 28 units of the icon and a margin of 2 on either side add up to a box of 32.
    EXPECT_EQ(QSizeF(group->width(), group->height()), QSizeF(28, 28));
    EXPECT_EQ(group->pos(), QPointF(2, 2));
    view->setWFAdvancedProperty(u"iconRotation"_qs, 90);
    view->validateNow();
    // The icon covers 2 to 30 on both axes. A quarter turn clockwise about its own top-left corner
    // swings it to the left of that corner, so the corner has to move to x = 30 for the icon to
    // cover 2 to 30 again; y stays at 2.
    EXPECT_EQ(group->pos(), QPointF(30, 2));
    EXPECT_EQ(group->rotation(), 90);
}

TEST_F(ImageKinds, IconAndTextMeasuresTheIconAsDrawn)
{
    // Without a size name the icon is drawn 48 square, and the natural size counts it so.
    XmlNode element = templateOf(u"Icon and Text"_qs);
    // The attribute is removed and not emptied, which is the case of a control stored without any
    // size name.
    element.firstElement(u"advancedproperties").removeAttribute(u"iconSize");
    auto* view = show<WFIconLabel>(element);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->iconGroup(), nullptr);
    EXPECT_EQ(view->iconGroup()->width(), 48);
    // The floor is 58, the drawn 48 and at least ten units beyond it, so a natural height worked
    // out from a smaller icon does not pass.
    EXPECT_GE(view->height(), 48 + 10);
    const XmlNode transform = element.firstElement(u"transform");
    // Minimum and maximum equal to the height pin it, which is what makes the height of this kind
    // follow its content.
    EXPECT_EQ(transform.attribute(u"minheight"), transform.attribute(u"height"));
    EXPECT_EQ(transform.attribute(u"maxheight"), transform.attribute(u"height"));
    // A hand-made height returns to the natural one.
    const double natural = view->height();
    view->setHeight(natural + 40);
    // The layout is marked as due so that validateNow has a pass to run, and it is this pass that
    // puts the height back.
    view->invalidateDisplayList();
    view->validateNow();
    EXPECT_EQ(view->height(), natural);
}

TEST_F(ImageKinds, IconAndTextKeepsItsIconInPlaceWhenItsSizeIsGivenAgain)
{
    // Two controls chosen together get one size from the panel, the one that has it already too.
    for (const char* position : {"top", "bottom", "left", "right"}) {
        // Controls of earlier rounds stay in the scene. That does no harm here, since each one is
        // compared only with its own earlier position.
        XmlNode element = templateOf(u"Icon and Text"_qs);
        element.firstElement(u"advancedproperties").setAttribute(u"iconPosition"_qs, QString::fromLatin1(position));
        auto* view = show<WFIconLabel>(element);
        ASSERT_TRUE(view && view->iconGroup()) << position;
        // Scene coordinates also reveal a shift of a parent item, which the group's position
        // within its parent would hide.
        const QPointF placed = view->iconGroup()->scenePos();
        view->setWFAdvancedProperty(u"iconSize"_qs, u"medium"_qs);
        view->validateNow();
        // The icon group is asked for again instead of being kept from before, so the check holds
        // even if setting the size builds a new group.
        EXPECT_DOUBLE_EQ(view->iconGroup()->scenePos().x(), placed.x()) << position;
        EXPECT_DOUBLE_EQ(view->iconGroup()->scenePos().y(), placed.y()) << position;
    }
}

// The label and the icon share one control but answer differently: a double tap on the text asks
// for the label editor, one on the icon raises the control's own double-click event.
TEST_F(ImageKinds, IconAndTextAnswersAFingersDoubleTapWhereItLands)
{
    XmlNode element = templateOf(u"Icon and Text"_qs);
    auto* view = show<WFIconLabel>(element);
    ASSERT_NE(view, nullptr);
    QList<LabelEditorHook::Request> opened;
    // The hook records each request in a list, so the test can see which label and property an
    // editor was asked for.
    LabelEditorHook::install([&opened](const LabelEditorHook::Request& request) { opened.append(request); }, {});
    int askedForIcon = 0;
    view->addEventListener(WFControlEventConstants::EVENT_DOUBLE_CLICK, [&askedForIcon](UIEvent&) { ++askedForIcon; });
    // Sends the four events Qt delivers for a double click: press, release, double click, release.
    // They go to the scene and not to the control, so the item under the point is found as for
    // real input, and sendEvent returns only after they are handled.
    const auto doubleTap = [this](const QPointF& at) {
        for (const QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease,
                 QEvent::GraphicsSceneMouseDoubleClick, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(at);
            event.setButton(Qt::LeftButton);
            // The buttons value is the state after the event, so it is empty on release, while the
            // button value still names the one that was let go.
            event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
            QCoreApplication::sendEvent(&scene, &event);
        }
    };
    // The bounding rectangle is in the part's own coordinates, and the mouse events need scene
    // coordinates.
    const auto centre = [](const UIComponent* part) { return part->mapToScene(part->boundingRect().center()); };
    const UIComponent* icon = view->iconGroup();
    ASSERT_NE(icon, nullptr);
    auto* text = dynamic_cast<CustomLabel*>(view->skin()->part(u"labelDisplay"_qs));
    ASSERT_NE(text, nullptr);

    // Not being edited, the control takes no double taps.
    doubleTap(centre(text));
    doubleTap(centre(icon));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(askedForIcon, 0);

    view->setIsEditable(true);
    doubleTap(centre(text));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().label, text);
    EXPECT_EQ(opened.first().property, u"label");
    EXPECT_EQ(askedForIcon, 0);
    doubleTap(centre(icon));
    // The list is not cleared after the tap on the text, so a size still at 1 means the icon
    // opened no editor.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(askedForIcon, 1);
}

TEST_F(ImageKinds, AutosizeTakesTheCropAndEmptyImagesTake77By79)
{
    XmlNode element = templateOf(u"Image"_qs);
    auto* view = show<WFImage>(element);
    ASSERT_NE(view, nullptr);
    // With no path set there is no picture to measure, and the control falls back to this fixed
    // size.
    EXPECT_EQ(QSizeF(view->width(), view->height()), QSizeF(77, 79));

    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    WFControlModel::instance().storeImage(u"Pictures/g.png"_qs, picture);
    view->setWFAdvancedProperty(u"path"_qs, u"Pictures/g.png"_qs);
    // The clip reads as x, y, width and height. It lies inside the 100 by 100 picture, spanning 10
    // to 40 across and 20 to 60 down, and autosize takes its 30 by 40 and not the picture's size.
    view->setWFAdvancedProperty(u"clip"_qs, u"10,20,30,40"_qs);
    view->validateNow();
    EXPECT_EQ(QSizeF(view->width(), view->height()), QSizeF(30, 40));
    EXPECT_EQ(element.firstElement(u"transform").attribute(u"width"), u"30");
    EXPECT_EQ(element.firstElement(u"transform").attribute(u"height"), u"40");
}

TEST_F(ImageKinds, AHugeStoredCropPaintsOnlyWhatTheControlShows)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The crop is a million units on each side around an 8 by 8 bitmap. An image of the whole crop
    // would need 4 bytes for each of 10^12 pixels, so painting must work from the target's size
    // instead.
    ImagePart::Drawing drawing{.bitmap = picture, .crop = QRectF(0, 0, 1e6, 1e6), .grey = false, .tile = false};
    for (const bool tile : {false, true}) {
        drawing.tile = tile;
        QImage target(40, 30, QImage::Format_ARGB32);
        // Black tells an untouched pixel from the white that the drawing paints beyond the bitmap.
        target.fill(Qt::black);
        QPainter painter(&target);
        // Squeezed into 40 units, the bitmap's 8 pixels cover 8 × 40 / 1000000 = 0.00032 of a
        // pixel, so both points checked below lie well outside it.
        ImagePart::paintDrawing(painter, drawing, QRectF(0, 0, 40, 30));
        painter.end();
        // The bitmap is a speck at the top-left of the stretched crop; the rest is the white beyond it.
        EXPECT_EQ(target.pixel(39, 29), qRgb(255, 255, 255)) << tile;
        EXPECT_EQ(target.pixel(20, 15), qRgb(255, 255, 255)) << tile;
    }
    // A crop under a pixel draws nothing at all.
    drawing.crop = QRectF(0, 0, 0.5, 10);
    QImage target(10, 10, QImage::Format_ARGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    ImagePart::paintDrawing(painter, drawing, QRectF(0, 0, 10, 10));
    painter.end();
    // The black fill is still there: a crop only half a unit wide paints neither the bitmap nor
    // the white around it.
    EXPECT_EQ(target.pixel(5, 5), qRgb(0, 0, 0));
}

TEST_F(ImageKinds, ALoadShowsOnlyWhileThePathStillNamesIt)
{
    // The two pictures differ in size so that the size of a control's source tells which one
    // arrived.
    writePicture(u"Pictures/late.png"_qs, {12, 9}, Qt::red);
    writePicture(u"Pictures/other.png"_qs, {7, 5}, Qt::blue);
    XmlNode first = templateOf(u"Image"_qs);
    auto* waiting = show<WFImage>(first);
    XmlNode second = templateOf(u"Image"_qs);
    auto* alsoWaiting = show<WFImage>(second);
    ASSERT_TRUE(waiting && alsoWaiting);
    waiting->setWFAdvancedProperty(u"path"_qs, u"Pictures/late.png"_qs);
    alsoWaiting->setWFAdvancedProperty(u"path"_qs, u"Pictures/late.png"_qs);
    // One load serves both askers; the first changes its mind before the picture arrives.
    EXPECT_EQ(WFControlModel::instance().arrLoadAssetsQueue.size(), 1);
    waiting->setWFAdvancedProperty(u"path"_qs, u"Pictures/other.png"_qs);
    // qWaitFor runs the event loop while it polls. Waiting for the unchanged control first means
    // the abandoned picture has arrived; had the other control wrongly taken it, its source would
    // be 12 by 9 below and not 7 by 5.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alsoWaiting->source().isNull(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !waiting->source().isNull(); }, 5000));
    waiting->validateNow();
    alsoWaiting->validateNow();
    EXPECT_EQ(waiting->source().size(), QSize(7, 5));
    EXPECT_EQ(waiting->path(), u"Pictures/other.png");
    EXPECT_EQ(first.firstElement(u"advancedproperties").attribute(u"path"), u"Pictures/other.png");
    EXPECT_EQ(alsoWaiting->source().size(), QSize(12, 9));
    // With no crop, autosize takes the loaded picture's full size.
    EXPECT_EQ(QSizeF(alsoWaiting->width(), alsoWaiting->height()), QSizeF(12, 9));
}

TEST_F(ImageKinds, AFailedLoadSaysImageNotFoundAndIsReportedOnce)
{
    // Bytes that are no picture, under a picture's name.
    QFile broken(QDir(AIRWebController::workFolderPath()).filePath(u"Pictures/broken.png"_qs));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // The two ways to fail: a file that exists but cannot be decoded, and a file that is not
    // there.
    for (const QString& path : {u"Pictures/broken.png"_qs, u"Pictures/missing.png"_qs}) {
        XmlNode element = templateOf(u"Image"_qs);
        auto* view = show<WFImage>(element);
        ASSERT_NE(view, nullptr);
        // The spy has to be connected before the path is set, or a failure reported early would go
        // uncounted.
        QSignalSpy failed(view, &WFImageBase::imageLoadFailed);
        view->setWFAdvancedProperty(u"path"_qs, path);
        // The queue is keyed by path. Holding the shared pointer keeps the load's state readable
        // while waiting, whatever happens to the queue's entry.
        const std::shared_ptr<AssetLoadState> load = WFControlModel::instance().arrLoadAssetsQueue.value(path);
        ASSERT_TRUE(load);
        ASSERT_TRUE(QTest::qWaitFor([&] { return load->ended; }, 5000)) << qPrintable(path);
        // The control hears of the failure as the load ends, not some time after.
        ASSERT_EQ(failed.size(), 1) << qPrintable(path);
        view->validateNow();
        EXPECT_TRUE(view->isImageMissing());
        auto* skin = qobject_cast<WFImageSkin*>(view->skin());
        ASSERT_TRUE(skin && skin->notFoundLabel());
        EXPECT_TRUE(skin->notFoundLabel()->isVisible());
        // A frame narrower than the words breaks them within it.
        view->setWidth(60);
        view->validateNow();
        // The message has to wrap into several lines, and no line may be wider than the frame's
        // 60.
        EXPECT_GT(skin->notFoundLabel()->lineCount(), 1);
        EXPECT_LE(skin->notFoundLabel()->textBlock().naturalWidth(), 60);
        // The path stays as stored, and the load counts as ended for the document.
        EXPECT_EQ(element.firstElement(u"advancedproperties").attribute(u"path"), path);
        EXPECT_TRUE(WFControlModel::instance().arrLoadAssetsQueue.value(path)->ended);

        // Asking again does not load again, and still tells of the failure.
        XmlNode again = templateOf(u"Image"_qs);
        auto* second = show<WFImage>(again);
        QSignalSpy failedAgain(second, &WFImageBase::imageLoadFailed);
        second->setWFAdvancedProperty(u"path"_qs, path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return failedAgain.size() == 1; }, 5000));
        // The first control's count stays at 1, so the second request tells only the control that
        // asked.
        EXPECT_EQ(failed.size(), 1);
    }
}

TEST_F(ImageKinds, ARebuiltPictureSkinKeepsTheSelectionTint)
{
    for (const QString& kind : {u"Image"_qs, u"Charts - PieChart"_qs}) {
        scene.clear();
        auto* view = show(templateOf(kind));
        ASSERT_NE(view, nullptr);
        view->setIsTransformSelected(true);
        auto* skin = qobject_cast<WFBaseSkin*>(view->skin());
        ASSERT_TRUE(skin && skin->isShowingSelection());
        // The skin is refreshed directly and then through a property change, and the tint set
        // before has to survive both.
        SkinUtil::updateControlSkin(view);
        view->setWFAdvancedProperty(u"chartType"_qs, u"3"_qs);
        view->validateNow();
        EXPECT_TRUE(skin->isShowingSelection()) << qPrintable(kind);
    }
}

TEST(IconLibrary, EveryIconOfTheLibraryHasAPicture)
{
    // This test has no fixture, so it sets up the services itself before the catalogue is
    // installed and keeps them alive to its end.
    Services services;
    ControlCatalogue::install();
    const QStringList ids = IconLibraryPictures::iconIds();
    for (const XmlNode& category : WFModel::instance().xmlIcons.elements(u"category")) {
        for (const XmlNode& icon : category.elements(u"icon")) {
            // An icon is usable only if its id is listed and a picture is registered under the id
            // with the theme's suffix, such as "HeartIcon_sketchtheme" for "HeartIcon".
            EXPECT_TRUE(ids.contains(icon.attribute(u"id"))) << qPrintable(icon.attribute(u"id"));
            EXPECT_TRUE(PictureRegistry::instance().contains(icon.attribute(u"id") + u"_sketchtheme"_qs));
        }
    }
}

} // namespace

namespace {

using MarkKinds = ControlFixture;

TEST_F(MarkKinds, ARuleTakesAStoredBackgroundColourAsItsLineColour)
{
    // A stored background colour moves to the border colour, which a rule draws its line with; a
    // border colour that is already there stays as it is.
    const std::pair<QString, quint32> cases[] = {
        {u"<style backgroundColor=\"0xFF0000\" backgroundAlpha=\"1\"/>"_qs, 0xFF0000},
        {u"<style borderColor=\"0x00FF00\" borderAlpha=\"1\"/>"_qs, 0x00FF00},
    };
    for (const auto& [stored, colour] : cases) {
        XmlNode page = parseControl(u"<page><controls><control id=\"r\" name=\"Vertical Rule\"><transform x=\"0\" "
                                    u"y=\"0\" width=\"10\" height=\"100\"/>"_qs
            + stored + u"</control></controls></page>"_qs);
        const XmlNode element = page.firstElement(u"controls").firstElement(u"control");
        auto* view = show(element);
        ASSERT_NE(view, nullptr);
        // The style is read after the control is shown, because showing it is what moves the
        // colour.
        const XmlNode style = element.firstElement(u"style");
        EXPECT_FALSE(style.hasAttribute(u"backgroundColor")) << qPrintable(stored);
        EXPECT_EQ(SkinUtil::colorValue(style.attribute(u"borderColor")), colour) << qPrintable(stored);
        // The image has the rule's own 10 by 100, so pixel (5, 50) is the middle of the control.
        QImage image(10, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect());
        painter.end();
        const QRgb middle = image.pixel(5, 50);
        EXPECT_NE(middle, qRgb(255, 255, 255)) << qPrintable(stored);
        // White has a blue of 255 and both line colours have 0, so a value under 128 means the
        // line colour makes up at least about half of the pixel.
        EXPECT_LT(qBlue(middle), 128);
        scene.clear();
    }
}

TEST_F(MarkKinds, OnlyASelectedIconAsksForAnotherIcon)
{
    // Each row gives the kind, whether it is selected and how many requests are expected. An Icon
    // asks only when selected, a Help Icon does not ask even then, and an Image asks without being
    // selected.
    const std::tuple<QString, bool, int> cases[]
        = {{u"Icon"_qs, false, 0}, {u"Icon"_qs, true, 1}, {u"Help Icon"_qs, true, 0}, {u"Image"_qs, false, 1}};
    for (const auto& [kind, selected, asked] : cases) {
        scene.clear();
        XmlNode page = parseControl(u"<page><controls/></page>"_qs);
        XmlNode element;
        for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
            for (const XmlNode& row : category.elements(u"control")) {
                if (row.attribute(u"name") == kind)
                    element = row.deepCopy();
            }
        }
        element.setAttribute(u"id"_qs, u"c"_qs);
        page.firstElement(u"controls").appendChild(element);
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr);
        view->setIsEditable(selected);
        int count = 0;
        view->addEventListener(WFControlEventConstants::EVENT_DOUBLE_CLICK, [&count](UIEvent&) { ++count; });
        // The pointer event goes straight to the view, while the listener waits for the control's
        // own event, so the count shows whether the control turned one into the other.
        view->dispatchEvent(UIEvent(QString::fromLatin1(PointerEvents::DOUBLE_CLICK), true));
        EXPECT_EQ(count, asked) << qPrintable(kind) << selected;
    }
}

} // namespace

namespace {

using IconColours = ControlFixture;

/// Background and border colours reach an icon as its icon colour, and only while it has none.
TEST_F(IconColours, ABackgroundColourBecomesTheIconColourOnlyWhileThereIsNone)
{
    // Black is a colour like any other and is kept. The word "red" does not count as one here, so
    // the background replaces it, stored in decimal: 0xFF0000 is 255 × 65536 = 16711680.
    const std::tuple<QString, QString> cases[] = {
        {u"0x000000"_qs, u"0x000000"_qs},
        {u"red"_qs, u"16711680"_qs},
    };
    for (const auto& [stored, after] : cases) {
        scene.clear();
        XmlNode page = parseControl(u"<page><controls><control id=\"i\" name=\"Icon\"><transform x=\"0\" y=\"0\" "
                                    u"width=\"32\" height=\"32\"/><style/><advancedproperties icon=\"StarIcon\" "
                                    u"iconSize=\"medium\" iconColor=\""_qs
            + stored + u"\"/></control></controls></page>"_qs);
        const XmlNode element = page.firstElement(u"controls").firstElement(u"control");
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr);
        // As stored after the theme was applied.
        XmlNode(element.firstElement(u"advancedproperties")).setAttribute(u"iconColor"_qs, stored);
        // The flag is cleared after the control is built, so that it reports only what the next
        // call changes.
        WFControlModel::instance().hasDocChanges = false;
        view->setWFStyle(u"backgroundColor"_qs, 0xFF0000);
        const bool replaced = stored != u"0x000000";
        EXPECT_EQ(element.firstElement(u"advancedproperties").attribute(u"iconColor"), after) << qPrintable(stored);
        // When the colour is taken over, the empty style element goes away with it; when it is
        // refused, the element stays and the document does not count as changed.
        EXPECT_EQ(bool(element.firstElement(u"style")), !replaced) << qPrintable(stored);
        EXPECT_EQ(WFControlModel::instance().hasDocChanges, replaced);
        EXPECT_FALSE(element.firstElement(u"style").hasAttribute(u"backgroundColor"));
    }
}

} // namespace
