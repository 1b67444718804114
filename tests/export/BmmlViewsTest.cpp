#include "../bmml/BmmlFixture.h"
#include "../view/ViewFixture.h"

#include "bmml/ImportExportConfiguration.h"

using namespace BmmlFixture;

namespace {

using BmmlViews = ViewFixture;

/// A BMML control of the type, with a member for the kinds that hold others.
QString bmmlOf(const QString& importType)
{
    const QString type = importType == u"__group__" ? importType : u"com.vezizuza.mockups::"_qs + importType;
    QString inner;
    if (importType == u"Component")
        inner = u"<controlProperties><src>lib.bmml#A</src></controlProperties>"_qs;
    if (importType == u"__group__")
        inner = u"<groupChildrenDescriptors><control controlID=\"2\" controlTypeID=\"com.vezizuza.mockups::Button\" "
                "x=\"0\" y=\"0\" w=\"60\" h=\"24\" zOrder=\"0\"/></groupChildrenDescriptors>"_qs;
    return QStringLiteral("<control controlID=\"1\" controlTypeID=\"%1\" x=\"10\" y=\"20\" w=\"120\" h=\"60\" "
                          "zOrder=\"0\">%2</control>")
        .arg(type, inner);
}

// Each imported type becomes a control of the document that the screen draws, and exports again as the type it
// came from; a symbol without its library imports as a group and exports as one.
TEST_F(BmmlViews, EveryImportedTypeBuildsItsViewAndExportsAsItsOwnType)
{
    int types = 0;
    for (const ConverterRow& row : ImportExportConfiguration::rows()) {
        if (row.importType.isEmpty())
            continue;
        ++types;
        const QString type = row.importType;
        // A symbol is read from a library beside the imported file.
        FakeReader reader;
        reader.served.insert(u"file:///mockups/lib.bmml"_qs,
            bmmlDocument(u"<control controlID=\"1\" controlTypeID=\"com.vezizuza.mockups::Button\" x=\"0\" "
                         "y=\"0\" w=\"60\" h=\"24\" zOrder=\"0\"><controlProperties><controlName>A</controlName>"
                         "</controlProperties></control>"_qs)
                .toUtf8());
        const XmlNode controls = importBmml(bmmlDocument(bmmlOf(type)), &reader, u"file:///mockups/home.bmml"_qs);
        ASSERT_EQ(controls.childCount(), 1) << type.toStdString();
        XmlNode element = controls.childAt(0).deepCopy();
        element.setAttribute(u"id"_qs, u"imported"_qs);

        Page* page = open(u"<wfcontent><pages><page id=\"p\" name=\"Mockup 1\"><controls>"_qs + writeXmlString(element)
            + u"</controls></page></pages><masterComponents/></wfcontent>"_qs);
        UIComponent* view = page->getChildByID(u"imported"_qs);
        EXPECT_NE(view, nullptr) << type.toStdString() << " builds no view";
        if (view) {
            EXPECT_GT(view->width(), 0) << type.toStdString();
            EXPECT_GT(view->height(), 0) << type.toStdString();
        }

        const XmlNode stored
            = document.firstElement(u"pages").firstElement(u"page").firstElement(u"controls").childAt(0);
        const XmlNode exported = exportControls(writeXmlString(stored));
        ASSERT_EQ(exported.childCount(), 1) << type.toStdString();
        const QString exportedType = exported.childAt(0).attribute(u"controlTypeID");
        const QString expected
            = type == u"Component" || type == u"__group__" ? u"__group__"_qs : u"com.vezizuza.mockups::"_qs + type;
        EXPECT_EQ(exportedType.compare(expected, Qt::CaseInsensitive), 0)
            << type.toStdString() << " exports as " << exportedType.toStdString();
    }
    EXPECT_EQ(types, 78);
}

} // namespace
