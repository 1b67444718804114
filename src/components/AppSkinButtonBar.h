#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class AppSkinButton;

/// A row of icon buttons without gaps of which one is selected: the text alignment, the arrow direction.
///
/// `activated` means that the user chose another button; `setSelectedIndex` from code emits nothing.
class AppSkinButtonBar : public QWidget {
    Q_OBJECT

public:
    /// One button: its label (its accessible name), its value and the name of its built-in picture.
    struct Item {
        QString label;
        QString data;
        QString icon;
    };

    explicit AppSkinButtonBar(QWidget* parent = nullptr);

    void setItems(const QList<Item>& items);
    const QList<Item>& items() const { return barItems; }
    int selectedIndex() const { return current; }
    void setSelectedIndex(int index);
    AppSkinButton* button(int index) const { return buttons.value(index); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void activated(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QList<Item> barItems;
    QList<AppSkinButton*> buttons;
    int current = -1;
};
