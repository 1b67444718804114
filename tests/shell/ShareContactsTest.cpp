#include "ui/share/ShareContacts.h"
#include "base/Services.h"
#include "components/AppSkinButton.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(ShareContacts, EveryEntryRowSpansTheAddContactsPanel)
{
    Services services;
    QWidget host;
    host.resize(400, 300);
    auto* panel = new AddContacts(&host);
    panel->resize(200, 120);
    host.show();
    auto* table = panel->findChild<ContactsTable*>();
    ASSERT_NE(table, nullptr);
    Q_EMIT table->rows().first()->icon()->clicked();
    ASSERT_EQ(table->rows().size(), 2);
    panel->resize(320, 160);
    for (const ContactsTableRow* row : table->rows()) {
        EXPECT_EQ(row->width(), table->width());
        // The field takes the row less its icon, so that an address can be read while it is typed.
        EXPECT_GT(row->field()->width(), table->width() / 2);
    }
}
