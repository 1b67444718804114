/*
 * Plays a set of help pictures as a slideshow below a title bar. showHelp() clears the previous
 * table and queues createPictures(), which loads the pictures and counts them through
 * pictureLoaded(); the last one slides in the first screen. Buttons and swipes both go through
 * step() to showScreen(), which animates the old and new pictures together. The navigation flag
 * makes step() do nothing while pictures load, while a slide runs and after Done. A current screen
 * of -1 means that none has been shown yet.
 */
#include "ui/popups/HelpView.h"

#include "components/AppSkin.h"
#include "components/BWDisplayUtils.h"
#include "components/CustomPanelButton.h"
#include "platform/Folders.h"
#include "ui/Units.h"

#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QImageReader>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

// Shared by the outgoing and incoming pictures, which must take equally long to stay edge to edge.
constexpr int kSlideMs = 300;

/// One help picture, as large as its box allows without changing its shape, centred in it; blank when it could
/// not be read. The pictures are taken in landscape, and stretching them over a portrait screen would squeeze them.
class HelpPicture final : public QWidget {
public:
    HelpPicture(QImage image, QWidget* parent)
        : QWidget(parent)
        , image(std::move(image))
    {
        // Presses pass through to the area beneath, where the event filter of HelpView looks for
        // swipes.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QImage image;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 1000 x 500 picture in a 400 x 400 box is fitted to 400 x 200 and centred, so it starts
        // at y = 100.
        QSizeF fitted = image.size();
        fitted.scale(size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(QRectF(rect()).center());
        painter.drawImage(target, image);
    }
};

// The label is created without a parent and handed to `parent`, which then owns it. It lets the
// mouse through, so the loading text does not block swipes on the area under it.
QLabel* whiteLabel(const QString& text, QWidget* parent)
{
    QLabel* label = BWDisplayUtils::createLabel(text, QStringLiteral("normalTitle"), 0, 0);
    label->setParent(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

HelpView::HelpView(QWidget* parent)
    : QWidget(parent)
    , pictureFolder(Folders::installation())
{
    setObjectName(QStringLiteral("HelpView"));
    header = whiteLabel(tr("Help"), this);
    header->setFont(AppSkin::font(units(16)));
    auto* shadow = new QGraphicsDropShadowEffect(header);
    shadow->setOffset(0, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.4));
    header->setGraphicsEffect(shadow);
    counter = whiteLabel(tr("Screen"), this);
    counter->setObjectName(QStringLiteral("lblCounter"));
    counter->setAlignment(Qt::AlignCenter);
    // A label does not fill its background by default; without this the Window colour set below
    // would not show.
    counter->setAutoFillBackground(true);
    QPalette palette = counter->palette();
    palette.setColor(QPalette::Window, QColor(0x616469));
    counter->setPalette(palette);

    area = new QWidget(this);
    area->setObjectName(QStringLiteral("helpPictures"));
    area->installEventFilter(this);
    loading = whiteLabel(tr("Loading help screens..."), this);
    loading->setAlignment(Qt::AlignCenter);

    btnPrev = BWDisplayUtils::createCustomPanelButton(tr("Prev"), 0, 0);
    btnNext = BWDisplayUtils::createCustomPanelButton(tr("Next"), 0, 0);
    btnDone = BWDisplayUtils::createCustomPanelButton(tr("Done"), 0, 0, true);
    const std::pair<CustomPanelButton*, const char*> names[]
        = {{btnPrev, "btnPrev"}, {btnNext, "btnNext"}, {btnDone, "btnDone"}};
    for (const auto& [button, name] : names) {
        button->setParent(this);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(button->label());
    }
    // Both stay off until showScreen() knows which neighbours the first screen has.
    btnPrev->setEnabled(false);
    btnNext->setEnabled(false);
    connect(btnPrev, &QAbstractButton::clicked, this, [this] { step(-1); });
    connect(btnNext, &QAbstractButton::clicked, this, [this] { step(1); });
    connect(btnDone, &QAbstractButton::clicked, this, [this] {
        // Swipes stop and Done is disconnected before the signal, so a second press cannot emit
        // closed() again.
        setNavigation(false);
        btnDone->disconnect(this);
        Q_EMIT closed();
    });
}

void HelpView::showHelp(const XmlNode& help)
{
    // The slide moves the pictures that are deleted below, so it ends first.
    if (animateScreen)
        animateScreen->stop();
    animateScreen = nullptr;
    setNavigation(false);
    loading->show();
    // The area owns the pictures but outlives a single table, so the old ones are deleted here by
    // hand.
    qDeleteAll(arrImages);
    arrImages.clear();
    xmlHelp.clear();
    intTotalScreens = 0;
    intLoadImageCount = 0;
    // With 0 here, showScreen(0) would take the first screen as already shown and return without
    // sliding it in.
    intCurrentScreen = -1;
    counter->setText(tr("Screen"));
    if (help.isNull()) {
        loading->hide();
        return;
    }
    xmlHelp = help.elements(u"screen");
    intTotalScreens = int(xmlHelp.size());
    // The pictures take the area's size, which is known once the view has been laid out.
    QTimer::singleShot(0, this, &HelpView::createPictures);
}

void HelpView::createPictures()
{
    // Two calls of showHelp() in a row queue this twice. The first run builds the pictures of the
    // latest table; the second finds them and leaves.
    if (!arrImages.isEmpty() || xmlHelp.isEmpty())
        return;
    const QDir folder(pictureFolder);
    for (const XmlNode& screen : xmlHelp) {
        QImageReader reader(folder.filePath(screen.attribute(u"path")));
        // The file's content decides the format, so a PNG file named .jpg still loads.
        reader.setDecideFormatFromContent(true);
        // A picture that cannot be read stays blank and still counts, so the slideshow starts.
        auto* picture = new HelpPicture(reader.read(), area);
        // Waits beyond the right edge of the area, which clips it, until showScreen() brings it
        // in.
        picture->setGeometry(width(), 0, area->width(), area->height());
        picture->show();
        // Appended before it is counted, because the last pictureLoaded() calls showScreen(),
        // which reads this list.
        arrImages.append(picture);
        pictureLoaded();
    }
}

void HelpView::pictureLoaded()
{
    // With three screens the first two calls return at counts 1 and 2; the third resets the count
    // and shows screen 0.
    if (++intLoadImageCount < intTotalScreens)
        return;
    intLoadImageCount = 0;
    loading->hide();
    showScreen(0, true);
}

bool HelpView::isLoading() const
{
    // The second test covers the time between showHelp() and the queued createPictures(), even if
    // the view is hidden and the label therefore not visible.
    return loading->isVisible() || (!xmlHelp.isEmpty() && arrImages.isEmpty());
}

QString HelpView::counterText() const
{
    return counter->text();
}

QImage HelpView::picture(int index) const
{
    if (index < 0 || index >= arrImages.size())
        return {};
    // The cast holds because createPictures() adds nothing but HelpPicture objects to the list.
    return static_cast<HelpPicture*>(arrImages.at(index))->image;
}

void HelpView::setNavigation(bool on)
{
    navigation = on;
}

void HelpView::step(int offset)
{
    if (!navigation)
        return;
    // On screen 0 a step back gives 0 again, which showScreen() treats as no move.
    const int target = std::clamp(intCurrentScreen + offset, 0, intTotalScreens);
    showScreen(target, offset >= 0);
}

void HelpView::showScreen(int index, bool forward)
{
    // Stays off until the slide's finished handler, so a quick second press or swipe is dropped,
    // not queued.
    setNavigation(false);
    if (animateScreen)
        animateScreen->stop();
    // Set for the target before the slide starts: of three screens, index 2 turns Prev on and Next
    // off.
    btnPrev->setEnabled(index > 0);
    btnNext->setEnabled(index < intTotalScreens - 1);
    // Nothing will slide, so no finished handler will run; navigation must be turned back on here.
    if (index == intCurrentScreen || index < 0 || index >= intTotalScreens || arrImages.isEmpty()) {
        setNavigation(true);
        return;
    }
    const int w = area->width();
    auto* group = new QParallelAnimationGroup(this);
    if (intCurrentScreen >= 0) {
        QWidget* previous = arrImages.at(intCurrentScreen);
        previous->raise();
        auto* out = new QPropertyAnimation(previous, "pos", group);
        out->setDuration(kSlideMs);
        // No start value is given, so the slide begins where the picture is. Going forward with a
        // width of 400, the old picture moves from 0 to -400 while the new one moves from 400 to
        // 0.
        out->setEndValue(QPoint(previous->x() + (forward ? -w : w), 0));
        group->addAnimation(out);
    }
    QWidget* next = arrImages.at(index);
    // The start side is set here, so a picture parked on the right can still enter from the left.
    next->setGeometry(forward ? w : -w, 0, w, area->height());
    next->raise();
    auto* in = new QPropertyAnimation(next, "pos", group);
    in->setDuration(kSlideMs);
    in->setEndValue(QPoint(0, 0));
    group->addAnimation(in);
    // Changed before the slide ends, so a layout during it already treats the incoming picture as
    // current. The counter text follows only when the slide is over.
    intCurrentScreen = index;
    animateScreen = group;
    connect(group, &QAbstractAnimation::finished, this, [this, group] {
        counter->setText(tr("Screen %1 of %2").arg(intCurrentScreen + 1).arg(intTotalScreens));
        // Cleared at once, so isSliding() is false without waiting for the deferred deletion. The
        // group is deleted later because this handler runs inside its own signal.
        if (animateScreen == group)
            animateScreen = nullptr;
        group->deleteLater();
        setNavigation(true);
    });
    group->start();
}

bool HelpView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressPos = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // With units(30) at 30 pixels, a move of (-80, 20) steps forward, while (-80, 90) and a
        // plain tap do nothing.
        const QPoint delta = static_cast<QMouseEvent*>(event)->position().toPoint() - pressPos;
        // Only a mostly horizontal swipe turns the page; a swipe to the left goes forward.
        if (std::abs(delta.x()) > units(30) && std::abs(delta.x()) > std::abs(delta.y()))
            step(delta.x() < 0 ? 1 : -1);
        return true;
    }
    return false;
}

