#include "ui/ShellCommands.h"

#include "base/Services.h"

namespace {

/// Which object answers for the shell in this application's services.
class ShellCommandsSlot {
public:
    static ShellCommandsSlot& instance() { return Services::current().get<ShellCommandsSlot>(); }
    ShellCommands* commands = nullptr;

private:
    friend class ::Services;
    ShellCommandsSlot() = default;
};

} // namespace

ShellCommands& ShellCommands::instance()
{
    ShellCommands* commands = ShellCommandsSlot::instance().commands;
    Q_ASSERT_X(commands, "ShellCommands::instance", "the shell is not installed");
    return *commands;
}

void ShellCommands::install(ShellCommands* commands)
{
    ShellCommandsSlot::instance().commands = commands;
}

void ShellCommands::showImagePopup(const QString&) { }

void ShellCommands::showIconPopup(UIComponent*) { }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the shell keeps the callback until an icon is picked.
void ShellCommands::showPrePostIconPopup(std::function<void(const QString&)>) { }

void ShellCommands::showRevisions(const QString&) { }

void ShellCommands::showWikiTextHelp() { }

void ShellCommands::menu_ImageCrop() { }
