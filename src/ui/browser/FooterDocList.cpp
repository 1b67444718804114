/*
 * Lays out five command buttons in a centred bar and connects them to the application. New, Import
 * and Exit call functions stored in DocListCommands, while the recent and online buttons emit the
 * footer's own signals. A press on a button also emits commandStarted(), ahead of the click that
 * follows on release. updateCurrentType() disables the button of the list already shown.
 */
#include "ui/browser/FooterDocList.h"

#include "base/Constants.h"
#include "components/AppSkinButton.h"
#include "components/MockupUtils.h"
#include "model/WFModel.h"
#include "storage/AIRWebController.h"
#include "ui/browser/DocListCommands.h"
#include "ui/Units.h"

#include <QPainter>

namespace {

void run(const std::function<void()>& command)
{
    // Calling an empty std::function throws, so a command nobody has set does nothing.
    if (command)
        command();
}

} // namespace

FooterDocList::FooterDocList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("footerDocList"));
    // The height must be set before addButton(), which copies it to the buttons.
    resize(width(), Constants::INT_DOCLIST_FOOTER_HEIGHT);
    btnNew = addButton(QStringLiteral("btnNew"), QStringLiteral("doclist_new"), tr("Create new mockup"), 170);
    btnRecent = addButton(QStringLiteral("btnRecent"), QStringLiteral("doclist_recent"), tr("My mockups"), 120);
    btnOnline = addButton(QStringLiteral("btnOnline"), QStringLiteral("doclist_online"), tr("Online mockups"), 120);
    btnImport = addButton(QStringLiteral("btnImport"), QStringLiteral("doclist_import"), tr("Import"), 90);
    btnExit = addButton(QStringLiteral("btnExit"), QStringLiteral("doclist_exit"), tr("Exit plandra"), 130);

    DocListCommands& commands = DocListCommands::instance();
    // The capture refers to the shared DocListCommands object, not to the local name, and the
    // function is looked up at the click. A command set after this constructor therefore still
    // works.
    connect(btnNew, &QAbstractButton::clicked, this, [&commands] { run(commands.menuNew); });
    connect(btnRecent, &QAbstractButton::clicked, this, &FooterDocList::openRecentDocs);
    connect(btnOnline, &QAbstractButton::clicked, this, &FooterDocList::openOnlineDocs);
    connect(btnImport, &QAbstractButton::clicked, this, [&commands] { run(commands.menuImport); });
    connect(btnExit, &QAbstractButton::clicked, this, [&commands] {
        if (commands.exitApplication)
            commands.exitApplication();
        else
            commands.storage().closeApp();
    });
    updateCurrentType();
}

AppSkinButton* FooterDocList::addButton(const QString& name, const QString& icon, const QString& label, int width)
{
    auto* button = new AppSkinButton(QStringLiteral("DocListIconButton"), label, this);
    button->setObjectName(name);
    button->setAccessibleName(label);
    button->setIconName(icon);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(units(width), height());
    connect(button, &QAbstractButton::pressed, this, &FooterDocList::commandStarted);
    return button;
}

void FooterDocList::updateOnlineStatus()
{
    btnOnline->setEnabled(DocListCommands::instance().hasAccessWeb());
}

void FooterDocList::updateCurrentType()
{
    const QString kind = WFModel::instance().currentDoclistType;
    btnImport->setEnabled(kind != QLatin1String("openImportDocs"));
    btnRecent->setEnabled(kind != QLatin1String("openRecentDocs"));
    // The online button needs both web access and another list being shown.
    btnOnline->setEnabled(DocListCommands::instance().hasAccessWeb() && kind != QLatin1String("openOnlineDocs"));
    // The handler ignores its event, so it can be called with null to place the buttons directly.
    resizeEvent(nullptr);
}

void FooterDocList::resizeEvent(QResizeEvent*)
{
    const int gap = units(5);
    // The 15 units are the three gaps between these four buttons; the next line adds the fourth
    // gap with the exit button. At one pixel per unit the widths of 630 and gaps of 20 make 650,
    // so in a 1024 wide bar the first button starts at 187 and the last ends at 837.
    int total = btnNew->width() + btnRecent->width() + btnOnline->width() + btnImport->width() + units(15);
    total += btnExit->width() + gap;
    int x = (width() - total) / 2;
    // The screen order differs from the order of creation: import comes before the online list.
    for (AppSkinButton* button : {btnNew, btnRecent, btnImport, btnOnline, btnExit}) {
        button->setGeometry(x, 0, button->width(), height());
        x += button->width() + gap;
    }
}

void FooterDocList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    MockupUtils::drawAppBar(painter, width(), height());
}