// Used by both the layout and the painting, so the black frame fits the pictures. If units(n)
// gives n pixels, a view of 800 x 600 yields a rectangle at (5, 52) of 790 x 543.
QRect HelpView::pictureArea() const
{
    const int m = units(5);
    const int top = units(42) + 2 * m;
    return QRect(5, top, width() - 5 - m, height() - top - m);
}

void HelpView::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

// The order matters: the counter is centred between the header and Done, and Prev and Next are
// then placed against the counter.
void HelpView::layoutChildren()
{
    const int m = units(5);
    const int bar = units(42);
    const int buttonWidth = units(70);
    const int buttonHeight = units(40);
    header->setGeometry(2 * m, (bar - units(40)) / 2, units(60), units(40));
    btnDone->setGeometry(width() - buttonWidth - m, (bar - buttonHeight) / 2, buttonWidth, buttonHeight);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the first free
    // one.
    const int spaceLeft = header->geometry().right() + 1 + m;
    const int spaceRight = btnDone->x() - m;
    const int counterWidth = units(150);
    counter->setGeometry(
        spaceLeft + (spaceRight - spaceLeft - counterWidth) / 2, (bar - units(36)) / 2, counterWidth, units(36));
    btnNext->setGeometry(counter->geometry().right() + 1 + m, (bar - buttonHeight) / 2, buttonWidth, buttonHeight);
    btnPrev->setGeometry(counter->x() - m - buttonWidth, (bar - buttonHeight) / 2, buttonWidth, buttonHeight);
    area->setGeometry(pictureArea());
    for (int i = 0; i < arrImages.size(); ++i) {
        QWidget* picture = arrImages.at(i);
        // The current picture fills the area and the others are parked to its right at the new
        // size.
        picture->setGeometry(i == intCurrentScreen ? 0 : area->width(), 0, area->width(), area->height());
    }
    loading->setGeometry(0, area->geometry().center().y() - 4 * m - units(20), width(), units(40));
}

