#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QStyledItemDelegate>
#include <QWidget>

class AppSkinButton;
class AppSkinList;
class QLabel;
class QStandardItemModel;

/// Draws one row of the gesture help: the gesture's picture, faded, over the name of the control it makes.
/// Every row looks the same whatever its selection or hover state.
class GestureHelpListItem final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kIconRole = Qt::UserRole + 1;

    explicit GestureHelpListItem(int scaleFactor, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int scaleFactor;
};

/// The side panel of sketch mode that lists every gesture: a header "Gestures" with a close button over a
/// scrolling list of the gesture help rows, sorted by name. The workspace places it, slides it and keeps `open`.
class GesturesHelpList final : public QWidget {
    Q_OBJECT
public:
    /// The scale factor is the application's, read once.
    explicit GesturesHelpList(int scaleFactor, QWidget* parent = nullptr);

    bool open() const { return isOpen; }
    void setOpen(bool value) { isOpen = value; }

    XmlNode dataProvider() const { return table; }
    /// Keeps the table and shows its rows sorted by name; a table without rows leaves the list as it was.
    void setDataProvider(const XmlNode& table);
    /// The names of the rows shown, in order.
    QStringList rowNames() const;

    AppSkinButton* closeButton() const { return btnClose; }

Q_SIGNALS:
    /// The close button was pressed; the workspace then closes the panel.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();
    void fitHeader();

    bool isOpen = false;
    XmlNode table;
    QLabel* lblHeader;
    AppSkinButton* btnClose;
    AppSkinList* list;
    QStandardItemModel* model;
};
