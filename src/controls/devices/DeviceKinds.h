#pragma once

#include "controls/core/WFBase.h"

#include <QSize>

class ControlFactory;

/// A device picture that stands upright ("portrait") or turned a quarter turn ("landscape"), with a natural
/// size for each. Every layout pass sets the natural size of the orientation and applies it while autosize is
/// on; another orientation text keeps the natural size set last.
///
/// An orientation that a document brings at binding never swaps the sides, since the stored size already
/// belongs to it. A change from the editor (`setWFAdvancedProperty`) swaps width and height as the kind's
/// `swapsWithoutAutoSize` says, writing them into the transform.
class WFOrientedDevice : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;

    QString orientation() const { return strOrientation; }
    /// Setting the orientation it has does nothing.
    void setOrientation(const QString& value);
    bool isLandscape() const { return strOrientation == u"landscape"; }
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    virtual QSize portraitSize() const = 0;
    virtual QSize landscapeSize() const = 0;
    /// The tablet frame swaps its sides even with autosize off; the others only with it on.
    virtual bool swapsWithoutAutoSize() const { return false; }
    /// The keyboards show one picture per orientation and rebuild their skin after a change.
    virtual bool rebuildsOnTurn() const { return false; }
    /// Runs first when the editor changes the orientation; the phone frame switches autosize on here.
    virtual void beforeEditorTurn() { }

    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void updateDisplayList(double width, double height) override;

private:
    void takeNaturalSize();

    QString strOrientation = u"portrait"_qs;
    bool fromEditor = false;
};

/// "iPhone": the phone frame, 282 x 510 upright; `pattern` colours the screen's bands, `topBar` shows the
/// status bar, `bgTransparent` leaves the screen unpainted. Turning it in the editor switches autosize on, so
/// it always ends at the natural size of the new orientation.
class WFIPhone : public WFOrientedDevice {
    Q_OBJECT
public:
    using WFOrientedDevice::WFOrientedDevice;

    QString pattern() const { return strPattern; }
    void setPattern(const QString& value);
    bool topBar() const { return boolTopBar; }
    void setTopBar(bool value);
    bool bgTransparent() const { return boolBgTransparent; }
    void setBgTransparent(bool value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    QSize portraitSize() const override { return {282, 510}; }
    QSize landscapeSize() const override { return {510, 282}; }
    void beforeEditorTurn() override;
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;

private:
    void redrawSkin();

    QString strPattern = u"allWhite"_qs;
    bool boolTopBar = true;
    bool boolBgTransparent = false;
};

/// "iPhone Keyboard": 227 x 160 upright, 344 x 114 turned.
class WFIPhoneKeyboard : public WFOrientedDevice {
    Q_OBJECT
public:
    using WFOrientedDevice::WFOrientedDevice;

protected:
    QSize portraitSize() const override { return {227, 160}; }
    QSize landscapeSize() const override { return {344, 114}; }
    bool rebuildsOnTurn() const override { return true; }
};

/// "iPad": the tablet frame, 700 x 910 upright, its picture stretched to the box; `topBar` shows the status
/// bar. Turning it swaps the sides whether or not autosize is on.
class WFIPad : public WFOrientedDevice {
    Q_OBJECT
public:
    using WFOrientedDevice::WFOrientedDevice;

    bool topBar() const { return boolTopBar; }
    void setTopBar(bool value);
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

protected:
    QSize portraitSize() const override { return {700, 910}; }
    QSize landscapeSize() const override { return {910, 700}; }
    bool swapsWithoutAutoSize() const override { return true; }
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;

private:
    bool boolTopBar = true;
};

/// "iPad Keyboard": 366 x 136 upright, 472 x 163 turned.
class WFIPadKeyboard : public WFOrientedDevice {
    Q_OBJECT
public:
    using WFOrientedDevice::WFOrientedDevice;

protected:
    QSize portraitSize() const override { return {366, 136}; }
    QSize landscapeSize() const override { return {472, 163}; }
    bool rebuildsOnTurn() const override { return true; }
};

namespace DeviceKinds {

/// Registers the phone and tablet frames and keyboards with their skins and pictures.
void install(ControlFactory& factory);

} // namespace DeviceKinds
