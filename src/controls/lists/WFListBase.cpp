/*
 * Turns a list of XML items into one row per item and keeps labels, styles, selection and mode of
 * the rows in step. New items are stored and flagged, commitProperties hands their indices to the
 * data group, and the group's signals bring the rows back through onRendererAdded. Selection
 * setters likewise only store and flag; the rows are marked in the property pass, or at once where
 * validateNow is called. Between those steps there can be fewer or more rows than items, so loops
 * over both check both bounds. In preview one press listener on the list finds the row and leaves
 * notes that getEventData uses up.
 */
#include "controls/lists/WFListBase.h"

#include "controls/core/ControlFactory.h"
#include "controls/core/WFButtonBase.h"
#include "controls/lists/ListRows.h"
#include "model/vocab/WFConstants.h"
#include "skinning/SkinUtil.h"
#include "toolkit/UIDataGroup.h"
#include "toolkit/UIScene.h"

namespace {

} // namespace

WFListBase::WFListBase(QGraphicsItem* parent)
    : WFBase(parent)
{
}

WFListBase::~WFListBase() = default;

// Items.

void WFListBase::setXmlData(const XmlNode& element)
{
    WFBase::setXmlData(element);
    // Follows the base call because createList reads the items back from data().
    createList();
}

void WFListBase::setData(const QList<XmlNode>& value)
{
    WFBase::setData(value);
    createList();
}

void WFListBase::createList()
{
    // Without a data node the present items stay, so items given straight to setDataProvider are
    // not wiped.
    if (data().isEmpty())
        return;
    setDataProvider(data().first().elements());
}

void WFListBase::setDataProvider(const QList<XmlNode>& value)
{
    // The new items can be read at once while the rows still belong to the old ones until
    // commitProperties runs. Several changes before that pass lead to a single feed of the data
    // group.
    items = value;
    itemsChanged = true;
    invalidateProperties();
}

QString WFListBase::itemLabel(const XmlNode& item)
{
    const QList<XmlNode> labels = item.elements(u"label");
    // Exactly one `label` child supplies the text; with none or several, the item's own text is
    // used.
    return labels.size() == 1 ? labels.first().text() : item.text();
}

void WFListBase::addItemAt(const XmlNode& item, int index)
{
    if (data().isEmpty())
        return;
    // The holder refers to the same node as data(), so the insertion is there when createList
    // reads the children again.
    XmlNode holder = data().first();
    const QList<XmlNode> current = holder.elements();
    // With items a, b, c, index 2 inserts after b, index 7 appends, and 0 or a negative index puts
    // the item first.
    if (index <= 0 || current.isEmpty())
        holder.insertElement(0, item);
    else if (index - 1 < current.size())
        holder.insertAfter(item, current.at(index - 1));
    else
        holder.appendChild(item);
    createList();
}

void WFListBase::removeItemAt(int index)
{
    if (data().isEmpty() || index < 0 || index >= items.size())
        return;
    XmlNode(data().first()).removeChild(items.at(index));
    createList();
    // Set directly because the index may stay the same while another item has moved up to it;
    // setSelectedIndex would see no change and leave the marks as they were.
    selectionChanged = true;
    invalidateProperties();
}

XmlNode WFListBase::getItemAt(int index) const
{
    return index >= 0 && index < items.size() ? items.at(index).deepCopy() : XmlNode();
}

WFBase* WFListBase::rowAt(int index) const
{
    // Also null when the row at that position has been destroyed, since the list holds guarded
    // pointers.
    return index >= 0 && index < arrRenderer.size() ? arrRenderer.at(index).data() : nullptr;
}

void WFListBase::refreshData()
{
    WFBase::refreshData();
    updateData();
}

void WFListBase::updateData()
{
    for (int i = 0; i < arrRenderer.size(); ++i) {
        WFBase* row = arrRenderer.at(i);
        if (!row)
            continue;
        setRendererStyle(row);
        if (!data().isEmpty() && i < items.size())
            ListRow::setLabel(row, itemLabel(items.at(i)));
    }
    if (isPreview(mode())) {
        // Rows made meanwhile get their listeners; a mode that is the same is no change, so nothing is saved.
        setMode(mode());
        setIsEventIconVisible(isEventIconVisible());
    }
    invalidateSize();
    invalidateDisplayList();
}

