/*
 * Keeps the editing targets and their XML slices in one shared state, from which a stack of
 * sections fills its editors. New targets and refreshes both end in assignTargets, which gathers
 * the slices, computes the flags, has each section update itself and then stacks the sections by
 * height. setTargets first commits pending edits to the old targets, while refreshTargets commits
 * nothing and carries half-typed text across the update. To tell typing from shown values, the
 * panel notes the focused field's text at every focus change and after every assignment.
 */
#include "ui/props/Properties.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinContainer.h"
#include "components/CustomDropDown.h"
#include "components/MockupUtils.h"
#include "editor/Editor.h"
#include "model/DataHelper.h"
#include "model/ScreenView.h"
#include "skinning/SkinHost.h"
#include "toolkit/UIComponent.h"
#include "ui/props/AdvancedProperties.h"
#include "ui/props/AlignProperties.h"
#include "ui/props/BGProperties.h"
#include "ui/props/DataProperties.h"
#include "ui/props/MasterControlProperties.h"
#include "ui/props/NotesProperties.h"
#include "ui/props/PageDescProperties.h"
#include "ui/props/RevisionProperties.h"
#include "ui/props/StyleSections.h"
#include "ui/props/TextProperties.h"
#include "ui/props/TransformProperties.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

Properties* thePanel = nullptr;

int scale()
{
    return qMax(1, ManageModel::instance().appScaleFactor);
}

// A null view, or one that is neither a screen nor a control, gives a null node, which callers
// have to test for.
XmlNode elementOf(const UIComponent* view)
{
    if (const auto* screen = dynamic_cast<const ScreenView*>(view))
        return screen->dataProvider();
    if (const auto* control = dynamic_cast<const SkinHost*>(view))
        return control->xmlData();
    return {};
}

bool isScreen(const UIComponent* view)
{
    return dynamic_cast<const ScreenView*>(view) != nullptr;
}

} // namespace

// Members are initialised in the order the header declares them, so uiStackContent must stay
// declared before uiTransform, which takes it as its parent.
Properties::Properties(QWidget* parent)
    : QWidget(parent)
    , lblHeader(new QLabel(QStringLiteral("Properties"), this))
    , btnClose(MockupUtils::createPropEditIconButton(AppSkin::picture(QStringLiteral("comment_panel_inside_delete")),
          this, Constants::INT_PROP_BUTTON_SIZE, Constants::INT_PROP_BUTTON_SIZE, QStringLiteral("btnCloseProperties")))
    , uiStack(new AppSkinContainer(QString(), this))
    , uiStackContent(new QWidget)
    , uiTransform(new TransformProperties(uiStackContent))
{
    Q_ASSERT(!thePanel);
    // Set before the addSection calls, so sections made below can already reach the panel through
    // instance(). uiTransform is built earlier, while instance() still returns null.
    thePanel = this;
    setObjectName(QStringLiteral("uiProperties"));
    lblHeader->setFont(AppSkin::textStyleFont(u"titleContent"));
    lblHeader->setTextFormat(Qt::PlainText);
    btnClose->setAccessibleName(QStringLiteral("Close properties"));
    connect(btnClose, &AppSkinButton::clicked, this, &Properties::closeRequested);

    uiStack->setFrameShape(QFrame::NoFrame);
    uiStack->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutSections sizes the content widget itself; a resizable widget would have its size
    // overridden by the scroll area.
    uiStack->setWidgetResizable(false);
    uiStack->viewport()->setAutoFillBackground(false);
    uiStack->setWidget(uiStackContent);
    // The scroll area fills its widget with the window colour; the panel's own background shows instead.
    uiStackContent->setAutoFillBackground(false);

    // The order of these calls does not matter, since addSection sorts by slot.
    addSection(Slot::Transform, uiTransform);
    addSection(Slot::Align, new AlignProperties);
    addSection(Slot::Notes, new NotesProperties);
    addSection(Slot::Revision, new RevisionProperties);
    addSection(Slot::MasterComponent, new MasterControlProperties);
    addSection(Slot::Advanced, new AdvancedProperties);
    addSection(Slot::Data, new DataProperties);
    addSection(Slot::Text, new TextProperties);
    addSection(Slot::Image, new ImageProperties);
    addSection(Slot::Background, new BGProperties);
    addSection(Slot::Border, new BorderProperties);
    addSection(Slot::Grid, new GridProperties);
    addSection(Slot::PageDescription, new PageDescProperties);
    // What a field shows when it takes the focus tells later whether the user has typed in it.
    connect(qApp, &QApplication::focusChanged, this, &Properties::noteShownText);
}

