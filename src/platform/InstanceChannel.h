#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

/// Keeps one running application per private storage folder, since they would share one work folder. The
/// first start claims the folder; a later start hands its arguments to it and ends.
class InstanceChannel final : public QObject {
    Q_OBJECT

public:
    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    /// The channel name of a private storage folder.
    static QString channelName(const QString& storageFolder);

    /// True when this process now owns the folder. False when another one runs: the arguments went to it,
    /// or could not be delivered (`delivered` says which).
    bool claim(const QString& storageFolder, const QStringList& arguments, bool* delivered = nullptr);

Q_SIGNALS:
    /// A later start asked the running application to open a file; the first argument names it.
    void invoked(const QStringList& arguments);

private:
    QLocalServer* server = nullptr;
};
