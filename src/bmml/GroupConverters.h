#pragma once

#include "bmml/WFParserControl.h"

/// A BMML group ("__group__", members under `groupChildrenDescriptors`) and a Group of the document model
/// (`group`, members under `groupcontrols`), both ways. Members convert through the run's registry, and are
/// placed by their position inside the group.
class WFParserGroup : public WFParserControl {
public:
    WFParserGroup() { isAutoSizeReq = false; }
    HolderKind holderKind() const override { return HolderKind::Group; }

protected:
    void createMocUpOutXML() override;
    void toMockUpAdvancedProperties() override { }
    void toParseMockGroupChildrenDescriptors() override;

    void createVezizuzaOutXML() override;
    void createVezizuzaControlPropertiesXML() override { }
    void toParseMockGroupTOVezizuza() override;

private:
    XmlNode groupControls;
};

/// A BMML symbol instance, on import only: the library control (or the whole library) that its `src` names,
/// at the instance's place, with the instance's overrides, as a plain Group.
class WFParserSymbol : public WFParserControl {
public:
    XmlNode convertToMockup(const XmlNode& bmmlControl) override;
    XmlNode xmlMockUPTransform() const override { return innerTransform; }
    HolderKind holderKind() const override { return HolderKind::Symbol; }

protected:
    void createVezizuzaOutXML() override { WFParserControl::createVezizuzaOutXML(); }

private:
    XmlNode buildGroup(const XmlNode& instance, const XmlNode& resolved, bool named) const;
    static void applyOverrides(const XmlNode& instance, const XmlNode& group);

    XmlNode innerTransform;
};

/// A composite template of the document model ("Login Form", "iPhone Email" ...), on export only, written
/// as a BMML group of its members.
class WFParserComposit : public WFParserGroup {
protected:
    void parseMockupTextToVezizuza(const XmlNode&) override { }
};
