/*
 * Checks how pending edits, kept as action attributes on nodes of the content, comments and
 * manifest, turn into an ordered set of server actions with XPath targets. Building a save also
 * changes the document: nodes are stamped, marks are removed and deleted masters and comments
 * leave the tree, so a second build sends nothing. If the post fails, restorePendingActions brings
 * the marks back for the next save. The paths are tried in pugixml, a separate XPath engine, on
 * copies serialised before the build.
 */
#include "DocumentFixture.h"

#include <pugixml.hpp>

namespace {

using Set = DocumentChangeSet;

// One action flattened together with the file name of its resource. The content is the first
// element inside xmlcontent and is null for a delete.
struct SentAction {
    QString resource;
    QString type;
    QString xpath;
    QString saverevisions;
    QString resourceid;
    XmlNode content;
};

// Walks the resources and then their actions in document order, so a position in the list is the
// position in the change set.
QList<SentAction> actionsOf(const DocumentChangeSet& set)
{
    QList<SentAction> actions;
    for (const XmlNode& resource : set.root().elements(u"resource")) {
        for (const XmlNode& action : resource.elements(u"action")) {
            actions.append({resource.attribute(u"file-name"), action.attribute(u"type"),
                action.firstElement(u"xpath").text(), action.attribute(u"saverevisions"),
                action.attribute(u"resourceid"), action.firstElement(u"xmlcontent").firstElement()});
        }
    }
    return actions;
}

/// "type target" per action, the short form the ordering rules are read in.
QStringList shortForms(const DocumentChangeSet& set)
{
    QStringList forms;
    for (const SentAction& action : actionsOf(set))
        forms.append(action.type + u' ' + action.xpath);
    return forms;
}

/// The nodes that an outside XPath engine finds for a path in a document.
pugi::xpath_node_set select(const pugi::xml_document& document, const QString& xpath)
{
    return document.select_nodes(xpath.toUtf8().constData());
}

// ASSERT needs a function that returns void, so the document is filled through a reference. A
// failure leaves this helper but not the test that called it.
void load(pugi::xml_document& document, const QByteArray& xml)
{
    ASSERT_TRUE(document.load_buffer(xml.constData(), size_t(xml.size())));
}

class ChangeSet : public DocumentTest {
protected:
    // The fixed user and time let tests compare stamped XML literally. Although the method is
    // const, the call changes the shared document by stamping nodes and removing marks, so copies
    // needed for comparison must be taken before it.
    UpdateXmlResult build(bool commentsOnly = false) const
    {
        return helper.getUpdateXML(
            QStringLiteral("ann@example.com"), QStringLiteral("Jan 5, 2027 10:30 AM"), commentsOnly);
    }
};

TEST_F(ChangeSet, SendsScreensMastersCommentsAndManifestOfAnEditedDocument)
{
    // Screen A is untouched, B is edited and N is new; C, added below, exists just among the
    // deleted pages. The new thread holds a reply without a mark of its own, so it travels inside
    // the thread.
    open(R"(<wfcontent><pages>
        <page id="A" name="A"><controls/></page>
        <page id="B" name="B" action="update"><controls/></page>
        <page id="N" name="N" action="insert"><controls/></page>
      </pages><masterComponents><control id="M" name="Master Component" action="insert"/></masterComponents></wfcontent>)",
        R"(<wfcomments><page id="A"><comments refID="T" title="t" action="insert"><comment refID="R" text="hi"/></comments></page></wfcomments>)",
        R"(<manifest><file type="image/jpeg" path="Pictures/p.png" action="append" mediatype="external"/></manifest>)");
    XmlNode deleted = parse(R"(<page id="C" name="C" action="delete"><controls/></page>)");
    model.xmlDeletedPages.appendChild(deleted);
    // Stored together with its bytes, so the manifest result hands over those bytes. In the
    // offline test a picture is stored without them and comes back as a bitmap.
    model.storeImage(QStringLiteral("Pictures/p.png"), QImage(4, 4, QImage::Format_RGB32), "jpeg bytes");

