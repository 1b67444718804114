/*
 * Builds a strip of buttons and an optional suffix field for one data row, and turns each use into
 * a data operation on the panel's targets. The capabilities passed to the constructor fix which
 * widgets exist; setDataProvider then loads the row's attributes into them. Edits leave through
 * send with numRowIndex as the row, except a picked icon, which arrives later from a popup.
 * placeWidgets arranges the widgets in creation order and records the separator positions that
 * paintEvent draws.
 */
#include "ui/props/DataMiscPropertyItem.h"

#include "base/Constants.h"
#include "base/Numbers.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/BWDisplayUtils.h"
#include "components/MockupUtils.h"
#include "model/DataHelper.h"
#include "model/WFControlModel.h"
#include "operations/TextDataOperations.h"
#include "ui/props/DiscardWidget.h"
#include "ui/props/Properties.h"
#include "ui/ShellCommands.h"

#include <QPainter>
#include <QSignalBlocker>

namespace {

// The strip's margins and gaps are pixels, not scaled.
constexpr int kMargin = 5;
// Distance from a button to the line after it; the next button follows kMargin behind the line.
constexpr int kSeparatorGap = 8;
constexpr int kMaxSuffixLabel = 10;

} // namespace

DataMiscPropertyItem::Capabilities DataMiscPropertyItem::capabilitiesOf(const QString& kind)
{
    const DataHelper& helper = DataHelper::instance();
    // Presence decides, not content: a default property that is not empty switches the capability
    // on, whatever its text says.
    const auto has
        = [&](const char* name) { return !helper.getDefaultProperty(kind, QString::fromLatin1(name)).isEmpty(); };
    return {.hasIndent = has("hasIndent"),
        .hasPrefixIcon = has("hasPrefixIcon"),
        .hasPostfixIcon = has("hasPostfixIcon"),
        .hasEnabled = has("hasEnabled"),
        .hasSelected = has("hasSelected"),
        .hasSuffixLabel = has("hasSuffixLabel")};
}

DataMiscPropertyItem::DataMiscPropertyItem(const Capabilities& capabilities, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("uiItemOptions"));
    // The order of these blocks is the order on the strip. The last button of each group asks for
    // a separator, so groups stay divided when others are absent.
    if (capabilities.hasIndent) {
        connect(addButton(u"indentRight"_qs, "prop_list_right_indent", false, false), &AppSkinButton::clicked, this,
            [this] { indent(1); });
        connect(addButton(u"indentLeft"_qs, "prop_list_left_indent", false, true), &AppSkinButton::clicked, this,
            [this] { indent(-1); });
    }
    if (capabilities.hasPrefixIcon) {
        connect(addButton(u"prefixIcon"_qs, "prop_list_ico", false, false), &AppSkinButton::clicked, this,
            [this] { pickIcon(u"prefixIcon"_qs); });
        connect(addButton(u"prefixClear"_qs, "prop_list_ico_disabled", false, true), &AppSkinButton::clicked, this,
            [this] { clearIcon(u"prefixIcon"_qs); });
    }
    if (capabilities.hasPostfixIcon) {
        connect(addButton(u"suffixIcon"_qs, "prop_list_ico", false, false), &AppSkinButton::clicked, this,
            [this] { pickIcon(u"suffixIcon"_qs); });
        connect(addButton(u"suffixClear"_qs, "prop_list_ico_disabled", false, true), &AppSkinButton::clicked, this,
            [this] { clearIcon(u"suffixIcon"_qs); });
    }
    if (capabilities.hasEnabled) {
        AppSkinButton* toggle = addButton(u"enabled"_qs, "prop_list_enabled_state", true, true);
        // By the time clicked arrives, the checkable button has already flipped, so toggled()
        // reads the new state.
        connect(toggle, &AppSkinButton::clicked, this, [this, toggle] { toggled(u"enabled"_qs, toggle); });
    }
    if (capabilities.hasSelected) {
        AppSkinButton* toggle = addButton(u"selected"_qs, "advance_checkbox", true, true);
        connect(toggle, &AppSkinButton::clicked, this, [this, toggle] { toggled(u"selected"_qs, toggle); });
    }
    if (capabilities.hasSuffixLabel) {
        txtSuffixLabel = new AppSkinTextInput(this);
        // The application's style fills line edits with their base colour, which must be opaque here.
        QPalette white = txtSuffixLabel->palette();
        white.setColor(QPalette::Base, Qt::white);
        txtSuffixLabel->setPalette(white);
        txtSuffixLabel->setObjectName(QStringLiteral("txtSuffixLabel"));
        txtSuffixLabel->setAccessibleName(QStringLiteral("Suffix label"));
        txtSuffixLabel->setPlaceholderText(QStringLiteral("Suffix"));
        txtSuffixLabel->setMaxLength(kMaxSuffixLabel);
        // textEdited reports typing and not setText, so loading a row does not mark the label as
        // changed. Typing the stored text back clears the mark again.
        connect(txtSuffixLabel, &AppSkinTextInput::textEdited, this,
            [this](const QString& text) { suffixChanged = text != dataItem.attribute(u"suffixLabel"); });
        // The label is sent when the field loses focus, which makes one operation of a whole edit
        // instead of one per key.
        MockupUtils::addTextFocusOutEvents(txtSuffixLabel, [this] { commitSuffixLabel(); });
    }
}

