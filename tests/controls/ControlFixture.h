#pragma once

#include "base/Numbers.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/core/ControlFactory.h"
#include "controls/core/WFBase.h"
#include "controls/core/WFButtonBase.h"
#include "controls/core/WFLabelBase.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/BaseSkins.h"
#include "skinning/Fonts.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIScene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>
#include <memory>

/// Registers the application's fonts and installs the shipped themes, actions and control kinds, as the
/// application does before it opens a document.
inline void installShippedKinds()
{
    Fonts::registerApplicationFonts();
    WFControlModel& model = WFControlModel::instance();
    model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
    model.xmlActions = WFModel::getXML(WFModel::tableData(u"actions.xml"_qs));
    ControlCatalogue::install();
}

inline XmlNode parseControl(const QString& text)
{
    const XmlParseResult result = parseXml(text, {.keepWhitespace = false});
    EXPECT_TRUE(result.ok()) << qPrintable(result.errorString);
    return result.root;
}

/// A copy of the library's first template of the kind, a control or an annotation ("markup"), standing in a page of its
/// own that `page` holds, with that id or else the kind's name and "1"; null, and a failure, where the library has
/// none.
inline XmlNode placedTemplate(const QString& kind, XmlNode& page, const QString& id = {})
{
    page = parseControl(u"<page><controls/></page>"_qs);
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& control : category.elements()) {
            if ((control.name() != u"control" && control.name() != u"markup") || control.attribute(u"name") != kind)
                continue;
            XmlNode copy = control.deepCopy();
            copy.setAttribute(u"id"_qs, id.isEmpty() ? kind + u"1"_qs : id);
            page.firstElement(u"controls").appendChild(copy);
            return copy;
        }
    }
    ADD_FAILURE() << "no template for " << qPrintable(kind);
    return {};
}

/// The inked rows and columns of the picture: its bounding box of non-white pixels.
inline QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

/// The library's first template of the kind, as `placedTemplate` gives it, stretched to `size` whatever its
/// proportions and the size of its content.
inline XmlNode stretchedTemplate(const QString& kind, XmlNode& page, const QSize& size)
{
    XmlNode element = placedTemplate(kind, page);
    XmlNode transform = element.firstElement(u"transform");
    transform.setAttribute(u"width"_qs, QString::number(size.width()));
    transform.setAttribute(u"height"_qs, QString::number(size.height()));
    transform.setAttribute(u"aspectratio"_qs, u"false"_qs);
    transform.setAttribute(u"isAutoSize"_qs, u"false"_qs);
    return element;
}

/// Fresh services with the shipped themes and actions tables and every kind installed, and a scene to show
/// views in.
class ControlFixture : public ::testing::Test {
protected:
    ControlFixture() { installShippedKinds(); }

    /// The component library's templates whose kind has a view: controls and annotations ("markup" elements);
    /// composites and masters are built by the screen view.
    static QList<XmlNode> templatesWithViews()
    {
        QList<XmlNode> rows;
        for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
            for (const XmlNode& row : category.elements()) {
                if ((row.name() == u"control" || row.name() == u"markup")
                    && ControlFactory::instance().hasClass(ControlFactory::classForKind(row.attribute(u"name"))))
                    rows.append(row);
            }
        }
        return rows;
    }

    /// Builds the view of the element as the screen view does, shows it in the scene and themes it.
    template <class View = WFBase> View* show(const XmlNode& element)
    {
        WFBase* view = ControlFactory::instance().makeView(element);
        EXPECT_NE(view, nullptr) << qPrintable(element.attribute(u"name"));
        if (!view)
            return nullptr;
        scene.addItem(view);
        SkinUtil::applyTheme(view);
        view->validateNow();
        return dynamic_cast<View*>(view);
    }

    /// Switches the view to preview, with its event marker when asked, presses and clicks it there, and switches it
    /// back to editing.
    static void clickInPreview(WFBase* view, bool eventIconShown = false)
    {
        view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        if (eventIconShown)
            view->setIsEventIconVisible(true);
        view->validateNow();
        view->dispatchEvent(UIEvent(u"mouseDown"_qs, true));
        view->dispatchEvent(UIEvent(u"click"_qs, true));
        view->setMode(WFConstants::STR_APP_STATE_NORMAL);
        view->validateNow();
    }

    /// Inked pixels, on white, within 10 pixels around the view that lie outside what the view and its parts say
    /// they paint: the cached pictures are cut at those bounds, so ink beyond them is lost on the canvas or left
    /// behind when the control moves.
    int inkOutsideBounds(const WFBase* view)
    {
        const QRectF around = view->sceneBoundingRect().adjusted(-10, -10, 10, 10);
        QRegion painted;
        const std::function<void(const QGraphicsItem*)> gather = [&](const QGraphicsItem* item) {
            painted += item->sceneBoundingRect().translated(-around.topLeft()).toAlignedRect();
            for (const QGraphicsItem* child : item->childItems())
                gather(child);
        };
        gather(view);
        return inkOutside(around, painted);
    }

    /// Inked pixels, on white, within 10 pixels around the view that lie outside the view's own box, whatever its
    /// parts say: a part that outgrows the control shows past it.
    int inkOutsideBox(const WFBase* view)
    {
        const QRectF around = view->sceneBoundingRect().adjusted(-10, -10, 10, 10);
        return inkOutside(around, QRegion(view->sceneBoundingRect().translated(-around.topLeft()).toAlignedRect()));
    }

    /// Inked pixels, on white, within 10 pixels around the view that lie beyond the reach of a sketched stroke (2
    /// pixels) past the view's own box: a part drawn past the control, whatever the parts' bounds say.
    int inkPastSketchReach(const WFBase* view)
    {
        const QRectF box = view->sceneBoundingRect();
        const QRectF own(view->scenePos(), QSizeF(view->width(), view->height()));
        const QRectF around = box.adjusted(-10, -10, 10, 10);
        return inkOutside(around, QRegion(own.adjusted(-2, -2, 2, 2).translated(-around.topLeft()).toAlignedRect()));
    }

    /// The scene drawn over `around`, on white, at one pixel to a unit.
    QImage rendered(const QRectF& around)
    {
        QImage image(around.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), around);
        return image;
    }

    int inkOutside(const QRectF& around, const QRegion& painted)
    {
        const QImage image = rendered(around);
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                outside += image.pixel(x, y) != qRgb(255, 255, 255) && !painted.contains(QPoint(x, y));
        }
        return outside;
    }

    Services services;
    UIScene scene;
};
