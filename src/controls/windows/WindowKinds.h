#pragma once

#include "controls/buttons/WFButton.h"
#include "controls/windows/WFWindowBase.h"
#include "controls/windows/WindowSkins.h"

class ControlFactory;

/// "Window": a frame with a header band and title, optional close, maximize and minimize icons, a footer with
/// an optional drag grip and an optional scroll bar. It holds no nested controls and keeps its element's size.
class WFWindow : public WFWindowBase {
    Q_OBJECT
public:
    using WFWindowBase::WFWindowBase;
};

/// "Alert Box": a title, a message (`message`) and up to two buttons whose labels are the data children
/// `lblone` and `lbltwo`. The message and both labels are edited in place; in preview the buttons answer the
/// pointer, and nothing of it reaches the document. With autosize on it takes the size of its message and
/// buttons: at least 180 wide.
class WFAlertBox : public WFWindowBase {
    Q_OBJECT
public:
    explicit WFAlertBox(QGraphicsItem* parent = nullptr);

    QString message() const { return strMessage; }
    void setMessage(const QString& value);
    CustomLabel* messageDisplay() const { return messagePart; }
    WFButton* buttonOne() const { return btnOne; }
    WFButton* buttonTwo() const { return btnTwo; }

    void setData(const QList<XmlNode>& data) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setWFTextStyle(const QString& name, const QVariant& value) override;
    void setMode(const QString& mode) override;
    void removeAllItems() override;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void styleChanged(const QString& name) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    void doubleTapped(QGraphicsItem* target) override;

private:
    QString dataText(const QString& child) const;
    void setUpButton(WFButton* button, const QString& child);

    QString strMessage;
    bool messageChanged = false;
    QPointer<CustomLabel> messagePart;
    QPointer<WFButton> btnOne;
    QPointer<WFButton> btnTwo;
};

/// "Browser Window": a title above back, forward, stop and home icons, an address field (`link`, edited in
/// place) and a search field (`search`), both live in preview, a footer with the drag grip, and an optional
/// scroll bar. New ones have a 65-high header and show the grip.
class WFBrowserWindow : public WFWindowBase {
    Q_OBJECT
public:
    explicit WFBrowserWindow(QGraphicsItem* parent = nullptr);

    QString link() const { return strLink; }
    void setLink(const QString& value);
    QString search() const { return strSearch; }
    void setSearch(const QString& value);
    WFTextInput* linkField() const { return tiLink; }
    WFTextInput* searchField() const { return tiSearch; }

    void setData(const QList<XmlNode>& data) override;
    QString getWFProperty(const QString& name) const override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    void setMode(const QString& mode) override;
    void removeAllItems() override;

protected:
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void commitProperties() override;
    void styleChanged(const QString& name) override;
    void addEditEvents() override;
    void removeEditEvents() override;

private:
    QString strLink;
    QString strSearch;
    bool linkChanged = false;
    bool searchChanged = false;
    QPointer<WFTextInput> tiLink;
    QPointer<WFTextInput> tiSearch;
};

/// The window kinds with their skins and pictures.
namespace WindowKinds {

void install(ControlFactory& factory);

} // namespace WindowKinds
