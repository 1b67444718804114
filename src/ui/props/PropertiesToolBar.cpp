/*
 * Builds a row of edit buttons, turns their clicks into calls on the Editor singleton, and
 * recomputes their state from the current selection. Group and Lock each stand for two opposite
 * commands, and the button's object name records which one is current, so it is state that
 * runCommand reads back and not just a label. The hint bubbles live in the bar's parent, so
 * moving, resizing, showing, hiding or reparenting the bar leads back to placeBubbles. What the
 * rules want shown is kept apart from what is visible, so a bubble can return when the bar does.
 */
#include "ui/props/PropertiesToolBar.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "components/OverlayLayer.h"
#include "editor/Editor.h"
#include "model/ScreenView.h"
#include "ui/props/ModeScreen.h"
#include "ui/props/PopupVisualAid.h"
#include "view/MasterComponent.h"
#include "view/WFGroupControl.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Set by the constructor and cleared by the destructor, so instance() gives null outside that
// span.
PropertiesToolBar* theBar = nullptr;

struct ButtonForm {
    PropertiesToolBar::Button button;
    const char* picture;
    const char* name; ///< the command word, also the object name after "btn"
    const char* label;
    bool toggle;
};
// The order must match the Button enum, because button() uses the enum value as an index into the
// list built from this table. Button::Lock is 6, for example, so its row has to be the seventh.
constexpr ButtonForm kButtons[] = {
    {PropertiesToolBar::Button::Cut, "prop_edit_cut", Constants::STR_EDIT_CUT, "Cut", false},
    {PropertiesToolBar::Button::Copy, "prop_edit_copy", Constants::STR_EDIT_COPY, "Copy", false},
    {PropertiesToolBar::Button::Paste, "prop_edit_paste", Constants::STR_EDIT_PASTE, "Paste", false},
    {PropertiesToolBar::Button::Duplicate, "prop_edit_duplicate", Constants::STR_EDIT_DUPLICATE, "Duplicate", false},
    {PropertiesToolBar::Button::Delete, "prop_edit_delete", Constants::STR_EDIT_DELETE, "Delete", false},
    {PropertiesToolBar::Button::Group, "prop_edit_group", Constants::STR_EDIT_GROUP, "Group", true},
    {PropertiesToolBar::Button::Lock, "prop_edit_lock", Constants::STR_EDIT_LOCK, "Lock", true},
    {PropertiesToolBar::Button::CreateMaster, "createmaster_icon", "CreateMaster", "Create master", false},
    {PropertiesToolBar::Button::ZoomReset, "zoom_reset", "ZoomResetMode", "Zoom 100%", false},
    {PropertiesToolBar::Button::ShowAll, "zoom_showall", "ZoomShowAllMode", "Show all", false},
    {PropertiesToolBar::Button::SelectionMode, "prop_edit_multiselect", "SelectionMode", "Selection mode", true},
    {PropertiesToolBar::Button::Properties, "prop_edit_customize", "Properties", "Properties", true},
};

/// The row is centred as if it held one button and one gap fewer than twelve buttons and eleven gaps.
constexpr int kCentredButtons = 13;
constexpr int kCentredGaps = 10;

// A null view counts as no screen, since dynamic_cast of a null pointer yields null.
bool isScreen(const UIComponent* view)
{
    return dynamic_cast<const ScreenView*>(view) != nullptr;
}

} // namespace