// Inserts the section before the first entry with a greater slot, which keeps `sections` in stack
// order. With Transform and Align in place, Notes goes to the front and Revision to the end.
void Properties::addSection(Slot slot, PropertiesSection* section)
{
    Q_ASSERT(!this->section(slot));
    section->setParent(uiStackContent);
    // Qt hides a widget when its parent changes, and setOpen leaves a section without a parent
    // unshown, so the visibility is set from isOpen here.
    section->setVisible(section->isOpen());
    auto at = std::find_if(sections.begin(), sections.end(), [slot](const auto& entry) { return entry.first > slot; });
    sections.insert(at, {slot, section});
    connect(section, &PropertiesSection::layoutRequested, this, &Properties::layoutSections);
    layoutSections();
}

PropertiesSection* Properties::section(Slot slot) const
{
    for (const auto& [place, section] : sections) {
        if (place == slot)
            return section;
    }
    return nullptr;
}

void Properties::refreshSection(Slot slot)
{
    if (PropertiesSection* found = section(slot))
        found->updateProperties();
}

bool Properties::snapToGrid() const
{
    return Editor::instance().grid().isSnapToGrid;
}

// The flag lives in the editor's grid, not in the panel; the two sections are refreshed so that
// they follow the new value.
void Properties::setSnapToGrid(bool snap)
{
    Editor::instance().grid().isSnapToGrid = snap;
    refreshSection(Slot::Grid);
    refreshSection(Slot::Transform);
}

Properties::~Properties()
{
    // The fields go after this body, and the focus moves as they go.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    thePanel = nullptr;
}

Properties* Properties::instance()
{
    return thePanel;
}

// Views destroyed since the assignment are skipped, so the result can be shorter than arrTargets.
QList<UIComponent*> Properties::targets() const
{
    QList<UIComponent*> views;
    for (const QPointer<UIComponent>& view : arrTargets) {
        if (view)
            views.append(view.data());
    }
    return views;
}

// Compares ids, not view pointers, so a new view of the same element counts as unchanged. No
// targets, or several, count as changed.
bool Properties::isUnchanged(const QList<UIComponent*>& views) const
{
    if (views.size() != 1 || dataProvider.size() != 1 || dataProvider.first().isNull())
        return false;
    const XmlNode element = elementOf(views.first());
    return !element.isNull() && element.attribute(u"id") == dataProvider.first().attribute(u"id");
}

// Pending edits must be committed before assignTargets, because it replaces arrTargetsID, which
// the sections' operations address.
void Properties::setTargets(const QList<UIComponent*>& views)
{
    if (!Editor::instance().host().isEditPermission())
        return;
    // A value still being typed belongs to the targets that the field had when it took the focus.
    for (const auto& [slot, section] : sections)
        section->commitPendingEdits();
    // A refresh still waiting for a list to close is dropped, since this assignment reads the
    // current values anyway.
    disconnect(refreshOnListClosed);
    assignTargets(views);
    noteShownText();
}

// Either puts the refresh off while a list is open, or runs it at once and restores the scroll
// position and any half-typed text.
void Properties::refreshTargets(const QList<UIComponent*>& views)
{
    if (!Editor::instance().host().isEditPermission())
        return;
    // A list that the user has opened in the panel stays open while the user chooses; the panel follows once it
    // has closed, after what the choice itself commits.
    const QList<CustomDropDown*> lists = findChildren<CustomDropDown*>();
    const auto open
        = std::find_if(lists.begin(), lists.end(), [](const CustomDropDown* list) { return list->isOpen(); });
    if (open != lists.end()) {
        // Several refreshes during one open list share one connection. The views passed in are not
        // kept; the delayed call reads targets() afresh.
        if (!refreshOnListClosed) {
            refreshOnListClosed = connect(
                *open, &CustomDropDown::listClosed, this,
                [this] {
                    // By then the panel may have been hidden or its targets forgotten, and the
                    // refresh is dropped.
                    if (isVisible() && !arrTargets.isEmpty())
                        refreshTargets(targets());
                },
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        }
        return;
    }
    // The refresh below makes a waiting one redundant.
    disconnect(refreshOnListClosed);
    // A row that the refresh drops takes its field along.
    const QPointer<QWidget> field = focusedField();
    // Typing means that the text differs from what the panel last showed in this same field. If it
    // showed 120 and the field now holds 125, the 125 is kept; if it still holds 120, the new
    // value simply replaces it.
    const bool typing = field && field == typingField && textOf(field) != shownText;
    const QString typed = typing ? textOf(field) : QString();
    const auto* line = qobject_cast<const QLineEdit*>(field.data());
    const auto* area = qobject_cast<const QPlainTextEdit*>(field.data());
    const int cursor = line ? line->cursorPosition() : area ? area->textCursor().position() : 0;
    // Several targets count as new targets at every assignment, which scrolls the stack back to its top; the
    // user is still looking at the same ones.
    const int scrolled = uiStack->verticalScrollBar()->value();
    assignTargets(views);
    uiStack->verticalScrollBar()->setValue(scrolled);
    // Has to run between assignTargets and putBack, so that shownText holds the stored value and
    // not the typed one. If 120 was shown, 125 typed and the element now says 90, shownText
    // becomes 90 and 125 returns to the field; the next refresh still sees 125 as typing.
    noteShownText();
    if (typing && field && typingField == field && textOf(field) != typed)
        putBack(field, typed, cursor);
}

// Focus outside the panel, or on a widget without editable text such as a button, gives null.
QWidget* Properties::focusedField() const
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return nullptr;
    // A stepper holds the focus for the line edit inside it, which holds the typed text.
    if (qobject_cast<QAbstractSpinBox*>(focused))
        return focused->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused))
        return focused;
    return nullptr;
}

