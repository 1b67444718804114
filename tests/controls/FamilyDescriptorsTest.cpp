#include "ControlFixture.h"

#include <QImage>
#include <QPainter>

namespace {

using FamilyDescriptors = ControlFixture;

/// Every kind of the library that has a view, whatever element its template uses.
QStringList kindsWithViews()
{
    QStringList kinds;
    for (const XmlNode& category : WFModel::instance().xmlComponents.elements()) {
        for (const XmlNode& row : category.elements()) {
            const QString kind = row.attribute(u"name");
            if ((row.name() == u"control" || row.name() == u"markup") && !kinds.contains(kind)
                && ControlFactory::instance().hasClass(ControlFactory::classForKind(kind)))
                kinds.append(kind);
        }
    }
    return kinds;
}

/// What a descriptor needs before it shows: an icon for its colour and size, the scroll bar for its position.
struct Precondition {
    const char* property;
    const char* needs;
    const char* value;
};

constexpr Precondition kPreconditions[] = {
    {"iconColor", "icon", "DownArrowIcon"},
    {"iconSize", "icon", "DownArrowIcon"},
    {"vScrollBarPosition", "vScrollBar", "true"},
};

/// Descriptors that pick, remove or treat a picture, which loads from a file after the view is built; the
/// image kinds' own tests follow them.
const QStringList kPictureProperties = {u"path"_qs, u"deleteimage"_qs, u"scaleType"_qs, u"sketch"_qs, u"deleteicon"_qs};

void meetPrecondition(XmlNode advanced, const QString& property)
{
    for (const Precondition& rule : kPreconditions) {
        const QString needs = QString::fromLatin1(rule.needs);
        const QString current = advanced.attribute(needs);
        if (property == QLatin1String(rule.property) && advanced.hasAttribute(needs)
            && (current.isEmpty() || current == u"false"))
            advanced.setAttribute(needs, QString::fromLatin1(rule.value));
    }
}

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
    if (editor == u"CustomColorPicker")
        return {current.compare(u"0xFF0000"_qs, Qt::CaseInsensitive) == 0 ? u"0x00FF00"_qs : u"0xFF0000"_qs};
    if (editor == u"Button" && item.attribute(u"type") == u"icon")
        return {current == u"DownArrowIcon" ? u"UpArrowIcon"_qs : u"DownArrowIcon"_qs};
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
    // A coloured ground, so that a see-through part shows as a change too.
    image.fill(QColor(0x80, 0x90, 0xA0));
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), box);
    return image;
}

/// Every descriptor of every kind with a view names a property that changes the drawing or the size, and the editors
/// follow the order of the template's attributes.
TEST_F(FamilyDescriptors, EachEditorChangesWhatIsDrawn)
{
    const WFModel& tables = WFModel::instance();
    const QStringList kinds = kindsWithViews();
    EXPECT_GE(kinds.size(), 60);
    for (const QString& kind : kinds) {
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
            EXPECT_NE(at, stored.cend()) << qPrintable(kind + u' ' + property) << " is not in the template";
            if (at == stored.cend())
                continue;
            EXPECT_GT(int(at - stored.cbegin()), lastPosition) << qPrintable(kind + u' ' + property);
            lastPosition = int(at - stored.cbegin());

            if (kPictureProperties.contains(property))
                continue;
            bool changes = false;
            for (const QString& value : otherValues(item, at->second)) {
                XmlNode page = parseControl(u"<page><controls/></page>"_qs);
                XmlNode element = templ.deepCopy();
                element.setAttribute(u"id"_qs, u"d1"_qs);
                page.firstElement(u"controls").appendChild(element);
                meetPrecondition(element.firstElement(u"advancedproperties"), property);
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
