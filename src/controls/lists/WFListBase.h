#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/SlotScrollBar.h"
#include "controls/core/WFBase.h"

#include <QPointer>

#include "toolkit/UIDataGroup.h"

/// The base of every kind that shows the `label` items of its `data` as a column or a row of rows: one item
/// renderer per item in the skin's `dataGroup`, a single selection (or per-row flags), the items' `enabled` and
/// `selected` attributes, the pressed row's action in preview and an optional vertical scroll bar.
///
/// Nothing a preview user selects reaches the document: the selection at the start of preview comes back when
/// edit mode returns. Skin parts: `dataGroup` (a `UIDataGroup`, required), `scrollbar` and `content` (optional).
class WFListBase : public WFBase, public IListControl, public ITextEditable {
    Q_OBJECT
public:
    explicit WFListBase(QGraphicsItem* parent = nullptr);
    ~WFListBase() override;

    // IListControl.
    int selectedIndex() const override { return intSelectedIndex; }
    /// The same index again does nothing; a new one is read back at once and drawn at the next pass.
    void setSelectedIndex(int index) override;
    QList<int> selectedIndices() const override { return arrSelectedIndices; }
    void setSelectedIndices(const QList<int>& indices);
    /// Index 0 puts the item first, any other index after item index - 1.
    void addItemAt(const XmlNode& item, int index) override;
    void removeItemAt(int index) override;
    /// A detached deep copy of the shown item.
    XmlNode getItemAt(int index) const override;
    /// Applies styles and labels to the rows again.
    void updateData() override;

    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

    void setXmlData(const XmlNode& element) override;
    void setData(const QList<XmlNode>& data) override;
    void refreshData() override;
    void setMode(const QString& mode) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void removeAllItems() override;

    /// The items shown: the live children of `data`; kinds with generated items set them themselves.
    QList<XmlNode> dataProvider() const { return items; }
    void setDataProvider(const QList<XmlNode>& value);
    /// Makes the items the children of `data` again.
    void createList();

    bool vScrollBar() const { return scrollBar.isOn(); }
    void setVScrollBar(bool value);
    int vScrollBarPosition() const { return scrollBar.position(); }
    void setVScrollBarPosition(int value);
    /// The scroll bar view while one is shown.
    WFBase* scrollBarView() const { return scrollBar.bar(); }

    UIDataGroup* dataGroup() const { return group; }
    /// The row at a position, or null.
    WFBase* rowAt(int index) const;
    int rowCount() const { return int(arrRenderer.size()); }

    /// Copies the list's background, text and theme styles to one row.
    void setRendererStyle(WFBase* row) const;

    bool hasBorder = false;
    bool multipleSelection = false;
    bool isSelectable = true;
    bool highLightSelected = false;

protected:
    /// "dropdown" gives rows touches and the press handling as soon as they are made.
    QString listType;

    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void commitProperties() override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    void modeChanged(const QString& previous, const QString& current) override;
    QList<XmlNode> getEventData(UIComponent* tapped, const XmlNode& element, const QList<XmlNode>& found) override;

    /// Whether a press on the row counts; separators, headers and disabled rows take none.
    virtual bool isPressableRow(int index) const;
    /// A press on a row in preview; the base makes it the selection.
    virtual void itemPressed(int index);
    /// Draws the single selection on the rows.
    virtual void setSelected();
    /// Applies each item's `enabled` and `selected` to its row.
    virtual void updateRenderers();
    /// A row was made for item `index`; kinds set their row styles here.
    virtual void rowAdded(WFBase* row, int index);
    /// The label a row shows for an item.
    static QString itemLabel(const XmlNode& item);

private:
    void feedDataGroup();
    void onRendererAdded(UIComponent* renderer, int index);
    void onRendererRemoved(int index);
    void setRowListeners(bool on);
    int rowIndexAt(const QPointF& scenePos) const;
    void numberRows();

    QList<XmlNode> items;
    QList<int> arrSelectedIndices;
    QPointer<UIDataGroup> group;
    SlotScrollBar scrollBar{SlotScrollBar::Fit::Fill};
    int intSelectedIndex = -1;
    int previousSelection = -1;
    int savedSelection = -1;
    int pressedRow = -1;
    bool pressWasInert = false;
    bool pressOnMarker = false;
    bool itemsChanged = false;
    bool selectionChanged = false;
    bool selectionListChanged = false;
    int pressListener = 0;
};
