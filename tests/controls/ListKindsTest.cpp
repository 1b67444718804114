/*
 * Shows list controls in a test scene and checks their rows, selection, sizes, stored XML and
 * drawn pixels. A test typically takes an element from a template or inline XML, hands it to show,
 * changes the control through its calls or by editing the XML, and runs validateNow before reading
 * the geometry. Two helpers do the pointer and picture work: press sends a mouse down and a click
 * to a row, and draw lays the view out and renders the scene. The element stays linked to the
 * shown control, so tests read back from it what the control wrote, or compare it with an earlier
 * deep copy.
 */
#include "ControlFixture.h"

#include "controls/lists/ListKinds.h"
#include "controls/lists/ListRows.h"
#include "controls/lists/ListRowSkins.h"
#include "controls/lists/ListSkins.h"
#include "controls/lists/WFDropDownList.h"
#include "model/vocab/WFConstants.h"
#include "skinning/LabelEditorHook.h"
#include "toolkit/UISkin.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace {

// Renders the view's box together with everything else in the scene, plus a margin of 4 on each
// side. A covered area of 100 x 50 gives an image of 108 x 58, or 324 x 174 at zoom 3. The image
// size follows the content, so two pictures can differ by size as well as by pixels.
QImage draw(QGraphicsScene& scene, WFBase* view, double zoom = 1)
{
    // Pending changes are laid out first; otherwise the rectangle below would be measured on the
    // old geometry.
    view->validateNow();
    // Uniting with the bounds of the scene's items keeps parts that reach outside the view's own
    // box in the picture.
    const QRectF rect = view->sceneBoundingRect().united(view->scene()->itemsBoundingRect()).adjusted(-4, -4, 4, 4);
    QImage image((rect.size() * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill two pictures of the same view could
    // compare as different.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(), image.size()), rect);
    return image;
}

/// Writes what a kind looks like when PLANDRA_LOOK_DIR names a folder.
void keepLook(QGraphicsScene& scene, WFBase* view, const QString& name)
{
    const QString folder = qEnvironmentVariable("PLANDRA_LOOK_DIR");
    // With the variable unset nothing is written and the view is never resized, so an ordinary run
    // skips the rest.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name;
    // A slash left in the name would be taken as a folder: "Button Bar/Tab Bar" becomes
    // "Button_Bar_Tab_Bar".
    file.replace(u'/', u'_').replace(u' ', u'_');
    draw(scene, view).save(folder + u'/' + file + u".png"_qs);
    draw(scene, view, 3).save(folder + u'/' + file + u"_zoom3.png"_qs);
    // The size is kept because the caller goes on testing this same view after the stretched
    // picture; it is put back and laid out again before returning.
    const QSizeF size(view->width(), view->height());
    view->setSize(size.width() * 2, size.height() * 1.5);
    draw(scene, view).save(folder + u'/' + file + u"_stretched.png"_qs);
    view->setSize(size.width(), size.height());
    view->validateNow();
}

// Any name that the picture registry holds.
const QString kSomeIcon = u"save_icon"_qs;

// Each name is used both to fetch a template and to find the kind's entry in the default
// properties. A name added here needs both, or the test that walks the list stops at its first
// fatal check.
const QString kListKinds[] = {u"List"_qs, u"CheckBoxGroup"_qs, u"RadioButtonGroup"_qs, u"Menu"_qs, u"Menu Bar"_qs,
    u"Tree"_qs, u"iPhone Menu"_qs, u"Button Bar/Tab Bar"_qs, u"Alpha Numeric Horizontal"_qs,
    u"Alpha Numeric Vertical"_qs, u"Dropdown List"_qs};

// Taps the middle of a row by sending events straight to the component, without the scene's own
// hit testing. The fatal check leaves only this helper when the row is null; the calling test
// carries on.
void press(WFListBase* list, int row)
{
    WFBase* target = list->rowAt(row);
    ASSERT_NE(target, nullptr);
    // The events carry scene coordinates, so the row's middle is mapped out of the row's own
    // system first.
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    const QVariantMap where{{u"stageX"_qs, at.x()}, {u"stageY"_qs, at.y()}};
    // A disabled row takes no touches: the press lands on the list itself.
    UIComponent* hit = target->isControlEnabled() ? static_cast<UIComponent*>(target) : list;
    // The order is that of a real tap: the button goes down before the click is reported.
    hit->dispatchEvent(UIEvent(u"mouseDown"_qs, true, true, where));
    hit->dispatchEvent(UIEvent(u"click"_qs, true, true, where));
}

using ListKindsTest = ControlFixture;

// Takes each kind through three stages: the template's rows and size, a round trip through preview
// with a tap, and then one change for each editor listed in its default properties. Every change
// is undone before the next, so that each editor is judged from the same starting state.
TEST_F(ListKindsTest, EveryTemplateDrawsPreviewsCleanlyAndEachEditorChangesIt)
{
    for (const QString& kind : kListKinds) {
        SCOPED_TRACE(qPrintable(kind));
        XmlNode page;
        const XmlNode element = placedTemplate(kind, page);
        auto* view = show<WFListBase>(element);
        ASSERT_NE(view, nullptr);
        // The index strips make their own rows whatever the data holds: one for "0-9" and 26 for
        // the letters, 27 in all. The other kinds have one row for each data element.
        const bool indexStrip = kind.startsWith(u"Alpha Numeric");
        EXPECT_EQ(view->rowCount(), indexStrip ? 27 : element.firstElement(u"data").elements().size());
        EXPECT_GT(view->width(), 0);
        EXPECT_GT(view->height(), 0);
        const QImage first = draw(scene, view);
        keepLook(scene, view, kind);

        // The copy has to be deep: the view works on element itself, so a second handle to it
        // would change along with it.
        const XmlNode before = element.deepCopy();
        view->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        view->setIsEventIconVisible(true);
        view->validateNow();
        // The tap may move the selection in preview. The comparison after the return to normal
        // mode proves that nothing of it reached the stored XML.
        press(view, 1);
        view->validateNow();
        view->setMode(WFConstants::STR_APP_STATE_NORMAL);
        view->validateNow();
        EXPECT_TRUE(element.sameContentAs(before));

        XmlNode row;
        // The loop has no early exit, so the last entry with a matching name is the one used.
        // Without a match row stays an empty node and the assertion below stops the test.
        for (const XmlNode& prop : WFModel::instance().xmlDefaultProperties.elements(u"prop")) {
            if (prop.attribute(u"name") == kind)
                row = prop;
        }
        ASSERT_TRUE(row);
        for (const XmlNode& item : row.firstElement(u"advancedproperties").elements(u"item")) {
            const QString property = item.attribute(u"property");
            SCOPED_TRACE(qPrintable(property));
            // Removing the icon is a change of the icon itself, which its own row makes.
            if (property == u"deleteicon")
                continue;
            // This picture and the size below are the reference for the editor's change, unless an
            // icon has to be added first.
            const QImage shown = draw(scene, view);
            const QSizeF size(view->width(), view->height());
            // The value is remembered so that it can be written back after the check; otherwise
            // one editor's change would carry over into the next one's pictures.
            const QString current = view->getWFAdvancedProperty(property);
            // Picks a value that differs from the current one. A property without a branch leaves
            // it empty and fails the assertion below, so a new editor in the default properties
            // must get a case here.
            QString other;
            // An unset value counts as not true, so it is switched to "true".
            if (property == u"enabled" || property == u"vScrollBar" || property == u"hasHeader")
                other = current == u"true" ? u"false"_qs : u"true"_qs;
            else if (property == u"borderStyle")
                other = current == u"square" ? u"none"_qs : u"square"_qs;
            else if (property == u"rowHeight")
                other = u"40"_qs;
            else if (property == u"icon")
                other = kSomeIcon;
            else if (property == u"iconSize")
                other = u"large"_qs;
            else if (property == u"iconColor")
                other = u"0xFF0000"_qs;
            ASSERT_FALSE(other.isEmpty()) << "no case for the editor";
            // Icon size and colour show only on an icon.
            const bool needsIcon = property == u"iconColor" || property == u"iconSize";
            // The icon goes in before the reference picture is taken again. Otherwise the icon's
            // appearing could pass for an effect of the colour or size editor.
            if (needsIcon)
                view->setWFAdvancedProperty(u"icon"_qs, kSomeIcon);
            const QImage beforeChange = needsIcon ? draw(scene, view) : shown;
            const QSizeF sizeBefore = needsIcon ? QSizeF(view->width(), view->height()) : size;
            view->setWFAdvancedProperty(property, other, item.attribute(u"type"));
            const QImage after = draw(scene, view);
            // The scroll bar property is set and drawn like the others, but its picture is not
            // required to change.
            if (property != u"vScrollBar") {
                // Either sign is enough: different pixels, or a new width or height of the view.
                EXPECT_TRUE(after != beforeChange || QSizeF(view->width(), view->height()) != sizeBefore);
            }
            view->setWFAdvancedProperty(property, current, item.attribute(u"type"));
            // Takes the helper icon out again, so that later editors start without it.
            if (needsIcon)
                view->setWFAdvancedProperty(u"icon"_qs, QString());
        }
        EXPECT_FALSE(first.isNull());
        // Deletes the view of this kind. Left in the scene, it would be part of the next kind's
        // pictures, since draw covers all items.
        scene.clear();
    }
}

// Only exact words count. enabled="no" leaves the row enabled, while "false" disables it, and
// selected="yes" does not select, while "true" does. The fourth label carries both attributes and
// ends up disabled and not selected.
TEST_F(ListKindsTest, ItemAttributesGiveEachRowItsFlags)
{
    const XmlNode element = parseControl(uR"(<control name="CheckBoxGroup" isList="true" id="c">
        <data><label>plain</label><label selected="true">ticked</label><label enabled="no">odd enabled</label>
        <label enabled="false" selected="yes">off</label></data>
        <transform x="0" y="0" width="100" height="100" isAutoSize="true"/><advancedproperties/></control>)"_qs);
    auto* group = show<WFListBase>(element);
    ASSERT_EQ(group->rowCount(), 4);
    // Each pair is enabled first, then selected, in the order of the labels above.
    const std::pair<bool, bool> expected[] = {{true, false}, {true, true}, {true, false}, {false, false}};
    for (int i = 0; i < 4; ++i) {
        auto* row = qobject_cast<WFToggleButtonBase*>(group->rowAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isControlEnabled(), expected[i].first) << i;
        EXPECT_EQ(row->selected(), expected[i].second) << i;
    }
    EXPECT_EQ(qobject_cast<WFButtonBase*>(group->rowAt(1))->label(), u"ticked");
}

// Follows one chosen item through index shifts. "Item Three" is selected at 2, the insertion at 0
// moves it to 3, and the removal of that first row brings it back to 2, where both the index and
// the row's own selected state must find it.
TEST_F(ListKindsTest, AddAndRemoveItemsKeepTheSelectionIndex)
{
    XmlNode page;
    const XmlNode element = placedTemplate(u"List"_qs, page);
    auto* list = show<WFListBase>(element);
    XmlNode data = element.firstElement(u"data");
    list->setSelectedIndex(2);
    list->addItemAt(parseControl(u"<label>First</label>"_qs), 0);
    // An index equal to the number of items appends. The first insertion has made it 4, so "Last"
    // goes in at 4.
    list->addItemAt(parseControl(u"<label>Last</label>"_qs), int(data.elements().size()));
    list->validateNow();
    QStringList texts;
    for (const XmlNode& item : data.elements())
        texts.append(item.text());
    EXPECT_EQ(texts, (QStringList{u"First"_qs, u"Item One"_qs, u"Item Two"_qs, u"Item Three"_qs, u"Last"_qs}));
    ASSERT_EQ(list->rowCount(), 5);
    list->removeItemAt(0);
    list->validateNow();
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(qobject_cast<WFToggleButtonBase*>(list->rowAt(2))->selected());
    EXPECT_EQ(qobject_cast<WFButtonBase*>(list->rowAt(2))->label(), u"Item Three");
    // Four items remain after the removal, so index 3 is the last one. The node handed out has no
    // parent, so a caller cannot climb from it into the list's data.
    EXPECT_EQ(list->getItemAt(3).text(), u"Last");
    EXPECT_FALSE(list->getItemAt(3).parent());
}

// The choice that was in place on entering preview is the one restored on leaving it: here 0 is
// kept, a tap moves the index to 1, and normal mode brings back 0.
TEST_F(ListKindsTest, PreviewSelectionComesBackOnlyOnARealChangeOfMode)
{
    XmlNode page;
    auto* list = show<WFListBase>(placedTemplate(u"RadioButtonGroup"_qs, page));
    ASSERT_EQ(list->selectedIndex(), 0);
    list->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    list->validateNow();
    press(list, 1);
    EXPECT_EQ(list->selectedIndex(), 1);
    // Refreshing the rows in preview assigns the mode again; it must not take the preview choice as saved.
    list->updateData();
    list->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    list->setMode(WFConstants::STR_APP_STATE_NORMAL);
    list->validateNow();
    EXPECT_EQ(list->selectedIndex(), 0);
    // The rows are checked as well as the index, because the two could drift apart: row 0 must
    // look selected again and row 1 must have let go.
    EXPECT_TRUE(qobject_cast<WFToggleButtonBase*>(list->rowAt(0))->selected());
    EXPECT_FALSE(qobject_cast<WFToggleButtonBase*>(list->rowAt(1))->selected());
}

// A tap on a separator, a header or a disabled row reports no action of its own. When the control
// sits in a group whose data holds an action, a tap on the separator or the header reports the
// group's value "g".
TEST_F(ListKindsTest, InertRowsRunOnlyAnEnclosingGroupsAction)
{
    struct Case {
        QString kind;
        int tapped;
        bool inGroup;
        QString expected; ///< the action value reported, empty for none
    };
    const Case cases[] = {
        {u"Menu"_qs, 1, false, u"s2"_qs}, // a row with an action
        {u"Menu"_qs, 2, false, {}}, // the separator
        {u"Menu"_qs, 3, false, {}}, // a disabled row
        {u"Menu"_qs, 2, true, u"g"_qs}, // the separator inside a group with an action
        {u"List"_qs, 0, false, {}}, // the header
        {u"List"_qs, 0, true, u"g"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.kind + QString::number(c.tapped)));
        // Menu rows are 0 "One", 1 "Two", 2 the empty label that makes the separator, and 3 the
        // disabled "Off". In the List, hasHeader turns row 0 into the header. Off has an action,
        // "s3", which must not be reported.
        const QString control = c.kind == u"Menu"
            ? uR"(<control name="Menu" isList="true" id="m"><data><label navigateTo="s1">One</label>
                <label navigateTo="s2">Two</label><label/><label enabled="false" navigateTo="s3">Off</label></data>
                <transform x="0" y="0" width="100" height="100"/><advancedproperties selectedIndex="0"/></control>)"_qs
            : uR"(<control name="List" isList="true" id="m"><data><label>Head</label>
                <label navigateTo="s1">One</label></data><transform x="0" y="0" width="100" height="80"/>
                <advancedproperties selectedIndex="1" hasHeader="true"/></control>)"_qs;
        XmlNode root = c.inGroup ? parseControl(u"<group><data><label navigateTo=\"g\"/></data><groupcontrols>"_qs
                           + control + u"</groupcontrols></group>"_qs)
                                 : parseControl(control);
        // The control is picked out of the group's tree and not parsed by itself, so the group is
        // still above it when the tap looks for an action.
        const XmlNode element = c.inGroup ? root.firstElement(u"groupcontrols").firstElement() : root;
        auto* list = show<WFListBase>(element);
        ASSERT_NE(list, nullptr);
        list->setMode(WFConstants::STR_APP_STATE_PREVIEW);
        list->validateNow();
        // Starts empty for each case, so it is still empty when no event arrives; this is what the
        // cases with an empty expected value rely on.
        QString reported;
        list->addEventListener(WFConstants::EVENT_CONTROL_CLICK,
            [&reported](UIEvent& event) { reported = event.data().value<ActionClickData>().value; });
        press(list, c.tapped);
        EXPECT_EQ(reported, c.expected);
        scene.clear();
    }
}

