/*
 * Builds a popup with two rows that act on the editor: a toggle between multiple selection and
 * normal editing, and a button that selects all controls. Each click changes the editor first and
 * then emits listClosed, so a listener already finds the new state. The popup does not hide itself
 * here.
 */
#include "ui/props/ModeScreen.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "editor/Editor.h"

namespace {

AppSkinButton* makeRow(const QString& label, const QString& name, QWidget* parent)
{
    auto* button = new AppSkinButton(QStringLiteral("MenuIconLabelToggle"), label, parent);
    button->setObjectName(name);
    button->setAccessibleName(label);
    button->setStyles({.backgroundColor = QColor::fromRgb(0x5A94DF), .backgroundAlpha = 0});
    return button;
}

} // namespace

ModeScreen::ModeScreen(QWidget* parent)
    : WorkspacePopup(parent)
    , btnMultiple(makeRow(QStringLiteral("Select multiple objects"), QStringLiteral("btnMultipleSelection"), this))
    , btnSelectAll(makeRow(QStringLiteral("Select all objects"), QStringLiteral("btnSelectAll"), this))
{
    setObjectName(QStringLiteral("uiModeScreen"));
    // It opens above the toolbar, so its shadow falls up and to the left.
    setShadowOffset(QPointF(-1.41, -1.41));
    btnMultiple->setCheckable(true);
    // The mode is read once, at construction; a later change made elsewhere does not move this
    // toggle.
    btnMultiple->setChecked(Editor::instance().selectionMode() == QLatin1String(Constants::MODE_MULTIPLE_SELECTION));
    connect(btnMultiple, &AppSkinButton::clicked, this, [this](bool checked) {
        Editor::instance().setSelectionMode(
            QString::fromLatin1(checked ? Constants::MODE_MULTIPLE_SELECTION : Constants::MODE_NORMAL_EDIT));
        Q_EMIT listClosed();
    });
    connect(btnSelectAll, &AppSkinButton::clicked, this, [this] {
        Editor::instance().selectAllControls();
        Q_EMIT listClosed();
    });
    resize(preferredSize());
}

QSize ModeScreen::preferredSize()
{
    const int gap = Constants::INT_PAD_1;
    // Must agree with resizeEvent. With a gap of 5 and rows of 30 the height is 75: the rows start
    // at 5 and 40, and the second ends at 70, which leaves the last gap.
    return {Constants::INT_MENU_MODE_WIDTH, 2 * Constants::INT_PROP_BUTTON_SIZE + 3 * gap};
}

void ModeScreen::resizeEvent(QResizeEvent*)
{
    const int border = int(AppSkin::units(3));
    const int gap = Constants::INT_PAD_1;
    const int row = Constants::INT_PROP_BUTTON_SIZE;
    btnMultiple->setGeometry(border, gap, width() - 2 * border, row);
    btnSelectAll->setGeometry(border, 2 * gap + row, width() - 2 * border, row);
}
