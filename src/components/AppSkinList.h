#pragma once

#include "components/AppSkin.h"

#include <QListView>
#include <QPersistentModelIndex>

class QTimer;

class KineticScroll;

/// A list of the application: rows drawn by a list look, scrolled kinetically by dragging.
///
/// A drag scrolls and a fling keeps it going; neither is a tap. A tap on a row makes it current and selected,
/// then emits `clicked` (and `activated`); selection set from code emits neither.
class AppSkinList : public QListView {
    Q_OBJECT

public:
    explicit AppSkinList(QWidget* parent = nullptr);

    QString listStyleName() const { return strListStyle; }
    void setListStyleName(const QString& name);
    const AppSkin::ListStyles& listStyles() const { return styles; }
    void setListStyles(const AppSkin::ListStyles& styles);

    /// The row being pressed, or an invalid index.
    QModelIndex pressedIndex() const { return pressed; }
    /// Whether the list is being dragged or is still gliding.
    bool isScrolling() const;
    /// Whether the position bar shows now: while the rows move, and for a moment after the list appears.
    bool isIndicatorShowing() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyStyles();

    QString strListStyle;
    AppSkin::ListStyles styles;
    KineticScroll* kinetic = nullptr;
    QPersistentModelIndex pressed;
    QTimer* flash = nullptr;
};