// The events go to the list itself with a point 10 left of and above its corner, so no row is hit.
// The first row with an action is 2, which has a URL; row 3 also has one but comes later. The tap
// reports row 2's value and moves the selection from 1 to 2.
TEST_F(ListKindsTest, TheActionMarkerRunsTheFirstActionRow)
{
    const XmlNode element = parseControl(uR"(<control name="List" isList="true" id="l"><data><label>Plain</label>
        <label>Also plain</label><label openUrl="http://example.org/">Link</label><label navigateTo="s9">Go</label>
        </data><transform x="0" y="0" width="100" height="100"/><advancedproperties selectedIndex="1"/></control>)"_qs);
    auto* list = show<WFListBase>(element);
    list->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    list->validateNow();
    QString reported;
    list->addEventListener(WFConstants::EVENT_CONTROL_CLICK,
        [&reported](UIEvent& event) { reported = event.data().value<ActionClickData>().value; });
    const QPointF marker = list->mapToScene(QPointF(-10, -10));
    const QVariantMap where{{u"stageX"_qs, marker.x()}, {u"stageY"_qs, marker.y()}};
    list->dispatchEvent(UIEvent(u"mouseDown"_qs, true, true, where));
    list->dispatchEvent(UIEvent(u"click"_qs, true, true, where));
    EXPECT_EQ(reported, u"http://example.org/");
    EXPECT_EQ(list->selectedIndex(), 2);
}

