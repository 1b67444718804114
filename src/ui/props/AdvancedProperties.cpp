/*
 * Fills the section with editor rows for the first advanced node the panel holds, and only while a
 * single control is the target. updateProperties() copies the nodes, settles whether there is data
 * and then calls resetValues(), which pairs each attribute with its descriptors and feeds the
 * matching row. The data flag has to be set before that call, because resetValues() drops the rows
 * and stops when it is false. Height and layout walk the same rows in the same order.
 */
#include "ui/props/AdvancedProperties.h"

#include "base/Constants.h"
#include "components/MockupUtils.h"
#include "model/WFModel.h"
#include "ui/props/AdvancedPropertyItem.h"
#include "ui/props/Properties.h"

#include <QLabel>

AdvancedProperties::AdvancedProperties(QWidget* parent)
    : PropertiesSection(parent)
    , lblHeader(MockupUtils::createPropertiesHeader(QStringLiteral("Advanced Properties"), this))
{
    setObjectName(QStringLiteral("uiAdvancedProperties"));
    setVisible(false);
}

void AdvancedProperties::updateProperties()
{
    const Properties* panel = Properties::instance();
    slice = panel ? panel->arrXmlAdvanced : QList<XmlNode>();
    setHasData(panel && !panel->isMultipleTargets && !slice.isEmpty() && !slice.first().isNull());
    resetValues();
}

void AdvancedProperties::setHasData(bool value)
{
    boolHasData = value;
    setOpen(value);
}

QList<XmlNode> AdvancedProperties::descriptorItems(const QString& kind)
{
    QList<XmlNode> items;
    for (const XmlNode& prop : WFModel::instance().xmlDefaultProperties.elements(u"prop")) {
        if (prop.attribute(u"name") != kind)
            continue;
        if (const XmlNode advanced = prop.firstElement(u"advancedproperties"); !advanced.isNull())
            items += advanced.elements(u"item");
    }
    return items;
}

void AdvancedProperties::resetValues()
{
    const Properties* panel = Properties::instance();
    const bool changed = panel && panel->isTargetChanged;
    // Runs before the early return below, so rows also go when the new selection has no advanced
    // data.
    if (changed || !boolHasData)
        removeEditors();
    if (!boolHasData)
        return;
    const XmlNode element = slice.first();
    const QList<XmlNode> described = descriptorItems(panel->arrControlNames.value(0));
    for (const auto& [name, value] : element.attributes()) {
        // Several descriptor items may name the same property. All of them are handed to the row,
        // which reads the first.
        QList<XmlNode> matching;
        for (const XmlNode& item : described) {
            if (item.attribute(u"property") == name)
                matching.append(item);
        }
        if (matching.isEmpty())
            continue;
        AdvancedPropertyItem* editor = nullptr;
        for (AdvancedPropertyItem* existing : std::as_const(editors)) {
            if (existing->property() == name)
                editor = existing;
        }
        // A refresh of the same target creates no rows: an attribute that appears meanwhile waits
        // until the target changes.
        if (!editor && changed) {
            editor = new AdvancedPropertyItem(this);
            editor->setDataProvider(matching);
            editor->show();
            editors.append(editor);
        }
        if (editor) {
            // The element and the value go in first, because the row's resetValues() reads both.
            editor->setXmlControl(element);
            editor->setData(value);
            editor->resetValues();
        }
    }
    // A refresh can fold rows to height 0 or bring them back, so the rows are placed again even
    // when the section keeps its size.
    resizeEvent(nullptr);
    Q_EMIT layoutRequested();
}

void AdvancedProperties::removeEditors()
{
    for (AdvancedPropertyItem* editor : std::as_const(editors)) {
        editor->removeAllItems();
        editor->hide();
        editor->deleteLater();
    }
    editors.clear();
}

void AdvancedProperties::clear()
{
    removeEditors();
}

// Must add up the same way as resizeEvent(). With a header of 20, a gap of 5 and rows of 30, 0 and
// 30, the sum is 20 + 5 + 35 + 35 = 95, plus the bottom padding.
int AdvancedProperties::sectionHeight() const
{
    if (!boolHasData)
        return 0;
    int y = lblHeader->sizeHint().height() + Constants::INT_PROPERTIES_HGAP;
    for (const AdvancedPropertyItem* editor : editors) {
        if (editor->itemHeight() > 0)
            y += editor->itemHeight() + Constants::INT_PROPERTIES_HGAP;
    }
    return y + Constants::INT_PAD_PROP_BOTTOM;
}

void AdvancedProperties::resizeEvent(QResizeEvent* event)
{
    if (event)
        PropertiesSection::resizeEvent(event);
    const int gap = Constants::INT_PROPERTIES_HGAP;
    lblHeader->setGeometry(0, 0, width() - gap, lblHeader->sizeHint().height());
    int y = lblHeader->height() + gap;
    for (AdvancedPropertyItem* editor : std::as_const(editors)) {
        editor->setGeometry(gap, y, qMax(0, width() - 2 * gap), editor->itemHeight());
        if (editor->itemHeight() > 0)
            y += editor->itemHeight() + gap;
    }
}
