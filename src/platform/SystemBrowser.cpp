/*
 * Hands an address to the desktop first and, when that reports failure, starts the program named
 * by `BROWSER` as a detached process with the address among its arguments.
 */
#include "platform/SystemBrowser.h"

#include <QDesktopServices>
#include <QProcess>

QStringList SystemBrowser::command(const QString& list, const QString& address)
{
    // Splitting comes before the address goes in, so nothing in it can make further words: "view
    // -n %s:other" gives view, -n and the address.
    QStringList words = QProcess::splitCommand(list.section(u':', 0, 0));
    if (words.isEmpty())
        return {};
    bool placed = false;
    for (QString& word : words) {
        if (word.contains(QStringLiteral("%s"))) {
            word.replace(QStringLiteral("%s"), address);
            placed = true;
        }
    }
    if (!placed)
        words.append(address);
    return words;
}

bool SystemBrowser::open(const QUrl& address)
{
    if (QDesktopServices::openUrl(address))
        return true;
    QStringList words = command(qEnvironmentVariable("BROWSER"), address.toString(QUrl::FullyEncoded));
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words);
}