AppSkinButton* DataMiscPropertyItem::addButton(
    const QString& name, const char* picture, bool toggle, bool separatorAfter)
{
    auto* created = new AppSkinButton(this);
    created->setObjectName(name);
    created->setAccessibleName(name);
    created->setStyleName(toggle ? QStringLiteral("ToggleIconButton") : QStringLiteral("IconButton"));
    created->setIconName(QString::fromLatin1(picture));
    created->setCheckable(toggle);
    // The name is also the key for button(). The strip owns the widget as its parent; slots_ holds
    // a plain pointer.
    slots_.append({name, created, separatorAfter});
    return created;
}

AppSkinButton* DataMiscPropertyItem::button(const QString& name) const
{
    for (const Slot& slot : slots_) {
        // The cast holds because addButton is what fills slots_; the suffix field is kept apart in
        // txtSuffixLabel.
        if (slot.name == name)
            return static_cast<AppSkinButton*>(slot.widget);
    }
    // Null also means that the row's kind lacks the capability, which is how setDataProvider skips
    // absent toggles.
    return nullptr;
}

void DataMiscPropertyItem::setDataProvider(const XmlNode& item)
{
    dataItem = item;
    if (AppSkinButton* toggle = button(u"enabled"_qs)) {
        const QSignalBlocker blocker(toggle);
        // The defaults differ: a row without the attribute counts as enabled, but below as not
        // selected.
        toggle->setChecked(item.attribute(u"enabled") != u"false");
    }
    if (AppSkinButton* toggle = button(u"selected"_qs)) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(item.attribute(u"selected") == u"true");
    }
    // A suffix label still being typed stays until the field lets go of it.
    if (txtSuffixLabel && !(suffixChanged && txtSuffixLabel->hasFocus())) {
        const QSignalBlocker blocker(txtSuffixLabel);
        txtSuffixLabel->setText(item.attribute(u"suffixLabel"));
        suffixChanged = false;
    }
}

void DataMiscPropertyItem::indent(int step)
{
    if (dataItem.isNull())
        return;
    const bool has = dataItem.hasAttribute(u"indent");
    const qint64 current = Numbers::parseInt(dataItem.attribute(u"indent"));
    // Outdenting stops at zero and does nothing on a row without the attribute.
    if (step < 0 && (!has || current <= 0))
        return;
    // A row without an indent goes to 1, one with 2 goes to 3 or, with a step of -1, to 1.
    const QString value = QString::number(has ? current + step : 1);
    // Written at once, so that a second tap before the panel refreshes counts on from it.
    dataItem.setAttribute(QStringLiteral("indent"), value);
    send(QStringLiteral("indent"), value);
}

void DataMiscPropertyItem::pickIcon(const QString& attribute)
{
    // Row and targets are taken when the popup opens, so the icon goes to them even if the
    // selection changes meanwhile. The callback does not capture this, so it can outlive the
    // strip.
    const int row = numRowIndex;
    const QStringList ids = Properties::instance() ? Properties::instance()->arrTargetsID : QStringList();
    ShellCommands::instance().showPrePostIconPopup([attribute, row, ids](const QString& icon) {
        if (ids.isEmpty())
            return;
        auto operation = std::make_shared<DataChangeOperation>(
            WFControlModel::instance().intCurrPageNum, ids, icon, row, attribute);
        operation->isUndoable = true;
        operation->isCollaboration = true;
        operation->doOperation();
    });
}

