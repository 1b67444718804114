#pragma once

#include <QByteArray>
#include <QString>

/// Every file that matters is written here: a temporary file beside the target, every write and the flush
/// checked, synced, renamed over the target, and the folder synced. Either the new content is in place
/// or the old file is untouched and the failure is returned.
namespace AtomicFile {

/// The steps of a write, in order.
enum class Step { Open, Write, Flush, Sync, Close, Rename, SyncFolder };

struct Result {
    /// Empty on success; otherwise what failed, for a person to read.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

Result write(const QString& path, const QByteArray& bytes);
Result writeText(const QString& path, const QString& text);

/// Whether a file name is that of the temporary file of a write (".name.XXXXXX"), which a write stopped before
/// its rename leaves behind.
bool isTemporaryName(const QString& fileName);

/// Makes one step of every write fail while it lives, as a full disk or a failing device would. For tests.
class InjectedFault {
public:
    explicit InjectedFault(Step step);
    ~InjectedFault();
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

} // namespace AtomicFile
