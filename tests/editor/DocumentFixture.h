#pragma once

#include "EditorFixture.h"

#include "base/XmlIO.h"
#include "editor/EditorOperations.h"
#include "editor/EditorPageHost.h"
#include "model/DataHelper.h"
#include "operations/UndoRedoManager.h"
#include "view/Page.h"

/// The screen views' host as far as the canvas serves it.
class CanvasPageHost final : public EditorPageHost {
public:
    using EditorPageHost::EditorPageHost;
    void textChanged(int, const QStringList&, const QString&, const QString&, const QString&, int) override { }
    void showIconPopup(UIComponent*) override { }
    void showImagePopup(const QString&) override { }
    void showPreview(int) override { }
    void showPageAsPopup(int) override { }
    void addNewTip(const QString&) override { }
    void showAlert(const QString&, const QString&) override { }
    void openUrl(const QString&) override { }
    QList<XmlNode> commentThreads() const override { return {}; }
    void selectCommentThread(const QString&) override { }
};

/// A rendered document of one screen shown by the canvas at the scale factor of the test's parameter, whose
/// edits go through the operations.
class DocumentEditing : public ControlFixture, public ::testing::WithParamInterface<int> {
protected:
    explicit DocumentEditing(
        const QString& pageXml = u"<page id=\"p1\" name=\"Home\"><controls/></page>"_qs, const QString& masters = {})
    {
        ManageModel::instance().appScaleFactor = GetParam();
        WFControlModel& model = WFControlModel::instance();
        model.INT_MAX_PAGE_WIDTH = 4095;
        model.INT_MAX_PAGE_HEIGHT = 4095;
        model.setDocument(parseControl(u"<wfcontent><pages>"_qs + pageXml + u"</pages><masterComponents>"_qs + masters
                              + u"</masterComponents></wfcontent>"_qs),
            parseControl(u"<wfcomments/>"_qs), parseControl(u"<manifest/>"_qs));
        OperationServices::instance().canvas = &editor().operationCanvas();
        for (const XmlNode& page : model.xmlPages.elements(u"page"))
            DataHelper::instance().addPage(editor().operationCanvas().createScreenView(page));
        model.setIsDocumentRendered(true);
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

    RecordingHost host;
};
