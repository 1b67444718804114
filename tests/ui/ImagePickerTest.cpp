/*
 * Drives the picture dialog by clicks and direct calls and checks what it leaves in the document
 * model. A picture comes in through `acceptFile`, a gallery tap or a cell of the document grid.
 * The insert button then writes it to the screen or control named as target, to the picture store
 * and to the manifest. The fixture opens a one-screen document before the dialog is shown, and the
 * tests share that model with the dialog.
 */
#include "base/ManageModel.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "operations/OperationFixture.h"
#include "platform/DeviceCamera.h"
#include "platform/DeviceGallery.h"
#include "support/TestSupport.h"
#include "ui/dialogs/GalleryChooser.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"
#include "ui/dialogs/PopupImages.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr auto kDocument = R"(<wfcontent><pages><page id="p1" name="Home"><style/><controls>
    <control name="Image" id="img"><transform x="0" y="0" width="10" height="10"/>
      <advancedproperties path=""/></control>
    </controls></page></pages></wfcontent>)";

// The fill has alpha 128, so a stored copy that went through a format without transparency would
// no longer match these bytes.
QByteArray pictureBytes(int width = 40, int height = 20)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255, 128));
    return TestSupport::encodedPicture(image, "PNG");
}

// `dialog` is a member of the derived class, so it is built after the base fixture and destroyed
// before it.
class ImagePicker : public OperationTest {
public:
    ImagePicker()
    {
        open(QString::fromUtf8(kDocument));
        model.intCurrPageNum = 0;
        dialog.resize(770, 415);
        dialog.show();
    }
    // Gives all entries for the path rather than the first, so that callers can assert a size of 1
    // and notice a duplicate.
    QList<XmlNode> manifest(const QString& path) const
    {
        QList<XmlNode> found;
        for (const XmlNode& file : model.xmlDocManifest.elements())
            if (file.attribute(u"path") == path)
                found.append(file);
        return found;
    }

    PopupImages dialog;
};

} // namespace

TEST_F(ImagePicker, OpensOnTheDeviceSourceWithNothingToInsertAndOffersOnlyWhatWorks)
{
    EXPECT_EQ(dialog.type(), PopupImages::INDEX_FILE);
    EXPECT_EQ(dialog.sourceDropDown()->dataProvider().size(), 2);
    EXPECT_FALSE(dialog.insertButton()->isEnabled());
    // Without a camera device the camera button cannot be pressed, and a still asked for all the same fails at
    // once without touching the dialog.
    EXPECT_EQ(dialog.cameraButton()->isEnabled(), DeviceCamera::isAvailable());
    if (!DeviceCamera::isAvailable()) {
        DeviceCamera camera;
        QSignalSpy failed(&camera, &DeviceCamera::failed);
        // The count is read straight after the call with no event loop in between, so `failed` has
        // to be emitted before `capture` returns.
        camera.capture();
        EXPECT_EQ(failed.size(), 1);
        EXPECT_FALSE(camera.isCapturing());
    }
    // The document holds no pictures yet, so its own source shows an empty grid.
    dialog.setType(PopupImages::INDEX_IMAGES);
    EXPECT_TRUE(dialog.grid()->cells().isEmpty());
    EXPECT_FALSE(dialog.insertButton()->isEnabled());
}

TEST_F(ImagePicker, RefusesDevicePicturesAboveTheLimitOfTheirBytes)
{
    const QByteArray png = pictureBytes();
    // 1047552 is 1023 × 1024 and the last size accepted; one byte more is refused. The accepted
    // case comes first, so the refusal must also clear the preview and disable the button that the
    // first picture enabled.
    const std::pair<qsizetype, bool> cases[] = {{1047552, true}, {1047553, false}};
    for (const auto& [size, accepted] : cases) {
        QSignalSpy alerts(&dialog, &PopupDialog::userAlert);
        // Zero bytes after the end of a PNG do not stop it from decoding, so the padding sets an
        // exact size and leaves size as the only ground for refusal.
        dialog.acceptFile(png + QByteArray(size - png.size(), '\0'));
        EXPECT_EQ(!dialog.previewPicture().isNull(), accepted) << size;
        EXPECT_EQ(dialog.insertButton()->isEnabled(), accepted) << size;
        EXPECT_EQ(dialog.isSizeErrorShown(), !accepted) << size;
        EXPECT_EQ(alerts.size(), accepted ? 0 : 1) << size;
    }
    // The error's text fits its label whole, at scale 1 and at scale 2.
    for (int scale : {1, 2}) {
        // The refused case ran last, so the error is still set while its label is measured.
        ManageModel::instance().appScaleFactor = scale;
        dialog.resize(int(770 * scale), int(415 * scale));
        const auto* error = dialog.findChild<QLabel*>(QStringLiteral("lblSizeError"));
        ASSERT_TRUE(error);
        const QFontMetricsF metrics(error->font());
        EXPECT_LE(metrics.horizontalAdvance(error->text()), error->contentsRect().width()) << scale;
        EXPECT_LE(metrics.height(), error->contentsRect().height()) << scale;
    }
}

