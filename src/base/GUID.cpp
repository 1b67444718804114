/*
 * Builds ids by hashing the time, a device description, a random number and a counter, then
 * keeping part of the digest behind a fixed prefix.
 */
#include "base/GUID.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSysInfo>

#include <atomic>
#include <limits>

namespace {

// Atomic, so calls from several threads each take a different number.
std::atomic<quint64> idCounter{0};

QString deviceDescription()
{
    // Built once, on the first id, and reused.
    static const QString description = QSysInfo::prettyProductName() + QSysInfo::currentCpuArchitecture()
        + QSysInfo::kernelVersion() + QString::fromLatin1(QSysInfo::machineUniqueId()) + QSysInfo::machineHostName();
    return description;
}

} // namespace

QString GUID::create()
{
    // The overload raises only this local copy; the shared counter has already moved by one.
    quint64 count = idCounter.fetch_add(1);
    return create(count);
}

QString GUID::create(quint64& counter)
{
    const qint64 time = QDateTime::currentMSecsSinceEpoch();
    const double random = QRandomGenerator::global()->generateDouble() * std::numeric_limits<double>::max();
    const quint64 count = counter++;

    const QString input
        = QString::number(time) + deviceDescription() + QString::number(random, 'g', 17) + QString::number(count);
    // Each character counts as one byte, its low eight bits.
    QByteArray bytes;
    bytes.reserve(input.size());
    for (QChar c : input)
        bytes.append(char(c.unicode() & 0xFF));

    // SHA-1 gives 40 hexadecimal digits, of which the first 26 are kept.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    return QStringLiteral("_TQBK_") + QString::fromLatin1(digest.left(26));
}

quint64 GUID::counter()
{
    // Ids made from a caller's own counter are not included.
    return idCounter.load();
}
