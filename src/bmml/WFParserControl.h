#pragma once

#include "base/XmlNode.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class ImportExportConfiguration;
class IparserControl;

/// What all converters of one conversion run share: the registry of its direction, the symbols resolved
/// for an import, an id counter of its own, and the bounds that keep a hostile file from running away.
struct ConversionRun {
    /// Deeper nesting of groups and symbols is left out.
    static constexpr int kMaxDepth = 100;
    /// A run converts at most this many controls; the rest is left out, so a file that multiplies itself
    /// through symbols ends in a partial import.
    static constexpr int kMaxControls = 20000;

    const ImportExportConfiguration* config = nullptr;
    /// A symbol reference (the `src` text) to a library control or a whole library document.
    QHash<QString, XmlNode> arrSymbolXML;
    /// The references of the symbols being expanded; one met again inside itself yields nothing.
    QSet<QString> expandingSymbols;
    quint64 idCounter = 0;
    /// The last `controlID` that the export gave; each written control takes the next, so that the members of a
    /// group never share a number with a control that follows the group.
    int lastControlId = 0;
    int depth = 0;
    int controls = 0;

    /// Counts one more control; false once the run is full.
    bool admitControl()
    {
        if (controls >= kMaxControls)
            return false;
        ++controls;
        return true;
    }

    /// Visits every BMML control of the list that is not a group, and the members of groups in their place, as
    /// deep as `kMaxDepth`.
    static void forEachControl(const XmlNode& controls, const std::function<void(const XmlNode&)>& visit);

    /// BMML controls converted by the importers of their types, ordered by `zOrder` read as a number (missing is
    /// 0) with equals kept in order. `holder` holds them, or is null at the top of the run.
    std::vector<XmlNode> importControls(const QList<XmlNode>& bmmlControls, IparserControl* holder);
};

/// The protocol through which the manager and the holding converters drive a converter.
class IparserControl {
public:
    /// How a holder places what it holds.
    enum class HolderKind { None, Group, Symbol };

    virtual ~IparserControl() = default;

    /// The control's element in the document model, or null when it yields nothing.
    virtual XmlNode convertToMockup(const XmlNode& bmmlControl) = 0;
    /// The `transform` built by the last import.
    virtual XmlNode xmlMockUPTransform() const = 0;
    /// The BMML `control` of a document-model control numbered `count`.
    virtual XmlNode convertToVezizuza(const XmlNode& control, int count) = 0;
    virtual int count() const = 0;
    virtual XmlNode xmlVezizuzaOut() const = 0;

    /// The converter of the group, symbol instance or composite holding this control; null at the top.
    virtual IparserControl* parent() const = 0;
    virtual void setParent(IparserControl* parent) = 0;
    virtual HolderKind holderKind() const { return HolderKind::None; }
};

/// The common base of every converter: the order of the steps in each direction, each step a hook, and the
/// work that is the same for every kind (z-order, geometry, lock, the property dispatch, text size, bold,
/// italic, underline, custom id and data; on export text style, geometry and notes). A converter serves one
/// control in one direction and is then dropped.
class WFParserControl : public IparserControl {
public:
    WFParserControl() = default;
    WFParserControl(const WFParserControl&) = delete;
    WFParserControl& operator=(const WFParserControl&) = delete;

    XmlNode convertToMockup(const XmlNode& bmmlControl) override;
    XmlNode xmlMockUPTransform() const override { return _xmlTransform; }
    XmlNode convertToVezizuza(const XmlNode& control, int count) override;
    int count() const override { return _count; }
    XmlNode xmlVezizuzaOut() const override { return _xmlVezizuzaOut; }
    IparserControl* parent() const override { return _parent; }
    /// Also joins the holder's run.
    void setParent(IparserControl* parent) override;

    /// The run this converter belongs to; a converter without one converts a single control on its own.
    ConversionRun* run() const { return _run; }
    void setRun(ConversionRun* run) { _run = run; }

    bool isAutoSizeReq = true;
    int defaultWidth = 0;

    using PropertyHook = void (WFParserControl::*)(const XmlNode&);

protected:
    // Import steps.
    virtual void createMocUpOutXML();
    virtual void createMockupTextXML() { }
    virtual void createMockupStyleXML() { }
    virtual void toMockupTransform();
    virtual void toMockUpAdvancedProperties();
    virtual void toParseMockGroupChildrenDescriptors() { }