QString Properties::textOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(field))
        return area->toPlainText();
    return {};
}

// With no text field in focus this stores null and an empty string, so refreshTargets finds
// nothing to keep.
void Properties::noteShownText()
{
    typingField = focusedField();
    shownText = textOf(typingField);
}

// Setting the text moves the cursor, so the cursor is restored afterwards. QLineEdit::setText
// emits textChanged but not textEdited, so a handler that listens to textEdited alone would miss
// the text coming back.
void Properties::putBack(QWidget* field, const QString& typed, int cursor)
{
    // The field's own handlers hear the text come back, so that it still commits when the user leaves it.
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(typed);
        line->setCursorPosition(cursor);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(field)) {
        area->setPlainText(typed);
        QTextCursor at = area->textCursor();
        at.setPosition(std::clamp(cursor, 0, int(typed.size())));
        area->setTextCursor(at);
    }
}

// Rebuilds the shared state from the views and then updates the sections. Sections read that state
// in updateProperties, so lists and flags must be complete before the loop over them.
void Properties::assignTargets(const QList<UIComponent*>& views)
{
    // Must be evaluated before forgetTargets, since it compares with the old dataProvider. An
    // unchanged target skips clear(), so the sections are not emptied and the stack keeps its
    // scroll position.
    isTargetChanged = !isUnchanged(views);
    if (isTargetChanged)
        clear();

    forgetTargets();
    for (UIComponent* view : views)
        arrTargets.append(view);

    isTargetPage = views.size() == 1 && isScreen(views.first());
    if (!views.isEmpty() && !isTargetPage) {
        for (const UIComponent* view : views) {
            const XmlNode element = isScreen(view) ? XmlNode() : elementOf(view);
            if (!element.isNull())
                collect(element);
            // Null elements are appended too, so dataProvider matches the views index by index.
            // The lists filled by collect skip them: three views with one null element give three
            // entries here but two in arrTargetsID.
            dataProvider.append(element);
        }
        isMultipleTargets = views.size() > 1;
    } else {
        isMultipleTargets = false;
        if (!views.isEmpty()) {
            const XmlNode page = elementOf(views.first());
            collect(page);
            dataProvider.append(page);
        }
    }
    computeFlags();

    for (const auto& [slot, section] : sections)
        section->updateProperties();
    // Runs after the updates, because a section's height can change with what it shows.
    layoutSections();
    Q_EMIT toolbarRefreshRequested(!isTargetPage, !isTargetPage);
}

// Adds one element's parts to the slices. A missing child adds no entry, so the slices can differ
// in length and their indexes need not match arrTargetsID; the id and name lists grow together.
void Properties::collect(const XmlNode& element)
{
    if (element.isNull())
        return;
    // The data part is a deep copy, so updateActions can swap items in it without touching the
    // element.
    if (const XmlNode data = element.firstElement(u"data"); !data.isNull())
        arrXmlData.append(data.deepCopy());
    const std::pair<const char16_t*, QList<XmlNode>*> slices[] = {
        {u"transform", &arrXmlTransform},
        {u"text", &arrXmlTextStyle},
        {u"style", &arrXmlStyles},
        {u"advancedproperties", &arrXmlAdvanced},
    };
    for (const auto& [name, list] : slices) {
        if (const XmlNode child = element.firstElement(QStringView(name)); !child.isNull())
            list->append(child);
    }
    arrTargetsID.append(element.attribute(u"id"));
    arrControlNames.append(element.attribute(u"name"));
}

