/*
 * Draws chosen control kinds into image files to be looked at, and compares nothing. The kinds
 * come from an environment variable, and without it the test is skipped; each kind fills one row
 * of a sheet, at its library size and enlarged, and also gets a picture of its own at three times
 * the size.
 */
#include "ControlFixture.h"

#include <QImage>
#include <QPainter>

namespace {

using LookScratch = ControlFixture;

TEST_F(LookScratch, Render)
{
    const QStringList kinds = qEnvironmentVariable("LOOK_KINDS").split(u',', Qt::SkipEmptyParts);
    if (kinds.isEmpty())
        GTEST_SKIP();
    QImage sheet(1400, 260 * kinds.size(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter out(&sheet);
    int row = 0;
    for (const QString& kind : kinds) {
        XmlNode found;
        for (const XmlNode& category : WFModel::instance().xmlComponents.elements())
            for (const XmlNode& c : category.elements(u"control"))
                if (c.attribute(u"name") == kind)
                    found = c;
        // An unknown kind is reported and takes no row, so the following kinds move up.
        if (!found) { ADD_FAILURE() << qPrintable(kind); continue; }
        const double factors[][2] = {{1, 1}, {2, 1.5}};
        double x = 10;
        for (const auto& f : factors) {
            XmlNode page = parseControl(u"<page><controls/></page>"_qs);
            XmlNode el = found.deepCopy();
            el.setAttribute(u"id"_qs, u"k"_qs);
            XmlNode t = el.firstElement(u"transform");
            t.setAttribute(u"width"_qs, Numbers::format(Numbers::parse(t.attribute(u"width")) * f[0]));
            t.setAttribute(u"height"_qs, Numbers::format(Numbers::parse(t.attribute(u"height")) * f[1]));
            // Only the first equals sign splits a pair, so a value may contain more of them, but
            // not a comma.
            for (const QString& pair : qEnvironmentVariable("LOOK_ADV").split(u',', Qt::SkipEmptyParts))
                el.firstElement(u"advancedproperties").setAttribute(pair.section(u'=', 0, 0), pair.section(u'=', 1));
            page.firstElement(u"controls").appendChild(el);
            WFBase* view = show(el);
            if (!view) continue;
            const QRectF src = view->sceneBoundingRect().adjusted(-4, -4, 4, 4);
            // Limits each drawing to its 260 high row; render keeps the proportions when it scales
            // down.
            const double w = std::min(src.width(), 600.0), h = std::min(src.height(), 240.0);
            scene.render(&out, QRectF(x, row * 260 + 10, w, h), src);
            x += w + 20;
            if (f[0] == 1) {
                QImage zoom(int(src.width() * 3), int(src.height() * 3), QImage::Format_ARGB32);
                zoom.fill(Qt::white);
                QPainter zp(&zoom);
                scene.render(&zp, QRectF(zoom.rect()), src);
                zp.end();
                // A slash in a kind's name would otherwise be read as a directory.
                QString n = kind; n.replace(u' ', u'_'); n.replace(u'/', u'_');
                zoom.save(u"/tmp/windows/zoom3_"_qs + n + u".png"_qs);
            }
            scene.removeItem(view);
            view->removeAllItems();
            delete view;
        }
        ++row;
    }
    // The painter has to finish before the sheet is saved.
    out.end();
    sheet.save(qEnvironmentVariable("LOOK_OUT", u"/tmp/windows/sheet.png"_qs));
}

} // namespace