// Two rules for height are compared. A menu grows by exactly the new row's height and writes the
// result as height, minheight and maxheight. A tree keeps its height when an item is renamed,
// grows when one is added, and stores the height without a minheight.
TEST_F(ListKindsTest, PinnedHeightsFollowTheRows)
{
    XmlNode page;
    const XmlNode menuElement = placedTemplate(u"Menu"_qs, page);
    auto* menu = show<WFListBase>(menuElement);
    const double before = menu->height();
    const XmlNode transform = menuElement.firstElement(u"transform");
    // Inserting at 1 moves the later rows down by one, which is why the separator is looked up at
    // 3 below.
    menu->addItemAt(parseControl(u"<label>More</label>"_qs), 1);
    menu->validateNow();
    const double rowHeight = menu->rowAt(1)->height();
    EXPECT_EQ(menu->height(), before + rowHeight);
    // The attributes are text, so the number is put through the same formatter before comparing.
    EXPECT_EQ(transform.attribute(u"height"), Numbers::format(menu->height()));
    EXPECT_EQ(transform.attribute(u"minheight"), Numbers::format(menu->height()));
    EXPECT_EQ(transform.attribute(u"maxheight"), Numbers::format(menu->height()));
    // The separator rows are at most 5 high.
    EXPECT_LE(menu->rowAt(3)->height(), 5);

    XmlNode treePage;
    const XmlNode treeElement = placedTemplate(u"Tree"_qs, treePage);
    auto* tree = show<WFListBase>(treeElement);
    const double treeBefore = tree->height();
    // The copied handle still points at the same node, so this edits the data that the tree shows.
    // The tree is not told of such an edit, hence the updateData call that follows.
    XmlNode(treeElement.firstElement(u"data").firstElement()).setText(u"Renamed"_qs);
    tree->updateData();
    tree->validateNow();
    EXPECT_EQ(tree->height(), treeBefore);
    tree->addItemAt(parseControl(u"<label>Added</label>"_qs), 0);
    tree->validateNow();
    EXPECT_GT(tree->height(), treeBefore);
    EXPECT_EQ(treeElement.firstElement(u"transform").attribute(u"height"), Numbers::format(tree->height()));
    EXPECT_FALSE(treeElement.firstElement(u"transform").hasAttribute(u"minheight"));
}

