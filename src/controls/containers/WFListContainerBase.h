#pragma once

#include "controls/containers/NestedViews.h"
#include "controls/core/ControlAbilities.h"
#include "controls/lists/WFListBase.h"

/// The base of a list control whose items are tabs or panes, each with a page of nested controls.
///
/// The element's `components` holds one `container` element per item; all pages share one holder, whose
/// views stand in page order, then element order. A nested view is visible exactly when its page is the
/// selected one, and every change of pages or of the selection applies that again. Page positions follow the
/// rules of the nested container base; `listChildIndex` always names the page a nested element stands in.
class WFListContainerBase : public WFListBase, public NestedHolder {
    Q_OBJECT
public:
    explicit WFListContainerBase(QGraphicsItem* parent = nullptr);

    /// Adds `isContainer`, `actualX`/`actualY` outside containers, and a page named after each item when the
    /// element has no `components`.
    void setXmlData(const XmlNode& element) override;
    void setSelectedIndex(int index) override;
    void setMode(const QString& mode) override;
    void setIsEditable(bool value) override;
    void setWFProperty(const QString& name, const QVariant& value) override;

    /// Inserts the page (index 0 first, else after page index - 1) and has its nested controls built.
    void addContainerItemAt(const XmlNode& page, int index);
    /// Removes the page's nested views and the page element.
    void removeContainerItemAt(int index);
    /// A detached deep copy of the page, or null.
    XmlNode getContainerItemAt(int index) const;
    int numPages() const;

    /// `index` is a page; -1 names the selected page.
    void addComponent(UIComponent* view, int index = -1, bool isOperation = false, int position = -1) override;
    QList<UIComponent*> getAllObjects() const override;
    void setActualXY(const XmlNode& container) override;

protected:
    void updateDisplayList(double width, double height) override;
    XmlNode page(int index) const;
    /// Shows the views of the selected page and hides every other.
    void applyVisibility();

private:
    void requestPage(const XmlNode& page, int index);
    void renumberPages();
    /// The nested elements of every page, page by page.
    QList<XmlNode> pagedElements() const;
};