TEST_F(ImagePicker, DevicePictureBecomesANewExternalPictureOfTheScreenBackground)
{
    // The target is a screen's id, so the path is expected in the `imagePath` of that page's style
    // and not in a control.
    dialog.arrTargetsID = {"p1"};
    const QByteArray bytes = pictureBytes();
    dialog.acceptFile(bytes);
    QSignalSpy closed(&dialog, &PopupDialog::closed);
    dialog.insertButton()->click();
    EXPECT_EQ(closed.size(), 1);

    const QString path = model.xmlPages.firstElement().firstElement(u"style").attribute(u"imagePath");
    ASSERT_TRUE(path.startsWith("Pictures/_TQBK_")) << qPrintable(path);
    EXPECT_TRUE(path.endsWith(".png"));
    EXPECT_EQ(model.arrAllImages.value(path).byteArrayImage, bytes);
    ASSERT_EQ(manifest(path).size(), 1);
    EXPECT_EQ(manifest(path).first().attribute(u"mediatype"), "external");
    EXPECT_EQ(manifest(path).first().attribute(u"type"), "image/jpeg");
    // Storing the picture, listing it and setting the background together make one undo step.
    EXPECT_EQ(manager.arrUndoStack().size(), 1u);
}

TEST_F(ImagePicker, ADocumentPictureGoesToTheControlUnderItsOwnPathKeepingItsBytes)
{
    const QByteArray bytes = pictureBytes(30, 15);
    // "b" is stored before "a" but expected in the second cell, so the grid must not follow the
    // order of storing.
    model.storeImage("Pictures/b.png", QImage::fromData(bytes), bytes);
    model.storeImage("Pictures/a.png", QImage::fromData(pictureBytes()), pictureBytes());
    dialog.strTargetName = "img";
    dialog.setType(PopupImages::INDEX_IMAGES);
    ASSERT_EQ(dialog.grid()->cells().size(), 2);
    EXPECT_EQ(dialog.grid()->cells().at(1)->data(), "Pictures/b.png");
    QTest::mouseClick(dialog.grid()->cells().at(1), Qt::LeftButton);
    EXPECT_TRUE(dialog.insertButton()->isEnabled());
    dialog.insertButton()->click();

    const XmlNode image = control("img");
    EXPECT_EQ(image.firstElement(u"advancedproperties").attribute(u"path"), "Pictures/b.png");
    // The control was 10 wide and takes the picture's own width, 30 of 30 × 15.
    EXPECT_EQ(image.firstElement(u"transform").attribute(u"width"), "30");
    // The stored record keeps the file's bytes, and with them its transparency.
    EXPECT_EQ(model.arrAllImages.value("Pictures/b.png").byteArrayImage, bytes);
    ASSERT_EQ(manifest("Pictures/b.png").size(), 1);
    // Unlike a picture from the device, one already in the document is not marked external.
    EXPECT_FALSE(manifest("Pictures/b.png").first().hasAttribute(u"mediatype"));
    manager.undo();
    // `image` still refers to the live node, so it shows the path that one undo put back.
    EXPECT_EQ(image.firstElement(u"advancedproperties").attribute(u"path"), "");
}

TEST_F(ImagePicker, TheGalleryOffersFilesThatHoldPicturesAndHandsTheTappedOneOn)
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        // An ASSERT inside a lambda leaves only the lambda; the test body would go on and fail at
        // the list comparison.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Both names mislead on purpose: the picture has no picture suffix and the text file has one,
    // so only a look at the content gives the expected list.
    write("photo.dat", pictureBytes(64, 32));
    write("notes.png", "not a picture");
    const QStringList offered = DeviceGallery::pictures(folder.path());
    ASSERT_EQ(offered, QStringList({folder.filePath("photo.dat")}));

    dialog.gallery()->show();
    dialog.gallery()->open(folder.path());
    // The gallery loads in the background; waiting runs the event loop until its cells can be
    // counted.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog.gallery()->isLoading(); }));
    ASSERT_EQ(dialog.gallery()->grid()->cells().size(), 1);
    QTest::mouseClick(dialog.gallery()->grid()->cells().first(), Qt::LeftButton);
    // The size 64 × 32 belongs to the tapped file alone, which shows that the tap reached the
    // dialog's preview.
    EXPECT_EQ(dialog.previewPicture().size(), QSize(64, 32));
    EXPECT_TRUE(dialog.insertButton()->isEnabled());
}
