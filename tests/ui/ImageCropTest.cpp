/*
 * Checks how the crop dialog turns a rectangle on a scaled picture into a clip in the source
 * picture's pixels. The Crop helper shows a dialog of fixed size, so the scale is known and
 * results can be worked out by hand; it changes the rectangle through steppers or through mouse
 * events sent to the view. The last test runs the dialog against a document and checks that only
 * confirming writes the clip, in one undo step.
 */
#include "components/AppSkinFields.h"
#include "operations/ActionOperations.h"
#include "operations/OperationFixture.h"
#include "ui/dialogs/CropImage.h"
#include "ui/dialogs/PopupImageCrop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

namespace {

constexpr auto kDocument = R"(<wfcontent><pages><page id="p1" name="Home"><controls>
    <control name="Image" id="img"><transform x="0" y="0" width="100" height="50"/>
      <advancedproperties path="Pictures/a.png" clip=""/></control>
    </controls></page></pages></wfcontent>)";

QImage bitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

/// A dialog at the size the opener gives it with scale factor 1: its crop view is 596 x 288.
struct Crop {
    explicit Crop(QSize picture, std::optional<QRectF> clip = std::nullopt)
    {
        // Picture and clip are set before the dialog gets its size, so the rectangle must follow
        // when the view is laid out. Without a clip the rectangle covers the whole picture.
        dialog.setBmpSource(bitmap(picture.width(), picture.height()));
        dialog.setRectClip(clip);
        dialog.resize(620, 430);
        dialog.show();
    }
    CropImage& view() const { return *dialog.cropView(); }
    QList<double> steppers() const
    {
        QList<double> values;
        // Relies on the sides being consecutive values from Left to Bottom. The order is left,
        // right, top, bottom, which is how the lists in the tests are to be read.
        for (int side = PopupImageCrop::Left; side <= PopupImageCrop::Bottom; ++side)
            values.append(dialog.stepper(PopupImageCrop::Side(side))->value());
        return values;
    }
    void setStepper(PopupImageCrop::Side side, double value) const { dialog.stepper(side)->setValue(value); }
    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) const
    {
        QMouseEvent event(type, at, view().mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view(), &event);
    }
    // A single move event jumps the whole way, so limits must hold for a leap and not just for
    // small steps. The release reports no button as held, since the button is up by then.
    void drag(QPointF from, QPointF to) const
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    Services services;
    // Mutable, because the helpers are const but hand out or change parts of the dialog.
    mutable PopupImageCrop dialog;
};

class ImageCrop : public OperationTest {
public:
    ImageCrop()
    {
        open(QString::fromUtf8(kDocument));
        model.intCurrPageNum = 0;
    }
};

} // namespace

TEST(ImageCropView, FitsThePictureIntoTheBoxWithoutEnlargingIt)
{
    // The room for the picture is 576 x 278, the view less 20 in width and 10 in height. For 1000
    // x 500 the height decides: 278 / 500 = 0.556 gives 556 x 278. For 700 x 300 the width does:
    // 576 / 700 gives a height of about 246.86. A picture of 200 x 100 fits and keeps its size.
    const std::pair<QSize, QSizeF> cases[] = {{{1000, 500}, {556, 278}}, {{500, 1000}, {139, 278}},
        {{700, 300}, {576, 246.85714285714283}}, {{200, 100}, {200, 100}}};
    for (const auto& [picture, shown] : cases) {
        Crop t(picture);
        EXPECT_EQ(t.view().size(), QSize(596, 288));
        EXPECT_DOUBLE_EQ(t.view().realWidth(), shown.width()) << picture.width() << "x" << picture.height();
        EXPECT_DOUBLE_EQ(t.view().realHeight(), shown.height()) << picture.width() << "x" << picture.height();
        EXPECT_EQ(t.view().croppedRect(), t.view().pictureRect());
        EXPECT_EQ(t.steppers(), QList<double>({0, 0, 0, 0}));
    }
}

