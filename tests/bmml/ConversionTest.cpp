/*
 * Converts BMML into the application's control elements and back through ManagerConversion, and
 * compares positions, names, notes and numbering. The first helpers build BMML text; importBmml
 * and exportControls then run one direction each, and some tests feed the result of one into the
 * other. Symbol tests add a FakeReader, which supplies libraries from the test data or from memory
 * and records what was requested. Import reports through parserCompleteEvent, at once if nothing
 * has to be read and otherwise after the reader answers or the time limit passes.
 */
#include "BmmlFixture.h"

#include "support/TestSupport.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace BmmlFixture;

namespace {

// Groups carry the bare id "__group__"; other types get the package prefix. The attributes are
// pasted in unchecked, so callers supply complete name="value" text.
QString control(const QString& type, const QString& attributes, const QString& inner = {})
{
    const QString id = type == u"__group__" ? type : "com.vezizuza.mockups::" + type;
    return "<control controlTypeID=\"" + id + "\" " + attributes + ">" + inner + "</control>";
}

// A symbol instance is a Component control whose src names the library and, after a #, the symbol.
// Overrides stand beside src in the same properties element.
QString symbol(const QString& src, const QString& attributes, const QString& overrides = {})
{
    return control(
        "Component", attributes, "<controlProperties><src>" + src + "</src>" + overrides + "</controlProperties>");
}

QString group(const QString& attributes, const QString& members)
{
    return control("__group__", attributes, "<groupChildrenDescriptors>" + members + "</groupChildrenDescriptors>");
}

// Missing attributes leave their places empty: "100,50 ," is an element with a page position but
// no position inside a group.
QString transformOf(const XmlNode& element)
{
    const XmlNode t = element.firstElement(u"transform");
    return QStringLiteral("%1,%2 %3,%4")
        .arg(t.attribute(u"x"), t.attribute(u"y"), t.attribute(u"xgroup"), t.attribute(u"ygroup"));
}

// The result is a file URL, the base against which relative symbol references such as
// ./assets/lib.bmml are resolved.
QString homePath(const QString& folder = QStringLiteral("bmml"))
{
    return QUrl::fromLocalFile(TestSupport::dataPath(folder + "/home.bmml")).toString();
}

QList<XmlNode> members(const XmlNode& group)
{
    return group.firstElement(u"groupcontrols").elements();
}

} // namespace

TEST(ConverterBase, GeometryOnImport)
{
    // A size of -1 means that the measured size applies. With both at -1 the result is 80 by 24
    // and isAutoSize is true; with only the width at -1 the width is still 80, but isAutoSize is
    // false. A missing position becomes 0, and isLocked appears only if the source has a locked
    // attribute.
    const struct {
        QString geometry;
        QString expected;
    } cases[] = {
        {"x=\"1\" y=\"2\" w=\"-1\" h=\"-1\" measuredW=\"80\" measuredH=\"24\"",
            "<transform aspectratio=\"false\" x=\"1\" y=\"2\" width=\"80\" height=\"24\" isAutoSize=\"true\"/>"},
        {"x=\"1\" y=\"2\" w=\"-1\" h=\"30\" measuredW=\"80\"",
            "<transform aspectratio=\"false\" x=\"1\" y=\"2\" width=\"80\" height=\"30\" isAutoSize=\"false\"/>"},
        {"w=\"5\" h=\"6\" locked=\"false\"",
            "<transform aspectratio=\"false\" x=\"0\" y=\"0\" width=\"5\" height=\"6\" isAutoSize=\"false\" "
            "isLocked=\"false\"/>"},
        {"x=\"1.5\" y=\"2\" w=\"5\" h=\"6\" locked=\"true\"",
            "<transform aspectratio=\"false\" x=\"1.5\" y=\"2\" width=\"5\" height=\"6\" isAutoSize=\"false\" "
            "isLocked=\"true\"/>"},
    };
    for (const auto& [geometry, expected] : cases) {
        const XmlNode controls = importBmml(bmmlDocument(control("iPhoneKeyboard", geometry)));
        EXPECT_EQ(write(controls.childAt(0).firstElement(u"transform")), normal(expected)) << geometry.toStdString();
    }
}

