/*
 * Gives each storage test a temporary root with a private and a user folder, points the shared
 * session at them and connects a new controller to a few result fields. open() and save() clear
 * those fields, call the controller and return what the signal handlers stored. They run no event
 * loop, so they rely on the controller emitting its result before the call returns. A derived
 * fixture with a SetUp of its own has to call this one before it uses the controller.
 */
#pragma once

#include "base/ManageModel.h"
#include "base/Services.h"
#include "storage/AIRWebController.h"
#include "storage/ValidateLogin.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

/// Keeps passwords in memory, as a device without a keyring keeps them for the run.
class MemoryCredentials final : public CredentialStore {
public:
    std::optional<QString> readPassword(const QString& account) override
    {
        // An unknown account gives no value, which keeps it apart from an account stored with an
        // empty password.
        return passwords.contains(account) ? std::optional(passwords.value(account)) : std::nullopt;
    }
    bool writePassword(const QString& account, const QString& password) override
    {
        // A second password for the same account replaces the first.
        passwords.insert(account, password);
        return true;
    }
    QHash<QString, QString> passwords;
};

/// A fresh application state with its own private storage and documents folders, and a storage controller
/// registered as the application registers it.
class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("private"));
        QDir(root.path()).mkpath(QStringLiteral("user"));
        ManageModel& session = ManageModel::instance();
        session.arrDocFileExtensions = {QStringLiteral("wfp"), QStringLiteral("bmml")};
        session.strAppType = QStringLiteral("wfp");
        // documents() spells out this name and the "user" folder again, so they have to change
        // together.
        session.strAndroidDocsDirectoryName = QStringLiteral("Plandra wireframes");
        session.strUserDocumentsDirectory = path(QStringLiteral("user"));
        session.setAppStorageDirectory(path(QStringLiteral("private")));
        controller = std::make_unique<AIRWebController>();
        controller->setDocumentFile(QStringLiteral("content.xml"), QString());
        controller->setDocumentFile(QStringLiteral("comments.xml"), QString());
        // Folder and name together make the "META-INF/manifest.xml" that partsOf() uses for the
        // same part.
        controller->setDocumentFile(QStringLiteral("manifest.xml"), QStringLiteral("META-INF/"));
        controller->setImportLocalType(QStringLiteral("*.bmml"));
        QObject::connect(
            controller.get(), &AIRWebController::docXMLLoaded, [this](const OpenResult& result) { opened = result; });
        // The function that comes with the signal is not called here, so whatever it would carry
        // on with does not happen in these tests.
        QObject::connect(
            controller.get(), &AIRWebController::saveComplete, [this](const std::function<void()>&) { saved = true; });
        // The failure itself may be empty, so a test tells a failed save by the false value and
        // not by the presence of a failure.
        QObject::connect(
            controller.get(), &AIRWebController::saveFailed, [this](const std::optional<RequestResult>& failure) {
                saved = false;
                saveFailure = failure;
            });
    }

    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    QString documents() const { return path(QStringLiteral("user/Plandra wireframes")); }
    QString documentPath(const QString& fileName) const { return QDir(documents()).filePath(fileName); }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        // A file that can't be opened gives the same empty bytes as an empty one, so a test that
        // checks for existence needs a file with contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /// Opens a package (or the template, for an empty path) and returns how it ended.
    OpenResult open(const QString& file = {}, const QString& newName = {})
    {
        // Without the reset, the result of an earlier open would pass for this one if no signal
        // came.
        opened.reset();
        controller->initOpenFile({}, true, file, newName);
        EXPECT_TRUE(opened.has_value());
        // A missing signal has already failed the test above; the default result lets it go on
        // without reading an empty optional.
        return opened.value_or(OpenResult{});
    }

    /// The parts the editor hands over for a save of the open document.
    static QList<PackagePart> partsOf(const OpenResult& document)
    {
        return {PackagePart::ofXml(QStringLiteral("content.xml"), document.content),
            PackagePart::ofXml(QStringLiteral("comments.xml"), document.comments),
            PackagePart::ofXml(QStringLiteral("META-INF/manifest.xml"), document.manifest)};
    }

    /// Saves locally under the name; true on "saveComplete".
    bool save(const QString& name, const QList<PackagePart>& parts)
    {
        // Three outcomes are kept apart: empty means that no signal came, true that the save was
        // completed, false that it failed. The caller sees false for the first as well, but the
        // expectation below has failed by then.
        saved.reset();
        saveFailure.reset();
        controller->initFileSave(
            {.saveAs = false, .saveToWeb = false, .name = name, .parts = parts, .changeList = {}, .callback = {}});
        EXPECT_TRUE(saved.has_value());
        return saved.value_or(false);
    }

    // Members are destroyed in reverse order: the controller goes first, then the temporary folder
    // it works in, and the services last.
    Services services;
    QTemporaryDir root;
    std::unique_ptr<AIRWebController> controller;
    std::optional<OpenResult> opened;
    std::optional<bool> saved;
    std::optional<RequestResult> saveFailure;
};
