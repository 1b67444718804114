/*
 * Drives the icon dialog in its two uses: without a control it hands over the id of the chosen
 * icon, and with a control it opens on that control's icon and size and writes the choice back.
 * The fixture loads a document with one icon control and stores pictures for a few icons, since
 * the grid offers only icons that have one. Tests then click cells of the grid and check signals,
 * the document, the manifest and the undo stack.
 */
#include "components/AppSkinList.h"
#include "components/CustomDropDown.h"
#include "components/CustomPanelButton.h"
#include "controls/media/IconKinds.h"
#include "model/WFModel.h"
#include "operations/OperationFixture.h"
#include "ui/dialogs/DialogList.h"
#include "ui/dialogs/ImageAssetThumbnailHolder.h"
#include "ui/dialogs/PopupIcons.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The empty iconSize is intended: the dialog has to read it as "small", and writing the choice
// replaces it with that word.
constexpr auto kDocument = R"(<wfcontent><pages><page id="p1" name="Home"><controls>
    <control name="Icon" id="ic1"><transform x="0" y="0" width="24" height="24"/>
      <advancedproperties icon="HomeIcon" iconSize=""/></control>
    </controls></page></pages></wfcontent>)";

class IconLibrary : public OperationTest {
public:
    IconLibrary()
    {
        open(QString::fromUtf8(kDocument));
        model.intCurrPageNum = 0;
        // StopIcon of the table has no picture in this theme.
        for (const char* id : {"HomeIcon", "ReloadIcon", "CameraIcon", "DownArrowIcon"})
            model.storeIcon(PopupIcons::iconKey(QLatin1String(id)),
                std::make_shared<EmbeddedPicture>(EmbeddedPicture{.naturalSize = {16, 16}, .paint = {}}));
    }

    // Lists the keys in the order of the cells, so tests can check the order too. A key is the
    // icon's id with the theme appended, such as "HomeIcon_sketchtheme".
    static QStringList keys(const PopupIcons& dialog)
    {
        QStringList shown;
        for (const WFPropertyIcon* cell : dialog.grid()->cells())
            shown.append(cell->data());
        return shown;
    }
    static QString chosen(const PopupIcons& dialog)
    {
        // The grid has no current cell while nothing is chosen; that becomes an empty string,
        // which no stored key equals.
        const WFPropertyIcon* cell = dialog.grid()->uiPropertyIcon();
        return cell ? cell->data() : QString();
    }
    int manifestEntries(const QString& path) const
    {
        int count = 0;
        // The three comparisons are joined before the addition, so an entry adds 1 only when path,
        // type and media type all match, and 0 otherwise.
        for (const XmlNode& file : model.xmlDocManifest.elements())
            count += file.attribute(u"path") == path && file.attribute(u"type") == u"icon"
                && file.attribute(u"mediatype") == u"resource";
        return count;
    }
};

} // namespace

TEST_F(IconLibrary, WithoutAControlHandsOverTheBareIdAtMediumCellsWithNoSizeChoice)
{
    // The second round shows that a choice is registered anew each time: the manifest holds one
    // entry for the icon after the first dialog and two after the second.
    for (int round = 1; round <= 2; ++round) {
        PopupIcons dialog;
        dialog.setSizeRequired(false);
        dialog.resize(700, 350);
        QSignalSpy chosenIds(&dialog, &PopupIcons::iconChosen);
        QSignalSpy closed(&dialog, &PopupDialog::closed);
        // "All" shows every icon that has a picture once, in table order.
        EXPECT_EQ(keys(dialog),
            QStringList({"DownArrowIcon_sketchtheme", "HomeIcon_sketchtheme", "ReloadIcon_sketchtheme",
                "CameraIcon_sketchtheme"}));
        EXPECT_EQ(dialog.grid()->thumbWidth(), 32);
        // The dialog is never shown, so isVisible() would be false for any child. isVisibleTo()
        // asks whether the drop-down would appear if the dialog did.
        EXPECT_FALSE(dialog.sizeDropDown()->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.selectButton()->isEnabled());
        // Cell 1 is HomeIcon in the order checked above. The double click chooses and confirms in
        // one go: the id arrives without its theme and the dialog closes.
        QTest::mouseDClick(dialog.grid()->cells().at(1), Qt::LeftButton);
        ASSERT_EQ(chosenIds.size(), 1);
        EXPECT_EQ(chosenIds.first().first().toString(), "HomeIcon");
        EXPECT_EQ(closed.size(), 1);
        EXPECT_EQ(manifestEntries("HomeIcon_sketchtheme"), round);
    }
    // With no control there is no change to the document to take back, even though the manifest
    // has grown.
    EXPECT_EQ(int(manager.arrUndoStack().size()), 0);
}

