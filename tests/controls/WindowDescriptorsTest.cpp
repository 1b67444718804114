/*
 * Checks that the properties offered for editing have a visible effect. For each kind the test
 * takes the list of editors from the default properties table and a sample element from the
 * component table, draws the control, sets one property to a value other than its default, draws
 * again and compares the two pictures. Every property tried gets a fresh element and view, so one
 * change cannot influence the next.
 */
#include "ControlFixture.h"

#include "controls/media/ImageKinds.h"

#include <QImage>
#include <QPainter>

namespace {

/// The kinds of the window, scroll and media families.
const char* const kKinds[] = {"Window", "Alert Box", "Browser Window", "FieldSet", "Horizontal Scrollbar",
    "Vertical Scrollbar", "Horizontal Slider", "Vertical Slider", "Cover Flow", "Gauge", "Progress Bar"};

XmlNode rowOf(const XmlNode& table, const QString& kind, const QString& element)
{
    // Rows may stand directly under the table or one level down in a category, and a direct row
    // wins. Without a match the result is an empty node, which fails the caller's assertion.
    for (const XmlNode& node : table.elements(element)) {
        if (node.attribute(u"name") == kind)
            return node;
    }
    for (const XmlNode& category : table.elements()) {
        for (const XmlNode& node : category.elements(element)) {
            if (node.attribute(u"name") == kind)
                return node;
        }
    }
    return {};
}

/// A value of the descriptor's editor other than its default.
QString otherValue(const XmlNode& item)
{
    const QString data = item.attribute(u"data");
    const QString editor = item.attribute(u"component");
    if (editor == u"ToggleButton")
        return data == u"true" ? u"false"_qs : u"true"_qs;
    if (editor == u"HSlider") {
        // The slider goes to its far end: the maximum, or the minimum when the default already is
        // the maximum.
        const double low = Numbers::parse(item.attribute(u"minimum"));
        const double high = Numbers::parse(item.attribute(u"maximum"));
        return Numbers::format(Numbers::parse(data) == high ? low : high);
    }
    for (const XmlNode& option : item.firstElement(u"options").elements()) {
        if (option.attribute(u"data") != data)
            return option.attribute(u"data");
    }
    // Nothing differs from the default; the caller's assertion rejects the empty text.
    return {};
}

class Descriptors : public ControlFixture {
protected:
    QImage draw(WFBase* view)
    {
        // Pending layout has to run first, since the image takes its size from the view. The 8
        // extra pixels give a margin of 4 on each side, so strokes that reach past the bounds are
        // drawn too. Images of different sizes compare unequal, which is how a mere change of size
        // counts as an effect.
        view->validateNow();
        QImage image(QSize(int(view->width()) + 8, int(view->height()) + 8), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), view->sceneBoundingRect().adjusted(-4, -4, 4, 4));
        return image;
    }
};

/// Every editor that a defaults row offers for these kinds changes what the control shows or its size.
TEST_F(Descriptors, EveryEditorChangesTheDrawingOrTheSize)
{
    int checked = 0;
    for (const char* name : kKinds) {
        const QString kind = QString::fromLatin1(name);
        const XmlNode row = rowOf(WFModel::instance().xmlDefaultProperties, kind, u"prop"_qs);
        const XmlNode library = rowOf(WFModel::instance().xmlComponents, kind, u"control"_qs);
        ASSERT_TRUE(row && library) << name;
        for (const XmlNode& item : row.firstElement(u"advancedproperties").elements()) {
            const QString property = item.attribute(u"property");
            if (item.attribute(u"type") == u"image" || property == u"deleteimage")
                continue;
            XmlNode page = parseControl(u"<page><controls/></page>"_qs);
            // The table's element serves every round for this kind, so only a copy may be altered.
            XmlNode element = library.deepCopy();
            element.setAttribute(u"id"_qs, u"d1"_qs);
            // A position shows only on a bar that is there.
            if (property != u"vScrollBar" && element.firstElement(u"advancedproperties").hasAttribute(u"vScrollBar"))
                element.firstElement(u"advancedproperties").setAttribute(u"vScrollBar"_qs, u"true"_qs);
            page.firstElement(u"controls").appendChild(element);
            WFBase* view = show(element);
            ASSERT_TRUE(view) << name;
            // Without a picture, a property that acts on one would have nothing to change in the
            // drawing.
            if (auto* image = dynamic_cast<WFImageBase*>(view)) {
                QImage picture(60, 40, QImage::Format_ARGB32);
                picture.fill(QColor(0x20, 0x80, 0xE0));
                image->setSource(picture);
            }
            const QImage before = draw(view);
            const QString value = otherValue(item);
            ASSERT_FALSE(value.isEmpty()) << name << " " << qPrintable(property);
            view->setWFAdvancedProperty(property, value, item.attribute(u"type"));
            const QImage after = draw(view);
            EXPECT_TRUE(before != after) << name << " does not show " << qPrintable(property) << " "
                                         << qPrintable(value);
            EXPECT_EQ(element.firstElement(u"advancedproperties").attribute(property), value) << name;
            ++checked;
            scene.removeItem(view);
            view->removeAllItems();
            delete view;
        }
    }
    // Empty editor lists would let the loops finish without comparing anything; the count rules
    // that out.
    EXPECT_GE(checked, 20);
}

} // namespace