PropertiesToolBar::PropertiesToolBar(QWidget* parent)
    : QWidget(parent)
    , uiGroupAid(new PopupVisualAid(QStringLiteral("Ungroup selected control"), -135, this))
    , uiLockAid(new PopupVisualAid(QStringLiteral("Unlock selected control"), -45, this))
    , uiModeAid(new PopupVisualAid(QStringLiteral("Close multi-select mode"), -45, this))
{
    Q_ASSERT(!theBar);
    theBar = this;
    setObjectName(QStringLiteral("uiPropertiesToolBar"));
    const int side = int(AppSkin::units(42));
    for (const ButtonForm& form : kButtons) {
        AppSkinButton* button = nullptr;
        if (form.toggle) {
            button = new AppSkinButton(this);
            button->setStyleName(QStringLiteral("PropEditToggleButton"));
            button->setStyles({.cornerRadius = 0});
            button->setIconName(QString::fromLatin1(form.picture));
            button->setCheckable(true);
        } else {
            button = MockupUtils::createPropEditIconButton(
                AppSkin::picture(QString::fromLatin1(form.picture)), this, side, side);
        }
        button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(form.name));
        button->setAccessibleName(QString::fromLatin1(form.label));
        button->setToolTip(QString::fromLatin1(form.label));
        const Button which = form.button;
        // Each handler captures its own command by value. SelectionMode and Properties depend on
        // the new checked state being in place when clicked arrives, since runCommand passes it
        // on.
        connect(button, &AppSkinButton::clicked, this, [this, which] { runCommand(which); });
        buttons.append(button);
    }
    // These start disabled and wait for the enable methods to turn them on.
    for (Button off : {Button::Cut, Button::Copy, Button::Paste, Button::Duplicate, Button::Delete, Button::Group,
             Button::CreateMaster})
        button(off)->setEnabled(false);

    connect(uiGroupAid, &PopupVisualAid::resetDefaultMode, this, [] { Editor::instance().doUnGroup(); });
    connect(uiLockAid, &PopupVisualAid::resetDefaultMode, this, [] { Editor::instance().doLock(false); });
    connect(uiModeAid, &PopupVisualAid::resetDefaultMode, this, [this] {
        // Closing the menu shows the bubble again while modeBubbleWanted is still true, so the
        // explicit hide has to come last.
        openModeMenu(false);
        Editor::instance().setSelectionMode(QString::fromLatin1(Constants::MODE_NORMAL_EDIT));
        showBubble(uiModeAid, false);
    });
    uiGroupAid->setObjectName(QStringLiteral("uiGroupAid"));
    uiLockAid->setObjectName(QStringLiteral("uiLockAid"));
    uiModeAid->setObjectName(QStringLiteral("uiModeAid"));
    // A child widget that was never hidden explicitly appears together with its parent, so each
    // bubble is hidden here and later shown only through showBubble.
    for (PopupVisualAid* bubble : {uiGroupAid.data(), uiLockAid.data(), uiModeAid.data()})
        bubble->hide();
    // Picks up a multiple selection mode that was already active before the bar was built. The
    // bubbles are still children of the bar at this point, so this only records the wish;
    // adoptBubbles then moves them and can show them.
    enableModeProperty(Editor::instance().selectionMode() == QLatin1String(Constants::MODE_MULTIPLE_SELECTION));
    adoptBubbles();
}

PropertiesToolBar::~PropertiesToolBar()
{
    // The menu and the adopted bubbles belong to other widgets, so they would outlive the bar. The
    // menu is deleted at once because its layerResized connection has the menu as context but
    // calls into this object. A QPointer whose target went first reads null, and deleting null
    // does nothing.
    delete uiModeScreen.data();
    for (const QPointer<PopupVisualAid>& bubble : {uiGroupAid, uiLockAid, uiModeAid})
        delete bubble.data();
    theBar = nullptr;
}

PropertiesToolBar* PropertiesToolBar::instance()
{
    return theBar;
}

// Commands.

void PropertiesToolBar::runCommand(Button which)
{
    Editor& editor = Editor::instance();
    switch (which) {
    case Button::Cut:
        editor.doCut();
        break;
    case Button::Copy:
        editor.doCopy();
        break;
    case Button::Paste:
        editor.doPaste();
        break;
    case Button::Duplicate:
        editor.doDuplicate();
        break;
    case Button::Delete:
        editor.doDelete();
        break;
    case Button::Group:
        // The object name tells which command the button stands for. The checked state can't,
        // because the click has just flipped it.
        if (button(Button::Group)->objectName() == u"btnGroup")
            editor.doGroup();
        else
            editor.doUnGroup();
        break;
    case Button::Lock:
        // In the Lock form this passes true and locks; in the Unlock form it passes false, the
        // same call the lock bubble makes.
        editor.doLock(button(Button::Lock)->objectName() == u"btnLock");
        break;
    case Button::CreateMaster:
        editor.createMasterControl();
        break;
    case Button::ZoomReset:
        editor.resetPagePosition();
        editor.setZoomPage(1);
        break;
    case Button::ShowAll:
        editor.zoomToContent();
        break;
    case Button::SelectionMode:
        openModeMenu(button(Button::SelectionMode)->isChecked());
        break;
    case Button::Properties:
        editor.showProperties(button(Button::Properties)->isChecked());
        break;
    }
}

