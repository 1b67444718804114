#pragma once

#include "editor/EditorFixture.h"

#include "base/ManageModel.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"

/// Opens "Shop.wfp", one screen "Home" with a button, and shows it on the editor's canvas: the document that the
/// export dialog's tests export.
inline void openShopWithAButton()
{
    ManageModel::instance().arrDocFileExtensions = {u"wfp"_qs, u"bmml"_qs};
    ManageModel::instance().strDocName = u"Shop.wfp"_qs;
    WFControlModel& model = WFControlModel::instance();
    model.setDocument(parseControl(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"
                                   u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                                   u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\"/></control>"
                                   u"</controls><style backgroundColor=\"0xffffff\"/></page></pages>"
                                   u"<masterComponents/></wfcontent>"_qs),
        parseControl(u"<wfcomments/>"_qs), parseControl(u"<manifest/>"_qs));
    OperationServices::instance().canvas = &Editor::instance().operationCanvas();
    DataHelper::instance().addPage(
        Editor::instance().operationCanvas().createScreenView(model.xmlPages.firstElement(u"page")));
    model.setIsDocumentRendered(true);
    Editor::instance().widget()->resize(800, 600);
    Editor::instance().changeViewPage(0, std::nullopt, true);
}
