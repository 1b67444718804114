#include "FuzzEntries.h"

#include "base/Services.h"
#include "base/XmlIO.h"
#include "controls/core/ControlFactory.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/Fonts.h"
#include "toolkit/UIScene.h"
#include "view/Page.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

void FuzzEntries::content(const QByteArray& bytes)
{
    const XmlParseResult parsed = parseXml(bytes, {.keepWhitespace = false});
    if (!parsed.ok())
        return;
    static const bool fonts = Fonts::registerApplicationFonts();
    Q_UNUSED(fonts);
    Services services;
    WFControlModel& model = WFControlModel::instance();
    model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
    model.xmlActions = WFModel::getXML(WFModel::tableData(u"actions.xml"_qs));
    ControlCatalogue::install();
    model.setDocument(parsed.root, {}, {});
    model.setIsDocumentRendered(true);

    std::vector<std::unique_ptr<Page>> pages;
    {
        UIScene scene;
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        for (const XmlNode& element : model.xmlPages.elements(u"page")) {
            auto page = std::make_unique<Page>();
            page->setSize(400, 300);
            scene.addItem(page.get());
            page->setDataProvider(element);
            page->validateNow();
            image.fill(Qt::white);
            QPainter painter(&image);
            page->render(painter);
            painter.end();
            scene.removeItem(page.get());
            pages.push_back(std::move(page));
        }
    }
    pages.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