TEST(ImageCropView, StepperMarginsBecomeTheClipInSourcePixels)
{
    Crop t({1000, 500});
    EXPECT_EQ(t.dialog.clipText(), "0,0,1000,500");
    t.setStepper(PopupImageCrop::Top, 10);
    t.setStepper(PopupImageCrop::Right, 20);
    // Steppers count shown pixels, so each value is divided by the scale 0.556. The top margin 10
    // becomes 17.99, the width (556 - 20) / 0.556 = 964.03 and the height (278 - 10) / 0.556 =
    // 482.01. The text gives left, top, width and height.
    EXPECT_EQ(t.dialog.clipText(), "0,17.985611510791365,964.0287769784172,482.0143884892086");
    EXPECT_EQ(t.steppers(), QList<double>({0, 20, 10, 0}));

    // "right" runs up to the full width: the rectangle keeps 5 and the stepper shows its margin.
    t.setStepper(PopupImageCrop::Right, 556);
    EXPECT_DOUBLE_EQ(t.view().croppedRect().width(), 5);
    // 556 shown pixels less the 5 that must remain leave a margin of 551, so the stepper is
    // corrected from the value typed.
    EXPECT_EQ(t.steppers().at(PopupImageCrop::Right), 551);

    t.dialog.findChild<QAbstractButton*>(QStringLiteral("btnReset"))->click();
    EXPECT_EQ(t.steppers(), QList<double>({0, 0, 0, 0}));
    EXPECT_EQ(t.dialog.clipText(), "0,0,1000,500");
}

TEST(ImageCropView, HandlesAndMovesStayInsideThePictureAndNeverBelowFive)
{
    Crop t({1000, 500}, QRectF(200, 100, 400, 200));
    const QRectF p = t.view().pictureRect();
    const QRectF start = t.view().croppedRect();

    // "Left" past the right side: 5 wide, its left side at the pointer.
    t.drag(t.view().handleRect("Left").center(), {start.right() + 40, start.center().y()});
    EXPECT_DOUBLE_EQ(t.view().croppedRect().width(), 5);
    EXPECT_DOUBLE_EQ(t.view().croppedRect().left(), start.right() + 40);
    // ... and never nearer than 5 to the picture's right edge.
    t.drag(t.view().handleRect("Left").center(), {p.right() + 50, start.center().y()});
    EXPECT_DOUBLE_EQ(t.view().croppedRect().left(), p.right() - 5);

    Crop u({1000, 500}, QRectF(200, 100, 400, 200));
    const QRectF before = u.view().croppedRect();
    u.drag(u.view().handleRect("Right").center(), {before.left() - 30, before.center().y()});
    // The two handles differ here: "Right" dragged past the left side leaves that side where it
    // was and stops 5 beside it, while "Left" pushes the right side along.
    EXPECT_EQ(u.view().croppedRect(), QRectF(before.left(), before.top(), 5, before.height()));

    // A move against the edge stops there with the size kept; a press beside does nothing.
    Crop v({1000, 500}, QRectF(200, 100, 400, 200));
    const QRectF inside = v.view().croppedRect();
    QSignalSpy released(&v.view(), &CropImage::handlesResized);
    // The rectangle from t's picture can be reused, since this dialog has the same picture and
    // size and so the same place for it.
    v.drag(inside.center(), inside.center() - QPointF(1000, 1000));
    EXPECT_EQ(v.view().croppedRect(), QRectF(p.topLeft(), inside.size()));
    EXPECT_EQ(v.steppers().mid(0, 1), QList<double>({0}));
    // The rectangle now lies in the top left corner, so this press falls on the picture but
    // outside the crop. The single signal counted below comes from the move before it.
    v.drag(p.bottomRight() - QPointF(2, 2), p.center());
    EXPECT_EQ(v.view().croppedRect(), QRectF(p.topLeft(), inside.size()));
    EXPECT_EQ(released.size(), 1);
}

TEST_F(ImageCrop, CropWritesTheClipAsOneUndoableChangeAndCancelWritesNothing)
{
    // Cancel runs first on the same document. If it wrote anything, the undo stack would hold two
    // steps after the crop instead of one.
    for (const char* press : {"btnCancel", "btnCrop"}) {
        PopupImageCrop dialog;
        dialog.arrTargetsID = {"img"};
        dialog.setBmpSource(bitmap(1000, 500));
        dialog.resize(620, 430);
        dialog.show();
        QSignalSpy closed(&dialog, &PopupDialog::closed);
        dialog.stepper(PopupImageCrop::Left)->setValue(139);
        dialog.findChild<QAbstractButton*>(QLatin1String(press))->click();
        EXPECT_EQ(closed.size(), 1) << press;
    }
    const XmlNode advanced = control("img").firstElement(u"advancedproperties");
    // At the scale 0.556 the left margin 139 is 139 / 0.556 = 250 source pixels, which leaves 750
    // of the 1000 in width and the full height.
    EXPECT_EQ(advanced.attribute(u"clip"), "250,0,750,500");
    ASSERT_EQ(manager.arrUndoStack().size(), 1u);
    manager.undo();
    EXPECT_EQ(advanced.attribute(u"clip"), "");
}