    const UpdateXmlResult result = build();
    const QList<SentAction> sent = actionsOf(result.changeSet);

    struct Expected {
        const char* resource;
        const char* type;
        QString xpath;
        const char* saverevisions;
        const char* resourceid;
    };
    // N is placed after B, the screen in front of it, which the server already has. Just the
    // replaced screen asks for saverevisions, and the delete and the manifest entry carry no
    // resourceid.
    const Expected expected[] = {
        {"content.xml", "replace", Set::pagePath("B"), "true", "B"},
        {"content.xml", "insertafter", Set::pagePath("B"), "false", "N"},
        {"content.xml", "delete", Set::pagePath("C"), "false", ""},
        {"content.xml", "insertaschild", "wfcontent/masterComponents", "false", "M"},
        {"comments.xml", "insertaschild", Set::threadPath("A", "T"), "false", "T"},
        {"manifest.xml", "insertaschild", "manifest", "false", ""},
    };
    ASSERT_EQ(sent.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const SentAction& action = sent[qsizetype(i)];
        EXPECT_EQ(action.resource, expected[i].resource) << i;
        EXPECT_EQ(action.type, expected[i].type) << i;
        EXPECT_EQ(action.xpath, expected[i].xpath) << i;
        EXPECT_EQ(action.saverevisions, expected[i].saverevisions) << i;
        EXPECT_EQ(action.resourceid, expected[i].resourceid) << i;
        EXPECT_EQ(action.content.isNull(), action.type == u"delete") << i;
    }

    // What is sent is stamped and unmarked, and so is the document that the same save stores.
    EXPECT_EQ(write(sent[0].content), write(page(1)));
    EXPECT_EQ(page(1).attribute(u"user"), "ann@example.com");
    EXPECT_EQ(page(1).attribute(u"modifiedtime"), "Jan 5, 2027 10:30 AM");
    EXPECT_FALSE(page(2).hasAttribute(u"action"));
    EXPECT_FALSE(deleted.hasAttribute(u"action"));
    // The stamp goes on the thread and not on the reply inside it, and the insert mark is gone.
    EXPECT_EQ(write(sent[4].content),
        R"(<comments refID="T" title="t" user="ann@example.com" modifiedtime="Jan 5, 2027 10:30 AM"><comment refID="R" text="hi"/></comments>)");
    // The action and mediatype attributes serve the save itself and are stripped from the entry
    // that is sent.
    EXPECT_EQ(write(sent[5].content), R"(<file type="image/jpeg" path="Pictures/p.png"/>)");
    // A screen without a pending action must not be stamped.
    EXPECT_FALSE(page(0).hasAttribute(u"user"));

    ASSERT_TRUE(result.manifest && result.manifest->imageData);
    ASSERT_EQ(result.manifest->imageData->size(), 1);
    EXPECT_EQ(result.manifest->imageData->first().fileName, "Pictures/p.png");
    EXPECT_TRUE(result.manifest->imageData->first().isImageByteArray);
    EXPECT_EQ(result.manifest->imageData->first().bytes, "jpeg bytes");
    // No manifest entry names a common file, so there is nothing to copy.
    EXPECT_TRUE(result.manifest->copyResource.isNull());

    // A second save right after sends nothing again.
    EXPECT_TRUE(actionsOf(build().changeSet).isEmpty());
}