// Covers a long label beside an existing suffix, and then a row that gains its suffix only after
// its label was edited in place.
TEST_F(ListKindsTest, AMenuRowLabelKeepsClearOfItsSuffixAlsoAfterAnEdit)
{
    XmlNode page;
    const XmlNode element = placedTemplate(u"Menu"_qs, page);
    const QList<XmlNode> items = element.firstElement(u"data").elements();
    // "Open" carries the suffix "CTRL+O"; "Option Two" none.
    XmlNode(items.at(0)).setText(u"Open the document that was used last"_qs);
    auto* menu = show<WFListBase>(element);
    ASSERT_NE(menu, nullptr);
    // The suffix text sits at the right of its own box, so it begins at the box's right edge less
    // the measured width. With a box at 100, 80 wide and a text of 50, the text starts at 130 and
    // the label must end there or earlier.
    const auto clearOfSuffix = [&](int index) {
        auto* rowSkin = dynamic_cast<WFMenuButtonSkin*>(menu->rowAt(index)->skin());
        const CustomLabel* label = rowSkin->labelDisplay();
        const CustomLabel* suffix = rowSkin->suffixDisplay();
        EXPECT_FALSE(suffix->text().isEmpty()) << index;
        EXPECT_LE(label->x() + label->width(), suffix->x() + suffix->width() - suffix->measuredWidth()) << index;
    };
    clearOfSuffix(0);

    // An edit closed as Enter or the focus leaving closes it, not through the list, leaves the row free to size
    // its label again.
    menu->setIsEditable(true);
    auto* row = dynamic_cast<WFMenuButton*>(menu->rowAt(4));
    ASSERT_NE(row, nullptr);
    row->startEditText();
    EXPECT_TRUE(row->isEditing());
    LabelEditorHook::close(row);
    EXPECT_FALSE(row->isEditing());
    // The new suffix leaves less room. A label still held at the size it had while being edited
    // would run into it and fail the last check.
    XmlNode(items.at(4)).setAttribute(u"suffixLabel"_qs, u"CTRL+SHIFT+T"_qs);
    menu->updateData();
    menu->validateNow();
    clearOfSuffix(4);
}

