#pragma once

#include "shell/StorageController.h"

#include <QStringList>

/// The start-up sequence of an application that keeps its documents on the device: it reads the
/// configuration and reports the document list as the first screen. The network stays unprobed, so
/// everything works offline.
class OfflineStartup final : public StorageController {
    Q_OBJECT

public:
    explicit OfflineStartup(QObject* parent = nullptr);

    void setDocumentFile(const QString& fileName, const QString& folder) override;
    void setImportLocalType(const QString& pattern) override;
    void setAppStage(QWidget* stage) override;
    void initApplication() override;

    /// The configuration file: `PLANDRA_CONFIG`, else "config/config.xml" of the installation folder.
    static QString configPath();

    QString resourceVersion() const { return version; }
    QStringList documentFiles() const { return parts; }
    QString importLocalType() const { return importPattern; }

private:
    void runPass();

    bool isFirstRun = true;
    QString version;
    QStringList parts;
    QString importPattern;
    QWidget* stage = nullptr;
};
