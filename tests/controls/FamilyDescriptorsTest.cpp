#include "ControlFixture.h"

#include <QImage>
#include <QPainter>

namespace {

using FamilyDescriptors = ControlFixture;

/// The kinds of the table, field and bar families.
const QStringList kKinds = {u"Table/DataGrid"_qs, u"iPhone Picker"_qs, u"TextInput"_qs, u"Password"_qs, u"SearchBox"_qs,
    u"TextArea"_qs, u"Numeric Stepper"_qs, u"Link Bar"_qs, u"BreadCrumbs"_qs, u"Pagination"_qs, u"Rating"_qs};

XmlNode findRow(const XmlNode& table, const QString& kind)
{
    for (const XmlNode& row : table.elements()) {
        if (row.attribute(u"name") == kind)
            return row;
        if (const XmlNode nested = findRow(row, kind))
            return nested;
    }
    return {};
}

/// The values of the descriptor other than the template's.
QStringList otherValues(const XmlNode& item, const QString& current)
{
    const QString editor = item.attribute(u"component");
    if (editor == u"ToggleButton")
        return {current == u"true" ? u"false"_qs : u"true"_qs};
    if (editor == u"HSlider") {
        const QString high = item.attribute(u"maximum");
        return {current == high ? item.attribute(u"minimum") : high};
    }
    QStringList values;
    for (const XmlNode& option : item.firstElement(u"options").elements(u"option")) {
        if (option.attribute(u"data") != current)
            values.append(option.attribute(u"data"));
    }
    return values;
}

QImage drawn(UIScene& scene, WFBase* view)
{
    const QRectF box = view->sceneBoundingRect().adjusted(-2, -2, 2, 2);
    QImage image(box.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), box);
    return image;
}

/// Every descriptor of these kinds names a property that changes the drawing or the size, and the editors
/// follow the order of the template's attributes.
TEST_F(FamilyDescriptors, EachEditorChangesWhatIsDrawn)
{
    const WFModel& tables = WFModel::instance();
    for (const QString& kind : kKinds) {
        const XmlNode templ = findRow(tables.xmlComponents, kind);
        const XmlNode defaults = findRow(tables.xmlDefaultProperties, kind);
        ASSERT_TRUE(templ) << qPrintable(kind);
        ASSERT_TRUE(defaults) << qPrintable(kind);
        const QList<XmlNode::Attribute>& stored = templ.firstElement(u"advancedproperties").attributes();
        int lastPosition = -1;
        for (const XmlNode& item : defaults.firstElement(u"advancedproperties").elements(u"item")) {
            const QString property = item.attribute(u"property");
            const auto at = std::find_if(
                stored.cbegin(), stored.cend(), [&](const XmlNode::Attribute& a) { return a.first == property; });
            ASSERT_NE(at, stored.cend()) << qPrintable(kind + u' ' + property);
            EXPECT_GT(int(at - stored.cbegin()), lastPosition) << qPrintable(kind + u' ' + property);
            lastPosition = int(at - stored.cbegin());

            bool changes = false;
            for (const QString& value : otherValues(item, at->second)) {
                XmlNode page = parseControl(u"<page><controls/></page>"_qs);
                XmlNode element = templ.deepCopy();
                element.setAttribute(u"id"_qs, u"d1"_qs);
                page.firstElement(u"controls").appendChild(element);
                WFBase* view = show(element);
                ASSERT_NE(view, nullptr);
                const QImage before = drawn(scene, view);
                view->setWFAdvancedProperty(property, value, item.attribute(u"type"));
                view->validateNow();
                changes = changes || before != drawn(scene, view);
                scene.removeItem(view);
                view->removeAllItems();
                delete view;
            }
            EXPECT_TRUE(changes) << qPrintable(kind + u' ' + property) << " changes nothing";
        }
    }
}

} // namespace
