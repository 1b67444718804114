#include "ui/browser/DocListCommands.h"

#include "storage/AIRWebController.h"

DocListCommands::DocListCommands() = default;

DocListCommands::~DocListCommands() = default;

AIRWebController& DocListCommands::storage()
{
    if (borrowed)
        return *borrowed;
    if (!own)
        own = std::make_unique<AIRWebController>();
    return *own;
}