// Refresh rules.

void PropertiesToolBar::refresh(bool editControlProperties, bool lockProperty)
{
    enableEditControlProperties(editControlProperties);
    enableCreateMaster();
    enableGroupControls();
    enableLockProperty(lockProperty);
}

void PropertiesToolBar::isPropPanelVisible(bool visible)
{
    const QSignalBlocker blocker(button(Button::Properties));
    button(Button::Properties)->setChecked(visible);
}

void PropertiesToolBar::enablePasteProperty(bool enabled)
{
    button(Button::Paste)->setEnabled(enabled);
}

void PropertiesToolBar::enableEditControlProperties(bool enabled)
{
    for (Button each : {Button::Cut, Button::Copy, Button::Delete, Button::Duplicate})
        button(each)->setEnabled(enabled);
}

void PropertiesToolBar::enableCreateMaster()
{
    // The empty case needs its own test, because none_of is true for an empty list.
    const QList<UIComponent*> selected = Editor::instance().getSelectedAssets();
    button(Button::CreateMaster)
        ->setEnabled(!selected.isEmpty() && std::none_of(selected.begin(), selected.end(), isScreen));
}

void PropertiesToolBar::enableGroupControls()
{
    // Two or more controls without a screen among them can be grouped. A single control qualifies
    // only if it is a group and not a master, in which case the button can offer ungrouping. A
    // screen anywhere in the selection disables the button.
    const Editor& editor = Editor::instance();
    const QList<UIComponent*> selected = editor.getSelectedAssets();
    AppSkinButton* group = button(Button::Group);
    // Disables and unchecks the button but leaves its icon and object name in the last form.
    const auto release = [&] {
        group->setEnabled(false);
        const QSignalBlocker blocker(group);
        group->setChecked(false);
        showBubble(uiGroupAid, false);
    };
    if (selected.isEmpty()) {
        release();
        return;
    }
    const bool single = selected.size() == 1;
    const bool allowed = std::none_of(selected.begin(), selected.end(), isScreen)
        && (!single
            || (dynamic_cast<WFGroupControl*>(selected.first()) && !dynamic_cast<MasterComponent*>(selected.first())));
    const QList<XmlNode> elements = editor.getSelectedAssetsXml();
    if (elements.isEmpty()) {
        release();
        return;
    }
    group->setEnabled(allowed);
    // One allowed element with isGroup="true" gives the Ungroup form. Two selected groups give
    // size 2, so the button stays in the Group form and would group them together.
    setGroupForm(allowed && elements.size() == 1 && elements.first().attribute(u"isGroup") == u"true");
    // Must follow setGroupForm, since it reads the object name set there.
    showBubble(uiGroupAid, group->isEnabled() && group->objectName() == u"btnUnGroup");
}

void PropertiesToolBar::setGroupForm(bool ungroup)
{
    AppSkinButton* group = button(Button::Group);
    group->setIconName(ungroup ? QStringLiteral("prop_edit_ungroup") : QStringLiteral("prop_edit_group"));
    group->setObjectName(ungroup ? QStringLiteral("btnUnGroup") : QStringLiteral("btnGroup"));
    group->setAccessibleName(ungroup ? QStringLiteral("Ungroup") : QStringLiteral("Group"));
    // The checked state mirrors the form, which also corrects the flip made by a click. Signals
    // are blocked so that this correction isn't taken for a change by the user.
    const QSignalBlocker blocker(group);
    group->setChecked(ungroup);
}

void PropertiesToolBar::enableLockProperty(bool enabled)
{
    AppSkinButton* lock = button(Button::Lock);
    lock->setEnabled(enabled);
    {
        const QSignalBlocker blocker(lock);
        lock->setChecked(enabled);
    }
    // Comes last because it settles the checked state from the selection and its bubble test reads
    // the enabled state set above.
    updateLockStatus();
}

