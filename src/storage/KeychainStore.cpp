/*
 * Asks the system keyring for a password when the build has one, and falls back to a map in
 * memory. A write fills the map first, so a password written through this object can be read back
 * even if the keyring job fails.
 */
#include "storage/KeychainStore.h"

#ifdef PLANDRA_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

#include <QEventLoop>
#include <QTimer>

namespace {

#ifdef PLANDRA_HAVE_KEYCHAIN
// The keyring answers asynchronously; the account service asks synchronously, so wait a bounded time.
bool runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    // The jobs live on their callers' stacks, so they must not delete themselves.
    job.setAutoDelete(false);
    job.start();
    // A quit before exec() has no effect, so a job already finished must skip the loop or it would
    // wait for the timer.
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}
#endif

} // namespace

KeychainStore::KeychainStore(QString serviceName)
    : service(std::move(serviceName))
{
}

std::optional<QString> KeychainStore::readPassword(const QString& account)
{
#ifdef PLANDRA_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(service);
    job.setKey(account);
    if (runJob(job))
        return job.textData();
#endif
    if (runOnly.contains(account))
        return runOnly.value(account);
    return std::nullopt;
}

bool KeychainStore::writePassword(const QString& account, const QString& password)
{
    runOnly.insert(account, password);
#ifdef PLANDRA_HAVE_KEYCHAIN
    QKeychain::WritePasswordJob job(service);
    job.setKey(account);
    job.setTextData(password);
    return runJob(job);
#else
    return false;
#endif
}
