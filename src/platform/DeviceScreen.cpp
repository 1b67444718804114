/*
 * Chooses the window size: a readable `PLANDRA_SCREEN` is used as it stands, otherwise the default
 * is turned and cut to the desktop's free room. The scale factor is worked out separately from
 * whatever size the caller passes.
 */
#include "platform/DeviceScreen.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>

QSize DeviceScreen::parse(const QString& text)
{
    // Five digits at most keep `toInt` from overflowing; "99999x1" matches here and fails the
    // range check below.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    constexpr int kLargest = 16384;
    if (width < 1 || height < 1 || width > kLargest || height > kLargest)
        return {};
    return {width, height};
}

namespace {

/// The free room of the desktop that the window opens on; none on the platforms that draw into memory, whose
/// made-up screen says nothing about the device.
QSize desktopRoom()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.isEmpty() || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}

} // namespace

QSize DeviceScreen::size()
{
    const QSize given = parse(qEnvironmentVariable("PLANDRA_SCREEN"));
    return given.isValid() ? given : fitted(desktopRoom());
}

QSize DeviceScreen::fitted(const QSize& room)
{
    if (!room.isValid() || room.isEmpty())
        return kDefaultSize;
    // A 1080x1920 room gives 800x1280, which fits uncut; a 1366x728 room keeps the default
    // orientation and gives 1280x728.
    const QSize upright = room.height() > room.width() ? kDefaultSize.transposed() : kDefaultSize;
    return upright.boundedTo(room);
}

int DeviceScreen::scaleFactor(const QSize& screen)
{
    const int longer = std::max(screen.width(), screen.height());
    // For 1280 the sum is 1.75 and the factor 1; for 1536 it is exactly 2.0 and the factor 2.
    return std::max(1, int(std::floor(longer / 1024.0 + 0.5)));
}
