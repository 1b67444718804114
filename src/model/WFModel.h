#pragma once

#include "base/Services.h"
#include "base/XmlNode.h"

#include <QByteArray>
#include <QString>

/// The tables the application carries inside itself: component library, component defaults, icon library,
/// drawn-gesture templates, gesture-to-component table, gesture help, user alert texts, help screens, themes
/// and actions.
///
/// All tables but themes and actions are parsed once, when the model is first used, with white space ignored.
/// They are fixed data: copy a node (`deepCopy`) before changing it or putting it into a document.
/// Themes and actions stay unparsed here; at start-up the screen controller parses them with `getXML` into
/// `xmlThemes` and `xmlActions` of `WFControlModel`.
class WFModel {
public:
    static WFModel& instance() { return Services::current().get<WFModel>(); }

    /// Parses one embedded table: UTF-8, white-space-only text dropped, a byte order mark accepted.
    /// A table that does not parse gives a null node.
    static XmlNode getXML(const QByteArray& data);

    /// The bytes of an embedded table, by its resource name ("components.xml"); empty when there is none.
    static QByteArray tableData(const QString& fileName);

    /// Title and message of an alert key. The key itself stands in for a missing table, row or attribute,
    /// and for an empty attribute; an empty key gives empty texts.
    QString alertTitle(const QString& key) const;
    QString alertMessage(const QString& key) const;

    /// Shows the gesture help again and clears the document state.
    void clear();

    const XmlNode xmlComponents; ///< `wfcomponents`: categories of control templates.
    const XmlNode xmlDefaultProperties; ///< `wfDefaultProperties`: one `prop` row per kind.
    const XmlNode xmlIcons; ///< `wficons`: icon categories.
    const XmlNode xmlGestures; ///< `tessaroot`: drawn-gesture templates.
    const XmlNode xmlComponentGestures; ///< `tessaroot`: the kinds a recognised gesture creates.
    const XmlNode xmlGesturesHelp; ///< `wfgestureshelp`: the gesture help rows.
    const XmlNode xmlUserAlerts; ///< `useralerts`: one element per alert key, with `title` and `message`.
    const XmlNode xmlHelp; ///< `help`: the help screens in order.
    const QByteArray clsThemesXml; ///< the themes table, unparsed.
    const QByteArray clsActionsXml; ///< the actions table, unparsed.

    /// The editor shows its gesture help bubble.
    bool showGesturesHelp = true;
    /// Which document list is shown: "openRecentDocs", "openOnlineDocs" or "openImportDocs".
    QString currentDoclistType;

private:
    friend class ::Services;
    WFModel();
};
