#pragma once

#include <QSize>
#include <QString>

/// The device screen on a desktop: the window as it opens.
namespace DeviceScreen {

inline constexpr QSize kDefaultSize{1280, 800};

/// `PLANDRA_SCREEN=WxH` when it is set and readable, else 1280x800 fitted to the desktop's free room.
QSize size();
/// 1280x800 turned upright on a portrait desktop and cut to what `room` holds, so that the whole window can be
/// seen on a rotated monitor or a short laptop screen. An invalid room (no real display) keeps 1280x800.
QSize fitted(const QSize& room);
/// Reads "WxH" (either side 1 to 16384); an invalid size for anything else.
QSize parse(const QString& text);
/// The longer side divided by 1024, halves rounding up, and at least 1.
int scaleFactor(const QSize& screen);

} // namespace DeviceScreen
