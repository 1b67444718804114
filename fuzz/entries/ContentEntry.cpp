#include "FuzzEntries.h"

#include "base/Services.h"
#include "controls/core/ControlFactory.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "model/WFModel.h"
#include "skinning/Fonts.h"
#include "storage/DocumentPackage.h"
#include "toolkit/UIScene.h"
#include "view/Page.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

namespace {

/// Builds a view of every screen in screen order, as the editor does when a document opens.
void buildScreens()
{
    WFControlModel& model = WFControlModel::instance();
    DataHelper& helper = DataHelper::instance();
    const qsizetype count = model.xmlPages ? model.xmlPages.elements(u"page").size() : 0;
    for (int i = 0; i < count; ++i) {
        auto* page = new Page();
        page->setDataProvider(helper.getPageByOrder(i));
        helper.addPage(ScreenViewPtr(page));
    }
    model.setIsDocumentRendered(true);
}

/// Shows each screen in a scene and draws it twice: whole as a thumbnail is drawn, and through the scene as
/// the canvas paints it.
void drawScreens()
{
    UIScene scene;
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    for (const ScreenViewPtr& view : WFControlModel::instance().acPages) {
        auto* page = dynamic_cast<Page*>(view.get());
        if (!page)
            continue;
        scene.addItem(page);
        page->setSize(400, 300);
        page->validateNow();
        image.fill(Qt::white);
        QPainter painter(&image);
        page->render(painter);
        scene.render(&painter, QRectF(0, 0, 200, 150), QRectF(0, 0, 400, 300));
        painter.end();
        scene.removeItem(page);
    }
}

} // namespace

void FuzzEntries::content(const QByteArray& bytes)
{
    // Read as a package's content part is read, blanks around texts and all.
    const DocumentPackage::ParsedParts parts
        = DocumentPackage::parse({{QString::fromLatin1(DocumentPackage::kContentKey), QString::fromUtf8(bytes)}});
    if (!parts.ok() || !parts.content)
        return;
    static const bool fonts = Fonts::registerApplicationFonts();
    Q_UNUSED(fonts);
    {
        Services services;
        WFControlModel& model = WFControlModel::instance();
        model.xmlThemes = WFModel::getXML(WFModel::tableData(u"themes.xml"_qs));
        model.xmlActions = WFModel::getXML(WFModel::tableData(u"actions.xml"_qs));
        ControlCatalogue::install();
        model.setDocument(parts.content, parts.comments, parts.manifest);
        buildScreens();
        drawScreens();
    }
    // The screen views are let go with the model and deleted later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
