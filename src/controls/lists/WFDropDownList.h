#pragma once

#include "controls/lists/WFListBase.h"
#include "skinning/BaseSkins.h"

#include <QPointer>

class CustomLabel;
class PictureRegistry;

/// "Dropdown List": the closed control shows the text of the item at `selectedIndex`; in preview its open button
/// shows the popup list of every item, and a press on a row selects it and closes the popup. Nothing of it
/// reaches the document, and the natural size is worked out in edit mode only.
///
/// Skin parts: `openButton`, `labelDisplay` (a `CustomLabel`), `dropDown` and `dataGroup` (the popup's rows).
class WFDropDownList : public WFListBase {
    Q_OBJECT
public:
    explicit WFDropDownList(QGraphicsItem* parent = nullptr);

    bool isDropDownOpen() const { return boolOpen; }
    void setDropDownOpen(bool open);
    /// An index at or beyond the item count becomes 0; a negative one stays.
    void setSelectedIndex(int index) override;
    void addItemAt(const XmlNode& item, int index) override;
    void removeItemAt(int index) override;
    void updateData() override;
    void setMode(const QString& mode) override;
    /// The text the closed control shows.
    QString closedText() const;
    /// The open button's sketched box and arrow in one colour, over the button's state fill.
    static void drawOpenButton(QPainter& painter, const QRectF& rect, const QColor& ink);
    /// Registers the sketch theme's drop-down button: the open button's drawing in black.
    static void registerPictures(PictureRegistry& registry);

protected:
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void itemPressed(int index) override;
    void updateDisplayList(double width, double height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchOutsidePresses(bool on);
    void refreshLabel();
    void armButton(bool armed);

    QPointer<CustomLabel> label;
    QPointer<UIComponent> button;
    int buttonListener = 0;
    bool boolOpen = false;
    QPointer<QObject> pressWatch;
};

/// The drop-down's look: the open button over the whole control (state fill, sketched box and arrow), the closed
/// label over it, and the popup list below the control while the state is "open".
class WFDropDownListSkin : public WFBaseSkin {
    Q_OBJECT
public:
    explicit WFDropDownListSkin(QGraphicsItem* parent = nullptr);
    QStringList skinStates() const override { return {u"normal"_qs, u"open"_qs, u"disabled"_qs}; }
    UIComponent* popUp() const { return popup; }
    void updateSkin() override;

protected:
    void createChildren() override;
    void stateChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<UIComponent> openButton;
    QPointer<CustomLabel> label;
    QPointer<UIComponent> popup;
    QPointer<UIDataGroup> rows;
};