TEST(ConverterBase, NotesTravelEscapedOnceBothWays)
{
    const XmlNode controls = importBmml(bmmlDocument(control("Map", "x=\"0\" y=\"0\"",
        "<controlProperties><customID>My%20id</customID><customData></customData></controlProperties>")));
    // Import decodes My%20id to "My id", and the empty customData becomes an empty desc. Export
    // encodes the name again and leaves the empty property out.
    const XmlNode notes = controls.childAt(0).firstElement(u"notes");
    EXPECT_EQ(write(notes), normal("<notes name=\"My id\" tooltip=\"\" desc=\"\"/>"));
    EXPECT_EQ(write(exportControls(write(controls.childAt(0))).childAt(0).firstElement(u"controlProperties")),
        normal("<controlProperties><customID>My%20id</customID></controlProperties>"));

    // The panel stores typed notes escaped; exporting must not escape them a second time.
    const XmlNode typed = exportControls(
        "<media name=\"Map\"><transform/><notes name=\"a%20b\" tooltip=\"\" desc=\"50%25%20off\"/></media>");
    EXPECT_EQ(write(typed.childAt(0).firstElement(u"controlProperties")),
        normal(
            "<controlProperties><customID>a%20b</customID><customData>50%25%20off</customData></controlProperties>"));

    // An empty customData without a customID isn't enough to create a notes element.
    const XmlNode none = importBmml(
        bmmlDocument(control("Map", "", "<controlProperties><customData></customData></controlProperties>")));
    EXPECT_TRUE(none.childAt(0).firstElement(u"notes").isNull());
}

TEST(ConverterBase, TextStyleAndAutoSizeOnExport)
{
    // An automatic size is exported the way import expects it: -1 for w and h, with the real 80 by
    // 24 in measuredW and measuredH.
    const XmlNode written = exportControls("<media name=\"Map\"><text fontSize=\"12\" color=\"0xFF0000\" "
                                           "fontWeight=\"normal\" textAlign=\"center\"/><transform isAutoSize=\"true\" "
                                           "width=\"80\" height=\"24\" isLocked=\"true\"/></media>");
    const XmlNode out = written.childAt(0);
    EXPECT_EQ(out.attribute(u"w"), "-1");
    EXPECT_EQ(out.attribute(u"h"), "-1");
    EXPECT_EQ(out.attribute(u"measuredW"), "80");
    EXPECT_EQ(out.attribute(u"measuredH"), "24");
    EXPECT_EQ(out.attribute(u"locked"), "true");
    // The colour is written in decimal: 0xFF0000 is 255 * 65536 = 16711680. Underline and italic
    // aren't given in the source and come out as false.
    EXPECT_EQ(write(out.firstElement(u"controlProperties")),
        normal("<controlProperties><size>12</size><color>16711680</color><bold>false</bold><underline>false</underline>"
               "<italic>false</italic><align>center</align></controlProperties>"));
}

TEST(Import, SortsByZOrderAsNumbersKeepingEqualsAndDropsUnknownTypes)
{
    // The manager is driven directly here because importBmml would run the event loop while it
    // waits, which would hide a result that came late.
    ManagerConversion manager;
    XmlNode controls;
    QObject::connect(&manager, &ManagerConversion::parserCompleteEvent, [&](const XmlNode& c) { controls = c; });
    // Compared as text, "10" would come before "2" and "9". HelpButton has no zOrder and sorts
    // first, RedX and Calendar share 9 and keep their order in the document, and the unknown type
    // is left out.
    manager.parseToMockUP(parse(bmmlDocument(control("Map", "zOrder=\"2\"") + control("Webcam", "zOrder=\"10\"")
        + control("NoSuchThing", "zOrder=\"1\"") + control("RedX", "zOrder=\"9\"") + control("Calendar", "zOrder=\"9\"")
        + control("HelpButton", ""))));
    // Nothing to read: the result is there before the call returns.
    ASSERT_FALSE(controls.isNull());
    QStringList names;
    for (const XmlNode& c : controls.elements())
        names.append(c.attribute(u"name"));
    EXPECT_EQ(names, QStringList({"Help Icon", "Map", "Red X", "Calendar", "Webcam"}));

    // An empty document still reports completion; otherwise importBmml would record a failure
    // after its wait.
    EXPECT_EQ(importBmml(bmmlDocument({})).childCount(), 0);
}

