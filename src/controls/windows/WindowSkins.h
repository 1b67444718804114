#pragma once

#include "controls/core/IconPart.h"
#include "toolkit/UITextInput.h"

#include "controls/fields/FieldKinds.h"
#include "skinning/BaseSkins.h"

#include <QPointer>

class CustomLabel;
class ThemePiece;
class WFButton;

/// "Window": the background, the header band and its line, the title, the chrome icons in the header, the
/// footer line with the drag grip, and the scroll bar slot at the right below the header.
class WFWindowSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFWindowSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* headerLine() const { return headerPiece; }
    ThemePiece* footerLine() const { return footerPiece; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    /// Leaves out the icons, title and lines that a frame of that size has no room for.
    void showWhatFits(double width, double height);

    QPointer<UIComponent> header;
    QPointer<UIComponent> footer;
    QPointer<UIComponent> scrollbar;
    QPointer<CustomLabel> title;
    QPointer<IconPart> icons[4];
    ThemePiece* border = nullptr;
    ThemePiece* headerPiece = nullptr;
    ThemePiece* footerPiece = nullptr;
};

/// "Alert Box": an opaque background, the header band with the title, the message centred under it and the two
/// buttons side by side 15 above the bottom; a button shows only while it has a label. No footer. An alert too
/// small for them leaves out the buttons, the title and the header line, and cuts the message at its edges.
class WFAlertBoxSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFAlertBoxSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* headerLine() const { return headerPiece; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> header;
    QPointer<CustomLabel> title;
    QPointer<WFButton> buttons[2];
    ThemePiece* border = nullptr;
    ThemePiece* headerPiece = nullptr;
};

/// "Browser Window": a 65-high header with the title, the navigation icons, the address and search fields, a
/// 23-high footer band with the drag grip, and the scroll bar slot between them. A frame too small for them leaves
/// out the parts that do not fit and cuts the bands at its edges.
class WFBrowserWindowSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFBrowserWindowSkin(QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> header;
    QPointer<UIComponent> footer;
    QPointer<UIComponent> scrollbar;
    QPointer<CustomLabel> title;
    QPointer<WFTextInput> link;
    QPointer<WFSearchBox> searchBox;
    QPointer<IconPart> icons[5];
    ThemePiece* border = nullptr;
    ThemePiece* headerPiece = nullptr;
    ThemePiece* footerPiece = nullptr;
};