// Checks where the label starts and ends in each row, for the four combinations of suffix icon and
// suffix label. An icon wins over a label when an item has both.
TEST_F(ListKindsTest, ATreeRowEndsInItsSuffixIconOrElseItsSuffixLabel)
{
    const XmlNode element = parseControl(uR"(<control name="Tree" isList="true" id="t"><data>
        <label prefixIcon="FolderIcon" suffixIcon="FileIcon">Icon</label>
        <label indent="2" suffixLabel="CTRL+O">Label</label>
        <label indent="1" suffixIcon="FileIcon" suffixLabel="CTRL+O">Both</label>
        <label>Neither</label></data>
        <transform x="0" y="0" width="200" height="125"/><text fontSize="12"/>
        <advancedproperties selectedIndex="-1" vScrollBar="false" borderStyle="square"/></control>)"_qs);
    auto* tree = show<WFListBase>(element);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->rowCount(), 4);
    // One entry for each label above, in the same order: icon only, label only, both, neither.
    const struct {
        bool icon; ///< a suffix icon 2 from the right
        bool label; ///< the suffix label shown, 5 from the right
        int indent;
    } rows[] = {{true, false, 0}, {false, true, 2}, {true, false, 1}, {false, false, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        WFBase* row = tree->rowAt(i);
        auto* skin = dynamic_cast<WFTreeButtonSkin*>(row->skin());
        ASSERT_TRUE(skin);
        const double w = row->width();
        const double h = row->height();
        const CustomLabel* label = skin->labelDisplay();
        // Each indent step is 25 on top of a base of 27: indent 0 gives 27, 1 gives 52 and 2 gives
        // 77. The prefix icon of the first row does not move its label.
        EXPECT_EQ(label->x(), rows[i].indent * 25 + 27);
        // Without any suffix the label runs to the row's right edge; the branches below pull this
        // end in.
        double end = w;
        if (rows[i].icon) {
            const IconPart* icon = skin->suffixIconSkin();
            ASSERT_TRUE(icon && icon->isVisible() && icon->hasPicture());
            // The icon is 15 square, with its right edge 2 short of the row's. Its top is rounded
            // down: a row 24 high gives 4.5, so 4. In a row 200 wide the icon starts at 183 and
            // the label ends 15 before that, at 168.
            EXPECT_EQ(QRectF(icon->x(), icon->y(), icon->width(), icon->height()),
                QRectF(w - 17, std::floor((h - 15) / 2), 15, 15));
            end = icon->x() - 15;
        }
        const CustomLabel* suffix = skin->suffixDisplay();
        if (rows[i].label) {
            ASSERT_TRUE(suffix && suffix->isVisible());
            EXPECT_EQ(suffix->shownText(), u"CTRL+O");
            EXPECT_EQ(suffix->x() + suffix->width(), w - 5);
            // The gap of 15 is taken from the start of the suffix text and the result is rounded
            // down: a row of 200 with a text of 42.3 leaves 137.7, so the label ends at 137.
            end = std::floor(w - 5 - suffix->measuredWidth() - 15);
        } else if (suffix) {
            EXPECT_TRUE(suffix->shownText().isEmpty()) << "a suffix icon hides the suffix label";
        }
        EXPECT_EQ(label->x() + label->width(), end) << "the label ends clear of the suffix";
        if (i == 3) {
            EXPECT_FALSE(skin->suffixIconSkin()) << "made only for an item that has one";
            EXPECT_FALSE(skin->suffixDisplay());
        }
    }
    // A suffix icon taken away shows the suffix label again, and the label takes the room back.
    XmlNode(element.firstElement(u"data").elements().at(2)).removeAttribute(u"suffixIcon"_qs);
    tree->updateData();
    tree->validateNow();
    // The row and its skin are fetched anew after the refresh. The icon part is still there but
    // has lost its picture, unlike the row that never had an icon and so has no such part.
    auto* both = dynamic_cast<WFTreeButtonSkin*>(tree->rowAt(2)->skin());
    ASSERT_TRUE(both->suffixDisplay());
    EXPECT_EQ(both->suffixDisplay()->shownText(), u"CTRL+O");
    EXPECT_FALSE(both->suffixIconSkin()->hasPicture());
    EXPECT_EQ(both->labelDisplay()->x() + both->labelDisplay()->width(),
        std::floor(tree->rowAt(2)->width() - 5 - both->suffixDisplay()->measuredWidth() - 15));
}