TEST(Groups, MembersArePlacedOnThePageAndInsideTheirGroup)
{
    // Offsets add up on the way down: the inner group stands at 100 + 10, 50 + 10 = 110,60, and
    // its Red X at 110 + 5, 60 + 5 = 115,65. The members are sorted by zOrder within their own
    // group, so Webcam (1) comes before the inner group (3) and Map (5).
    const XmlNode controls = importBmml(bmmlDocument(group("x=\"100\" y=\"50\" w=\"60\" h=\"60\" zOrder=\"0\"",
        control("Map", "x=\"10\" y=\"20\" zOrder=\"5\"") + control("Webcam", "x=\"1\" y=\"1\" zOrder=\"1\"")
            + group("x=\"10\" y=\"10\" w=\"20\" h=\"20\" zOrder=\"3\"", control("RedX", "x=\"5\" y=\"5\"")))));
    const XmlNode outer = controls.childAt(0);
    EXPECT_EQ(outer.name(), "group");
    EXPECT_EQ(outer.attribute(u"isGroup"), "true");
    // A group directly on the page has no enclosing group, so xgroup and ygroup are absent.
    EXPECT_EQ(transformOf(outer), "100,50 ,");
    EXPECT_FALSE(outer.firstElement(u"transform").hasAttribute(u"isAutoSize"));
    const QList<XmlNode> inside = members(outer);
    ASSERT_EQ(inside.size(), 3);
    EXPECT_EQ(inside[0].attribute(u"name"), "Webcam");
    EXPECT_EQ(inside[1].attribute(u"name"), "Group");
    EXPECT_EQ(transformOf(inside[1]), "110,60 10,10");
    EXPECT_EQ(transformOf(members(inside[1]).at(0)), "115,65 5,5");
    EXPECT_EQ(transformOf(inside[2]), "110,70 10,20");

    // Exported again the members stand at their places inside the group.
    const XmlNode written = exportControls(write(outer));
    const XmlNode bmmlGroup = written.childAt(0);
    EXPECT_EQ(bmmlGroup.attribute(u"controlTypeID"), "__group__");
    EXPECT_TRUE(bmmlGroup.firstElement(u"controlProperties").isNull());
    const QList<XmlNode> descriptors = bmmlGroup.firstElement(u"groupChildrenDescriptors").elements();
    ASSERT_EQ(descriptors.size(), 3);
    // Export writes the place inside the group, 10,20, and not the page position 110,70.
    EXPECT_EQ(descriptors[2].attribute(u"x"), "10");
    EXPECT_EQ(descriptors[2].attribute(u"y"), "20");
    EXPECT_EQ(descriptors[2].attribute(u"isInGroup"), "1");
    const XmlNode inner = descriptors[1].firstElement(u"groupChildrenDescriptors").firstElement();
    EXPECT_EQ(inner.attribute(u"x"), "5");
    // Ids follow the order of writing: outer group 1, Webcam 2, inner group 3, then its Red X 4.
    // isInGroup holds the id of the directly enclosing group.
    EXPECT_EQ(inner.attribute(u"controlID"), "4");
    EXPECT_EQ(inner.attribute(u"isInGroup"), "3");
}

