#include "skinning/SkinUtil.h"

#include "base/Numbers.h"
#include "skinning/ColorUtil.h"
#include "toolkit/StyleManager.h"
#include "toolkit/UIComponent.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr std::array kBackgroundStyles
    = {"cornerRadius", "backgroundColor", "backgroundAlpha", "borderColor", "borderAlpha", "headerColor",
        "selectionColor", "rollOverColor", "chromeColor", "bgFillStyle", "gradientColors", "gradientRolloverColors",
        "gradientSelectionColors", "gradientHeaderColors", "gradientAlphas", "gradientRatios", "gradientAngle"};

// A text that is no number reads as NaN, and an empty one as 0: no finite number fails to read.
double numberOfText(QStringView text)
{
    return text.trimmed().isEmpty() ? 0 : Numbers::parse(text, qQNaN());
}

/// A colour written as text, read as `SkinUtil::colorValue` reads it.
quint32 colorOfText(QStringView text)
{
    const double number = Numbers::parse(text, qQNaN());
    return std::isnan(number) ? 0 : SkinUtil::colorValue(number);
}

double numberOf(const QVariant& value)
{
    if (!value.isValid())
        return qQNaN();
    if (value.typeId() == QMetaType::QString)
        return numberOfText(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : qQNaN();
}

/// What each list's text reads as, kept: a paint reads the lists for every control it draws, and most controls hold
/// the theme's very texts. Beyond a few texts the kept ones are forgotten.
template <typename T>
const QList<T>& keptList(const QString& text, QHash<QString, QList<T>>& kept, T (*read)(QStringView))
{
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    if (kept.size() >= 64)
        kept.clear();
    QList<T> list;
    for (const QStringView part : QStringView(text).split(u','))
        list.append(read(part));
    return *kept.insert(text, list);
}

QList<quint32> colorListOf(const QVariant& value)
{
    if (!value.isValid())
        return {0};
    thread_local QHash<QString, QList<quint32>> kept;
    return keptList(value.toString(), kept, colorOfText);
}

QList<double> numberListOf(const QVariant& value)
{
    if (!value.isValid())
        return {qQNaN()};
    thread_local QHash<QString, QList<double>> kept;
    return keptList(value.toString(), kept, numberOfText);
}

template <typename Read> void fill(BGValues& values, Read read)
{
    values.cornerRadius = numberOf(read(u"cornerRadius"_qs));
    values.iconColor = SkinUtil::colorValue(read(u"iconColor"_qs));
    values.borderColor = SkinUtil::colorValue(read(u"borderColor"_qs));
    values.borderAlpha = numberOf(read(u"borderAlpha"_qs));
    values.bgFillStyle = read(u"bgFillStyle"_qs).toString();
    values.backgroundColor = SkinUtil::colorValue(read(u"backgroundColor"_qs));
    values.backgroundAlpha = numberOf(read(u"backgroundAlpha"_qs));
    values.rollOverColor = SkinUtil::colorValue(read(u"rollOverColor"_qs));
    values.selectionColor = SkinUtil::colorValue(read(u"selectionColor"_qs));
    values.headerColor = SkinUtil::colorValue(read(u"headerColor"_qs));
    values.chromeColor = SkinUtil::colorValue(read(u"chromeColor"_qs));
    values.gradientColors = colorListOf(read(u"gradientColors"_qs));
    values.gradientRolloverColors = colorListOf(read(u"gradientRolloverColors"_qs));
    values.gradientSelectionColors = colorListOf(read(u"gradientSelectionColors"_qs));
    values.gradientHeaderColors = colorListOf(read(u"gradientHeaderColors"_qs));
    values.gradientAlphas = numberListOf(read(u"gradientAlphas"_qs));
    values.gradientRatios = numberListOf(read(u"gradientRatios"_qs));
    values.gradientAngle = numberOf(read(u"gradientAngle"_qs)) * std::numbers::pi / 180;
}

/// What each component's background styles read as, while no style changes anywhere: a paint reads them for every
/// control it draws, and the paint after a pinch draws every control again. Most controls of a screen read the
/// same values, which are kept once.
struct KeptValues {
    quint64 generation = 0;
    QHash<const UIComponent*, qsizetype> read;
    std::vector<BGValues> distinct;
    QMultiHash<size_t, qsizetype> byHash;

    void clear()
    {
        read.clear();
        distinct.clear();
        byHash.clear();
    }

    qsizetype keep(BGValues values)
    {
        const size_t hash = values.hash();
        for (auto found = byHash.constFind(hash); found != byHash.cend() && found.key() == hash; ++found) {
            if (distinct[size_t(*found)].sameAs(values))
                return *found;
        }
        distinct.push_back(std::move(values));
        byHash.insert(hash, qsizetype(distinct.size() - 1));
        return qsizetype(distinct.size() - 1);
    }
};

// Beyond this many components the values are read anew; a screen shows far fewer.
constexpr qsizetype kKeptLimit = 1 << 15;

KeptValues& keptValues()
{
    static KeptValues kept;
    return kept;
}

QBrush gradientBrush(const QList<quint32>& colors, const BGValues& values, const QRectF& rect)
{
    // A linear gradient across the box, turned about its centre by the angle.
    const QPointF centre = rect.center();
    const double angle = std::isnan(values.gradientAngle) ? 0 : values.gradientAngle;
    const double half = (std::abs(std::cos(angle)) * rect.width() + std::abs(std::sin(angle)) * rect.height()) / 2;
    const QPointF direction(std::cos(angle) * half, std::sin(angle) * half);
    QLinearGradient gradient(centre - direction, centre + direction);
    for (int i = 0; i < colors.size(); ++i) {
        const double alpha = i < values.gradientAlphas.size() ? values.gradientAlphas[i] : 1;
        const double ratio = i < values.gradientRatios.size() ? values.gradientRatios[i]
                                                              : 255.0 * i / std::max<qsizetype>(1, colors.size() - 1);
        gradient.setColorAt(
            std::clamp(Numbers::finite(ratio, 0) / 255.0, 0.0, 1.0), ColorUtil::toQColor(colors[i], alpha));
    }
    return QBrush(gradient);
}

/// Whether a corner of this radius rounds off less than a device pixel and a quarter, on a painter that draws at
/// 0.4 device pixels to a unit or fewer. Filled square there, only the corner pixels change, by a fraction of
/// their cover, and the fill is a rectangle's, which the rasteriser draws several times faster than a path's.
bool roundingUnseen(const QPainter& painter, double radius)
{
    const QTransform device = painter.deviceTransform();
    const double scale = std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    return scale <= 0.4 && radius * scale < 1.25;
}

QPainterPath cornerPath(const QRectF& rect, double tl, double tr, double bl, double br)
{
    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    path.quadTo(rect.right(), rect.top(), rect.right(), rect.top() + tr);
    path.lineTo(rect.right(), rect.bottom() - br);
    path.quadTo(rect.right(), rect.bottom(), rect.right() - br, rect.bottom());
    path.lineTo(rect.left() + bl, rect.bottom());
    path.quadTo(rect.left(), rect.bottom(), rect.left(), rect.bottom() - bl);
    path.lineTo(rect.left(), rect.top() + tl);
    path.quadTo(rect.left(), rect.top(), rect.left() + tl, rect.top());
    path.closeSubpath();
    return path;
}

} // namespace

