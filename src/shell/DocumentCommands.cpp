#include "shell/DocumentCommands.h"

#include "shell/CreateLayout.h"

void DocumentCommands::operationComplete(bool release)
{
    isNewDoc = false;
    if (release)
        Q_EMIT releaseNotification();
}

void DocumentCommands::menu_SplashPage()
{
    CreateLayout& layout = CreateLayout::instance();
    layout.removeSignInView();
    layout.removeRegisterView();
    layout.createDocListView();
}