void WFListBase::setRendererStyle(WFBase* row) const
{
    if (!row)
        return;
    SkinUtil::updateBGStyles(row, this);
    SkinUtil::updateTextStyles(row, this);
    row->setStyle(u"themeName"_qs, getStyle(u"themeName"_qs));
}

void WFListBase::updateRenderers()
{
    if (data().isEmpty())
        return;
    // Rows arrive one by one, so this also runs while there are fewer rows than items.
    for (int i = 0; i < items.size() && i < arrRenderer.size(); ++i) {
        WFBase* row = arrRenderer.at(i);
        if (!row)
            continue;
        const XmlNode& item = items.at(i);
        // Only the exact text "false" disables a row; other values leave it enabled.
        row->setControlEnabled(item.attribute(u"enabled") != u"false");
        // An item without the attribute leaves its row's mark alone, so the mark drawn for the
        // list's own selection survives this pass.
        if (item.hasAttribute(u"selected"))
            ListRow::setSelected(row, item.attribute(u"selected") == u"true");
    }
}

// Selection.

void WFListBase::setSelectedIndex(int index)
{
    if (index == intSelectedIndex)
        return;
    // No range check is made: an index without a row is kept, and onRendererAdded marks the row if
    // it comes later.
    intSelectedIndex = index;
    selectionChanged = true;
    invalidateProperties();
}

void WFListBase::setSelectedIndices(const QList<int>& indices)
{
    // Unlike the single index, the same list given again is applied again, which resets the marks
    // on the rows.
    arrSelectedIndices = indices;
    selectionListChanged = true;
    invalidateProperties();
}

void WFListBase::setSelected()
{
    if (!group || !isSelectable || multipleSelection)
        return;
    // The old row is cleared before the new one is marked, so when both positions are the same, as
    // after a removal, the row ends up marked.
    if (WFBase* old = rowAt(previousSelection)) {
        ListRow::setSelected(old, false);
        old->setZValue(0);
    }
    const int old = previousSelection;
    // Going from 1 to 3 sends `change` with oldIndex 1 and newIndex 3. Going on to -1 only clears
    // row 3: without a row at the new index no event is sent.
    if (WFBase* row = rowAt(intSelectedIndex)) {
        ListRow::setSelected(row, true);
        if (highLightSelected)
            row->setZValue(1);
        dispatchEvent(UIEvent(
            u"change"_qs, false, false, QVariantMap{{u"oldIndex"_qs, old}, {u"newIndex"_qs, intSelectedIndex}}));
    }
    previousSelection = intSelectedIndex;
}

// Property pass.

void WFListBase::commitProperties()
{
    WFBase::commitProperties();
    // Items come before the selection, so marks are applied against the new list. Each flag is
    // cleared before its work starts, so a request made during that work is kept for another pass.
    if (itemsChanged) {
        itemsChanged = false;
        feedDataGroup();
    }
    scrollBar.commit(styleName());
    if (selectionListChanged) {
        selectionListChanged = false;
        // All marks are cleared first; the list of indices is the complete set, not a change to
        // it.
        for (const QPointer<WFBase>& row : std::as_const(arrRenderer))
            ListRow::setSelected(row, false);
        for (int index : std::as_const(arrSelectedIndices))
            ListRow::setSelected(rowAt(index), true);
    }
    if (selectionChanged) {
        selectionChanged = false;
        setSelected();
    }
}

void WFListBase::feedDataGroup()
{
    if (!group)
        return;
    // The group works with positions rather than nodes: three items give 0, 1, 2, and
    // onRendererAdded looks the node up by that index.
    QVariantList list;
    for (int i = 0; i < items.size(); ++i)
        list.append(i);
    group->setDataProvider(list);
}