void PropertiesToolBar::updateLockStatus()
{
    AppSkinButton* lock = button(Button::Lock);
    const QList<XmlNode> elements = Editor::instance().getSelectedAssetsXml();
    // Without this return, all_of would be true for the empty list and the button would turn to
    // Unlock with nothing selected.
    if (elements.isEmpty()) {
        const QSignalBlocker blocker(lock);
        lock->setChecked(false);
        showBubble(uiLockAid, false);
        return;
    }
    // One unlocked element is enough for the Lock form: with isLocked values true, true and false,
    // the next click calls doLock(true). Any value other than "true" counts as unlocked.
    const bool allLocked = std::all_of(elements.begin(), elements.end(),
        [](const XmlNode& element) { return element.firstElement(u"transform").attribute(u"isLocked") == u"true"; });
    setLockForm(allLocked);
    showBubble(uiLockAid, lock->isEnabled() && allLocked);
}

void PropertiesToolBar::setLockForm(bool unlock)
{
    AppSkinButton* lock = button(Button::Lock);
    lock->setIconName(unlock ? QStringLiteral("prop_edit_unlock") : QStringLiteral("prop_edit_lock"));
    // runCommand compares this name to choose between locking and unlocking, so renaming it here
    // means changing it there.
    lock->setObjectName(unlock ? QStringLiteral("btnUnLock") : QStringLiteral("btnLock"));
    lock->setAccessibleName(unlock ? QStringLiteral("Unlock") : QStringLiteral("Lock"));
    const QSignalBlocker blocker(lock);
    lock->setChecked(unlock);
}

void PropertiesToolBar::enableModeProperty(bool multiple)
{
    // Remembered even while the menu is open, so that openModeMenu can bring the bubble back on
    // closing.
    modeBubbleWanted = multiple;
    showBubble(uiModeAid, multiple && !uiModeScreen);
}

// The mode menu.

void PropertiesToolBar::openModeMenu(bool open)
{
    AppSkinButton* toggle = button(Button::SelectionMode);
    // An open menu is removed even when a new one is asked for, so there is at most one at a time.
    if (uiModeScreen) {
        ModeScreen* gone = uiModeScreen;
        // Cleared before the popup is removed, so a callback arriving during removal finds no
        // current menu and doesn't close it a second time.
        uiModeScreen = nullptr;
        if (OverlayLayer* layer = OverlayLayer::of(gone))
            layer->removePopup(gone);
        gone->hide();
        // The call may come from the menu's own listClosed signal, so the menu must survive until
        // control returns to the event loop.
        gone->deleteLater();
    }
    {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(open);
    }
    if (!open) {
        showBubble(uiModeAid, modeBubbleWanted);
        return;
    }
    showBubble(uiModeAid, false);
    OverlayLayer* layer = OverlayLayer::of(this);
    auto* menu = new ModeScreen(layer ? static_cast<QWidget*>(layer) : window());
    uiModeScreen = menu;
    connect(menu, &ModeScreen::listClosed, this, [this] { openModeMenu(false); });
    // The menu's parent is the overlay layer or the window, not the bar, so the bar's corner is
    // converted through global coordinates.
    const QPoint barTopLeft = menu->parentWidget()->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    const QRect toggleRect = toggle->geometry();
    // Aligns the menu's right edge with the toggle's and puts it just above the bar.
    // QRect::right() is left + width - 1, hence the + 1: with the bar at 0, a toggle at 400 that
    // is 42 wide ends at 442, and a menu 200 wide starts at 242.
    menu->move(barTopLeft.x() + toggleRect.right() + 1 - menu->width(),
        barTopLeft.y() - menu->height() - int(AppSkin::units(2)));
    if (!layer) {
        menu->show();
        return;
    }
    layer->addPopup(menu, OverlayLayer::Modality::NonModal);
    // The first function reports that the toggle itself is being pressed; that press ends in a
    // click, which runs openModeMenu on its own.
    layer->closeOnPressOutside(
        menu, menu, [this] { return button(Button::SelectionMode)->isDown(); },
        [this, menu] {
            // A late callback for an earlier menu must not close the one that replaced it.
            if (menu == uiModeScreen)
                openModeMenu(false);
        });
    // The position is computed only once, so a resize closes the menu instead of moving it. With
    // the menu as context, the connection ends when the menu is destroyed.
    connect(layer, &OverlayLayer::layerResized, menu, [this] { openModeMenu(false); });
}

