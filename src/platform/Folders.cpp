/*
 * Resolves the program's folders: the user's come from the platform's standard locations, the
 * installation's from a search for `config/config.xml` that starts beside the executable.
 * Environment variables take precedence over that search.
 */
#include "platform/Folders.h"

#include "base/ManageModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool holdsConfiguration(const QString& folder)
{
    return QFileInfo(QDir(folder).filePath(QStringLiteral("config/config.xml"))).isFile();
}

/// The tree this file was compiled from, for programs run from a build folder outside it.
QString sourceTree()
{
    return QStringLiteral(PLANDRA_SOURCE_TREE);
}

} // namespace

QString Folders::userDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Folders::privateStorage()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Folders::gallery()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString Folders::installation()
{
    const QString home = qEnvironmentVariable("PLANDRA_HOME");
    // Taken without checking that it holds a configuration.
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    QDir folder(QCoreApplication::applicationDirPath());
    // Looks in the program's own folder and up to three above it, each directly and under
    // `share/plandra`: a program in `/usr/bin` finds `/usr/share/plandra` in the second round.
    for (int up = 0; up < 4; ++up) {
        if (holdsConfiguration(folder.path()))
            return folder.path();
        QString shared = folder.filePath(QStringLiteral("share/plandra"));
        if (holdsConfiguration(shared))
            return shared;
        if (!folder.cdUp())
            break;
    }
    return sourceTree();
}

QString Folders::configFile()
{
    QString given = qEnvironmentVariable("PLANDRA_CONFIG");
    // Redirects the configuration file alone; `installation` does not follow it.
    if (!given.isEmpty())
        return given;
    return QDir(installation()).filePath(QStringLiteral("config/config.xml"));
}

void Folders::configure(ManageModel& model)
{
    model.strUserDocumentsDirectory = userDocuments();
    model.platformStorageDirectory = privateStorage();
}
