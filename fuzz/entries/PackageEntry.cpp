/*
 * Writes the input bytes to a document file in a temporary folder, opens that file through the
 * storage controller and, if this succeeds, loads its parts into the model. The session's document
 * and storage folders are pointed into the same temporary folder before the controller is created.
 */
#include "FuzzEntries.h"

#include "base/ManageModel.h"
#include "base/Services.h"
#include "model/WFControlModel.h"
#include "storage/AIRWebController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

void FuzzEntries::package(const QByteArray& bytes)
{
    Services services;
    QTemporaryDir root;
    if (!root.isValid())
        return;
    const QDir folder(root.path());
    folder.mkpath(QStringLiteral("private"));
    folder.mkpath(QStringLiteral("user/docs"));
    ManageModel& session = ManageModel::instance();
    session.arrDocFileExtensions = {QStringLiteral("wfp"), QStringLiteral("bmml")};
    session.strAppType = QStringLiteral("wfp");
    session.strAndroidDocsDirectoryName = QStringLiteral("docs");
    session.strUserDocumentsDirectory = folder.filePath(QStringLiteral("user"));
    session.setAppStorageDirectory(folder.filePath(QStringLiteral("private")));

    const QString file = folder.filePath(QStringLiteral("user/docs/Input.wfp"));
    QFile out(file);
    // A short write counts as a failure too, so a truncated file is not opened.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return;
    // Closing flushes buffered bytes, so the controller reads the whole file by its path.
    out.close();

    AIRWebController controller;
    controller.setDocumentFile(QStringLiteral("content.xml"), QString());
    controller.setDocumentFile(QStringLiteral("comments.xml"), QString());
    controller.setDocumentFile(QStringLiteral("manifest.xml"), QStringLiteral("META-INF/"));
    std::optional<OpenResult> opened;
    QObject::connect(
        &controller, &AIRWebController::docXMLLoaded, [&opened](const OpenResult& result) { opened = result; });
    // Only a result signalled during this call counts; without one, opened stays empty and the
    // model is left alone.
    controller.initOpenFile({}, true, file, {});
    if (opened && opened->ok())
        WFControlModel::instance().setDocument(opened->content, opened->comments, opened->manifest);
}