// Checks stacking order, not just presence: at a point that both cover, the bar must lie above the
// first row.
TEST_F(ListKindsTest, AScrollBarSwitchedOnShowsOverTheRows)
{
    for (const QString& kind : {u"List"_qs, u"Tree"_qs, u"Menu"_qs}) {
        XmlNode page;
        const XmlNode element = placedTemplate(kind, page);
        XmlNode(element.firstElement(u"advancedproperties")).setAttribute(u"vScrollBar"_qs, u"true"_qs);
        auto* list = show<WFListBase>(element);
        ASSERT_NE(list, nullptr) << qPrintable(kind);
        auto* slot = dynamic_cast<UIComponent*>(list->skin()->part(u"scrollbar"_qs));
        ASSERT_TRUE(slot && slot->numChildren() == 1) << qPrintable(kind);
        QGraphicsItem* bar = slot->childItems().first();
        // Beside the first row, where the row reaches under the bar.
        QGraphicsItem* row = list->rowAt(0);
        // The height of the row's middle is used in the bar's own coordinates, which puts the
        // point beside the first row as long as both start at about the same height.
        const QPointF at = bar->mapToScene(bar->boundingRect().center().x(), row->boundingRect().center().y());
        // The scene returns the items at a point from the topmost down, so a smaller position in
        // this list means nearer to the viewer.
        const QList<QGraphicsItem*> stack = scene.items(at);
        // Gives the position of the topmost item that is the part itself or lies inside it, or the
        // length of the stack when the point misses the part.
        const auto depthOf = [&](QGraphicsItem* part) {
            for (qsizetype i = 0; i < stack.size(); ++i) {
                if (stack.at(i) == part || part->isAncestorOf(stack.at(i)))
                    return i;
            }
            return stack.size();
        };
        // The row has to be under the point. If it were missed, its depth would be the stack's
        // length and the bar would pass the next check without covering anything.
        ASSERT_LT(depthOf(row), stack.size()) << qPrintable(kind);
        EXPECT_LT(depthOf(bar), depthOf(row)) << qPrintable(kind);
    }
}