BGValues SkinUtil::getBGValues(const UIComponent* target, bool useStyles)
{
    BGValues values;
    // Each read sets every value, so the host's styles, where they count, replace the theme's whole.
    if (!target || !useStyles) {
        fill(values, [](const QString& name) { return QVariant(getThemeStyleValue(name)); });
        return values;
    }
    KeptValues& kept = keptValues();
    if (kept.generation != StyleManager::generation()) {
        // A style changed since the last read. While a screen is built, styles change between most reads, and
        // keeping what each read gives would cost more than the reads; values are kept from the second read on.
        if (!kept.read.isEmpty())
            kept.clear();
        kept.generation = StyleManager::generation();
        fill(values, [target](const QString& name) { return target->getStyle(name); });
        return values;
    }
    if (const auto found = kept.read.constFind(target); found != kept.read.cend())
        return kept.distinct[size_t(*found)];
    fill(values, [target](const QString& name) { return target->getStyle(name); });
    if (kept.read.size() >= kKeptLimit)
        kept.clear();
    kept.read.insert(target, kept.keep(values));
    return values;
}

QBrush SkinUtil::stateBrush(const BGValues& values, const QString& state, const QRectF& rect)
{
    // State names are the skins' own words, where case does not count.
    const bool over = state.contains(u"over", Qt::CaseInsensitive);
    const bool selected
        = state.compare(u"down", Qt::CaseInsensitive) == 0 || state.contains(u"selected", Qt::CaseInsensitive);
    if (values.isGradient()) {
        const QList<quint32>& colors = over ? values.gradientRolloverColors
            : selected                      ? values.gradientSelectionColors
                                            : values.gradientColors;
        return gradientBrush(colors, values, rect);
    }
    const quint32 color = over ? values.rollOverColor : selected ? values.selectionColor : values.backgroundColor;
    return QBrush(ColorUtil::toQColor(color, values.backgroundAlpha));
}