namespace {

/// "controlID/zOrder/isInGroup" of every written control, members after their group.
QStringList exportedNumbers(const XmlNode& written)
{
    QStringList numbers;
    // The type is spelled out because the function calls itself by name, which a lambda declared
    // with auto can't do.
    std::function<void(const XmlNode&)> collect = [&](const XmlNode& list) {
        for (const XmlNode& c : list.elements()) {
            numbers.append(c.attribute(u"controlID") + "/" + c.attribute(u"zOrder") + "/" + c.attribute(u"isInGroup"));
            // A control that isn't a group has no such element and adds nothing, which ends the
            // recursion.
            collect(c.firstElement(u"groupChildrenDescriptors"));
        }
    };
    collect(written);
    return numbers;
}

} // namespace

TEST(Export, NumbersControlsMembersAndSkipsUnknownNames)
{
    // Unknown names use up neither an id nor a zOrder. Members count on from their group's zOrder,
    // so Calendar and Webcam get 2 and 3, and Red X outside continues with 2, right after the
    // group's 1.
    const XmlNode written = exportControls("<media name=\"Map\"><transform/></media>"
                                           "<control name=\"No Such Kind\"><transform/></control>"
                                           "<group name=\"Group\" isGroup=\"true\"><groupcontrols>"
                                           "<control name=\"Calendar\"><transform/></control>"
                                           "<control name=\"No Such Kind\"/>"
                                           "<media name=\"Webcam\"><transform/></media>"
                                           "</groupcontrols><transform/></group>"
                                           "<markup name=\"Red X\"><transform/></markup>");
    // The control after the group keeps its place in the stacking but takes an id of its own.
    EXPECT_EQ(exportedNumbers(written), QStringList({"1/0/", "2/1/", "3/2/2", "4/3/2", "5/2/"}));
}

TEST(Export, GivesEveryControlOfNestedGroupsAnIdOfItsOwn)
{
    const QString inner = "<group name=\"Group\" isGroup=\"true\"><groupcontrols>"
                          "<media name=\"Map\"><transform/></media><media name=\"Webcam\"><transform/></media>"
                          "</groupcontrols><transform/></group>";
    const QString outer = "<group name=\"Group\" isGroup=\"true\"><groupcontrols>" + inner
        + "<markup name=\"Red X\"><transform/></markup></groupcontrols><transform/></group>";
    // One id counter runs through the whole document in writing order, while zOrder goes back
    // after each group. The first inner group has zOrder 2 and its members 3 and 4, and the Red X
    // beside it takes 3. The second copy of the inner group starts at id 7, so its members refer
    // to 7 and not to 3.
    const XmlNode written = exportControls("<control name=\"Calendar\"><transform/></control>" + outer + inner
        + "<markup name=\"Red X\"><transform/></markup>");
    const QStringList numbers = exportedNumbers(written);
    EXPECT_EQ(
        numbers, QStringList({"1/0/", "2/1/", "3/2/2", "4/3/3", "5/4/3", "6/3/2", "7/2/", "8/3/7", "9/4/7", "10/3/"}));
    QStringList ids;
    for (const QString& number : numbers)
        ids.append(number.section(u'/', 0, 0));
    // A set drops duplicates, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
}