void WFListBase::partAdded(const QString& name, QGraphicsItem* part)
{
    WFBase::partAdded(name, part);
    if (name == u"dataGroup") {
        group = qobject_cast<UIDataGroup*>(dynamic_cast<UIComponent*>(part));
        if (!group)
            return;
        // The signals are connected before feedDataGroup runs below, otherwise the first rows
        // could be made unnoticed.
        connect(group, &UIDataGroup::rendererAdded, this,
            [this](UIComponent* renderer, int index, const QVariant&) { onRendererAdded(renderer, index); });
        connect(
            group, &UIDataGroup::rendererRemoved, this, [this](UIComponent*, int index) { onRendererRemoved(index); });
        connect(group, &UIDataGroup::dataProviderChanged, this, [this] {
            updateData();
            invalidateSize();
            invalidateDisplayList();
        });
        // Items set before the skin existed had no group to go to, and commitProperties has
        // already cleared their flag, so they are handed over here.
        feedDataGroup();
    } else if (name == u"scrollbar") {
        scrollBar.setSlot(dynamic_cast<UIComponent*>(part));
        // The scroll bar takes its new slot into account in the commit done by commitProperties.
        invalidateProperties();
    }
}

void WFListBase::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"dataGroup" && group) {
        // The rows belong to the group that is leaving, so its signals are cut and the row list is
        // emptied with it.
        disconnect(group, nullptr, this, nullptr);
        group = nullptr;
        arrRenderer.clear();
    }
    WFBase::partRemoved(name, part);
}

void WFListBase::onRendererAdded(UIComponent* renderer, int index)
{
    auto* row = qobject_cast<WFBase*>(renderer);
    if (!row)
        return;
    // A row whose index is already beyond the items gets neither data nor label.
    if (index < items.size())
        row->setData({items.at(index)});
    if (index < items.size())
        ListRow::setLabel(row, itemLabel(items.at(index)));
    row->setStyleName(styleName());
    rowAdded(row, index);
    if (index == intSelectedIndex && !multipleSelection && isSelectable) {
        // Remembered so that the next setSelected clears this row. No `change` is sent, as the
        // selection itself is the same and only its row is new.
        previousSelection = index;
        ListRow::setSelected(row, true);
        if (highLightSelected)
            row->setZValue(1);
    }
    // Rows are found by their place in this list, so it matches the items only if the group adds
    // rows in item order.
    arrRenderer.append(row);
    if (listType == u"dropdown") {
        row->setMouseChildren(true);
        row->setMode(mode());
    }
    row->setIsEditable(isEditable());
    if (arrRenderer.size() == items.size())
        numberRows();
    updateRenderers();
    // Styles, labels and listeners are applied once, when the last row is in: with five items, on
    // the fifth row.
    if (arrRenderer.size() == items.size())
        updateData();
}

void WFListBase::onRendererRemoved(int)
{
    if (!arrRenderer.isEmpty())
        arrRenderer.removeLast();
    numberRows();
    updateRenderers();
}

// Buttons and labels carry their own position, which has to be written again whenever rows come or
// go; other kinds of row get none.
void WFListBase::numberRows()
{
    for (int i = 0; i < arrRenderer.size(); ++i) {
        if (auto* button = qobject_cast<WFButtonBase*>(arrRenderer.at(i).data()))
            button->listIndex = i;
        else if (auto* link = qobject_cast<WFLabelBase*>(arrRenderer.at(i).data()))
            link->listIndex = i;
    }
}

// Called when the row has its data, label and style name but is not yet in arrRenderer, so rowAt
// cannot find it here.
void WFListBase::rowAdded(WFBase*, int) { }

// Scroll bar.

void WFListBase::setVScrollBar(bool value)
{
    if (scrollBar.setOn(value))
        invalidateProperties();
}

void WFListBase::setVScrollBarPosition(int value)
{
    scrollBar.setPosition(value);
    invalidateProperties();
}

// Advanced properties.

bool WFListBase::acceptAdvancedProperty(const QString& name, const QVariant& value)
{
    // True tells the caller the name was handled; other names go on to the base.
    if (name == u"selectedIndex") {
        setSelectedIndex(propertyInt(value));
        return true;
    }
    if (name == u"vScrollBar") {
        setVScrollBar(propertyBool(value));
        return true;
    }
    if (name == u"vScrollBarPosition") {
        setVScrollBarPosition(propertyInt(value));
        return true;
    }
    return WFBase::acceptAdvancedProperty(name, value);
}

