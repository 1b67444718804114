/*
 * Lets callers use the asynchronous keyring synchronously by running a local event loop for each
 * job. Written passwords are also kept in memory, and a read falls back to that copy when the
 * keyring fails or takes too long.
 */
#include "platform/Keychain.h"

#ifdef PLANDRA_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

#include <QEventLoop>
#include <QTimer>

namespace {

#ifdef PLANDRA_HAVE_KEYCHAIN
// The keyring answers asynchronously; callers ask synchronously, so wait a bounded time.
bool runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    // The jobs live on the caller's stack, so they must not delete themselves.
    job.setAutoDelete(false);
    job.start();
    // A job that finished inside `start` has already called `quit`, which a loop entered
    // afterwards would not notice until the timer fired.
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}
#endif

} // namespace

Keychain::Keychain(QString service)
    : serviceName(std::move(service))
{
}

std::optional<QString> Keychain::readPassword(const QString& account)
{
#ifdef PLANDRA_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(serviceName);
    job.setKey(account);
    if (runJob(job))
        return job.textData();
#endif
    if (runOnly.contains(account))
        return runOnly.value(account);
    return std::nullopt;
}

bool Keychain::writePassword(const QString& account, const QString& password)
{
    runOnly.insert(account, password);
#ifdef PLANDRA_HAVE_KEYCHAIN
    QKeychain::WritePasswordJob job(serviceName);
    job.setKey(account);
    job.setTextData(password);
    return runJob(job);
#else
    return false;
#endif
}
