#pragma once

#include "base/XmlNode.h"
#include "ui/props/PropertiesSection.h"

#include <QList>

class AdvancedPropertyItem;
class QLabel;

/// "Advanced Properties": the kind-specific settings of one selected control. It knows no property itself:
/// every attribute of the control's `advancedproperties` that the component defaults table describes gets an
/// editor row, in the element's attribute order.
///
/// The rows are built when another control becomes the target and only refreshed while the same one stays.
class AdvancedProperties final : public PropertiesSection {
    Q_OBJECT

public:
    explicit AdvancedProperties(QWidget* parent = nullptr);

    void updateProperties() override;
    void resetValues() override;
    void clear() override;
    int sectionHeight() const override;

    bool hasData() const { return boolHasData; }
    const QList<AdvancedPropertyItem*>& items() const { return editors; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setHasData(bool value);
    void removeEditors();
    /// The descriptor items of the kind: the children of `advancedproperties` of its `prop` rows.
    static QList<XmlNode> descriptorItems(const QString& kind);

    QLabel* lblHeader = nullptr;
    QList<XmlNode> slice;
    bool boolHasData = false;
    QList<AdvancedPropertyItem*> editors;
};
