#pragma once

#include "base/XmlNode.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class AppSkinButton;
class PropertiesSection;
class QLabel;
class QScrollArea;
class TransformProperties;
class UIComponent;

/// The property inspector of the editing workspace: one panel, placed and shown by the workspace, that edits
/// the selected controls or, with nothing selected, the shown screen.
///
/// Each assignment of targets collects the parts of their XML that the sections edit and refreshes every
/// section; refreshing never changes the document. Sections turn each edit of the user into one operation on
/// `arrTargetsID`.
class Properties final : public QWidget {
    Q_OBJECT

public:
    /// The places of the stack, top to bottom. A section that does not apply takes no height.
    enum class Slot {
        Notes,
        Transform,
        Align,
        Text,
        Image,
        Background,
        Border,
        Grid,
        PageDescription,
        Revision,
        MasterComponent,
        Advanced,
        Data,
        Events,
    };

    explicit Properties(QWidget* parent = nullptr);
    ~Properties() override;
    /// The one panel, or null before it is made.
    static Properties* instance();

    /// Takes new targets: control views, or one screen view. Ignored without the edit right.
    void setTargets(const QList<UIComponent*>& views);
    /// The targets' elements changed under the panel, through a collaborator's edit: the sections show the new
    /// values. Nothing is committed, and a field the user is typing in keeps the typed text, which commits as
    /// usual when the user leaves it.
    void refreshTargets(const QList<UIComponent*>& views);
    QList<UIComponent*> targets() const;
    void clear();
    /// The position and size section runs again, after the selection frame moved or resized.
    void updateTransformProperties();
    /// The revision history section runs again, after the revision counts were loaded or purged.
    void updateRevisions();
    /// An action change replaced the data item at `index` of the single target: the first data copy and the
    /// sections' rows show it.
    void updateActions(const XmlNode& item, int index);
    /// Asks for a new layout of the stack, for a section whose height changed outside a refresh.
    void invalidateDataPropertiesSize();

    /// Puts the section into its place of the stack; the panel owns it from then on and refreshes it with the
    /// others. One section per place.
    void addSection(Slot slot, PropertiesSection* section);
    /// The section in that place, or null.
    PropertiesSection* section(Slot slot) const;

    /// Moving, resizing and adding snap to the grid. The canvas sets it to the grid's visibility; the Grid
    /// section lets the user switch it while the grid shows.
    bool snapToGrid() const;
    void setSnapToGrid(bool snap);

    // What the sections read.
    QList<XmlNode> dataProvider;
    QList<XmlNode> arrXmlData;
    QList<XmlNode> arrXmlTransform;
    QList<XmlNode> arrXmlTextStyle;
    QList<XmlNode> arrXmlStyles;
    QList<XmlNode> arrXmlAdvanced;
    QStringList arrTargetsID;
    QStringList arrControlNames;
    bool isTargetPage = false;
    bool isMultipleTargets = false;
    bool isListControl = false;
    bool isRowColumnData = false;
    bool hasAction = false;
    bool hasLabels = false;
    bool isTargetChanged = false;
    bool isAlignToPage = true;

    TransformProperties* transformSection() const { return uiTransform; }

Q_SIGNALS:
    /// The close button: the canvas asks the workspace to hide the panel.
    void closeRequested();
    /// The targets were taken; the edit toolbar recomputes its buttons (`enableEditControl` false for a screen).
    void toolbarRefreshRequested(bool enableEditControl, bool enableLock);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The panel's text field that has the focus, or null: a line edit (a stepper's own too) or a text area.
    QWidget* focusedField() const;
    static QString textOf(const QWidget* field);
    /// Remembers what the focused field shows now, after the panel wrote it or when it took the focus.
    void noteShownText();
    static void putBack(QWidget* field, const QString& typed, int cursor);
    void assignTargets(const QList<UIComponent*>& views);
    /// Drops the targets, their ids and their XML slices; the sections keep what they show.
    void forgetTargets();
    bool isUnchanged(const QList<UIComponent*>& views) const;
    void collect(const XmlNode& element);
    void computeFlags();
    int sectionWidth() const;
    void layoutSections();
    void refreshSection(Slot slot);

    QList<QPointer<UIComponent>> arrTargets;
    /// The focused field and the text the panel last showed in it; any other text there is the user's typing.
    QPointer<QWidget> typingField;
    QString shownText;
    /// A refresh for someone else's change that waits until the list the user opened in the panel has closed.
    QMetaObject::Connection refreshOnListClosed;
    QLabel* lblHeader = nullptr;
    AppSkinButton* btnClose = nullptr;
    QScrollArea* uiStack = nullptr;
    QWidget* uiStackContent = nullptr;
    TransformProperties* uiTransform = nullptr;
    /// In stack order.
    QList<std::pair<Slot, PropertiesSection*>> sections;
};