// Opens the popup, chooses a row and leaves preview, then closes a popup by a press elsewhere, and
// last tries indices at and beyond the ends of the data.
TEST_F(ListKindsTest, DropDownChoosesInPreviewWithoutResizingOrWriting)
{
    XmlNode page;
    const XmlNode element = placedTemplate(u"Dropdown List"_qs, page);
    auto* dropDown = show<WFDropDownList>(element);
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->closedText(), u"Item One");
    const QSizeF size(dropDown->width(), dropDown->height());
    const XmlNode before = element.deepCopy();

    dropDown->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    dropDown->validateNow();
    // A finger on the closed control, wherever it lands, opens the popup.
    const auto pressScene = [this](QEvent::Type type, const QPointF& at) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        // buttons() tells what is still held after the event, so a release reports none while
        // button() still names the left one.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        QCoreApplication::sendEvent(&scene, &event);
    };
    const QPointF onLabel = dropDown->mapToScene(QPointF(12, dropDown->height() / 2));
    pressScene(QEvent::GraphicsSceneMousePress, onLabel);
    pressScene(QEvent::GraphicsSceneMouseRelease, onLabel);
    dropDown->validateNow();
    EXPECT_TRUE(dropDown->isDropDownOpen());
    EXPECT_EQ(dropDown->skin()->currentState(), u"open");
    keepLook(scene, dropDown, u"Dropdown List open"_qs);
    press(dropDown, 2);
    dropDown->validateNow();
    EXPECT_FALSE(dropDown->isDropDownOpen());
    EXPECT_EQ(dropDown->closedText(), u"Item Three");
    // "Item Three" is longer than "Item One", yet choosing it must leave the control's size alone.
    EXPECT_EQ(QSizeF(dropDown->width(), dropDown->height()), size);

    dropDown->setMode(WFConstants::STR_APP_STATE_NORMAL);
    dropDown->validateNow();
    EXPECT_EQ(dropDown->closedText(), u"Item One");
    EXPECT_TRUE(element.sameContentAs(before));

    // A press elsewhere on the screen closes an open popup.
    dropDown->setMode(WFConstants::STR_APP_STATE_PREVIEW);
    dropDown->setDropDownOpen(true);
    QGraphicsSceneMouseEvent elsewhere(QEvent::GraphicsSceneMousePress);
    // The point lies 200 beyond the right edge, clear of the control. The press alone must close
    // the popup; no release is sent.
    elsewhere.setScenePos(dropDown->mapToScene(QPointF(dropDown->width() + 200, 0)));
    elsewhere.setButton(Qt::LeftButton);
    elsewhere.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &elsewhere);
    EXPECT_FALSE(dropDown->isDropDownOpen());
    dropDown->setMode(WFConstants::STR_APP_STATE_NORMAL);

    // With three items, 3 is past the end and shows the first item, -1 shows nothing, and 1 is an
    // ordinary choice.
    const std::pair<int, QString> indices[] = {{3, u"Item One"_qs}, {-1, QString()}, {1, u"Item Two"_qs}};
    for (const auto& [index, shown] : indices) {
        dropDown->setSelectedIndex(index);
        EXPECT_EQ(dropDown->closedText(), shown) << index;
    }
    dropDown->setSelectedIndex(2);
    // Removing the selected item, here the last one, sends the selection to 0 and not to the
    // neighbour at 1.
    dropDown->removeItemAt(2);
    EXPECT_EQ(dropDown->selectedIndex(), 0);
}

