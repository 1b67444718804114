#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class AppSkinButton;

/// The application's tab bar: a row of tabs of which exactly one is selected.
///
/// `activated` means that the user chose another tab; `setCurrentIndex` from code emits nothing.
class AppSkinTabBar : public QWidget {
    Q_OBJECT

public:
    explicit AppSkinTabBar(const QStringList& labels, QWidget* parent = nullptr);

    int currentIndex() const { return current; }
    void setCurrentIndex(int index);
    AppSkinButton* tab(int index) const { return tabs.value(index); }
    int count() const { return int(tabs.size()); }

Q_SIGNALS:
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(int index);

    QList<AppSkinButton*> tabs;
    int current = 0;
};
