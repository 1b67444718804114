#include "ControlFixture.h"

#include "skinning/IconLibraryPictures.h"
#include "skinning/PictureRegistry.h"

#include <QImage>
#include <QPainter>

namespace {

using LibraryTemplates = ControlFixture;

/// Every library template whose kind has a view builds, draws something and nothing past its bounds, and comes back
/// from a visit to preview with its element unchanged.
TEST_F(LibraryTemplates, BuildDrawAndLeavePreviewUnchanged)
{
    int built = 0;
    for (const XmlNode& row : templatesWithViews()) {
        const QString kind = row.attribute(u"name");
        XmlNode page = parseControl(u"<page><controls/></page>"_qs);
        XmlNode element = row.deepCopy();
        element.setAttribute(u"id"_qs, u"t1"_qs);
        page.firstElement(u"controls").appendChild(element);
        WFBase* view = show(element);
        ASSERT_NE(view, nullptr) << qPrintable(kind);
        ++built;
        EXPECT_GT(view->width(), 0) << qPrintable(kind);
        EXPECT_GT(view->height(), 0) << qPrintable(kind);

        QImage image(QSize(int(view->width()) + 20, int(view->height()) + 20), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect().adjusted(-10, -10, 10, 10));
        painter.end();
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y) {
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = image.pixel(x, y) != qRgb(255, 255, 255);
        }
        EXPECT_TRUE(inked) << qPrintable(kind) << " draws nothing";
        EXPECT_EQ(inkOutsideBounds(view), 0) << qPrintable(kind) << " draws past its bounds";

        const XmlNode before = element.deepCopy();
        clickInPreview(view);
        EXPECT_TRUE(element.sameContentAs(before)) << qPrintable(kind);
        scene.removeItem(view);
        view->removeAllItems();
        delete view;
    }
    EXPECT_GE(built, 11);
}

/// Kinds stretched far out of their proportions, or squeezed smaller than their parts, keep their ink within the
/// reach of a sketched stroke past their box and within the bounds they paint in.
TEST_F(LibraryTemplates, KindsAtExtremeSizesDrawWithinTheirBox)
{
    // The icons that skins show (a player's buttons) draw only with the icon library's pictures.
    IconLibraryPictures::registerAll(PictureRegistry::instance());
    const char* kinds[] = {"Table/DataGrid", "Cover Flow", "Video Player", "Webcam", "Volume Slider",
        "Button Bar/Tab Bar", "FieldSet", "Captcha", "Formatting toolbar", "Gauge", "Horizontal Slider",
        "Vertical Slider", "Horizontal Scrollbar", "Vertical Scrollbar", "Horizontal Splitter", "Vertical Splitter",
        "Stamp", "Browser Window", "Tool tip", "Map", "Title", "SubTitle", "Link", "CheckBox", "RadioButton",
        "Password", "SearchBox", "Numeric Stepper", "iPad", "iPhone", "Alert Box", "Date Chooser", "Pagination",
        "Tag Cloud", "Icon and Text", "Arrow", "Horizontal Curly Brace", "Vertical Curly Brace"};
    // Its height follows its content whatever it is given.
    const QStringList heightFromContent = {u"Icon and Text"_qs};
    const QSize sizes[]
        = {{6, 6}, {10, 200}, {200, 10}, {2000, 8}, {8, 2000}, {12, 100}, {100, 12}, {24, 24}, {40, 40}};
    for (const char* kind : kinds) {
        for (const QSize& size : sizes) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3")
                             .arg(QLatin1String(kind))
                             .arg(size.width())
                             .arg(size.height())
                             .toStdString());
            XmlNode page;
            WFBase* view = show(stretchedTemplate(QString::fromLatin1(kind), page, size));
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->width(), size.width());
            if (!heightFromContent.contains(QLatin1String(kind))) {
                EXPECT_EQ(view->height(), size.height());
            }
            EXPECT_EQ(inkPastSketchReach(view), 0);
            EXPECT_EQ(inkOutsideBounds(view), 0);
            scene.removeItem(view);
            view->removeAllItems();
            delete view;
        }
    }
}

} // namespace