    // Import property hooks, one per BMML property name.
    virtual void parseText(const XmlNode&) { }
    virtual void parseBold(const XmlNode& property);
    virtual void parseToItalic(const XmlNode& property);
    virtual void parseToUnderline(const XmlNode& property);
    virtual void parseColor(const XmlNode&) { }
    virtual void parseToAlign(const XmlNode&) { }
    virtual void parseToTextOrientation(const XmlNode&) { }
    virtual void parseSize(const XmlNode& property);
    virtual void parseIcon(const XmlNode&) { }
    virtual void parseToIconRotation(const XmlNode&) { }
    virtual void parseToMockUpSelectedIndex(const XmlNode&) { }
    virtual void parseToMockUpVerticalScrollbar(const XmlNode&) { }
    virtual void parseToMockUPCurvature(const XmlNode&) { }
    virtual void parseToMockUpDirection(const XmlNode&) { }
    virtual void parseToMockUpRightArrow(const XmlNode&) { }
    virtual void parseToMockUpLeftArrow(const XmlNode&) { }
    virtual void parseToMockUpToolTipDirection(const XmlNode&) { }
    virtual void parseToMockUpState(const XmlNode&) { }
    virtual void parseToState(const XmlNode&) { }
    virtual void parseToMockRowHeight(const XmlNode&) { }
    virtual void parseToOnOffState(const XmlNode&) { }
    virtual void parseToScrollBarValue(const XmlNode&) { }
    virtual void parseToValue(const XmlNode&) { }
    virtual void parseToShape(const XmlNode&) { }
    virtual void parseToBottomheight(const XmlNode&) { }
    virtual void parseToClose(const XmlNode&) { }
    virtual void parseToDragger(const XmlNode&) { }
    virtual void parseToDrag(const XmlNode&) { }
    virtual void parseToMaximizeRestore(const XmlNode&) { }
    virtual void parseToMinimize(const XmlNode&) { }
    virtual void parseToTopheight(const XmlNode&) { }
    virtual void parseToTabVPosition(const XmlNode&) { }
    virtual void parseToTabHPosition(const XmlNode&) { }
    virtual void parseToSrc(const XmlNode&) { }
    virtual void parseToFilter(const XmlNode&) { }
    virtual void parseToPosition(const XmlNode&) { }
    virtual void parseTolabelPosition(const XmlNode&) { }
    virtual void parseToBorderStyle(const XmlNode&) { }
    virtual void parseToBackgroundAlpha(const XmlNode&) { }
    virtual void parseToBorderColor(const XmlNode&) { }
    virtual void parseToHasHeader(const XmlNode&) { }
    virtual void parseToOrientaion(const XmlNode&) { }
    virtual void parseToPattern(const XmlNode&) { }
    virtual void parseToTopBar(const XmlNode&) { }
    virtual void parseToBgTransparent(const XmlNode&) { }
    virtual void parseToHLines(const XmlNode&) { }
    virtual void parseToVLines(const XmlNode&) { }
    virtual void parseAlternateRowColor(const XmlNode&) { }
    virtual void parseToProgressBarType(const XmlNode&) { }
    virtual void parseNotesCustomID(const XmlNode& property);
    virtual void parseNotesCustomData(const XmlNode& property);

    // Export steps.
    virtual void createVezizuzaOutXML();
    virtual void createVezizuzaControlPropertiesXML();
    virtual void parseMockupDataToVezizuza(const XmlNode&) { }
    virtual void parseMockupStyleToVezizuza(const XmlNode&) { }
    virtual void parseMockupTextToVezizuza(const XmlNode& text);
    virtual void parseMockupTransformToVezizuza(const XmlNode& transform);
    virtual void parseMockupadvancedpropertiesToVezizuza(const XmlNode&) { }
    virtual void parseMockupNotesToVezizuza(const XmlNode& notes);
    virtual void toParseMockGroupTOVezizuza() { }

    // Helpers for the converters.
    /// Makes the output element of an import with its `name`.
    XmlNode createOutElement(const QString& element, const QString& name);
    /// Appends `data` holding one empty `label` to the output, and returns it.
    XmlNode appendEmptyLabelData();
    /// The `text` child of the output, appended when missing.
    XmlNode ensureMockupText();
    /// The `style` child of the output, appended with the given attributes.
    XmlNode appendMockupStyle(std::initializer_list<std::pair<QString, QString>> attributes);
    /// Sets `controlTypeID` to the full id of a BMML type.
    void setControlTypeID(const QString& bmmlType);
    /// Sets a property of the BMML output: replaces the text of one of that name, which keeps its place, or
    /// appends one. Nothing without a `controlProperties` element.
    void setBmmlProperty(const QString& name, const QString& value);
    /// A new id for a control element, from the run's own counter.
    QString newControlId();
    /// Whether the holder places this control inside a group.
    bool isInGroupHolder() const { return _parent && _parent->holderKind() == HolderKind::Group; }

    bool _isAutoSize = false;

    // Import state.
    XmlNode _xmlBalSource;
    XmlNode _xmlMouckUpOut;
    XmlNode _xmlTransform;
    XmlNode _xmlMockUpAdvancedProp;
    XmlNode _xmlMockUpText;
    XmlNode _xmlMockUpStyle;
    XmlNode _xmlMockUpNotes;

    // Export state.
    XmlNode _xmlMockupSource;
    XmlNode _xmlVezizuzaOut;
    XmlNode _xmlBalControlProperties;
    int _count = 0;

private:
    void toMockUpParseControllProperties();
    /// Bold, italic and underline: the text style attribute that the BMML flag stands for.
    void importTextFlag(const XmlNode& property);
    XmlNode ensureNotes();

    IparserControl* _parent = nullptr;
    ConversionRun* _run = nullptr;
    quint64 ownIdCounter = 0;
};