TEST_F(IconLibrary, OpensOnTheControlsSizeAndIconAndAppliesThemAsOneUndoableChange)
{
    const std::pair<QString, int> sizes[] = {{"", 24}, {"large", 48}};
    for (const auto& [size, pixels] : sizes) {
        WFIcon view;
        // The view is built apart from the document and is tied to its element only by the id
        // "ic1", under which the change is later found in the XML.
        view.setId(QStringLiteral("ic1"));
        view.setWFAdvancedProperty(QStringLiteral("icon"), QStringLiteral("HomeIcon"));
        view.setWFAdvancedProperty(QStringLiteral("iconSize"), size);
        PopupIcons dialog;
        dialog.setIconControl(&view);
        EXPECT_EQ(dialog.grid()->thumbWidth(), pixels) << qPrintable(size);
        EXPECT_EQ(dialog.iconSize(), size.isEmpty() ? "small" : size);
        EXPECT_EQ(chosen(dialog), "HomeIcon_sketchtheme");
        EXPECT_TRUE(dialog.selectButton()->isEnabled());
    }

    WFIcon view;
    view.setId(QStringLiteral("ic1"));
    view.setWFAdvancedProperty(QStringLiteral("icon"), QStringLiteral("HomeIcon"));
    PopupIcons dialog;
    dialog.setIconControl(&view);
    // Arrows lacks the control's icon: nothing is chosen until a tap.
    DialogList::select(dialog.categoryList(), 1);
    // Selecting the row is not a click, so the list's clicked signal is sent by hand for the same
    // row 1.
    Q_EMIT dialog.categoryList()->clicked(dialog.categoryList()->model()->index(1, 0));
    EXPECT_EQ(keys(dialog), QStringList({"DownArrowIcon_sketchtheme"}));
    EXPECT_EQ(chosen(dialog), QString());
    EXPECT_FALSE(dialog.selectButton()->isEnabled());
    QTest::mouseClick(dialog.grid()->cells().at(0), Qt::LeftButton);
    dialog.selectButton()->click();

    const XmlNode advanced = control("ic1").firstElement(u"advancedproperties");
    EXPECT_EQ(advanced.attribute(u"icon"), "DownArrowIcon");
    EXPECT_EQ(advanced.attribute(u"iconSize"), "small");
    // Icon and size are both written, yet a single undo step covers them. The node read before the
    // undo shows the old icon after it, so it refers to the document's element and is no copy.
    EXPECT_EQ(int(manager.arrUndoStack().size()), 1);
    manager.undo();
    EXPECT_EQ(advanced.attribute(u"icon"), "HomeIcon");
}

TEST_F(IconLibrary, OpensScrolledToTheControlsIconWhereverItStandsInTheGrid)
{
    // Every icon of the table has a picture, so the control's icon stands far below the first rows.
    for (const XmlNode& icon : WFModel::instance().xmlIcons.descendants(u"icon"))
        model.storeIcon(PopupIcons::iconKey(icon.attribute(u"id")),
            std::make_shared<EmbeddedPicture>(EmbeddedPicture{.naturalSize = {16, 16}, .paint = {}}));
    WFIcon view;
    view.setId(QStringLiteral("ic1"));
    view.setWFAdvancedProperty(QStringLiteral("icon"), QStringLiteral("StarIcon"));
    view.setWFAdvancedProperty(QStringLiteral("iconSize"), QStringLiteral("medium"));
    PopupIcons dialog;
    dialog.setIconControl(&view);
    // The size is set and the dialog shown only after the control is known, so the position must
    // still be right once the grid has its final layout.
    dialog.resize(700, 350);
    dialog.show();
    ImageAssetThumbnailHolder* grid = dialog.grid();
    const WFPropertyIcon* star = grid->uiPropertyIcon();
    ASSERT_NE(star, nullptr);
    // Guards the test's own premise: in a grid that fits its viewport the icon would be visible
    // without any scrolling, and the last check would prove nothing.
    ASSERT_GT(grid->content()->minimumHeight(), 2 * grid->viewport()->height()) << "the grid must need scrolling";
    const QRect shown(star->mapTo(grid->viewport(), QPoint()), star->size());
    EXPECT_TRUE(grid->viewport()->rect().contains(shown)) << shown.y() << " in " << grid->viewport()->height();
}

TEST(IconLibraryKeys, CutOnlyTheThemeFromTheLastUnderscore)
{
    // An id may hold underscores itself, so "My_Icon_sketchtheme" loses only its last part, and a
    // key without an underscore stays whole.
    const std::pair<QString, QString> cases[]
        = {{"HomeIcon_sketchtheme", "HomeIcon"}, {"My_Icon_sketchtheme", "My_Icon"}, {"Plain", "Plain"}};
    for (const auto& [key, id] : cases)
        EXPECT_EQ(PopupIcons::iconIdOf(key), id);
}
