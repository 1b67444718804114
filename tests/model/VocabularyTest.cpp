/*
 * Compares ten string constants with the exact text each must hold, including odd spellings such
 * as isColumnSeperator and texts that differ from the constant's name, such as textCreated for
 * EVENT_TEXT_UPDATED.
 */
#include "model/vocab/WFConstants.h"
#include "model/vocab/WFControlEventConstants.h"
#include "model/vocab/WFEventConstants.h"
#include "model/vocab/WFPropertyConstants.h"

#include <gtest/gtest.h>

namespace {

// Stored documents and peers spell these as they are; a tidied spelling would break them.
TEST(Vocabulary, KeepsTheStoredSpellings)
{
    const std::pair<QString, QString> cases[] = {
        {WFConstants::STR_PROPERTY_POSTFIX_ICON, "suffixIcon"},
        {WFPropertyConstants::PROP_COLUMN_SEPERATOR, "isColumnSeperator"},
        {WFPropertyConstants::PROP_ROW_SEPERATOR, "isRowSeperator"},
        {WFControlEventConstants::EVENT_TEXT_UPDATED, "textCreated"},
        {WFEventConstants::EVENT_LIST_ITEM_SELECT, "listItemClick"},
        {WFEventConstants::EVENT_CONTROLS_UNGROUPED, "controlUngrouped"},
        {WFEventConstants::EVENT_EDIT_OPTIONS, "optionEdit"},
        {WFEventConstants::EVENT_PREVIEW_EXIT, "exitPreview"},
        {WFPropertyConstants::PROP_FILL_BG_TYPE_SOLID, "Solid"},
        {WFConstants::STR_APP_STATE_PREVIEW, "PreviewMode"},
    };
    // A mismatch is reported and the loop goes on, so one run shows every changed spelling.
    for (const auto& [constant, stored] : cases)
        EXPECT_EQ(constant, stored);
}

} // namespace
