/*
 * Supplies the ground, the measures and the control factories from which the account screens are
 * built. The factories make children of the screen without placing them; `layoutChildren` does
 * that on each resize, and subclasses extend it. Sizes pass through the application's scale
 * factor, so the column keeps its proportions. The logo's rectangle serves both the painting and
 * the subclasses' layout, which stack their fields below it.
 */
#include "ui/account/AccountScreen.h"

#include "base/Constants.h"
#include "base/ManageModel.h"
#include "components/AppSkin.h"
#include "components/AppSkinButton.h"
#include "components/AppSkinFields.h"
#include "components/UserAlertsController.h"
#include "model/vocab/AlertKeys.h"
#include "ui/ShellCommands.h"

#include <QPainter>

namespace {

int scaled(int value)
{
    return value * ManageModel::instance().appScaleFactor;
}

} // namespace

AccountScreen::AccountScreen(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background with this attribute, so `paintEvent` has to fill the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    btnCancel = makeButton(QStringLiteral("btnCancel"), QStringLiteral("LinkButton"), tr("<< Cancel"));
    btnCancel->resize(scaled(120), fieldHeight());
    // `layoutChildren` is not called here: during this constructor the call would reach only this
    // class's version. Subclasses call it once their own controls exist.
    connect(btnCancel, &QAbstractButton::clicked, this, &AccountScreen::backRequested);
}

void AccountScreen::removeAllItems()
{
    BWDisplayUtils::removeAllItems(this);
}

AppSkinTextInput* AccountScreen::makeField(const QString& name, const QString& prompt, bool masked)
{
    auto* field = new AppSkinTextInput(this);
    field->setObjectName(name);
    field->setAccessibleName(prompt);
    field->setPlaceholderText(prompt);
    field->setFont(AppSkin::font(scaled(18)));
    field->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    field->setPaddings(scaled(8), 0, scaled(8), 0);
    field->resize(fieldWidth(), fieldHeight());
    return field;
}

// The button comes back without a size; callers resize it before the layout reads its width.
AppSkinButton* AccountScreen::makeButton(const QString& name, const QString& style, const QString& text)
{
    auto* button = new AppSkinButton(style, text, this);
    button->setObjectName(name);
    button->setAccessibleName(text);
    // Clicking the button leaves the keyboard focus in the field where the user was typing.
    button->setFocusPolicy(Qt::NoFocus);
    if (style == u"LinkButton") {
        AppSkin::Styles styles;
        styles.color = QColor::fromRgb(0x2B5EA4);
        styles.fontSize = scaled(18);
        button->setStyles(styles);
    }
    return button;
}

int AccountScreen::fieldWidth() const
{
    return scaled(340);
}

int AccountScreen::fieldHeight() const
{
    return scaled(45);
}

int AccountScreen::gap() const
{
    return scaled(20);
}

QRect AccountScreen::logoRect() const
{
    const AppSkin::Icon logo = AppSkin::picture(QStringLiteral("wf_logo_greyblue"));
    // Without the picture a size of 160 by 40 stands in, so the fields below keep a sensible
    // place. At scale 2 that is 320 by 80, and in a width of 1000 the rectangle starts at x 340, y
    // 100.
    const QSize size = (logo ? logo.size : QSizeF(160, 40)).toSize() * ManageModel::instance().appScaleFactor;
    return QRect((width() - size.width()) / 2, 2 * gap() + scaled(10), size.width(), size.height());
}

void AccountScreen::layoutChildren()
{
    btnCancel->move(gap(), gap());
}

void AccountScreen::reportFailure(const QString& message)
{
    // Without a network the message is dropped in favour of the connection notice. The other path
    // needs an installed shell.
    if (!ManageModel::instance().isNetStatus) {
        UserAlertsController::instance().addNewTip(AlertKeys::NO_INTERNET_CONNECTION);
        return;
    }
    ShellCommands::instance().showUserAlert(QStringLiteral("Notification"), message);
}

void AccountScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QColor line = QColor::fromRgb(0xA8A8A8);
    line.setAlphaF(0.1);
    painter.setPen(QPen(line, 1));
    // The step must be above zero, or the loops below would not end. The half-pixel shift centres
    // the one-pixel pen on a pixel, which keeps the lines sharp.
    const int step = scaled(Constants::INT_UNSCALED_GRID_SPACE);
    for (int x = 0; x < width(); x += step)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height()));
    for (int y = 0; y < height(); y += step)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width(), y + 0.5));

    const AppSkin::Icon logo = AppSkin::picture(QStringLiteral("wf_logo_greyblue"));
    if (!logo)
        return;
    const QRect box = logoRect();
    // A light shadow down and to the right, as the logo stands on the application's other screens.
    QImage shadow(box.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        // The silhouette is made in a transparent image of its own, because `SourceIn` keeps the
        // fill only where the target already has alpha. On the opaque ground it would darken the
        // whole box. Alpha 51 of 255 makes the shadow 20% black, and the inner scope ends this
        // painter before the image is drawn.
        QPainter shade(&shadow);
        shade.setRenderHint(QPainter::Antialiasing);
        logo.draw(shade, QRectF(QPointF(0, 0), box.size()));
        shade.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shade.fillRect(shadow.rect(), QColor(0, 0, 0, 51));
    }
    // The product is rounded to whole pixels: the shift is 1 at scale 1 and 3 at scale 2 (2.82).
    painter.drawImage(box.topLeft() + QPoint(scaled(1), scaled(1)) * 1.41, shadow);
    painter.setRenderHint(QPainter::Antialiasing);
    logo.draw(painter, box);
}

void AccountScreen::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}
