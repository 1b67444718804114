/*
 * Checks the flags, the data record and the delivery state of UIEvent. A clone keeps the flags and
 * the record but starts with propagation running.
 */
#include "base/UIEvent.h"

#include <gtest/gtest.h>

TEST(UIEvent, NameAloneMakesAPlainEvent)
{
    const UIEvent event(QStringLiteral("close"));
    EXPECT_FALSE(event.bubbles);
    EXPECT_FALSE(event.cancelable);
    EXPECT_FALSE(event.hasData());
    EXPECT_EQ(event.toString(), QStringLiteral("[ComponentEvent type=\"close\" bubbles=false cancelable=false]"));
}

TEST(UIEvent, CloneSharesTheRecordButNotTheDeliveryState)
{
    UIEvent event(
        QStringLiteral("userAlert"), true, false, QVariantMap{{QStringLiteral("type"), QStringLiteral("Failure")}});
    event.stopPropagation();
    UIEvent copy = event.clone();
    EXPECT_TRUE(copy.bubbles);
    EXPECT_TRUE(copy.sharesDataWith(event));
    EXPECT_FALSE(copy.isPropagationStopped());

    // The record is shared rather than copied, so a write through the clone shows in the original.
    copy.setField(QStringLiteral("type"), QStringLiteral("Notification"));
    EXPECT_EQ(event.field(QStringLiteral("type")).toString(), QStringLiteral("Notification"));
}

TEST(UIEvent, OnlyACancelableEventCanBePrevented)
{
    UIEvent plain(QStringLiteral("a"));
    // The request is ignored without an error, because events are not cancelable unless
    // constructed so.
    plain.preventDefault();
    EXPECT_FALSE(plain.isDefaultPrevented());
    UIEvent cancelable(QStringLiteral("a"), false, true);
    cancelable.preventDefault();
    EXPECT_TRUE(cancelable.isDefaultPrevented());
}
