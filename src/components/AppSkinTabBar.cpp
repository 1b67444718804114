/*
 * Lays out checkable buttons as equal tabs over a painted gradient and keeps the chosen one
 * checked. A click runs through choose, which updates the checks through setCurrentIndex and then
 * reports a real change.
 */
#include "components/AppSkinTabBar.h"

#include "components/AppSkinButton.h"

#include <QLinearGradient>
#include <QPainter>

AppSkinTabBar::AppSkinTabBar(const QStringList& labels, QWidget* parent)
    : QWidget(parent)
{
    for (const QString& label : labels) {
        auto* tab = new AppSkinButton(QStringLiteral("MenuTabBarButton"), label, this);
        tab->setCheckable(true);
        tab->setStyles({.color = QColor(0x33, 0x33, 0x33), .fontSize = std::floor(12 * AppSkin::scale())});
        const int index = int(tabs.size());
        connect(tab, &AppSkinButton::clicked, this, [this, index] { choose(index); });
        tabs.append(tab);
    }
    setCurrentIndex(0);
}

void AppSkinTabBar::setCurrentIndex(int index)
{
    // An index out of range changes nothing, which also covers the constructor's call with an
    // empty label list.
    if (index < 0 || index >= tabs.size())
        return;
    current = index;
    for (int i = 0; i < tabs.size(); ++i) {
        // Blocking the tab's signals keeps setChecked from announcing a toggle.
        const QSignalBlocker blocker(tabs[i]);
        tabs[i]->setChecked(i == index);
    }
}

void AppSkinTabBar::choose(int index)
{
    // Has to be compared first, as setCurrentIndex overwrites the current index.
    const bool changed = index != current;
    // A tap on the selected tab leaves it selected.
    setCurrentIndex(index);
    if (changed)
        Q_EMIT activated(index);
}

void AppSkinTabBar::resizeEvent(QResizeEvent*)
{
    if (tabs.isEmpty())
        return;
    const int n = int(tabs.size());
    for (int i = 0; i < n; ++i) {
        // Computing both edges from the full width spreads the rounding without gaps: 100 pixels
        // and three tabs give edges 0, 33, 66 and 100.
        const int left = width() * i / n;
        const int right = width() * (i + 1) / n;
        tabs[i]->setGeometry(left, 0, right - left, height() - 1);
    }
}

void AppSkinTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
    fill.setColorAt(1, QColor(0xD0, 0xD0, 0xD0));
    painter.fillRect(rect(), fill);
    // The highlight: a light line along the top and a darker one closing the bar at the bottom.
    painter.fillRect(QRect(0, 0, width(), 1), Qt::white);
    painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0xB9, 0xB9, 0xB9));
}
