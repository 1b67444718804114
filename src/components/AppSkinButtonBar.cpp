/*
 * Keeps a row of checkable buttons in step with one selected index. Clicks and code both go
 * through setSelectedIndex, which rewrites the checked state of each button; the click handler
 * then emits activated if the index has changed. setItems rebuilds the row and leaves nothing
 * selected.
 */
#include "components/AppSkinButtonBar.h"

#include "components/AppSkin.h"
#include "components/AppSkinButton.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

AppSkinButtonBar::AppSkinButtonBar(QWidget* parent)
    : QWidget(parent)
{
}

void AppSkinButtonBar::setItems(const QList<Item>& items)
{
    qDeleteAll(buttons);
    buttons.clear();
    barItems = items;
    current = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new AppSkinButton(QStringLiteral("IconButtonBarButton"), QString(), this);
        button->setAccessibleName(items[i].label);
        button->setToolTip(items[i].label);
        button->setCheckable(true);
        button->setSkinIcon(AppSkin::picture(items[i].icon));
        connect(button, &AppSkinButton::clicked, this, [this, i] {
            // Compared before setSelectedIndex overwrites current. A checkable button toggles
            // itself when clicked, so the call below is needed even for the selected button, which
            // would otherwise end up unchecked.
            const bool changed = i != current;
            setSelectedIndex(i);
            if (changed)
                Q_EMIT activated(i);
        });
        button->show();
        buttons.append(button);
    }
    // New items bring no resize of the bar itself, so the buttons are placed by a direct call.
    resizeEvent(nullptr);
    updateGeometry();
}

void AppSkinButtonBar::setSelectedIndex(int index)
{
    current = (index >= 0 && index < buttons.size()) ? index : -1;
    for (int i = 0; i < buttons.size(); ++i) {
        const QSignalBlocker blocker(buttons[i]);
        buttons[i]->setChecked(i == current);
    }
}

QSize AppSkinButtonBar::sizeHint() const
{
    QSize size;
    for (const AppSkinButton* button : buttons) {
        const QSize hint = button->sizeHint();
        size.setWidth(size.width() + hint.width());
        size.setHeight(std::max(size.height(), hint.height()));
    }
    return size;
}

void AppSkinButtonBar::resizeEvent(QResizeEvent*)
{
    const int n = int(buttons.size());
    for (int i = 0; i < n; ++i) {
        // Neighbours share an edge from the same formula, so rounding leaves no gap: three buttons
        // in a width of 100 get 33, 33 and 34 pixels.
        const int left = width() * i / n;
        const int right = width() * (i + 1) / n;
        buttons[i]->setGeometry(left, 0, right - left, height());
    }
}

void AppSkinButtonBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            setGraphicsEffect(nullptr);
        } else {
            // The widget owns the effect; setting another one or null deletes it.
            auto* faded = new QGraphicsOpacityEffect(this);
            faded->setOpacity(0.5);
            setGraphicsEffect(faded);
        }
    }
    QWidget::changeEvent(event);
}