void DataMiscPropertyItem::clearIcon(const QString& attribute)
{
    // Clearing stores an empty attribute rather than removing it. A row that has no such attribute
    // still gets the empty one; a row that already has it is left alone.
    if (dataItem.isNull() || (dataItem.hasAttribute(attribute) && dataItem.attribute(attribute).isEmpty()))
        return;
    // Set before the operation, so a second click finds the attribute empty and sends nothing.
    dataItem.setAttribute(attribute, {});
    send(attribute, {});
}

void DataMiscPropertyItem::toggled(const QString& attribute, AppSkinButton* toggle)
{
    send(attribute, toggle->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
}

void DataMiscPropertyItem::commitSuffixLabel()
{
    if (!suffixChanged || !txtSuffixLabel)
        return;
    // Reset before sending, so that losing focus while the operation runs does not send the label
    // a second time.
    suffixChanged = false;
    send(QStringLiteral("suffixLabel"), txtSuffixLabel->text());
}

void DataMiscPropertyItem::commitPendingEdits()
{
    // For a field without focus the focus-out handler has already done this.
    if (txtSuffixLabel && txtSuffixLabel->hasFocus())
        commitSuffixLabel();
}

void DataMiscPropertyItem::send(const QString& attribute, const QString& value)
{
    const Properties* panel = Properties::instance();
    if (!panel || panel->arrTargetsID.isEmpty())
        return;
    // One value goes to the same row index and attribute of all the targets in arrTargetsID.
    auto operation = std::make_shared<DataChangeOperation>(
        WFControlModel::instance().intCurrPageNum, panel->arrTargetsID, value, numRowIndex, attribute);
    operation->isUndoable = true;
    operation->isCollaboration = true;
    operation->doOperation();
}

void DataMiscPropertyItem::removeAllItems()
{
    // The handlers come off while the field still exists; afterwards slots_ and txtSuffixLabel are
    // emptied so that no later call reaches a removed widget.
    if (txtSuffixLabel)
        MockupUtils::removeTextFocusOutEvents(txtSuffixLabel);
    dataItem = {};
    BWDisplayUtils::removeAllItems(this);
    slots_.clear();
    txtSuffixLabel = nullptr;
}

void DataMiscPropertyItem::placeWidgets()
{
    const int size = Constants::INT_PROP_BUTTON_SIZE;
    const int w = width();
    // The list is rebuilt on each pass, otherwise lines from an earlier width would still be
    // painted.
    separators.clear();
    int x = kMargin;
    int y = 0;
    int bottom = 0;
    for (const Slot& slot : std::as_const(slots_)) {
        slot.widget->setGeometry(x, y, size, size);
        bottom = y + size;
        // With buttons of 20, one at x 5 puts its line at 33 and the next button at 38; without a
        // separator the next button starts at 30.
        if (slot.separatorAfter) {
            x += size + kSeparatorGap;
            separators << x << y;
            x += kMargin;
        } else {
            x += size + kMargin;
        }
        // Tests whether another button would fit: at width 100 and size 20 one at x 80 still does,
        // the one after it starts a new row.
        if (x + size > w) {
            x = kMargin;
            y += size + kMargin;
        }
    }
    if (txtSuffixLabel) {
        // The field takes what is left of the row, but at least the width of a button.
        txtSuffixLabel->setGeometry(x, y, qMax(size, w - x - kMargin), size);
        bottom = y + size;
    }
    // Taken from the last widget placed and not from y, which may already point at a new row with
    // nothing in it.
    intStripHeight = bottom;
    update();
}

void DataMiscPropertyItem::layoutStrip(int width)
{
    resize(width, qMax(height(), Constants::INT_PROP_BUTTON_SIZE));
    // Called directly because a resize to the same size sends no event and a hidden widget gets
    // its event later; the height needed below must be known now.
    placeWidgets();
    resize(width, qMax(intStripHeight, Constants::INT_PROP_BUTTON_SIZE));
}

void DataMiscPropertyItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Does not resize the strip itself, so it cannot set off another resize event.
    placeWidgets();
}

void DataMiscPropertyItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor::fromRgb(0xB8B8B8));
    const int size = Constants::INT_PROP_BUTTON_SIZE;
    // separators is a flat list of x and y in turn, hence the step of two. Ending at size - 1
    // makes the line as tall as a button, since both end points are drawn.
    for (int i = 0; i + 1 < separators.size(); i += 2)
        painter.drawLine(separators[i], separators[i + 1], separators[i], separators[i + 1] + size - 1);
}