TEST(Export, MasterInstancesBecomeGroupsAtAnyDepth)
{
    const QString masters = "<masterComponents><control id=\"m1\" name=\"Master Component\" isMasterComponent=\"true\">"
                            "<data/><transform x=\"0\" y=\"0\" width=\"90\" height=\"40\"/><masterControls>"
                            "<media name=\"Map\"><transform x=\"5\" y=\"6\" xgroup=\"5\" ygroup=\"6\"/></media>"
                            "<control name=\"Master Component\" isMasterComponent=\"true\" masterid=\"m1\" id=\"self\">"
                            "<transform x=\"0\" y=\"0\"/></control>"
                            "</masterControls></control></masterComponents>";
    // The instance has a place and a small size of its own but no content. Its masterid leads to
    // the definition that supplies the members.
    const QString instance
        = "<control name=\"Master Component\" isMasterComponent=\"true\" masterid=\"m1\" id=\"i1\"><data/>"
          "<transform x=\"40\" y=\"60\" width=\"10\" height=\"10\"/></control>";
    // The nested instance is a changed copy with a place inside its group, so the original text
    // stays usable for the top level.
    const XmlNode written = exportControls(instance + "<group name=\"Group\" isGroup=\"true\"><groupcontrols>"
            + QString(instance).replace("x=\"40\"", "x=\"3\" xgroup=\"3\" ygroup=\"4\"")
            + "</groupcontrols><transform/></group>",
        masters);
    ASSERT_EQ(written.childCount(), 2);
    const XmlNode top = written.childAt(0);
    // The position comes from the instance, the size from the master: 90 by 40 and not the
    // instance's 10 by 10.
    EXPECT_EQ(top.attribute(u"controlTypeID"), "__group__");
    EXPECT_EQ(top.attribute(u"x") + "," + top.attribute(u"y") + " " + top.attribute(u"w") + "x" + top.attribute(u"h"),
        "40,60 90x40");
    // The master's own instance of itself is not expanded inside itself, so it has no converter and stays out.
    const QList<XmlNode> inside = top.firstElement(u"groupChildrenDescriptors").elements();
    ASSERT_EQ(inside.size(), 1);
    EXPECT_EQ(inside[0].attribute(u"x"), "5");
    const XmlNode nested = written.childAt(1).firstElement(u"groupChildrenDescriptors").firstElement();
    EXPECT_EQ(nested.attribute(u"controlTypeID"), "__group__");
    // Inside a group the position written is xgroup, and the master's members are filled in at
    // this level too.
    EXPECT_EQ(nested.attribute(u"x"), "3");
    EXPECT_EQ(nested.firstElement(u"groupChildrenDescriptors").childCount(), 1);
}

TEST(Registry, CrossesTheSplittersAndKnowsEveryFamily)
{
    // The two formats name splitters the opposite way round, so HSplitter becomes "Vertical
    // Splitter". Export has to swap them back, or a round trip would turn each splitter.
    const XmlNode controls = importBmml(bmmlDocument(control("HSplitter", "") + control("VSplitter", "zOrder=\"1\"")));
    EXPECT_EQ(controls.childAt(0).attribute(u"name"), "Vertical Splitter");
    EXPECT_EQ(controls.childAt(1).attribute(u"name"), "Horizontal Splitter");
    const XmlNode written = exportControls(write(controls.childAt(0)) + write(controls.childAt(1)));
    EXPECT_EQ(written.childAt(0).attribute(u"controlTypeID"), "com.vezizuza.mockups::HSplitter");
    EXPECT_EQ(written.childAt(1).attribute(u"controlTypeID"), "com.vezizuza.mockups::VSplitter");

    // A composite control has no single counterpart, so it is written as a group of its parts, and
    // its text style isn't carried over.
    const XmlNode composite
        = exportControls("<control name=\"Login Form\"><text fontSize=\"9\"/><transform/><groupcontrols>"
                         "<media name=\"Map\"><transform xgroup=\"4\"/></media></groupcontrols></control>");
    EXPECT_EQ(composite.childAt(0).attribute(u"controlTypeID"), "__group__");
    EXPECT_TRUE(composite.childAt(0).firstElement(u"controlProperties").isNull());
    EXPECT_EQ(composite.childAt(0).firstElement(u"groupChildrenDescriptors").firstElement().attribute(u"x"), "4");
    // The group doesn't record which composite it came from, so reading it back yields a plain
    // "Group".
    EXPECT_EQ(importBmml(bmmlDocument(write(composite.childAt(0)))).childAt(0).attribute(u"name"), "Group");
}

