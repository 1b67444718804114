#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"
#include "controls/scroll/BuiltInScrollBar.h"

#include <QPointer>

#include "skinning/CustomLabel.h"

/// The base of the window-like kinds ("Window", "Alert Box", "Browser Window"): a title shown in the `header`
/// band, a control bar (`footer`), the optional chrome icons and an optional vertical scroll bar, all document
/// properties of the control.
///
/// The title is the text of the `title` data child, shown through the wiki markup in `titleDisplay`. Band
/// heights and icon flags are advanced properties ("headerHeight", "controlBarHeight", "isCloseVisible",
/// "isMaximizeVisible", "isMinimizeVisible", "isDragVisible", "vScrollBar", "vScrollBarPosition"). While the
/// selection frame holds the control a double tap on the title edits it in place ("title"). Titles are bold
/// unless the document says otherwise.
class WFWindowBase : public WFBase, public ITextEditable {
    Q_OBJECT
public:
    explicit WFWindowBase(QGraphicsItem* parent = nullptr);
    ~WFWindowBase() override;

    QString title() const { return strTitle; }
    void setTitle(const QString& value);
    int headerHeight() const { return intHeaderHeight; }
    void setHeaderHeight(int value);
    int controlBarHeight() const { return intControlBarHeight; }
    void setControlBarHeight(int value);
    bool headerVisible() const { return boolHeaderVisible; }
    void setHeaderVisible(bool value) { boolHeaderVisible = value; }
    bool controlBarVisible() const { return boolControlBarVisible; }
    void setControlBarVisible(bool value) { boolControlBarVisible = value; }
    bool isCloseVisible() const { return boolClose; }
    void setIsCloseVisible(bool value);
    bool isMaximizeVisible() const { return boolMaximize; }
    void setIsMaximizeVisible(bool value);
    bool isMinimizeVisible() const { return boolMinimize; }
    void setIsMinimizeVisible(bool value);
    bool isDragVisible() const { return boolDrag; }
    void setIsDragVisible(bool value);
    bool vScrollBar() const { return bar.isOn(); }
    /// An equal value changes nothing.
    void setVScrollBar(bool value);
    int vScrollBarPosition() const { return bar.position(); }
    void setVScrollBarPosition(int value);

    /// The scroll bar the control shows, or null.
    WFVScrollBar* scrollBar() const { return qobject_cast<WFVScrollBar*>(bar.bar()); }
    CustomLabel* titleDisplay() const { return titlePart; }
    UIComponent* header() const { return headerPart; }
    UIComponent* footer() const { return footerPart; }
    UIComponent* scrollbarGroup() const { return bar.holder(); }

    void setData(const QList<XmlNode>& data) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setWFTextStyle(const QString& name, const QVariant& value) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void removeAllItems() override;

    /// Edits the title; kinds with more texts pick by what was tapped.
    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void styleChanged(const QString& name) override;
    void addEditEvents() override;
    void removeEditEvents() override;

    /// A double tap while editable on something of the control; the base edits the title when it was tapped.
    virtual void doubleTapped(QGraphicsItem* target);
    /// Opens the control's in-place editor over one of its labels for a document property.
    void openEditor(CustomLabel* label, const QString& property);
    /// Shows a text with its markup in a label part.
    static void showText(CustomLabel* label, const QString& text);
    /// Whether the item is the part or stands inside it.
    static bool isWithin(const QGraphicsItem* item, const QGraphicsItem* part);
    /// Makes a label part take the double taps of edit mode, or ignore touches again.
    static void takeTouches(CustomLabel* label, bool take);

private:
    void applyIcon(UIComponent* part, bool visible);

    QString strTitle;
    int intHeaderHeight = 25;
    int intControlBarHeight = 25;
    bool boolHeaderVisible = true;
    bool boolControlBarVisible = true;
    bool boolClose = false;
    bool boolMaximize = false;
    bool boolMinimize = false;
    bool boolDrag = false;
    bool titleChanged = false;

    QPointer<CustomLabel> titlePart;
    QPointer<UIComponent> headerPart;
    QPointer<UIComponent> footerPart;
    QPointer<UIComponent> closeIcon;
    QPointer<UIComponent> maximizeIcon;
    QPointer<UIComponent> minimizeIcon;
    QPointer<UIComponent> dragIcon;
    BuiltInScrollBar bar{false};
};
