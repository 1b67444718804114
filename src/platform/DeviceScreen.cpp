#include "platform/DeviceScreen.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QSize DeviceScreen::parse(const QString& text)
{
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

QSize DeviceScreen::size()
{
    const QSize given = parse(qEnvironmentVariable("PLANDRA_SCREEN"));
    return given.isValid() ? given : kDefaultSize;
}

int DeviceScreen::scaleFactor(const QSize& screen)
{
    const int longer = std::max(screen.width(), screen.height());
    return std::max(1, int(std::floor(longer / 1024.0 + 0.5)));
}
