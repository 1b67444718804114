#pragma once

#include "controls/core/ControlMarkers.h"
#include "controls/core/IWFControl.h"
#include "model/actions/ActionUtil.h"
#include "toolkit/SkinnableComponent.h"
#include "toolkit/UISkin.h"

#include <QList>
#include <QPointer>

#include <functional>

class ThemePiece;

Q_DECLARE_METATYPE(ActionClickData)

/// The root of every control view: a skinnable component bound to one live control element of the document.
///
/// Binding (`setXmlData`) reads the element into the view: `data`, the five cached children, autosize, every
/// `style` and `text` attribute as a style, and every advanced property as a property that the kind accepts
/// (`acceptAdvancedProperty`) or, for any other name, as a style; a name from a document never reaches anything
/// else. Edits go back into the same element through the `setWF...` accessors, which never create a missing
/// child. In preview a tap on a view that carries an action (its own, or an enclosing group's or master's)
/// sends the bubbling "controlClickEvent" whose data is the `ActionClickData`; nothing of preview is written
/// into the document. Layout applies the natural size when autosize is on, writing `width` and `height` into the
/// transform, never in `paint()` and without marking the document changed. The view draws nothing of the
/// control itself: its skin does.
class WFBase : public SkinnableComponent, public IWFControl {
    Q_OBJECT
public:
    explicit WFBase(QGraphicsItem* parent = nullptr);
    ~WFBase() override;

    /// The kind's name from the bound element ("Button"), empty when unbound.
    QString kindName() const;

    // IWFControl and SkinHost.
    UIComponent* hostView() override { return this; }
    XmlNode xmlData() const override { return element; }
    void setXmlData(const XmlNode& element) override;
    QList<XmlNode> data() const override { return dataNodes; }
    void setData(const QList<XmlNode>& data) override;
    bool isEditable() const override { return boolEditable; }
    void setIsEditable(bool value) override;
    bool isTransformSelected() const override { return boolTransformSelected; }
    void setIsTransformSelected(bool value) override;
    bool isTextEdit() const override { return boolTextEdit; }
    XmlNode xmlComment() const override { return commentThread; }
    void setXmlComment(const XmlNode& thread) override;
    bool isEventIconVisible() const override { return boolEventIconVisible; }
    void setIsEventIconVisible(bool value) override;
    QString mode() const override { return strMode; }
    void setMode(const QString& mode) override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    QString getWFProperty(const QString& name) const override;
    void setWFStyle(const QString& name, const QVariant& value) override;
    QString getWFStyle(const QString& name) const override;
    void setWFTextStyle(const QString& name, const QVariant& value) override;
    QString getWFTextStyle(const QString& name) const override;
    void setWFNote(const QString& name, const QVariant& value) override;
    QString getWFNote(const QString& name) const override;
    bool hasAdvancedProperties() const override { return true; }
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    QString getWFAdvancedProperty(const QString& name) const override;
    void removeAllItems() override;

    // The control group: every control view, not groups.
    bool isAutoSize() const { return boolAutoSize; }
    /// Setting it applies the natural size at once.
    void setIsAutoSize(bool value);
    bool hasEvents() const { return boolHasEvents; }
    void setHasEvents(bool value) { boolHasEvents = value; }
    /// The enabled state; the toolkit's own enabled flag is never changed, the skin state shows it.
    bool isControlEnabled() const { return componentState; }
    void setControlEnabled(bool value);
    /// The skin class that a list skin gives this view as its item renderer.
    QString skinChange() const { return strSkinChange; }
    void setSkinChange(const QString& skinClass);
    bool isNativeCheckReq() const { return boolNativeCheckReq; }
    void setIsNativeCheckReq(bool value) { boolNativeCheckReq = value; }
    /// Lists, tables and pickers rebuild their items from `data`; the base does nothing.
    virtual void refreshData() { }
    /// Binds a state copy back to its element in the screens.
    virtual void resetState();

    int nativeWidth() const { return intNativeWidth; }
    int nativeHeight() const { return intNativeHeight; }
    /// The item renderers of a list kind.
    QList<QPointer<WFBase>> arrRenderer;