// A new screen is anchored to the screen before it, which may itself have been sent just now.
// Without one before it, the next screen that stays in place serves as anchor, and failing that
// the screen becomes a child of pages. A move is sent as a delete followed by an insert.
TEST_F(ChangeSet, PlacesNewAndMovedScreensNextToScreensTheServerHas)
{
    struct Case {
        QStringList marks; // pending action of P0, P1, ... ("" for none)
        QStringList sent;
    };
    // Take the marks insert, moved, none: P0 has nothing before it and P1 is about to move, so P0
    // goes before P2. P1 is then deleted and inserted after P0, which the server has by that time.
    const Case cases[] = {
        {{"insert", "insert", "insert"},
            {"insertaschild wfcontent/pages", "insertafter " + Set::pagePath("P0"),
                "insertafter " + Set::pagePath("P1")}},
        {{"moved", "", ""}, {"delete " + Set::pagePath("P0"), "insertbefore " + Set::pagePath("P1")}},
        {{"insert", "moved", ""},
            {"insertbefore " + Set::pagePath("P2"), "delete " + Set::pagePath("P1"),
                "insertafter " + Set::pagePath("P0")}},
        {{"insert", "moved"},
            {"insertaschild wfcontent/pages", "delete " + Set::pagePath("P1"), "insertafter " + Set::pagePath("P0")}},
        {{"", "update", "insert"}, {"replace " + Set::pagePath("P1"), "insertafter " + Set::pagePath("P1")}},
    };
    for (const Case& c : cases) {
        // New services for each case keep marks and deleted nodes of one case out of the next. The
        // model is fetched after they are created, so that it belongs to them.
        Services fresh;
        WFControlModel& state = WFControlModel::instance();
        XmlNode content = parse("<wfcontent><pages/></wfcontent>");
        for (int i = 0; i < c.marks.size(); ++i) {
            XmlNode p = XmlNode::element("page");
            p.setAttribute("id", "P" + QString::number(i));
            if (!c.marks[i].isEmpty())
                p.setAttribute("action", c.marks[i]);
            content.firstElement(u"pages").appendChild(p);
        }
        state.setDocument(content, parse("<wfcomments/>"), parse("<manifest/>"));
        const UpdateXmlResult result = DataHelper::instance().getUpdateXML("u", "t");
        EXPECT_EQ(shortForms(result.changeSet), c.sent) << qPrintable(c.marks.join(','));
    }
}

TEST_F(ChangeSet, PathsFindScreensWhateverTheirIds)
{
    // An XPath 1.0 string literal has no escape for its own quote. An id with one kind of quote
    // needs the other kind around it, and an id with both has to be assembled from pieces, as with
    // concat. The other ids look like path syntax or use characters outside ASCII.
    const QStringList ids = {R"(a"b)", "it's", R"("both' kinds")", "x]y/z[@id", "スクリーン é", R"(''"")"};
    XmlNode content = parse("<wfcontent><pages/><masterComponents/></wfcontent>");
    for (const QString& id : ids) {
        XmlNode p = XmlNode::element("page");
        p.setAttribute("id", id);
        p.setAttribute("action", "update");
        content.firstElement(u"pages").appendChild(p);
    }
    model.setDocument(content, parse("<wfcomments/>"), parse("<manifest/>"));
    // Serialised before the build and used below as the server's copy of the document.
    const QByteArray stored = writeXml(content);

    const UpdateXmlResult result = build();

    // Read back by an engine that is not ours, through the text that is posted.
    pugi::xml_document server;
    load(server, stored);
    pugi::xml_document posted;
    load(posted, result.changeSet.toXml());
    const pugi::xpath_node_set actions = posted.select_nodes("/tessaroot/resource/action");
    ASSERT_EQ(actions.size(), size_t(ids.size()));
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // All screens are marked update in the order of ids, so action i belongs to ids[i]. The
        // path must hit exactly one node, and the id of that node is compared, so a path that
        // finds the wrong screen fails too.
        const QString xpath = QString::fromUtf8(actions[size_t(i)].node().child("xpath").text().get());
        const pugi::xpath_node_set found = select(server, xpath);
        ASSERT_EQ(found.size(), 1u) << qPrintable(xpath);
        EXPECT_EQ(QString::fromUtf8(found.first().node().attribute("id").value()), ids[i]);
    }
}