void WFListBase::setWFAdvancedProperty(const QString& name, const QVariant& value, const QString& type)
{
    // The base sees every property first, including the ones the list then applies itself.
    WFBase::setWFAdvancedProperty(name, value, type);
    if (name == u"vScrollBar")
        setVScrollBar(valueText(value) == u"true");
    else if (name == u"vScrollBarPosition")
        setVScrollBarPosition(propertyInt(value));
    else if (name == u"selectedIndex")
        setSelectedIndex(propertyInt(value));
    else if (name == u"selectedIndices" && value.typeId() == QMetaType::QVariantList) {
        QList<int> indices;
        for (const QVariant& index : value.toList())
            indices.append(propertyInt(index));
        setSelectedIndices(indices);
    } else if (name == u"selectedIndices") {
        // Any value that is not a list clears the marks.
        setSelectedIndices({});
    }
}

// Styles and layout.

void WFListBase::styleChanged(const QString& name)
{
    WFBase::styleChanged(name);
    // Only theme styles are passed on one at a time; updateData copies the background and text
    // styles to the rows.
    if (!group || !SkinUtil::isThemeStyleChange(name))
        return;
    const QVariant value = getStyle(name);
    group->setStyle(name, value);
    for (const QPointer<WFBase>& row : std::as_const(arrRenderer)) {
        if (row)
            row->setStyle(name, value);
    }
}

void WFListBase::updateDisplayList(double width, double height)
{
    WFBase::updateDisplayList(width, height);
    setAutoSize();
    if (!hasBorder || !skin())
        return;
    // Shown for the exact border style "square" only; lists without hasBorder leave the part as it
    // is.
    if (auto* content = dynamic_cast<QGraphicsItem*>(skin()->part(u"content"_qs)))
        content->setVisible(styleText(u"borderStyle"_qs) == u"square");
}

// Editing.

void WFListBase::addEditEvents()
{
    // Lets touches through to the rows, which they need for their text to be edited.
    setMouseChildren(true);
    for (const QPointer<WFBase>& row : std::as_const(arrRenderer)) {
        if (row)
            row->setIsEditable(true);
    }
}

void WFListBase::removeEditEvents()
{
    // In preview the rows still need their touches, so ending an edit must not take them away.
    if (!isPreview(mode()))
        setMouseChildren(false);
    for (const QPointer<WFBase>& row : std::as_const(arrRenderer)) {
        if (row)
            row->setIsEditable(false);
    }
}

void WFListBase::startEditText(int index)
{
    // With the default -1 there is no row, so nothing happens; the same holds for rows that cannot
    // edit text.
    if (auto* row = dynamic_cast<ITextEditable*>(rowAt(index)))
        row->startEditText(index);
}

void WFListBase::endEditText(int index)
{
    if (auto* row = dynamic_cast<ITextEditable*>(rowAt(index)))
        row->endEditText(index);
}

// Preview.

void WFListBase::setMode(const QString& value)
{
    WFBase::setMode(value);
    const bool preview = isPreview(value);
    for (const QPointer<WFBase>& row : std::as_const(arrRenderer)) {
        if (!row)
            continue;
        row->setMode(value);
        // The list's own press listener decides what a press does, so the rows' events are off in
        // both modes.
        row->setHasEvents(false);
        // A disabled row gets no touches in preview either.
        row->setMouseChildren(preview && row->isControlEnabled());
    }
    setRowListeners(preview);
}