// The flags describe a single control. They are reset first, so each early return for a screen,
// several targets or no element leaves them false.
void Properties::computeFlags()
{
    isListControl = isRowColumnData = hasAction = hasLabels = false;
    if (isTargetPage || isMultipleTargets || dataProvider.isEmpty() || dataProvider.first().isNull())
        return;
    const XmlNode element = dataProvider.first();
    isListControl = element.attribute(u"isList") == u"true";
    isRowColumnData = element.attribute(u"isRowColumn") == u"true";
    if (arrControlNames.isEmpty() || arrControlNames.first().isEmpty())
        return;
    const DataHelper& helper = DataHelper::instance();
    hasAction = !helper.getDefaultProperty(arrControlNames.first(), QStringLiteral("events")).isEmpty();
    hasLabels = !helper.getDefaultProperty(arrControlNames.first(), QStringLiteral("editData")).isEmpty();
}

void Properties::forgetTargets()
{
    arrTargets.clear();
    dataProvider.clear();
    arrXmlData.clear();
    arrXmlTransform.clear();
    arrXmlTextStyle.clear();
    arrXmlStyles.clear();
    arrXmlAdvanced.clear();
    arrTargetsID.clear();
    arrControlNames.clear();
}

// Empties the target state and the sections and scrolls to the top. The Notes section is passed
// over and keeps its content until its next update.
void Properties::clear()
{
    isListControl = hasLabels = hasAction = false;
    forgetTargets();
    for (const auto& [slot, section] : sections) {
        if (slot != Slot::Notes)
            section->clear();
    }
    uiStack->verticalScrollBar()->setValue(0);
}

void Properties::updateTransformProperties()
{
    refreshSection(Slot::Transform);
}

void Properties::updateRevisions()
{
    refreshSection(Slot::Revision);
}

// An index out of range or a null item leaves the data copy as it is, but the sections are told in
// either case.
void Properties::updateActions(const XmlNode& item, int index)
{
    if (!arrXmlData.isEmpty() && !item.isNull()) {
        const QList<XmlNode> items = arrXmlData.first().elements();
        if (index >= 0 && index < items.size()) {
            // The copy goes in first because the old item marks the place: for a, b, c and index
            // 1, the new item lands before b, then b is removed.
            arrXmlData.first().insertBefore(item.deepCopy(), items[index]);
            arrXmlData.first().removeChild(items[index]);
        }
    }
    for (const auto& [slot, section] : sections)
        section->updateItem(item, index);
}

void Properties::invalidateDataPropertiesSize()
{
    layoutSections();
}

/// The sections' width: the stack's, less a gutter on the right in which the scroll bar lies over nothing.
int Properties::sectionWidth() const
{
    // With a scale of 2 and a scroll bar 16 wide the gutter is max(10, 16) = 16, so a viewport of
    // 300 leaves 284 for the sections.
    const int gutter = std::max(5 * scale(), uiStack->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return std::max(0, uiStack->viewport()->width() - gutter);
}

// Stacks the sections from top to bottom. A collapsed one adds neither height nor gap: at scale 1,
// heights of 100, 0 and 60 put the second and third sections both 105 below the first.
void Properties::layoutSections()
{
    const int s = scale();
    const int width = sectionWidth();
    int y = Constants::INT_PROPERTIES_HGAP;
    for (const auto& [slot, section] : sections) {
        const int height = section->sectionHeight();
        section->setGeometry(0, y, width, height);
        if (height > 0)
            y += height + 5 * s;
    }
    // The content spans the full viewport width, gutter included, while the sections stop short of
    // it.
    uiStackContent->resize(uiStack->viewport()->width(), y + Constants::INT_PROPERTIES_VGAP);
}

void Properties::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int s = scale();
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    btnClose->setGeometry(width() - button, 0, button, button);
    lblHeader->setGeometry(10 * s, 0, width() - button - 15 * s, 40 * s);
    // The stack ends one pixel before the right edge, which leaves the border drawn by paintEvent
    // visible. It must be placed before layoutSections, which reads the viewport's width.
    uiStack->setGeometry(10 * s, button + 5 * s, width() - 10 * s - 1, height() - button - 10 * s);
    layoutSections();
}

void Properties::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor line = QColor::fromRgb(0xB7B7B7);
    painter.fillRect(rect(), QColor::fromRgb(0xF3F4F5));
    painter.setPen(line);
    // A one pixel pen draws the right and bottom lines just outside the given rectangle, so it is
    // shrunk by one to keep them within the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int bottom = Constants::INT_PROP_BUTTON_SIZE;
    painter.drawLine(0, bottom, width(), bottom);
}