TEST(Symbols, ResolveNamedAndWholeLibrariesReadOnce)
{
    FakeReader reader;
    const XmlNode controls
        = importBmml(bmmlDocument(symbol("./assets/lib.bmml#A", "x=\"10\" y=\"20\" w=\"200\" h=\"100\" zOrder=\"0\"")
                         + symbol("./assets/lib.bmml#My%20Symbol", "x=\"300\" y=\"300\" w=\"40\" h=\"40\" zOrder=\"1\"")
                         + symbol("./assets/pair.bmml", "x=\"200\" y=\"200\" w=\"60\" h=\"60\" zOrder=\"2\"")
                         + symbol("./assets/lib.bmml#A", "x=\"0\" y=\"0\" zOrder=\"3\"")),
            &reader, homePath());
    // Four instances refer to two libraries. Each library is requested once, although lib.bmml is
    // used three times for two different symbols.
    EXPECT_EQ(reader.requested.size(), 2);
    ASSERT_EQ(controls.childCount(), 4);

    // The named group keeps its members; its own instance of itself inside it yields nothing.
    const XmlNode a = controls.childAt(0);
    EXPECT_EQ(a.attribute(u"name"), "Group");
    // Unlike a plain group on the page, a symbol instance gets xgroup and ygroup even here, equal
    // to its page position.
    EXPECT_EQ(transformOf(a), "10,20 10,20");
    // The instance gives neither a lock nor a name, so neither value is taken from it.
    EXPECT_EQ(a.firstElement(u"transform").attribute(u"isLocked"), "true");
    EXPECT_EQ(a.firstElement(u"notes").attribute(u"name"), "nav bar");
    EXPECT_EQ(members(a).size(), 3);

    // A symbol that is one control is the one member of its group.
    const XmlNode single = controls.childAt(1);
    ASSERT_EQ(members(single).size(), 1);
    EXPECT_EQ(members(single).at(0).attribute(u"name"), "Map");
    // The one member sits at the origin of its group and therefore shares the instance's page
    // position, and its width equals the 40 that the instance asks for.
    EXPECT_EQ(transformOf(members(single).at(0)), "300,300 0,0");
    EXPECT_EQ(members(single).at(0).firstElement(u"transform").attribute(u"width"), "40");

    // A reference without a # takes all controls of the library as one group. The second member
    // lies 30,30 inside it, which gives 200 + 30 = 230 on the page.
    const XmlNode whole = controls.childAt(2);
    EXPECT_EQ(transformOf(whole), "200,200 200,200");
    ASSERT_EQ(members(whole).size(), 2);
    EXPECT_EQ(transformOf(members(whole).at(0)), "200,200 0,0");
    EXPECT_EQ(transformOf(members(whole).at(1)), "230,230 30,30");
}

TEST(Symbols, OverridesReachOnlyTheirInstanceAndFollowPaths)
{
    FakeReader reader;
    // A plain id addresses a direct member and a colon separates the steps of a path: 3:7 is
    // control 7 inside member 3. The path 9:1 finds nothing and is ignored.
    const QString overrides = "<override controlID=\"2\"><color>255</color></override>"
                              "<override controlID=\"3:7\"><color>65280</color></override>"
                              "<override controlID=\"9:1\"><color>1</color></override>";
    const XmlNode controls
        = importBmml(bmmlDocument(symbol("./assets/lib.bmml#A", "x=\"0\" y=\"0\" zOrder=\"0\"", overrides)
                         + symbol("./assets/lib.bmml#A", "x=\"0\" y=\"0\" zOrder=\"1\"")),
            &reader, homePath());
    ASSERT_EQ(controls.childCount(), 2);
    auto colour = [](const XmlNode& element) { return element.firstElement(u"style").attribute(u"backgroundColor"); };
    const QList<XmlNode> first = members(controls.childAt(0));
    EXPECT_EQ(colour(first[0]), "0x000000");
    EXPECT_EQ(colour(first[1]), "255");
    EXPECT_EQ(colour(members(first[2]).at(0)), "65280");
    // The second instance uses the same library without overrides and must keep the original
    // colour, so an override may change only the elements of its own instance.
    EXPECT_EQ(colour(members(controls.childAt(1)).at(1)), "0x000000");
}

