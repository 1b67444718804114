#pragma once

#include "EditorFixture.h"

#include "base/XmlIO.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"
#include "operations/UndoRedoManager.h"
#include "toolkit/LayoutManager.h"
#include "view/Page.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <span>

/// The largest difference of a colour channel between two pictures of one size.
inline int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            largest = std::max({largest, std::abs(qRed(p[column]) - qRed(q[column])),
                std::abs(qGreen(p[column]) - qGreen(q[column])), std::abs(qBlue(p[column]) - qBlue(q[column]))});
        }
    }
    return largest;
}

/// A control of a test screen: its id, its kind and its place, not autosized.
struct PlacedControl {
    const char* id;
    const char* kind;
    QRect place;
};

/// The screen "Home" (id "p1") holding the controls in that order, the first at the back.
inline QString screenOf(std::span<const PlacedControl> controls)
{
    QString xml;
    for (const auto& [id, kind, r] : controls) {
        xml += QStringLiteral(R"(<control name="%1" id="%2"><transform x="%3" y="%4" width="%5" height="%6" )"
                              R"(isAutoSize="false"/></control>)")
                   .arg(QString::fromLatin1(kind), QString::fromLatin1(id))
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    }
    return u"<page id=\"p1\" name=\"Home\"><controls>"_qs + xml + u"</controls></page>"_qs;
}

/// Opens the document of that content, with no comments and an empty manifest, for operations that reach the
/// screens through the editor's operation canvas.
inline void openDocument(const QString& content)
{
    WFControlModel::instance().setDocument(
        parseControl(content), parseControl(u"<wfcomments/>"_qs), parseControl(u"<manifest/>"_qs));
    OperationServices::instance().canvas = &Editor::instance().operationCanvas();
}

/// Opens the document as `openDocument` does and builds each screen's view through the operation canvas, as
/// rendering the document does.
inline void openRendered(const QString& content)
{
    openDocument(content);
    WFControlModel& model = WFControlModel::instance();
    for (const XmlNode& page : model.xmlPages.elements(u"page"))
        DataHelper::instance().addPage(Editor::instance().operationCanvas().createScreenView(page));
    model.setIsDocumentRendered(true);
}

/// Lays out and delivers what was posted, a few rounds, until what an edit set off has come to rest.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        LayoutManager::validateNow();
        QCoreApplication::processEvents();
    }
}

/// A rendered document of one screen shown by the canvas at the scale factor of the test's parameter, whose
/// edits go through the operations.
class DocumentEditing : public ControlFixture, public ::testing::WithParamInterface<int> {
protected:
    explicit DocumentEditing(
        const QString& pageXml = u"<page id=\"p1\" name=\"Home\"><controls/></page>"_qs, const QString& masters = {})
    {
        ManageModel::instance().appScaleFactor = GetParam();
        allowLargestScreens();
        openRendered(u"<wfcontent><pages>"_qs + pageXml + u"</pages><masterComponents>"_qs + masters
            + u"</masterComponents></wfcontent>"_qs);
        editor().setHost(&host);
        editor().widget()->resize(800, 600);
        editor().widget()->show();
        editor().changeViewPage(0, std::nullopt, true);
    }
    ~DocumentEditing() override
    {
        editor().widget()->hide();
        editor().setHost(nullptr);
    }

    Editor& editor() { return Editor::instance(); }
    QWidget* surface() { return editor().canvas()->viewport(); }
    Page* shown() { return dynamic_cast<Page*>(editor().pageView()); }
    QPoint pixelOf(const QPointF& p)
    {
        CanvasViewport& v = editor().viewport();
        return v.holderToCanvas(v.pageToHolder(p)).toPoint();
    }
    XmlNode content() const { return WFControlModel::instance().xmlContent; }
    XmlNode onlyControl() const { return WFControlModel::instance().xmlPages.descendants(u"control").value(0); }
    QString attr(const char* name) const
    {
        return onlyControl().firstElement(u"transform").attribute(QString::fromLatin1(name));
    }
    /// The control element with the id, anywhere in the document.
    XmlNode control(const QString& id) const
    {
        for (const XmlNode& element : content().descendants(u"control")) {
            if (element.attribute(u"id") == id)
                return element;
        }
        return {};
    }
    /// Selects the shown screen's views of the ids.
    void select(const QStringList& ids) { editor().showTransformTool(shown()->getChildrenByID(ids)); }
    /// The canvas's view of the control with the id.
    static UIComponent* view(const char* id)
    {
        return Editor::instance().canvas()->uiScene()->componentById(QString::fromLatin1(id));
    }

    /// Runs an operation as the user's own edit: applied, and recorded for undo.
    template <class Op, class... Args> static void run(Args&&... args)
    {
        auto op = std::make_shared<Op>(std::forward<Args>(args)...);
        op->isUndoable = true;
        op->doOperation();
    }

    RecordingHost host;
};
