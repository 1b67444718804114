/*
 * Paints a rounded panel with a header and keeps its title, drag strip and optional resize grip in
 * place. The strip and the grip are child widgets that turn mouse movement into a new position or
 * size of the panel. A new size comes back through resizeEvent to layoutFrame, which places the
 * children again. Contents belong in contentRect, which starts below the header.
 */
#include "components/CustomPanel.h"

#include "base/Constants.h"
#include "components/AppSkin.h"
#include "components/BWStyleFactory.h"
#include "skinning/PictureRegistry.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRgb kRim = 0xFFFFFF;
constexpr QRgb kTop = 0x404245;
constexpr QRgb kBottom = 0x26282A;
constexpr QRgb kHeaderLine = 0x55575A;
const QString kGripPicture = QStringLiteral("resizepopup");

QSizeF gripPictureSize()
{
    // An empty natural size counts as 16 x 16 before scaling, so layoutFrame can still place the
    // grip.
    QSizeF size = PictureRegistry::instance().naturalSize(kGripPicture);
    if (size.isEmpty())
        size = QSizeF(16, 16);
    return size * AppSkin::scale();
}

} // namespace

/// A label whose text casts a sharp black shadow one pixel upwards.
class ShadowedLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QRect area = contentsRect();
        painter.setPen(Qt::black);
        painter.drawText(area.translated(0, -1), flags, text());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, flags, text());
    }
};

/// The invisible strip under the title by which the panel is dragged anywhere, as long as a piece of the strip
/// stays inside the window: a panel dragged out of reach could never be taken back or closed.
class PanelDragStrip final : public QWidget {
public:
    explicit PanelDragStrip(QWidget* panel)
        : QWidget(panel)
    {
        setObjectName(QStringLiteral("panelDragStrip"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The offset joins global and parent coordinates, and subtracting it later gives a
        // position in the parent. A press at (500, 300) on a panel at (100, 80) stores (400, 220);
        // moving to (520, 310) puts the panel at (120, 90).
        grabOffset = event->globalPosition().toPoint() - parentWidget()->pos();
        dragging = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!dragging)
            return;
        QWidget* panel = parentWidget();
        QPoint to = event->globalPosition().toPoint() - grabOffset;
        if (const QWidget* area = panel->parentWidget()) {
            const int keep = qMin(int(AppSkin::units(40)), width());
            // x() and width() are the strip's, not the panel's. With the strip at 12, 276 wide,
            // and 40 to keep, the lowest x is 40 - 12 - 276 = -248, which leaves the strip's right
            // edge at 40.
            to.setX(qMax(keep - x() - width(), qMin(area->width() - keep - x(), to.x())));
            // Vertically the whole strip stays inside, not just a piece; if the area is too low
            // for that, the upper limit wins.
            to.setY(qMax(-y(), qMin(area->height() - y() - height(), to.y())));
        }
        panel->move(to);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging = false; }

private:
    QPoint grabOffset;
    bool dragging = false;
};

/// The resize grip: its picture, and a touch area a little larger than the picture.
class PanelResizeGrip final : public QWidget {
public:
    explicit PanelResizeGrip(CustomPanel* panel)
        : QWidget(panel)
        , panel(panel)
    {
        setObjectName(QStringLiteral("panelResizeGrip"));
        setCursor(Qt::SizeFDiagCursor);
    }

    /// Where the picture's top-left corner lies inside the grip.
    static qreal inset() { return AppSkin::units(5); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        PictureRegistry::instance().paint(kGripPicture, painter, QRectF(QPointF(inset(), inset()), gripPictureSize()));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The corner keeps its distance from the finger from the press on, so that the first move counts too.
        resizing = true;
        // On a 300 x 260 panel a press at (290, 250) stores (-10, -10); a move to (310, 270) then
        // asks for 320 x 280.
        offset = pointerOf(event) - QPoint(panel->width(), panel->height());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!resizing)
            return;
        const QPoint pointer = pointerOf(event);
        // A side at or below its minimum keeps its last size rather than snapping to the minimum.
        QSize size = panel->size();
        if (pointer.x() - offset.x() > panel->minResizeWidth())
            size.setWidth(pointer.x() - offset.x());
        if (pointer.y() - offset.y() > panel->minResizeHeight())
            size.setHeight(pointer.y() - offset.y());
        // The grip and the panel's buttons stay inside the window: a panel grown past its edges could no
        // longer be made smaller or closed.
        if (const QWidget* area = panel->parentWidget()) {
            // The minimum wins over the window's edge: with an area 800 wide, the panel at 600 and
            // a minimum of 300, the limit is 300 and not 200. A panel that starts left of the area
            // is measured from 0.
            const int roomWidth = std::max(area->width() - std::max(panel->x(), 0), panel->minResizeWidth());
            const int roomHeight = std::max(area->height() - std::max(panel->y(), 0), panel->minResizeHeight());
            size = size.boundedTo(QSize(roomWidth, roomHeight));
        }
        panel->resize(size);
    }
    void mouseReleaseEvent(QMouseEvent*) override { resizing = false; }

private:
    // Positions are taken relative to the panel, because the grip itself moves while the panel is
    // resized.
    QPoint pointerOf(const QMouseEvent* event) const { return panel->mapFromGlobal(event->globalPosition().toPoint()); }

    CustomPanel* panel;
    QPoint offset;
    bool resizing = false;
};

