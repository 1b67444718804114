/*
 * Feeds rows of the library's "Templates" category one by one to the editor's buildControlSource
 * and inspects the single control that the fixture's edits record as added. The expected kind and
 * offsets come from the row and the added element themselves, so the test needs no table of
 * templates. DataHelper then confirms that the kinds involved are known.
 */
#include "EditorFixture.h"

#include "model/DataHelper.h"
#include "model/WFModel.h"

namespace {

class LibraryTemplates : public EditorFixture { };

TEST_P(LibraryTemplates, AddEachCompositeAsOneControlHoldingItsMembersInPlace)
{
    // Every template of the "Templates" category is several controls that arrive as one control of the
    // document, a group of the composite's kind, whose members keep their places inside it.
    XmlNode category;
    for (const XmlNode& each : WFModel::instance().xmlComponents.elements())
        if (each.attribute(u"name") == u"Templates")
            category = each;
    ASSERT_FALSE(category.isNull());
    ASSERT_EQ(category.elements().size(), 20);
    // The drop point stays at (100, 40) for each row, so a member with an xgroup of 30 must end at
    // x 130.
    for (const XmlNode& row : category.elements()) {
        const QString kind = row.attribute(u"name");
        // Emptied for each row, so that the size of 1 below counts this template's addition alone.
        edits.added.clear();
        editor().buildControlSource(row.deepCopy(), QPointF(100, 40));
        ASSERT_EQ(edits.added.size(), 1) << kind.toStdString();
        const XmlNode added = edits.added.first();
        EXPECT_EQ(added.name(), u"control") << kind.toStdString();
        EXPECT_EQ(added.attribute(u"name"), kind);
        EXPECT_EQ(added.attribute(u"isGroup"), u"true") << kind.toStdString();
        const QList<XmlNode> members = added.firstElement(u"groupcontrols").elements();
        EXPECT_GE(members.size(), 2) << kind.toStdString();
        for (const XmlNode& member : members) {
            const XmlNode transform = member.firstElement(u"transform");
            EXPECT_EQ(transform.attribute(u"x").toDouble(), 100 + transform.attribute(u"xgroup").toDouble())
                << kind.toStdString();
            EXPECT_EQ(transform.attribute(u"y").toDouble(), 40 + transform.attribute(u"ygroup").toDouble())
                << kind.toStdString();
            EXPECT_FALSE(DataHelper::instance().getDefaultProperty(member.attribute(u"name"), u"source"_qs).isEmpty())
                << kind.toStdString() << " holds an unknown kind " << member.attribute(u"name").toStdString();
        }
        // The composite's own kind must resolve to the group view class.
        EXPECT_EQ(DataHelper::instance().getDefaultProperty(kind, u"source"_qs),
            u"plandra.wfcomponents.view.WFGroupControl"_qs);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, LibraryTemplates, ::testing::Values(1));

} // namespace
