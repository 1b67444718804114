#include "components/AppSkinButton.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

AppSkinButton::AppSkinButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

AppSkinButton::AppSkinButton(const QString& styleName, const QString& text, QWidget* parent)
    : AppSkinButton(parent)
{
    strStyleName = styleName;
    setText(text);
}

void AppSkinButton::setStyleName(const QString& styleName)
{
    if (strStyleName == styleName)
        return;
    strStyleName = styleName;
    updateGeometry();
    update();
}

void AppSkinButton::setStyles(const AppSkin::Styles& styles)
{
    skinStyles = styles;
    updateGeometry();
    update();
}

void AppSkinButton::setSkinIcon(const AppSkin::Icon& skinIcon)
{
    icon = skinIcon;
    updateGeometry();
    update();
}

AppSkin::State AppSkinButton::skinState() const
{
    return AppSkin::stateOf(isEnabled(), isDown(), isCheckable() && isChecked());
}

QSize AppSkinButton::sizeHint() const
{
    const QSizeF hint = AppSkin::buttonSizeHint(strStyleName, {.text = text(), .icon = icon}, skinStyles);
    return {int(std::ceil(hint.width())), int(std::ceil(hint.height()))};
}

QSize AppSkinButton::minimumSizeHint() const
{
    return {1, 1};
}

void AppSkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    AppSkin::paintButton(painter, rect(), strStyleName, skinState(), {.text = text(), .icon = icon}, skinStyles);
}

void AppSkinButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}