// Bubbles.

void PropertiesToolBar::showBubble(PopupVisualAid* bubble, bool shown)
{
    if (!bubble)
        return;
    // The wish is recorded before visibility is tested, so placeBubbles can replay it once the bar
    // is back in view.
    if (shown)
        wantedBubbles.insert(bubble);
    else
        wantedBubbles.remove(bubble);
    // A bar sliding out, or slid out of its parent, takes its bubbles with it.
    const QWidget* host = bubble->parentWidget();
    // A bubble still parented to the bar stays hidden. In a host 600 high, a bar at y 556 and 44
    // high has its bottom at 599 and keeps its bubbles; one pixel lower gives 600 and hides them.
    bubble->setVisible(shown && isVisible() && host && host != this && geometry().bottom() < host->height());
    if (bubble->isVisible())
        bubble->raise();
}

void PropertiesToolBar::adoptBubbles()
{
    // Without a parent the bubbles stay where they are, and showBubble hides those still inside
    // the bar.
    QWidget* host = parentWidget();
    for (PopupVisualAid* bubble : {uiGroupAid.data(), uiLockAid.data(), uiModeAid.data()}) {
        if (bubble && host && bubble->parentWidget() != host) {
            bubble->setParent(host);
            bubble->hide();
        }
    }
    placeBubbles();
}

void PropertiesToolBar::placeBubbles()
{
    if (!uiGroupAid || !uiLockAid || !uiModeAid)
        return;
    // Bubble positions are in the parent's coordinates, which is why the button rectangles are
    // shifted by pos(). Each bubble reaches one unit down into the bar.
    const int bottom = y() + int(AppSkin::units(1));
    const QRect group = button(Button::Group)->geometry().translated(pos());
    const QRect lock = button(Button::Lock)->geometry().translated(pos());
    const QRect mode = button(Button::SelectionMode)->geometry().translated(pos());
    // A bubble that would reach past the workspace's edge, as the last ones do on a narrow portrait screen, is
    // moved back inside it.
    const int hostWidth = parentWidget() ? parentWidget()->width() : width();
    // For a host 300 wide and a bubble 120 wide, x = 250 becomes 180. The inner max keeps the
    // upper limit from going below 0 when the bubble is wider than the host, since std::clamp
    // requires ordered limits.
    const auto place = [&](PopupVisualAid* bubble, int x) {
        bubble->move(std::clamp(x, 0, std::max(0, hostWidth - bubble->width())), bottom - bubble->height());
    };
    place(uiGroupAid, group.right() + 1 - uiGroupAid->width());
    place(uiLockAid, lock.left());
    place(uiModeAid, mode.left());
    // Replays the recorded wishes against the bar's present position and visibility.
    for (PopupVisualAid* bubble : {uiGroupAid.data(), uiLockAid.data(), uiModeAid.data()})
        showBubble(bubble, wantedBubbles.contains(bubble));
}

bool PropertiesToolBar::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        adoptBubbles();
        break;
    // The bubbles are siblings of the bar, so Qt doesn't show or hide them along with it.
    case QEvent::Show:
    case QEvent::Hide:
        placeBubbles();
        break;
    default:
        break;
    }
    return handled;
}

// Layout.

void PropertiesToolBar::resizeEvent(QResizeEvent*)
{
    const int side = int(AppSkin::units(42));
    const int gap = Constants::INT_PAD_5;
    int x = (width() - (kCentredButtons * side + kCentredGaps * gap)) / 2;
    for (AppSkinButton* each : buttons) {
        each->setGeometry(x, int(AppSkin::units(1)), side, height());
        x += side + gap;
    }
    // Has to follow the loop, because the bubbles are anchored to the new button rectangles.
    placeBubbles();
}

void PropertiesToolBar::moveEvent(QMoveEvent*)
{
    placeBubbles();
}

void PropertiesToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MockupUtils::drawAppBar(painter, width(), height(), 0, true);
}