CustomPanel::CustomPanel(QWidget* parent)
    : PopupDialog(parent)
    , titleText(new QLabel(this))
    , strip(new PanelDragStrip(this))
    , minWidth(int(AppSkin::units(300)))
    , minHeight(int(AppSkin::units(260)))
{
    setFocusPolicy(Qt::StrongFocus);
    // The strip lies beneath its siblings, so buttons and contents that overlap it get the mouse
    // first.
    strip->lower();
    titleText->setObjectName(QStringLiteral("panelTitle"));
    // Markup in a title is shown as typed instead of being interpreted.
    titleText->setTextFormat(Qt::PlainText);
    titleText->setAlignment(Qt::AlignCenter);
    // The label covers part of the strip and must let presses through, or the panel could not be
    // dragged by its title.
    titleText->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont titleFont = AppSkin::textStyleFont(BWStyleFactory::STYLE_NORMAL_TITLE);
    titleFont.setPixelSize(int(AppSkin::units(16)));
    titleText->setFont(titleFont);
    QPalette palette = titleText->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(0xFFFFFF));
    titleText->setPalette(palette);

    shadow.offset = QPointF(0, 5);
    shadow.blur = 15;
    shadow.color = QColor(0, 0, 0, 150);
    // This radius goes with the rounded rim drawn in paintEvent; change the two together.
    shadow.cornerRadius = AppSkin::units(6);
    layoutFrame();
}

QString CustomPanel::title() const
{
    return titleText->text();
}

void CustomPanel::setTitle(const QString& title)
{
    titleText->setText(title);
    setAccessibleName(title);
}

void CustomPanel::setResizeable(bool resizeable)
{
    if (resizeable == isResizeable())
        return;
    if (resizeable) {
        grip = new PanelResizeGrip(this);
        // Qt keeps a child hidden when it is created after its parent was shown, so the grip is
        // shown explicitly.
        grip->show();
        layoutFrame();
    } else {
        // The grip is deleted at once, so this must not be called from within the grip's own mouse
        // handling.
        delete grip;
        grip = nullptr;
    }
}

int CustomPanel::padding()
{
    return int(AppSkin::units(12));
}

int CustomPanel::headerHeight() const
{
    return BWConstants::INT_PANEL_HEADER_HEIGHT;
}

QRect CustomPanel::contentRect() const
{
    // With a header of 40 and paddings of 12, a 300 x 260 panel gives a rectangle at (12, 52) of
    // 276 x 196. A panel smaller than header and paddings gives a negative size.
    const int top = headerHeight() + paddingTop();
    return QRect(paddingLeft(), top, width() - paddingLeft() - paddingRight(), height() - top - paddingBottom());
}

void CustomPanel::removeAllItems()
{
    BWDisplayUtils::removeAllItems(this);
    // layoutFrame tests these pointers, so clearing them lets a later resize pass over the removed
    // children. title and setTitle need the label and belong before this call.
    titleText = nullptr;
    strip = nullptr;
    grip = nullptr;
}

void CustomPanel::layoutFrame()
{
    const qreal s = AppSkin::scale();
    if (titleText) {
        titleText->setGeometry(paddingLeft(), int(2 * s), width() - paddingLeft() - 2 * paddingRight(), headerHeight());
    }
    if (strip)
        strip->setGeometry(int(12 * s), int(12 * s), width() - int(24 * s), headerHeight());
    if (grip) {
        const QSizeF picture = gripPictureSize();
        const int side = BWConstants::INT_BUTTON_HEIGHT + int(5 * s);
        // At scale 1 a picture 16 wide in a 300 wide panel starts at 279. The grip starts an inset
        // of 5 earlier, at 274, and paints the picture 5 inside itself, which comes to 279 again.
        const qreal pictureX = width() - picture.width() - 5 * s;
        const qreal pictureY = height() - picture.height() - 5 * s;
        grip->setGeometry(
            int(pictureX - PanelResizeGrip::inset()), int(pictureY - PanelResizeGrip::inset()), side, side);
        // Raised at each layout, so contents added since the last one do not cover the grip.
        grip->raise();
    }
}

void CustomPanel::resizeEvent(QResizeEvent*)
{
    // A subclass that overrides this has to call it as well, or the title, strip and grip keep
    // their old places.
    layoutFrame();
}

void CustomPanel::showEvent(QShowEvent*)
{
    // Taking the focus on show sends key presses to the panel instead of the widget that had them
    // before.
    setFocus(Qt::OtherFocusReason);
}

void CustomPanel::paintEvent(QPaintEvent*)
{
    const qreal s = AppSkin::scale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = rect();
    QPainterPath rim;
    rim.addRoundedRect(whole, 6 * s, 6 * s);
    painter.fillPath(rim, QColor::fromRgb(kRim));
    QPainterPath body;
    // The body is painted over the rim and starts 2 scaled pixels further in, which leaves the rim
    // visible as a border.
    body.addRoundedRect(whole.adjusted(2 * s, 2 * s, -2 * s, -2 * s), 6 * s, 6 * s);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor::fromRgb(kTop));
    gradient.setColorAt(1, QColor::fromRgb(kBottom));
    painter.fillPath(body, gradient);

    // Smoothing is switched off for the straight lines one pixel high that follow.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int left = paddingLeft();
    const int right = width() - paddingRight();
    const int lineY = headerHeight();
    // At scale 1 the black line lies directly above the lighter one, at 39 and 40 for a header of
    // 40; at scale 2 it lies at 38, with one row of the body between them.
    painter.fillRect(QRect(left, lineY - int(1 * s), right - left, 1), Qt::black);
    painter.fillRect(QRect(left, lineY, right - left, 1), QColor::fromRgb(kHeaderLine));
}