    /// The cached children of the bound element; empty when it has none.
    QList<XmlNode> xmlTransform, xmlStyles, xmlNotes, xmlTextStyle, xmlAdvancedProperties;

    /// Converts a stored value to text as the document stores it: "true"/"false", shortest numbers, text.
    static QString valueText(const QVariant& value);
    /// A stored colour as a text style stores it: "0x" and lower-case hexadecimal; "0x0" for a non-number.
    static QString textColorForm(const QVariant& value);
    /// Whether the mode is "PreviewMode".
    static bool isPreview(const QString& mode);
    /// Whether the node is the children element of a group or a master instance.
    static bool isGroupHolder(const XmlNode& node);
    /// The text of the first `label` child of the first data element; empty without one.
    static QString dataLabel(const QList<XmlNode>& data);

protected:
    /// Takes one advanced property by name, with the value as binding reads it from the element (true, false, a
    /// number, or text). Kinds accept their own names and pass the rest on; false makes the name a style.
    virtual bool acceptAdvancedProperty(const QString& name, const QVariant& value);
    // Conversions of an advanced-property value to the type of the kind's property.
    static QString propertyText(const QVariant& value);
    static double propertyNumber(const QVariant& value);
    static int propertyInt(const QVariant& value);
    static bool propertyBool(const QVariant& value);

    /// Edit-mode listeners of the kinds (double tap to edit text); nothing in the base.
    virtual void addEditEvents() { }
    virtual void removeEditEvents() { }
    /// For kinds that edit a text in place: each double tap goes to `handler`, and with `partsTakeTouches`
    /// the parts take touches so that the tap finds what was hit.
    void listenForEditTaps(std::function<void(UIEvent&)> handler, bool partsTakeTouches = true);
    /// Ends that: the listener goes, the parts take no touches again outside preview, an open editor closes.
    void stopEditTaps(bool partsTakeTouches = true);
    /// Runs after every mode assignment that changed the mode; kinds save and restore their preview state here.
    virtual void modeChanged(const QString& previous, const QString& current);
    /// Applies the natural size (`nativeWidth` x `nativeHeight`) while autosize is on.
    void setAutoSize();
    void setNativeSize(double width, double height);

    /// The items whose action a tap reports: the outermost enclosing group or master that carries one wins,
    /// else the control's own. Lists start from the tapped row.
    virtual QList<XmlNode> getEventData(UIComponent* tapped, const XmlNode& element, const QList<XmlNode>& found);
    /// Whether the element, or a group or master around it, carries a valid action.
    virtual bool validateEvents(const XmlNode& element) const;
    /// Works out `hasEvents` on entering preview.
    virtual bool computeHasEvents() const;

    QString getCurrentSkinState() const override;
    void skinAttached() override;
    void skinDetaching() override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;

private:
    void applyAdvancedPropertyAtBinding(const QString& name, const QString& text);
    void listenForTaps(bool listen);
    void onTap(UIEvent& event);
    static XmlNode firstOf(const QList<XmlNode>& list) { return list.isEmpty() ? XmlNode() : list.first(); }

    XmlNode element;
    QList<XmlNode> dataNodes;
    XmlNode commentThread;
    QString strMode;
    QString strSkinChange;
    ControlMarkers markers{*this};
    int tapListener = 0;
    int textEditListener = 0;
    int editTapListener = 0;
    int intNativeWidth = 0;
    int intNativeHeight = 0;
    bool boolEditable = false;
    bool boolTransformSelected = false;
    bool boolTextEdit = false;
    bool boolAutoSize = false;
    bool boolHasEvents = false;
    bool boolEventIconVisible = false;
    bool boolNativeCheckReq = false;
    bool componentState = true;
};

/// Kinds whose whole look is their skin: "normal" and "disabled", and the optional part `content`.
class WFSimpleControlBase : public WFBase {
    Q_OBJECT
public:
    using WFBase::WFBase;
};

/// Chart kinds: `chartType` chooses the skin's picture.
class WFChartBase : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
    QString chartType() const { return strChartType; }
    void setChartType(const QString& type);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;

private:
    QString strChartType;
};
