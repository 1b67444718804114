/*
 * Runs several channels in one process to check that the first claim on a folder wins, that a
 * later claim on it fails but hands its file over, and that another folder can be claimed
 * independently.
 */
#include "platform/InstanceChannel.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(InstanceChannel, ASecondStartHandsItsFileToTheFirst)
{
    QTemporaryDir folder;
    InstanceChannel first;
    ASSERT_TRUE(first.claim(folder.path(), {}));
    QSignalSpy invoked(&first, &InstanceChannel::invoked);

    InstanceChannel second;
    bool delivered = false;
    EXPECT_FALSE(second.claim(folder.path(), {QStringLiteral("Plan.wfp")}, &delivered));
    EXPECT_TRUE(delivered);
    ASSERT_TRUE(invoked.wait(5000));
    // The file was given as a relative name and arrives absolute, resolved against the current
    // directory.
    EXPECT_EQ(invoked.first().first().toStringList(), QStringList{QDir::current().absoluteFilePath("Plan.wfp")});

    QTemporaryDir other;
    InstanceChannel elsewhere;
    EXPECT_TRUE(elsewhere.claim(other.path(), {}));
}
