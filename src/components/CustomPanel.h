#pragma once

#include "components/BWDisplayUtils.h"
#include "components/PopupDialog.h"
#include "components/PopupEffect.h"

#include <QPointer>

class QLabel;
class PanelDragStrip;
class PanelResizeGrip;

/// The frame of every dialog: a dark panel with a white rim and a title strip by which it is dragged, and an
/// optional resize grip in its bottom-right corner.
///
/// A dialog lays its content out below `headerHeight() + paddingTop()`, inside the paddings (see
/// `contentRect`), in its own `resizeEvent` after calling the frame's.
class CustomPanel : public PopupDialog, public RemovableView, public ShadowedPopup {
    Q_OBJECT

public:
    explicit CustomPanel(QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);

    bool isResizeable() const { return grip != nullptr; }
    void setResizeable(bool resizeable);
    int minResizeWidth() const { return minWidth; }
    void setMinResizeWidth(int pixels) { minWidth = pixels; }
    int minResizeHeight() const { return minHeight; }
    void setMinResizeHeight(int pixels) { minHeight = pixels; }

    int headerHeight() const;
    int paddingLeft() const { return padding(); }
    int paddingRight() const { return padding(); }
    int paddingTop() const { return padding(); }
    int paddingBottom() const { return padding(); }
    int gap() const { return padding(); }
    /// The area below the title strip inside the paddings.
    QRect contentRect() const;

    /// The button that Enter would press; the panel only keeps it for its dialog.
    QWidget* defaultButton() const { return defaultButtonWidget; }
    void setDefaultButton(QWidget* button) { defaultButtonWidget = button; }

    /// The title label, whose font a subclass may change (its size and colour stay).
    QLabel* titleLabel() const { return titleText; }

    void removeAllItems() override;
    void closePopup() override { removeAllItems(); }
    const PopupShadow& popupShadow() const override { return shadow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class PanelResizeGrip;

    static int padding();
    void layoutFrame();

    QLabel* titleText = nullptr;
    PanelDragStrip* strip = nullptr;
    PanelResizeGrip* grip = nullptr;
    PopupShadow shadow;
    QPointer<QWidget> defaultButtonWidget;
    int minWidth;
    int minHeight;
};