void HelpView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x26282B));
    const int bar = units(42);
    QLinearGradient gradient(0, 0, 0, bar - 1);
    gradient.setColorAt(0, QColor(0x45474B));
    gradient.setColorAt(1, QColor(0x333438));
    QPainterPath top;
    const qreal radius = 4;
    // Only the two top corners are rounded; the bar meets the area below with a straight edge.
    top.moveTo(0, bar);
    top.lineTo(0, radius);
    top.quadTo(0, 0, radius, 0);
    top.lineTo(width() - radius, 0);
    top.quadTo(width(), 0, width(), radius);
    top.lineTo(width(), bar);
    top.closeSubpath();
    painter.fillPath(top, gradient);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.6));
    // The half pixel centres the antialiased line on one pixel row, which keeps it sharp.
    painter.drawLine(QPointF(radius, 0.5), QPointF(width() - radius, 0.5));
    painter.setPen(Qt::black);
    painter.drawLine(0, bar - 1, width(), bar - 1);
    painter.fillRect(QRect(0, bar, width(), 2), QColor::fromRgbF(0, 0, 0, 0.2));
    // One pixel larger on each side than the pictures, which leaves a thin frame; it also backs
    // the margins of pictures with another shape.
    painter.fillRect(pictureArea().adjusted(-1, -1, 1, 1), Qt::black);
}

// Ends the use of this view: showHelp(), isLoading() and counterText() need the labels that are
// set to null here.
void HelpView::removeAllItems()
{
    if (animateScreen)
        animateScreen->stop();
    animateScreen = nullptr;
    area->removeEventFilter(this);
    // Drops just the pointers; the pictures are children of the area.
    arrImages.clear();
    BWDisplayUtils::removeAllItems(this);
    header = counter = loading = nullptr;
}