// The stored label and the stored height of 150 are both overruled: the strip shows its own 27
// links and takes its height from them.
TEST_F(ListKindsTest, IndexStripsShowTheirOwnLinksPinnedToThem)
{
    const XmlNode element = parseControl(uR"(<control name="Alpha Numeric Vertical" isList="true" id="a">
        <data><label>Stored</label></data><transform x="0" y="0" width="30" height="150"/>
        <text fontSize="13"/><advancedproperties/></control>)"_qs);
    auto* strip = show<WFListBase>(element);
    ASSERT_EQ(strip->rowCount(), 27);
    EXPECT_EQ(qobject_cast<WFLabelBase*>(strip->rowAt(0))->label(), u"0-9");
    EXPECT_EQ(qobject_cast<WFLabelBase*>(strip->rowAt(26))->label(), u"Z");
    double texts = 0;
    for (int i = 0; i < 27; ++i)
        texts += strip->rowAt(i)->height();
    // 27 rows have 26 gaps of 14, 364 in all, plus 10. If each text were 15.5 high, the sum would
    // be 10 + 418.5 + 364 = 792.5, rounded down to 792.
    EXPECT_EQ(strip->height(), std::floor(10 + texts + 26 * 14));
    const XmlNode transform = element.firstElement(u"transform");
    for (const char* name : {"height", "minheight", "maxheight"})
        EXPECT_EQ(transform.attribute(QString::fromLatin1(name)), Numbers::format(strip->height())) << name;
    // Equal limits leave the width no room to change; the test compares them with each other, not
    // with the strip's width.
    EXPECT_EQ(transform.attribute(u"minwidth"), transform.attribute(u"maxwidth"));
}

// Each tab starts where the previous one ends, less the shared line. A label 40 wide makes a tab
// of 60, so the second tab starts at 59; a very short label still gets a tab of 25.
TEST_F(ListKindsTest, TabBarSharesItsWidthFromTheLabels)
{
    XmlNode page;
    const XmlNode element = placedTemplate(u"Button Bar/Tab Bar"_qs, page);
    auto* bar = show<WFListBase>(element);
    ASSERT_EQ(bar->rowCount(), 3);
    double x = 0;
    for (int i = 0; i < 3; ++i) {
        auto* tab = qobject_cast<WFButtonBase*>(bar->rowAt(i));
        ASSERT_NE(tab, nullptr);
        // At its natural width each tab is its label plus 20, and neighbours share their border line.
        EXPECT_EQ(tab->width(), std::max(25.0, tab->labelDisplay()->measuredWidth() + 20)) << i;
        EXPECT_EQ(tab->x(), x) << i;
        EXPECT_EQ(tab->height(), bar->height()) << i;
        x += tab->width() - 1;
    }
    EXPECT_TRUE(qobject_cast<WFToggleButtonBase*>(bar->rowAt(0))->selected());
}

// Tries boxes that are tiny, very narrow or very flat, and looks for pixels drawn where they
// should not be.
TEST_F(ListKindsTest, ADropDownListSqueezedAnyWayKeepsItsArrowInsideItsBox)
{
    const QSize sizes[] = {{6, 6}, {10, 200}, {12, 100}, {2000, 8}, {24, 24}};
    for (const QSize& size : sizes) {
        scene.clear();
        XmlNode page;
        WFBase* view = show(stretchedTemplate(u"Dropdown List"_qs, page, size));
        ASSERT_TRUE(view);
        // The view must really have taken the extreme size; if it had grown to fit its content,
        // the ink checks would pass on an easier box.
        ASSERT_EQ(QSizeF(view->width(), view->height()), QSizeF(size));
        EXPECT_EQ(inkOutsideBounds(view), 0) << size.width() << "x" << size.height();
        EXPECT_EQ(inkPastSketchReach(view), 0) << size.width() << "x" << size.height();
    }
}

} // namespace
