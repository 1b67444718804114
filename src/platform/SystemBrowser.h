#pragma once

#include <QStringList>
#include <QUrl>

/// Opens a web address in the user's browser: the desktop's own, or where the desktop opens none (a session
/// without one, an offscreen run) the command that `BROWSER` names, read as xdg-open reads it: the first of a
/// colon-separated list, "%s" standing for the address, else the address appended. The address travels as one
/// argument, never through a shell.
namespace SystemBrowser {

bool open(const QUrl& address);

/// The program and its arguments that a `BROWSER` list gives for that address; empty for an empty list.
QStringList command(const QString& browserList, const QString& address);

} // namespace SystemBrowser
