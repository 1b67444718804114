// plandra-collab-peer: the real application, offscreen, as one user of a shared document. It reads commands on
// standard input and answers each with one line, "ok ..." or "error: WHY":
//
//   any plandra-drive command   tap, type, expect, shot ... on the application window
//   steps                       "ok NAME NAME ..." of every edit of PeerSteps, in order
//   step NAME                   runs one edit of PeerSteps as the user's own
//   await REPLAYED [MS]         waits until that many operations of others have been replayed
//   await-channel [MS]          waits until the document's messaging channel is open
//   await-live [MS]             waits until another user is known to have the document open
//   state                       "ok replayed=R offered=O live=L channel=C doc=ID open=ID preview=P screen=N"
//   dump FILE                   writes the open document's content.xml to FILE
//   picture PATH                "ok WxH RGB-HEX-OF-EACH-PIXEL" of a picture in the document's store, or "ok none"
//   field NAME                  "ok TEXT" of the shown field of that name, as it reads now (typed text too)
//   focus                       "ok NAME" of the named widget that holds the keyboard focus, or "ok -"
//   shown NAME                  "ok" while a widget of that name is shown, else an error
//
// Messages from the broker are handled while it waits for the next command.

#include "Driver.h"
#include "PeerSteps.h"

#include "base/ManageModel.h"
#include "base/XmlIO.h"
#include "collab/DocCollabrations.h"
#include "model/WFControlModel.h"
#include "operations/OperationCanvas.h"
#include "platform/messaging/MessagingChannels.h"
#include "shell/CreateLayout.h"
#include "shell/PlandraAndroid.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

/// Counts what the user's own operations hand to collaboration, and passes them on.
class CountingPublisher final : public OperationPublisher {
public:
    explicit CountingPublisher(OperationPublisher* inner)
        : inner(inner)
    {
    }
    bool isLiveUpdate() const override { return inner && inner->isLiveUpdate(); }
    void sendOperation(const OperationPayload& payload) override
    {
        ++offered;
        if (inner)
            inner->sendOperation(payload);
    }

    OperationPublisher* inner;
    int offered = 0;
};

class Peer {
public:
    Peer(PlandraAndroid& app, Driver& driver)
        : app(app)
        , driver(driver)
    {
        QObject::connect(&DocCollabrations::instance(), &DocCollabrations::operationReplayed,
            [this](const QString&) { ++replayed; });
    }

    void installCounter()
    {
        OperationPublisher*& publisher = OperationServices::instance().publisher;
        if (publisher != &counter) {
            counter.inner = publisher;
            publisher = &counter;
        }
    }

    QString run(const ScriptLine& line)
    {
        installCounter();
        const QString command = line.words.value(0);
        const QString argument = line.words.value(1);
        if (command == u"step") {
            const QString error = PeerSteps::run(argument);
            QString why;
            return error.isEmpty() && !driver.waitForRest(&why) ? why : error;
        }
        if (command == u"await")
            return waitFor([&] { return replayed >= argument.toInt(); }, line.words.value(2).toInt(),
                QStringLiteral("replayed %1 of %2").arg(replayed).arg(argument));
        if (command == u"await-channel")
            return waitFor([] { return !DocCollabrations::instance().channelId().isEmpty(); }, argument.toInt(),
                QStringLiteral("no messaging channel is open"));
        if (command == u"await-live")
            return waitFor([] { return DocCollabrations::instance().boolLiveUpdate; }, argument.toInt(),
                QStringLiteral("nobody else is online"));
        if (command == u"steps") {
            report = PeerSteps::names().join(u' ');
            return {};
        }
        if (command == u"state")
            return state();
        if (command == u"dump")
            return dump(argument);
        if (command == u"picture")
            return picture(argument);
        if (command == u"field")
            return field(argument);
        if (command == u"focus")
            return focus();
        if (command == u"shown")
            return shown(argument);
        return driver.run(line);
    }

