/*
 * Checks that selectors and messages survive a round trip: a selector built from each sample value
 * parses back to the same name and value, and an encoded message keeps its headers and body.
 * Misshapen input must give an empty result.
 */
#include "platform/messaging/MessagingFrames.h"

#include <QCborArray>

#include <gtest/gtest.h>

TEST(MessagingFrames, QuotesTheSelectorValueSoThatItCannotAddConditions)
{
    const QString values[] = {QStringLiteral("D1"), QStringLiteral("x' OR docId <> '"), QStringLiteral("''"), {}};
    for (const QString& value : values) {
        const QString selector = MessagingFrames::equalsSelector(QStringLiteral("docId"), value);
        const auto parsed = MessagingFrames::parseEqualsSelector(selector);
        ASSERT_TRUE(parsed) << selector.toStdString();
        EXPECT_EQ(parsed->name, u"docId");
        EXPECT_EQ(parsed->value, value);
    }
    EXPECT_FALSE(MessagingFrames::parseEqualsSelector(QStringLiteral("docId = 'a' OR 1 = 1")));
    // With a doubled quote read as one quote, the literal here is `a' OR ` and ends before the 1;
    // the text left over after it makes the selector invalid.
    EXPECT_FALSE(MessagingFrames::parseEqualsSelector(QStringLiteral("docId = 'a'' OR '1' = '1")));
}

TEST(MessagingFrames, ReadsOnlyWellFormedMessages)
{
    MessagingMessage sent;
    sent.destination = QStringLiteral("Mockup");
    sent.headers.insert(QStringLiteral("docId"), QStringLiteral("D1"));
    sent.body.insert(QStringLiteral("action"), QStringLiteral("DocOpen"));
    const auto frame = MessagingFrames::decode(MessagingFrames::encode(MessagingFrames::messageFrame("message", sent)));
    ASSERT_TRUE(frame);
    const auto read = MessagingFrames::messageOf(*frame);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->headers, sent.headers);
    EXPECT_EQ(read->body, sent.body);

    // Each copy breaks one thing in an otherwise good frame: a header whose value is a number, and
    // a body that is an array instead of a map.
    QCborMap badHeader = *frame;
    QCborMap headers;
    headers.insert(QStringLiteral("docId"), 7);
    badHeader.insert(QStringLiteral("headers"), headers);
    QCborMap noBody = *frame;
    noBody.insert(QStringLiteral("body"), QCborArray{});
    for (const QCborMap& bad : {badHeader, noBody})
        EXPECT_FALSE(MessagingFrames::messageOf(bad));
    EXPECT_FALSE(MessagingFrames::decode(QByteArrayLiteral("\xff\x00garbage")));
    // This is valid CBOR, so it must be refused for its shape: the top level is an array, not a
    // map.
    EXPECT_FALSE(MessagingFrames::decode(QCborValue(QCborArray{1, 2}).toCbor()));
}