TEST_F(ChangeSet, PathsOfMastersAndCommentsFindTheirNodes)
{
    // The quotes are spread over the levels: a double one in the page id, a single one in a master
    // and a thread id, and both kinds in the reply id. The path to the reply therefore has to
    // quote several ids correctly at once.
    open(R"(<wfcontent><pages><page id="S&quot;1"/></pages>
        <masterComponents><control id="M'1" action="update"/><control id="M2" action="delete"/></masterComponents></wfcontent>)",
        R"(<wfcomments><page id="S&quot;1"><comments refID="T'1" action="update"/>
          <comments refID="T2"><comment refID="R&quot;'" action="delete"/></comments></page></wfcomments>)");
    pugi::xml_document serverContent;
    // Both copies are taken before the build, since it removes M2 and the reply; their delete
    // paths would find nothing in the document afterwards.
    load(serverContent, writeXml(model.xmlContent));
    pugi::xml_document serverComments;
    load(serverComments, writeXml(model.xmlComments));

    const QList<SentAction> sent = actionsOf(build().changeSet);

    ASSERT_EQ(sent.size(), 4);
    for (const SentAction& action : sent) {
        const pugi::xml_document& server = action.resource == u"content.xml" ? serverContent : serverComments;
        EXPECT_EQ(select(server, action.xpath).size(), 1u) << qPrintable(action.xpath);
    }
    // Deleted masters and replies leave the document with their action.
    EXPECT_TRUE(helper.getMasterComponentXML("M2").isNull());
    EXPECT_TRUE(model.xmlComments.firstElement().elements(u"comments")[1].elements().isEmpty());
}

TEST_F(ChangeSet, SendsANewCommentsNodeWholeWithItsNewThreads)
{
    open("<wfcontent><pages><page id=\"S\"/></pages></wfcontent>");
    // The document has no comments for S yet, so this node is new, and the thread and reply added
    // to it are marked as inserts too. Since the new node is sent whole, the marks inside it must
    // not lead to actions of their own: one action covers all three.
    XmlNode node = helper.getPageComments("S");
    XmlNode thread = parse(R"(<comments refID="T" action="insert"><comment refID="R" action="insert"/></comments>)");
    node.appendChild(thread);

    const QList<SentAction> sent = actionsOf(build(true).changeSet);

    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].resource, "comments.xml");
    EXPECT_EQ(sent[0].type, "insertaschild");
    EXPECT_EQ(sent[0].xpath, Set::commentsPagePath("S"));
    EXPECT_EQ(sent[0].resourceid, "S");
    // Marks on the nested nodes have to be cleared along with the outer one, or the next save
    // would send the thread and the reply again.
    EXPECT_FALSE(write(model.xmlComments).contains("action="));
}

// A resource element stays even when it has no actions, in the order content, comments, manifest.
// A save of comments alone leaves out the other two resources and gives no manifest result.
TEST_F(ChangeSet, EmptySetsStillCarryTheirResources)
{
    open("<wfcontent><pages><page id=\"S\"/></pages></wfcontent>");
    EXPECT_EQ(write(build().changeSet.root()),
        R"(<tessaroot><resource relative-path="" file-name="content.xml"/><resource relative-path="" file-name="comments.xml"/>)"
        R"(<resource relative-path="META-INF" file-name="manifest.xml"/></tessaroot>)");
    const UpdateXmlResult commentsOnly = build(true);
    EXPECT_EQ(write(commentsOnly.changeSet.root()),
        R"(<tessaroot><resource relative-path="" file-name="comments.xml"/></tessaroot>)");
    EXPECT_FALSE(commentsOnly.manifest.has_value());
}

