/*
 * Reads the configuration in a pass deferred to the event loop, stores the base address in the
 * shared session and reports by signal. A pass ends with either configurationFailed or
 * applicationInitComplete, not both.
 */
#include "shell/OfflineStartup.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QTimer>

OfflineStartup::OfflineStartup(QObject* parent)
    : StorageController(parent)
{
}

void OfflineStartup::setDocumentFile(const QString& fileName, const QString& folder)
{
    // The two are joined as they stand, so the folder must bring its own separator: "docs/" and
    // "a.xml" give "docs/a.xml".
    parts.append(folder + fileName);
}

void OfflineStartup::setImportLocalType(const QString& pattern)
{
    importPattern = pattern;
}

void OfflineStartup::setAppStage(QWidget* stageWidget)
{
    stage = stageWidget;
}

QString OfflineStartup::configPath()
{
    return Folders::configFile();
}

void OfflineStartup::initApplication()
{
    // A failed pass leaves this flag set; only a pass that gets through clears it.
    isFirstRun = true;
    // Listeners register right after asking, so the pass reports from the event loop.
    QTimer::singleShot(0, this, &OfflineStartup::runPass);
}

void OfflineStartup::runPass()
{
    QFile file(configPath());
    if (!file.open(QIODevice::ReadOnly)) {
        Q_EMIT configurationFailed(tr("The configuration file %1 could not be opened: %2.")
                                       .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return;
    }
    const XmlParseResult parsed = parseXml(file.readAll(), {.keepWhitespace = false});
    if (!parsed.ok() || parsed.root.name() != QLatin1String("tessaroot")) {
        const QString why = parsed.ok() ? tr("its root element is not tessaroot") : parsed.errorString;
        Q_EMIT configurationFailed(
            tr("The configuration file %1 could not be read: %2.").arg(QDir::toNativeSeparators(file.fileName()), why));
        return;
    }
    ManageModel& session = ManageModel::instance();
    session.appBaseURL = parsed.root.firstElement(u"appurl").text().trimmed();
    version = parsed.root.firstElement(u"resourceversion").text().trimmed();

    // The status is set before the signal, so listeners that read it find the new value.
    session.isNetStatus = false;
    Q_EMIT netStatusChange();

    // The first successful pass after initApplication reports showSplashScreen; a further pass
    // without that call would report an empty string.
    const QString result = isFirstRun ? QStringLiteral("showSplashScreen") : QString();
    isFirstRun = false;
    Q_EMIT applicationInitComplete(result);
}
