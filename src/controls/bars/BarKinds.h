#pragma once

#include "controls/lists/WFListBase.h"

class ControlFactory;

/// "Link Bar": a row of links with thin separators between them, pinned to the width and height of its links.
/// The first link is selected unless the element names another; in preview a press selects a link.
class WFLinkBar : public WFListBase {
    Q_OBJECT
public:
    explicit WFLinkBar(QGraphicsItem* parent = nullptr);

    void setData(const QList<XmlNode>& data) override;
    void addItemAt(const XmlNode& item, int index) override;
    void removeItemAt(int index) override;
    /// The separators between the links, one fewer than the items.
    int separatorCount() const;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;

    /// How much wider than the control the transform records its pinned width.
    virtual double storedWidthExtra() const { return 8; }
    void syncSeparators();

    QPointer<UIComponent> separators;
};

/// "BreadCrumbs": a trail of links with arrows between them; the last link is the current one and stays drawn
/// selected, while a press in preview still reports the pressed link's action.
class WFBreadCrumbs : public WFLinkBar {
    Q_OBJECT
public:
    explicit WFBreadCrumbs(QGraphicsItem* parent = nullptr);
    void setXmlData(const XmlNode& element) override;
    void setData(const QList<XmlNode>& data) override;
    void addItemAt(const XmlNode& item, int index) override;
    void removeItemAt(int index) override;

protected:
    void rowAdded(WFBase* row, int index) override;
    double storedWidthExtra() const override { return 0; }

private:
    void selectLast();
};

/// "Pagination": the page numbers `minimum` to `maximum` between "<<Previous" and "Next>>" links. The numbers
/// live in the view only; however wide a stored range, only as many as a screen can hold are made.
class WFPagination : public WFListBase {
    Q_OBJECT
public:
    /// The most page numbers shown: more would not fit the widest screen.
    static constexpr int kMostPages = 256;

    explicit WFPagination(QGraphicsItem* parent = nullptr);

    int minimum() const { return intMinimum; }
    void setMinimum(int value);
    int maximum() const { return intMaximum; }
    void setMaximum(int value);

    void setXmlData(const XmlNode& element) override;
    void setData(const QList<XmlNode>& data) override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;
    void setMode(const QString& mode) override;

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override { }
    void removeEditEvents() override { }

private:
    void makePages();

    int intMinimum = 1;
    int intMaximum = 10;
    bool pagesSet = false;
};

/// "Rating": five stars. `selectedIndex` is the number of lit stars, 0 to 5; the list base keeps that number
/// less one. In preview hovering lights the stars up to the one under the finger and a tap keeps that value;
/// edit mode brings the stored value back.
class WFRating : public WFListBase {
    Q_OBJECT
public:
    explicit WFRating(QGraphicsItem* parent = nullptr);

    /// The number of lit stars.
    int rating() const { return WFListBase::selectedIndex() + 1; }
    void setRating(int stars);
    /// Takes the number of lit stars, as stored in the element.
    void setSelectedIndex(int stars) override;
    void setXmlData(const XmlNode& element) override;
    void setData(const QList<XmlNode>& data) override;
    void setMode(const QString& mode) override;

protected:
    void setSelected() override;
    void rowAdded(WFBase* row, int index) override;
    void itemPressed(int) override { }
    void modeChanged(const QString& previous, const QString& current) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override { }
    void removeEditEvents() override { }

private:
    void makeStars();
    void listen(bool on);
    int starAt(const UIEvent& event) const;

    QList<int> listeners;
    int remembered = 0;
    int saved = -1;
};

namespace BarKinds {

/// Registers the link bar, breadcrumbs, pagination and rating kinds, their skins and pictures.
void install(ControlFactory& factory);

} // namespace BarKinds
