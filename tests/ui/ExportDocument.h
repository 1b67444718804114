#pragma once

#include "editor/DocumentFixture.h"

#include "base/ManageModel.h"
#include "editor/EditorOperations.h"
#include "model/DataHelper.h"

/// Opens "Shop.wfp", one screen "Home" with a button, and shows it on the editor's canvas: the document that the
/// export dialog's tests export.
inline void openShopWithAButton()
{
    ManageModel::instance().arrDocFileExtensions = {u"wfp"_qs, u"bmml"_qs};
    ManageModel::instance().strDocName = u"Shop.wfp"_qs;
    openRendered(u"<wfcontent><pages><page id=\"p1\" name=\"Home\"><controls>"
                 u"<control name=\"Button\" id=\"a\"><data><label>A</label></data>"
                 u"<transform x=\"10\" y=\"20\" width=\"80\" height=\"30\"/></control>"
                 u"</controls><style backgroundColor=\"0xffffff\"/></page></pages>"
                 u"<masterComponents/></wfcontent>"_qs);
    Editor::instance().widget()->resize(800, 600);
    Editor::instance().changeViewPage(0, std::nullopt, true);
}
