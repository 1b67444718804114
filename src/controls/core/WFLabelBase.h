#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"

#include <QPointer>
#include <QSize>

#include "skinning/CustomLabel.h"

/// The base of text kinds: the data label shown through the wiki markup in the `labelDisplay` part, placed
/// inside the padding styles, a natural size from the text, and in-place editing on a double tap.
///
/// Label changes are applied once per properties pass. Paddings are the styles "paddingLeft", "paddingRight",
/// "paddingTop" and "paddingBottom", whole pixels, 0 when unset.
class WFLabelBase : public WFBase, public ITextEditable {
    Q_OBJECT
public:
    explicit WFLabelBase(QGraphicsItem* parent = nullptr);

    QString label() const { return strLabel; }
    void setLabel(const QString& text);
    int listIndex = -1;
    int columnIndex = -1;
    QString strColumnName;
    QString editorProperty = u"label"_qs;
    /// Off: the kind places its label part and works out its natural size itself.
    bool isPaddingReq = true;

    struct Paddings {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    Paddings paddings() const;
    /// Sets the four padding styles.
    void setPaddings(const Paddings& padding);

    CustomLabel* labelDisplay() const { return labelPart; }

    void setData(const QList<XmlNode>& data) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void removeAllItems() override;

    void startEditText(int index = -1) override;
    void endEditText(int index = -1) override;

protected:
    /// The natural size: by default the first line's width and the label part's height inside the paddings.
    virtual QSize naturalSize(const Paddings& padding);
    /// The label part's height: explicit, else measured.
    double labelHeight() const;
    /// Whether the editor is single-line; the label part's line limit of 1 makes it so.
    virtual bool editsSingleLine() const;

    QString getCurrentSkinState() const override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;

private:
    QString strLabel;
    QPointer<CustomLabel> labelPart;
    bool labelChanged = false;
    bool announcePending = false;
};