TEST(Symbols, InsideAGroupTakeTheGroupsOffset)
{
    FakeReader reader;
    const XmlNode controls = importBmml(bmmlDocument(group("x=\"100\" y=\"50\" w=\"300\" h=\"300\"",
                                            symbol("./assets/lib.bmml#A", "x=\"10\" y=\"10\""))),
        &reader, homePath());
    const XmlNode placed = members(controls.childAt(0)).at(0);
    // The group's 100,50 and the symbol's 10,10 add up to 110,60. The member checked next lies
    // 0,50 inside the symbol and so ends at 110,110.
    EXPECT_EQ(transformOf(placed), "110,60 10,10");
    EXPECT_EQ(transformOf(members(placed).at(1)), "110,110 0,50");
}

TEST(Symbols, UnreadLibrariesDropOnlyTheirInstances)
{
    // Each row makes one symbol unobtainable in a different way. An empty path leaves nothing to
    // resolve the relative reference against, and a stalled read never answers.
    const struct {
        QString reference;
        QString path;
        bool stall;
    } cases[] = {
        {"./assets/missing.bmml#A", homePath(), false},
        {"./assets/broken.bmml#A", homePath(), false},
        {"./assets/lib.bmml#NoSuchSymbol", homePath(), false},
        {"./assets/lib.bmml#A", {}, false},
        {"./assets/lib.bmml#A", homePath(), true},
        {"ftp://example.com/lib.bmml#A", homePath(), false},
    };
    for (const auto& [reference, path, stall] : cases) {
        SCOPED_TRACE(reference.toStdString());
        FakeReader reader;
        // The reader compares locations as text, so this has to be the exact URL that the
        // reference resolves to.
        if (stall)
            reader.stalled.append(QUrl::fromLocalFile(TestSupport::dataPath("bmml/assets/lib.bmml")).toString());
        ManagerConversion manager;
        manager.path = path;
        manager.reader = &reader;
        // The limit has to stay well below the two seconds of waitFor, or the stalled row would
        // fail before the manager gives up.
        manager.timeoutMs = 50;
        XmlNode controls;
        QObject::connect(&manager, &ManagerConversion::parserCompleteEvent, [&](const XmlNode& c) { controls = c; });
        manager.parseToMockUP(parse(bmmlDocument(
            control("Map", "zOrder=\"0\"") + symbol(reference, "zOrder=\"1\"") + control("Webcam", "zOrder=\"2\""))));
        ASSERT_TRUE(waitFor([&] { return !controls.isNull(); }));
        // Map and Webcam remain in their order, and only the symbol between them is missing.
        ASSERT_EQ(controls.childCount(), 2);
        EXPECT_EQ(controls.childAt(1).attribute(u"name"), "Webcam");
        // With no base path the import must finish without asking the reader for anything.
        if (path.isEmpty()) {
            EXPECT_TRUE(reader.requested.isEmpty());
        }
    }
}

TEST(Symbols, LibrariesInTheParentFolderAndEscapedNames)
{
    FakeReader reader;
    // The reference goes up from bmml/assets to bmml, and a literal space in the symbol name works
    // as well as the %20 used elsewhere.
    const XmlNode controls = importBmml(bmmlDocument(symbol("../upper.bmml#My Symbol", "x=\"1\" y=\"1\"")), &reader,
        QUrl::fromLocalFile(TestSupport::dataPath("bmml/assets/home.bmml")).toString());
    ASSERT_EQ(reader.requested.size(), 1);
    EXPECT_EQ(reader.requested[0], QUrl::fromLocalFile(TestSupport::dataPath("bmml/upper.bmml")).toString());
    ASSERT_EQ(controls.childCount(), 1);
    EXPECT_EQ(members(controls.childAt(0)).at(0).attribute(u"name"), "Map");
}