    /// The answer of a command that reports something rather than only "ok".
    QString report;

private:
    QString waitFor(const std::function<bool()>& done, int ms, const QString& otherwise)
    {
        if (QTest::qWaitFor(done, ms > 0 ? ms : 15000))
            return {};
        return otherwise;
    }

    QString state()
    {
        const DocCollabrations& collab = DocCollabrations::instance();
        const QString open = ManageModel::instance().strDocId;
        report = QStringLiteral("replayed=%1 offered=%2 live=%3 channel=%4 doc=%5 open=%6 preview=%7 screen=%8")
                     .arg(replayed)
                     .arg(counter.offered)
                     .arg(collab.boolLiveUpdate ? 1 : 0)
                     .arg(collab.channelId().isEmpty() ? QStringLiteral("-") : collab.channelId())
                     .arg(collab.connectedDocId().isEmpty() ? QStringLiteral("-") : collab.connectedDocId())
                     .arg(open.isEmpty() ? QStringLiteral("-") : open)
                     .arg(WFControlModel::instance().strAppState == u"PreviewMode" ? 1 : 0)
                     .arg(WFControlModel::instance().intCurrPageNum);
        return {};
    }

    QString dump(const QString& file)
    {
        QFile out(file);
        const QByteArray bytes = writeXml(WFControlModel::instance().xmlContent);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
            return QStringLiteral("cannot write ") + file;
        return {};
    }

    QString picture(const QString& path)
    {
        const QImage bitmap = WFControlModel::instance().arrAllImages.value(path).bmpd;
        if (bitmap.isNull()) {
            report = QStringLiteral("none");
            return {};
        }
        QStringList pixels;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x)
                pixels.append(QString::number(bitmap.pixel(x, y) & 0xFFFFFF, 16));
        }
        report = QStringLiteral("%1x%2 %3").arg(bitmap.width()).arg(bitmap.height()).arg(pixels.join(u','));
        return {};
    }

    QString field(const QString& name)
    {
        for (const QWidget* widget : app.window().findChildren<QWidget*>(name)) {
            if (!widget->isVisible())
                continue;
            if (const auto* line = qobject_cast<const QLineEdit*>(widget))
                report = line->text();
            else if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
                report = area->toPlainText();
            else if (const auto* stepper = qobject_cast<const QAbstractSpinBox*>(widget))
                report = stepper->text();
            else
                return name + QStringLiteral(" is no field");
            return {};
        }
        return QStringLiteral("no field named %1 is shown").arg(name);
    }

    QString shown(const QString& name)
    {
        const QList<QWidget*> named = app.window().findChildren<QWidget*>(name);
        const bool any
            = std::any_of(named.begin(), named.end(), [](const QWidget* widget) { return widget->isVisible(); });
        return any ? QString() : QStringLiteral("nothing named %1 is shown").arg(name);
    }

    QString focus()
    {
        // A stepper's inner line edit has the focus on its behalf.
        const QWidget* widget = QApplication::focusWidget();
        while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")))
            widget = widget->parentWidget();
        report = widget ? widget->objectName() : QStringLiteral("-");
        return {};
    }

    PlandraAndroid& app;
    Driver& driver;
    CountingPublisher counter{nullptr};
    int replayed = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plandra"));
    // Messages of the polling channel arrive within a test's patience.
    PollChannelLink::pollIntervalMs = 50;

    PlandraAndroid app;
    app.start();
    Driver driver(&app.window());
    QString why;
    if (!driver.waitForRest(&why)) {
        std::printf("error: %s\n", qPrintable(why));
        return 1;
    }
    Peer peer(app, driver);
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            input.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(chunk, count);
        // A command may wait inside; the next one is read only after it answered.
        input.setEnabled(false);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString text = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const ScriptLine line = splitScriptLine(text);
            if (line.isEmpty())
                continue;
            peer.report.clear();
            const QString error = line.error.isEmpty() ? peer.run(line) : line.error;
            if (error.isEmpty())
                std::printf("ok %s\n", qPrintable(peer.report));
            else
                std::printf("error: %s\n", qPrintable(error));
            std::fflush(stdout);
        }
        input.setEnabled(true);
    });
    return QApplication::exec();
}
