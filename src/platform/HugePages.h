#pragma once

#include <QByteArray>

/// A large document keeps its views spread over hundreds of megabytes, and every paint of the canvas reads a
/// little of every control's on the screen: in pages of 4 KB the processor spends much of a paint finding those
/// pages. The C library gives its heap huge pages only when told so before the process starts, through
/// `GLIBC_TUNABLES`, so a process not told yet starts itself again with the setting added. Nothing changes where
/// the library is not that one, under a tool that replaces the process image (valgrind), or with
/// `PLANDRA_NO_HUGE_PAGES` set.
namespace HugePages {

/// Call first thing in `main`, before anything else runs; returns only when the process is not started again.
void restartWithHugePages(char** argv);

/// The tunables to start again with, `current` with huge pages added; empty when they are asked for already, one
/// way or the other.
QByteArray tunablesWithHugePages(const QByteArray& current);

} // namespace HugePages