TEST(Symbols, ASymbolThatMultipliesItselfEndsInAPartialImport)
{
    // Each level holds twenty instances of the next: 20^4 controls if nothing bounded it.
    QString library = "<mockup><controls>";
    const QStringList levels = {"A", "B", "C", "D"};
    for (int level = 0; level < levels.size(); ++level) {
        QString inner;
        for (int i = 0; i < 20; ++i) {
            // A, B and C hold twenty instances of the next level, and D ends the chain with twenty
            // plain controls. A alone would therefore expand to 160,000 rules.
            inner += level + 1 < levels.size()
                ? symbol("./deep.bmml#" + levels[level + 1], QStringLiteral("controlID=\"%1\" x=\"%1\" y=\"0\"").arg(i))
                : control("HRule", QStringLiteral("controlID=\"%1\"").arg(i));
        }
        library += control("__group__", "controlID=\"" + QString::number(level) + "\"",
            "<controlProperties><controlName>" + levels[level]
                + "</controlName></controlProperties>"
                  "<groupChildrenDescriptors>"
                + inner + "</groupChildrenDescriptors>");
    }
    library += "</controls></mockup>";
    FakeReader reader;
    // The library exists only in memory, under the URL that ./deep.bmml resolves to beside the
    // home document.
    reader.served.insert(QUrl::fromLocalFile(TestSupport::dataPath("bmml/deep.bmml")).toString(), library.toUtf8());
    QString document;
    for (const QString& level : levels)
        document += symbol("./deep.bmml#" + level, "");
    const XmlNode controls = importBmml(bmmlDocument(document), &reader, homePath());
    ASSERT_FALSE(controls.isNull());
    const qsizetype converted = controls.descendants(u"transform").size();
    // The lower bound shows that what was converted before the limit is kept; the upper bound
    // shows that conversion really stopped there.
    EXPECT_GT(converted, 1000);
    EXPECT_LE(converted, ConversionRun::kMaxControls + 4);
}

TEST(ConverterBase, IconsTravelAsNameAndSize)
{
    // The icon property joins name and size with an escaped bar, %7C. An icon without a size is
    // imported with an empty one and exported as small, so this value changes on a round trip.
    const struct {
        QString given, icon, size, written;
    } cases[] = {
        {"CheckMarkIcon%7Clarge", "CheckMarkIcon", "large", "CheckMarkIcon%7Clarge"},
        {"GtIcon", "GtIcon", "", "GtIcon%7Csmall"},
    };
    for (const auto& c : cases) {
        const XmlNode controls = importBmml(bmmlDocument(
            control("Icon", "x=\"0\" y=\"0\"", "<controlProperties><icon>" + c.given + "</icon></controlProperties>")));
        ASSERT_EQ(controls.childCount(), 1);
        const XmlNode advanced = controls.childAt(0).firstElement(u"advancedproperties");
        EXPECT_EQ(advanced.attribute(u"icon"), c.icon);
        EXPECT_EQ(advanced.attribute(u"iconSize"), c.size);
        const XmlNode written = exportControls(write(controls.childAt(0)));
        EXPECT_EQ(written.childAt(0).firstElement(u"controlProperties").firstElement(u"icon").text(), c.written);
    }
}

TEST(Import, NestingBeyondTheBoundIsLeftOut)
{
    QString nested = control("Map", "x=\"1\" y=\"1\"");
    // Each round wraps the previous text in another group, so Map ends up under 120 of them,
    // deeper than the conversion follows.
    for (int level = 0; level < 120; ++level)
        nested = group("x=\"1\" y=\"1\"", nested);
    const XmlNode controls = importBmml(bmmlDocument(nested + control("Webcam", "zOrder=\"1\"")));
    ASSERT_EQ(controls.childCount(), 2);
    const qsizetype groups = controls.descendants(u"groupcontrols").size();
    // The outer levels are kept up to the bound instead of the whole group being dropped.
    EXPECT_GE(groups, 90);
    EXPECT_LE(groups, ConversionRun::kMaxDepth + 1);
    // Map and Webcam are both media elements, so a count of one means that Webcam arrived and the
    // deeply nested Map did not.
    EXPECT_TRUE(controls.descendants(u"media").size() == 1);
}
