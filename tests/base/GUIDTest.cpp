#include "base/GUID.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

TEST(GUID, IdsHaveTheStoredFormAndDiffer)
{
    static const QRegularExpression form(QStringLiteral("^_TQBK_[0-9a-f]{26}$"));
    const quint64 before = GUID::counter();
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = GUID::create();
        ASSERT_EQ(id.size(), 32);
        ASSERT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
    EXPECT_EQ(GUID::counter(), before + 1000);

    quint64 own = 0;
    const QString first = GUID::create(own);
    EXPECT_TRUE(form.match(first).hasMatch());
    EXPECT_NE(GUID::create(own), first);
    EXPECT_EQ(own, 2u);
    EXPECT_EQ(GUID::counter(), before + 1000);
}
