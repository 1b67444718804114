/*
 * Paints a clickable title and, when the mouse is released inside it, opens or closes a framed
 * list of row buttons. The frame is a child of the overlay layer, not of the title, so the title
 * itself has to close it, and the pointer to the frame doubles as the open state. Opening builds
 * the rows, places the frame under the title and then hands it to the layer. A click on a row goes
 * through choose(), which closes the list before it emits the name.
 */
#include "ui/browser/DoclistDropDown.h"

#include "base/Constants.h"
#include "components/AppStage.h"
#include "components/OverlayLayer.h"
#include "ui/Units.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr QRgb kDarkBlue = Constants::COLOR_APP_DARK_BLUE;
// The alpha byte of this value and the next is zero, but a QColor built from a QRgb ignores it and
// paints opaque.
constexpr QRgb kFrameBlue = 0x2B69BC;
constexpr QRgb kTitleShadow = 0x1545A8;

/// A word of the open list.
class DropDownRowButton final : public QAbstractButton {
public:
    DropDownRowButton(const DoclistDropDownRow& row, QWidget* parent)
        : QAbstractButton(parent)
        , icon(row.icon)
    {
        setText(row.name);
        setAccessibleName(row.name);
        setObjectName(QStringLiteral("dropDownRow"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown())
            painter.fillRect(rect().adjusted(units(1), units(1), -units(1), -units(1)), QColor(kDarkBlue));
        painter.setFont(AppSkin::textStyleFont(u"normalTitle"));
        painter.setPen(Qt::white);
        painter.drawText(QRect(units(10), 0, width() - units(20), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        if (icon) {
            const QSizeF size = icon.size * AppSkin::scale();
            icon.draw(painter,
                QRectF(
                    width() - units(10) - size.width(), (height() - size.height()) / 2, size.width(), size.height()));
        }
    }

private:
    AppSkin::Icon icon;
};

/// The open list's frame: the bar's blue with a thin white outline.
class DropDownFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(kFrameBlue));
        // The rectangle starts 4 pixels above the widget, so the rounded top corners and the top
        // line are clipped and the frame looks attached to the title. The half pixels centre the 1
        // pixel pen on whole pixels.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, -4, -0.5, -0.5), 4, 4);
    }
};

} // namespace

DoclistDropDown::DoclistDropDown(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

DoclistDropDown::~DoclistDropDown()
{
    // The frame belongs to the layer and would outlive the title, with callbacks that refer to it.
    hide();
}

void DoclistDropDown::setTitle(const QString& title)
{
    strTitle = title;
    setAccessibleName(title);
    update();
}

void DoclistDropDown::setDataProvider(const QList<DoclistDropDownRow>& newRows)
{
    rows = newRows;
    if (popup) {
        buildRows();
        placePopup();
    }
}

// Hides the QWidget function of the same name: called on this type it closes the list, and the
// title stays visible. Calling it with no list open is harmless.
void DoclistDropDown::hide()
{
    disconnect(outsideListener);
    disconnect(resizeListener);
    if (!popup)
        return;
    if (OverlayLayer* layer = AppStage::instance().layer())
        layer->removePopup(popup);
    // Deletion is deferred because a row's click can lead here through choose(), and that row is a
    // child of the frame. The pointer is cleared by hand, since the QPointer would keep isOpen()
    // true until the deletion really happens.
    popup->deleteLater();
    popup = nullptr;
    update();
}

void DoclistDropDown::toggle()
{
    if (popup)
        hide();
    else
        open();
}

void DoclistDropDown::open()
{
    OverlayLayer* layer = AppStage::instance().layer();
    if (!layer)
        layer = OverlayLayer::of(this);
    // Without a layer the pointer stays null, so the title still counts as closed.
    if (!layer)
        return;
    popup = new DropDownFrame(layer);
    popup->setObjectName(objectName() + QStringLiteral("List"));
    buildRows();
    placePopup();
    layer->addPopup(popup, OverlayLayer::Modality::NonModal);
    outsideListener = layer->closeOnPressOutside(
        popup, this, [this] { return std::exchange(titlePressed, false); }, [this] { hide(); });
    // The position is computed for the layer's present size, so a resize closes the list instead
    // of leaving it misplaced.
    resizeListener = connect(layer, &OverlayLayer::layerResized, this, &DoclistDropDown::hide);
    update();
}

void DoclistDropDown::buildRows()
{
    // deleteLater() leaves the child list unchanged while this loop walks it; a direct delete
    // would alter it. Old buttons live until the event loop runs again, and the new ones, created
    // later, lie above them.
    for (QObject* child : popup->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->deleteLater();
    const int rowHeight = Constants::INT_PROP_BUTTON_SIZE;
    int y = 0;
    for (const DoclistDropDownRow& row : rows) {
        auto* button = new DropDownRowButton(row, popup);
        button->setGeometry(0, y, width(), rowHeight);
        // Needed when setDataProvider() rebuilds an open list: a child added to a visible parent
        // stays hidden until shown.
        button->show();
        const QString name = row.name;
        connect(button, &QAbstractButton::clicked, this, [this, name] { choose(name); });
        y += rowHeight;
    }
}

void DoclistDropDown::placePopup()
{
    const QWidget* layer = popup->parentWidget();
    // The title and the layer have different parents, so the title's bottom left corner is
    // converted by way of global coordinates.
    const QPoint origin = layer->mapFromGlobal(mapToGlobal(QPoint(0, height())));
    popup->setGeometry(origin.x(), origin.y(), width(), int(rows.size()) * Constants::INT_PROP_BUTTON_SIZE + units(5));
    update();
}

void DoclistDropDown::choose(const QString& name)
{
    // The name refers to the copy held by the clicked row's connection, which survives hide()
    // because the frame is deleted later. Closing first lets receivers find isOpen() false.
    hide();
    Q_EMIT selectionChange(name);
}

void DoclistDropDown::mousePressEvent(QMouseEvent* event)
{
    titlePressed = true;
    event->accept();
}

void DoclistDropDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        toggle();
}

void DoclistDropDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = AppSkin::scale();
    // A corner ellipse of 8 is a Qt radius of 4.
    const QRectF title(s, s, width() - 3 * s, height() - 3 * s);
    QColor fill(kDarkBlue);
    fill.setAlphaF(popup ? 0.6 : 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(title, 4, 4);

    QFont font = AppSkin::textStyleFont(u"titleContent");
    painter.setFont(font);
    const AppSkin::Icon arrow = AppSkin::picture(QStringLiteral("dropdownbtn_icon"));
    const QSizeF arrowSize = arrow.size * s;
    const QRectF arrowRect(width() - 10 * s - arrowSize.width(), (height() - arrowSize.height()) / 2, arrowSize.width(),
        arrowSize.height());
    // The label runs from 10 scaled units at the left to 5 before the arrow, and the title is
    // centred in that space, not in the whole widget.
    const QRectF label(10 * s, 0, arrowRect.left() - 5 * s - 10 * s, height());
    painter.setPen(QColor(kTitleShadow));
    painter.drawText(label.translated(1.4, 1.4), Qt::AlignCenter, strTitle);
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, strTitle);
    if (arrow)
        arrow.draw(painter, arrowRect);
}
