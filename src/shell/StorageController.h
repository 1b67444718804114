#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// What the screen controller needs of the document storage controller at start-up: the package parts,
/// the import pattern and the start-up sequence, whose end is reported by `applicationInitComplete`.
class StorageController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Registers a part of the document package: a file name and the folder inside the package.
    virtual void setDocumentFile(const QString& fileName, const QString& folder) = 0;
    /// The pattern of device files that are imported rather than opened.
    virtual void setImportLocalType(const QString& pattern) = 0;
    /// Where dialogs, overlays and alerts are shown.
    virtual void setAppStage(QWidget* stage) = 0;
    /// Runs one pass of the start-up sequence; the result arrives as `applicationInitComplete`.
    virtual void initApplication() = 0;

Q_SIGNALS:
    /// A pass ended: "showSplashScreen", "initFileParam" or the empty code.
    void applicationInitComplete(const QString& type);
    /// The network probe reported; `ManageModel::isNetStatus` holds the verdict.
    void netStatusChange();
    /// The configuration could not be read, so the pass stopped without a result.
    void configurationFailed(const QString& reason);
};