BGValues SkinUtil::drawComponentBG(
    QPainter& painter, const UIComponent* target, const QString& state, const QRectF& rect)
{
    BGValues values = getBGValues(target);
    if (!target)
        return values;
    const double radius = std::max(0.0, Numbers::finite(values.cornerRadius, 0)) / 2;
    // Only what differs is set, and set back: a fraction of saving and restoring the painter's whole state, which
    // every control's background would otherwise pay.
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    if (!antialiased)
        painter.setRenderHint(QPainter::Antialiasing);
    const QBrush fill = stateBrush(values, state, rect);
    if (roundingUnseen(painter, radius)) {
        // A rectangle takes a brush of its own and no pen, and the rasteriser fills it as it fills one drawn with
        // the painter's brush: the painter's pen and brush are left alone.
        painter.fillRect(rect, fill);
    } else {
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, radius, radius);
        painter.setBrush(brush);
        painter.setPen(pen);
    }
    if (!antialiased)
        painter.setRenderHint(QPainter::Antialiasing, false);
    return values;
}

void SkinUtil::drawHeaderBG(QPainter& painter, const UIComponent* target, const BGValues* given, const QRectF& rect,
    double topLeft, double topRight, double bottomLeft, double bottomRight)
{
    if (!target)
        return;
    const BGValues values = given ? *given : getBGValues(target);
    const QBrush brush = values.isGradient() ? gradientBrush(values.gradientHeaderColors, values, rect)
                                             : QBrush(ColorUtil::toQColor(values.headerColor, 1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(cornerPath(rect, topLeft, topRight, bottomLeft, bottomRight));
    painter.restore();
}

bool SkinUtil::isBackgroundStyleChange(const QString& name)
{
    return std::any_of(kBackgroundStyles.begin(), kBackgroundStyles.end(),
        [&](const char* style) { return name == QLatin1String(style); });
}

void SkinUtil::setInnerStyle(const QString& name, const QVariant& value, UIComponent* target)
{
    if (target && (isThemeStyleChange(name) || isBackgroundStyleChange(name)))
        target->setStyle(name, value);
}

void SkinUtil::updateBGStyles(UIComponent* target, const UIComponent* source)
{
    if (!target || !source)
        return;
    for (const char* name : kBackgroundStyles)
        target->setStyle(QString::fromLatin1(name), source->getStyle(QString::fromLatin1(name)));
}

void SkinUtil::getBorderValues(const UIComponent* target, quint32& color, double& alpha)
{
    color = colorValue(target->getStyle(u"borderColor"_qs));
    alpha = numberOf(target->getStyle(u"borderAlpha"_qs));
}
