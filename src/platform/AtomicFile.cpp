#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <optional>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

thread_local std::optional<AtomicFile::Step> injectedFault;

bool fails(AtomicFile::Step step)
{
    return injectedFault == step;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("AtomicFile", text);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// Writes in pieces, so that a device that takes only part of a piece is noticed.
bool writeAll(QFile& file, const QByteArray& bytes)
{
    constexpr qint64 kPiece = 1 << 16;
    for (qint64 at = 0; at < bytes.size(); at += kPiece) {
        const qint64 length = std::min<qint64>(kPiece, bytes.size() - at);
        const qint64 written = fails(AtomicFile::Step::Write) ? length - 1 : file.write(bytes.constData() + at, length);
        if (written != length)
            return false;
    }
    return true;
}

/// The temporary file's name beside the target: ".name.XXXXXX", the name shortened where the whole would pass
/// the longest file name a folder takes, so that a document of a long name can still be saved.
QString temporaryTemplate(const QString& fileName)
{
    constexpr qsizetype kLongestName = 255;
    constexpr qsizetype kAround = 8; // the dot before, and the dot and six characters after
    QString name = fileName;
    while (!name.isEmpty() && QFile::encodeName(name).size() > kLongestName - kAround)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return QStringLiteral(".%1.XXXXXX").arg(name);
}

bool syncFolder(const QString& folder)
{
    if (fails(AtomicFile::Step::SyncFolder))
        return false;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

AtomicFile::Result AtomicFile::write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QString shown = QDir::toNativeSeparators(path);

    QTemporaryFile temporary(QDir(folder).filePath(temporaryTemplate(target.fileName())));
    if (fails(Step::Open) || !temporary.open())
        return {tr("Could not create a file in %1: %2").arg(QDir::toNativeSeparators(folder), temporary.errorString())};
    // A temporary file is private to its owner; the document keeps the permissions it had.
    temporary.setPermissions(target.exists()
            ? QFile::permissions(path)
            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!writeAll(temporary, bytes))
        return {tr("Could not write %1: the disk may be full.").arg(shown)};
    if (fails(Step::Flush) || !temporary.flush())
        return {tr("Could not write %1: the disk may be full.").arg(shown)};
    if (fails(Step::Sync) || ::fsync(temporary.handle()) != 0)
        return {tr("Could not save %1 to the device: %2").arg(shown, systemError())};
    temporary.close();
    if (fails(Step::Close) || temporary.error() != QFileDevice::NoError)
        return {tr("Could not write %1: %2").arg(shown, temporary.errorString())};

    // rename() replaces the target in one step; QFile::rename would refuse an existing one.
    if (fails(Step::Rename)
        || ::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return {tr("Could not replace %1: %2").arg(shown, systemError())};
    temporary.setAutoRemove(false);
    if (!syncFolder(folder))
        return {tr("Could not save %1 to the device: %2").arg(shown, systemError())};
    return {};
}

bool AtomicFile::isTemporaryName(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
    return pattern.match(fileName).hasMatch();
}

AtomicFile::Result AtomicFile::writeText(const QString& path, const QString& text)
{
    return write(path, text.toUtf8());
}

AtomicFile::InjectedFault::InjectedFault(Step step)
{
    injectedFault = step;
}

AtomicFile::InjectedFault::~InjectedFault()
{
    injectedFault.reset();
}
