#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// Runs the stand-in document server for the life of the object: a fresh data folder, a free loopback port and, by
/// default, the test controls. Link `plandra_standin_launcher` and include "launcher/StandinProcess.h".
class StandinProcess {
public:
    explicit StandinProcess(bool testControls = true, const QStringList& extraArguments = {});
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    /// "http://127.0.0.1:PORT/", or empty when the server did not start; point `appurl` at it.
    QString baseAddress() const { return base; }
    QString dataFolder() const { return folder.path(); }

    /// Sends a control such as "fail?endpoint=loginX.do&times=2"; the server's answer, or empty on failure.
    QByteArray control(const QString& commandAndQuery) const;

private:
    QTemporaryDir folder;
    QProcess process;
    QString base;
};
