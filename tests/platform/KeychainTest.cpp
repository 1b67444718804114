/*
 * Checks that a password can be read back under its own service and account only, and that its
 * text turns up in no file below a scratch home. ScratchHome redirects the environment before the
 * keychain is built and puts it back when the test ends.
 */
#include "platform/Keychain.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// Points every folder where a keyring fallback could write into a fresh folder, and restores them after.
class ScratchHome {
public:
    ScratchHome()
    {
        for (const char* name : names) {
            saved.emplace_back(name, qgetenv(name));
            qputenv(name, folder.path().toLocal8Bit());
        }
    }
    ~ScratchHome()
    {
        for (const auto& [name, value] : saved) {
            // qgetenv gives a null array for a variable that was not set and an empty one for a
            // variable set to nothing, so the two cases are restored differently.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    QString path() const { return folder.path(); }

private:
    static constexpr const char* names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    // Removed only after the destructor's body has restored the variables, so they never name a
    // deleted folder.
    QTemporaryDir folder;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

} // namespace

TEST(Keychain, KeepsAPasswordForTheRunAndNeverInAFile)
{
    ScratchHome home;
    const QString service = QStringLiteral("PlandraTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString password = QStringLiteral("pass-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    Keychain keychain(service);
    EXPECT_EQ(keychain.service(), service);
    EXPECT_EQ(keychain.readPassword(QStringLiteral("ann@example.com")), std::nullopt);

    keychain.writePassword(QStringLiteral("ann@example.com"), password);
    EXPECT_EQ(keychain.readPassword(QStringLiteral("ann@example.com")), password);
    EXPECT_EQ(keychain.readPassword(QStringLiteral("bob@example.com")), std::nullopt) << "accounts stay apart";
    EXPECT_EQ(
        Keychain(QStringLiteral("PlandraTest-other")).readPassword(QStringLiteral("ann@example.com")), std::nullopt)
        << "services stay apart";

    // Hidden entries are included because data folders below a home often start with a dot.
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << file.fileName().toStdString();
    }
}