TEST_F(ChangeSet, OfflineSaveCollectsPicturesAndCommonCopiesOnce)
{
    // Picture a is in the model, while gone is not and is therefore left out of the image data.
    // Entries b and c name common files, which are listed for copying instead; c is listed even
    // though it has no action mark.
    open("<wfcontent><pages/></wfcontent>", "<wfcomments/>",
        R"(<manifest><file type="image/jpeg" path="Pictures/a.png" action="append" mediatype="external"/>
          <file type="image/jpeg" path="Pictures/gone.png" action="append" mediatype="external"/>
          <file type="image/jpeg" path="Pictures/b.png" action="append" common="icons/set/star.png"/>
          <file type="image/jpeg" path="Pictures/c.png" common="flat.png"/></manifest>)",
        false);
    const QImage picture(3, 3, QImage::Format_RGB32);
    model.storeImage("Pictures/a.png", picture);

    const ManifestResult result = helper.processManifestData();

    ASSERT_TRUE(result.imageData);
    ASSERT_EQ(result.imageData->size(), 1);
    // Stored without bytes, the picture is handed over as a bitmap, and the flag tells the
    // receiver which of the two to read.
    EXPECT_FALSE(result.imageData->first().isImageByteArray);
    EXPECT_EQ(result.imageData->first().bitmap, picture);
    // The common path is split at its last slash: "icons/set/star.png" gives "icons/set" and
    // "star.png", while "flat.png" gives an empty folder.
    EXPECT_EQ(write(result.copyResource),
        R"(<tessaroot><files>)"
        R"(<file relativePath="Pictures" fileName="b.png" commonRelativePath="icons/set" commonFileName="star.png"/>)"
        R"(<file relativePath="Pictures" fileName="c.png" commonRelativePath="" commonFileName="flat.png"/>)"
        R"(</files></tessaroot>)");
    for (const XmlNode& entry : model.xmlDocManifest.elements()) {
        EXPECT_FALSE(entry.hasAttribute(u"action"));
        EXPECT_FALSE(entry.hasAttribute(u"mediatype"));
        EXPECT_FALSE(entry.hasAttribute(u"common"));
    }
    // The first run used up the attributes that mark an entry as pending, so a second one finds no
    // pictures to send.
    EXPECT_FALSE(helper.processManifestData().imageData.has_value());
}

} // namespace

namespace {

TEST_F(ChangeSet, AFailedPostPutsBackWhatTheNextSaveMustSendAgain)
{
    const QString content
        = R"(<wfcontent><pages><page id="A" action="update"/><page id="B" action="moved"/></pages>)"
          R"(<masterComponents><control id="M1"/><control id="M2" action="delete"/></masterComponents></wfcontent>)";
    const QString comments
        = R"(<wfcomments><page id="A"><comments refID="T" action="delete"/>)"
          R"(<comments refID="U"><comment refID="R" action="insert"/></comments></page></wfcomments>)";
    const QString manifest
        = R"(<manifest><file type="image/jpeg" path="Pictures/a.png" action="append" mediatype="external"/></manifest>)";
    open(content, comments, manifest);
    const UpdateXmlResult first = build();
    const QStringList sent = shortForms(first.changeSet);
    // Screen A gives a replace, the moved B a delete and an insert, and M2, thread T, the reply R
    // and the picture one action each: 1 + 2 + 4 = 7.
    ASSERT_EQ(sent.size(), 7);

    // An edit made while the post was on its way keeps its own mark.
    page(0).setAttribute("action", "insert");
    // Puts the marks back on the document's own nodes and returns what the build took out: M2
    // stands again behind M1, and thread T is back beside U. A node that has been marked since
    // then, like A, keeps the newer mark.
    first.changeSet.restorePendingActions();

    EXPECT_EQ(action(page(0)), "insert");
    EXPECT_EQ(action(page(1)), "moved");
    EXPECT_EQ(action(model.xmlMasterComponents.elements()[1]), "delete");
    EXPECT_EQ(model.xmlComments.firstElement().elements().size(), 2);
    EXPECT_EQ(model.xmlDocManifest.firstElement().attribute(u"mediatype"), "external");
    // Gives A its first mark again, so the document is as it was before the first build and must
    // yield the same seven actions in the same order.
    page(0).setAttribute("action", "update");
    EXPECT_EQ(shortForms(build().changeSet), sent);
}

} // namespace