void WFListBase::modeChanged(const QString& previous, const QString& current)
{
    WFBase::modeChanged(previous, current);
    if (isPreview(current)) {
        if (multipleSelection) {
            QList<int> flagged;
            for (int i = 0; i < items.size(); ++i) {
                if (items.at(i).attribute(u"selected") == u"true")
                    flagged.append(i);
            }
            // Taken from the items' `selected` attributes, not from the rows, so it is what comes
            // back after preview.
            arrSelectedIndices = flagged;
        } else {
            // Entering with 1 selected and pressing row 3 gives 1 again on return to edit mode.
            savedSelection = intSelectedIndex;
        }
    } else if (isPreview(previous)) {
        if (multipleSelection) {
            selectionListChanged = true;
            invalidateProperties();
            // Drawn at once, so marks changed during preview do not linger into edit mode.
            validateNow();
        } else {
            // Virtual, so a derived list also refreshes what it shows for the selection.
            setSelectedIndex(savedSelection);
        }
    }
}

void WFListBase::setRowListeners(bool on)
{
    // setMode runs again on each updateData in preview; without this removal a press would be
    // handled once per listener.
    if (pressListener)
        removeEventListener(pressListener);
    pressListener = 0;
    if (!on)
        return;
    pressListener = addEventListener(QString::fromLatin1(PointerEvents::MOUSE_DOWN), [this](UIEvent& event) {
        const QPointF at(event.field(u"stageX"_qs).toDouble(), event.field(u"stageY"_qs).toDouble());
        // These notes outlive the press because getEventData reads them later and then resets
        // them.
        pressedRow = rowIndexAt(at);
        // A press beside the rows gives -1 and is not inert; only a row that was hit but takes no
        // presses is.
        pressWasInert = pressedRow >= 0 && !isPressableRow(pressedRow);
        // The action marker stands outside the control's rectangle and takes no touches of its own.
        pressOnMarker = !contains(mapFromScene(at));
        if (pressedRow >= 0 && !pressWasInert)
            itemPressed(pressedRow);
    });
}

int WFListBase::rowIndexAt(const QPointF& scenePos) const
{
    for (int i = 0; i < arrRenderer.size(); ++i) {
        WFBase* row = arrRenderer.at(i);
        // The point is tested in the row's own coordinates, and the first visible row that holds
        // it wins.
        if (row && row->isVisible() && row->contains(row->mapFromScene(scenePos)))
            return i;
    }
    return -1;
}

bool WFListBase::isPressableRow(int index) const
{
    WFBase* row = rowAt(index);
    return row && row->isControlEnabled();
}

void WFListBase::itemPressed(int index)
{
    setSelectedIndex(index);
    // Runs the property pass now, so the row is marked and `change` is sent before the press is
    // handled further.
    validateNow();
}

QList<XmlNode> WFListBase::getEventData(UIComponent* tapped, const XmlNode& node, const QList<XmlNode>& found)
{
    QList<XmlNode> result = found;
    // A separator, a header or a disabled row runs no row's action; only a group around the list may act.
    const bool inert = pressWasInert;
    const bool onMarker = pressOnMarker;
    // Reset before any return, so a later call without a new press does not inherit them.
    pressWasInert = pressOnMarker = false;
    pressedRow = -1;
    if (!inert && !node.elements(u"data"_qs).isEmpty()) {
        // A press on the marker or a missing selection picks the first item with a valid action:
        // if only item 2 has one, 2 becomes the selection and its node the result. If none has,
        // the selection stays and `found` is passed on.
        if (onMarker || intSelectedIndex < 0 || intSelectedIndex >= items.size()) {
            for (int i = 0; i < items.size(); ++i) {
                if (ActionUtil::hasValidAction({items.at(i)})) {
                    setSelectedIndex(i);
                    validateNow();
                    break;
                }
            }
        }
        if (intSelectedIndex >= 0 && intSelectedIndex < items.size()
            && ActionUtil::hasValidAction({items.at(intSelectedIndex)}))
            result = {items.at(intSelectedIndex)};
    }
    // Inside a group the result goes up to the node around it, also for an inert press, which
    // carries `found` unchanged.
    return isGroupHolder(node.parent()) ? WFBase::getEventData(tapped, node.parent().parent(), result) : result;
}

void WFListBase::removeAllItems()
{
    // The listener and the group's signals are cut before the base clears up, so no row signal
    // calls back into the list meanwhile.
    setRowListeners(false);
    if (group)
        disconnect(group, nullptr, this, nullptr);
    WFBase::removeAllItems();
}
