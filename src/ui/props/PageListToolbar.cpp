/*
 * Lays out three picture buttons and turns a click on any of them into one signal, optionEdit,
 * which carries that button's option word. The buttons start disabled and respond once
 * enableOptions switches them on.
 */
#include "ui/props/PageListToolbar.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"

#include <QPainter>

namespace {

AppSkinButton* optionButton(
    const char* picture, const char* name, const QString& label, const char* option, PageListToolbar* bar)
{
    AppSkinButton* button = MockupUtils::createPropEditIconButton(AppSkin::picture(QString::fromLatin1(picture)), bar,
        Constants::INT_PROP_BUTTON_SIZE, Constants::INT_PROPERTIES_TOOLBAR_HEIGHT, QString::fromLatin1(name));
    button->setAccessibleName(label);
    button->setToolTip(label);
    const QString word = QString::fromLatin1(option);
    // The word is captured by value because the lambda outlives this call. With bar as the context
    // object, the connection ends when the toolbar is destroyed.
    QObject::connect(button, &AppSkinButton::clicked, bar, [bar, word] { Q_EMIT bar->optionEdit(word); });
    return button;
}

} // namespace

PageListToolbar::PageListToolbar(QWidget* parent)
    : QWidget(parent)
    , btnRename(optionButton("doclist_rename", "btnRenamePage", tr("Rename screen"), Constants::STR_EDIT_RENAME, this))
    , btnDuplicate(optionButton(
          "page_duplicate", "btnDuplicatePage", tr("Duplicate screen"), Constants::STR_EDIT_DUPLICATE, this))
    , btnDelete(optionButton("page_delete", "btnDeletePage", tr("Delete screen"), Constants::STR_EDIT_DELETE, this))
{
    setObjectName(QStringLiteral("uiPageListToolbar"));
    enableOptions(false, false, false);
}

// The arguments run delete, rename, duplicate, unlike the order on screen. All three are bool, so
// a swapped call still compiles.
void PageListToolbar::enableOptions(bool deleteEnabled, bool renameEnabled, bool duplicateEnabled)
{
    btnDelete->setEnabled(deleteEnabled);
    btnRename->setEnabled(renameEnabled);
    btnDuplicate->setEnabled(duplicateEnabled);
}

void PageListToolbar::resizeEvent(QResizeEvent*)
{
    const int side = Constants::INT_PROP_BUTTON_SIZE;
    // At the screens list's width of three buttons they stand side by side; a wider strip spaces them evenly.
    const int gap = std::max(0, (width() - 3 * side) / 4);
    // With a side of 40 and a width of 160 the gap is (160 - 120) / 4 = 10, and the buttons start
    // at 10, 60 and 110. Below a width of 120 the gap stays 0 and the strip cuts off the last
    // button.
    int x = gap;
    for (AppSkinButton* each : {btnRename, btnDuplicate, btnDelete}) {
        each->setGeometry(x, 0, side, height());
        x += side + gap;
    }
}

void PageListToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MockupUtils::drawAppBar(painter, width(), height(), 0, true);
}
