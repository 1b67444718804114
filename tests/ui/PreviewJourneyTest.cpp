#include "DriveJourney.h"

#include "base/XmlIO.h"

namespace {

/// A device with "Prototype.wfp" in its documents folder and, when given, a stored account.
struct Device {
    QTemporaryDir home;
    QDir documents;

    explicit Device(const QString& account = {})
        : documents(home.filePath(QStringLiteral("Documents/Plandra wireframes")))
    {
        documents.mkpath(QStringLiteral("."));
        QFile::copy(TestSupport::dataPath(QStringLiteral("packages/prototype.wfp")),
            documents.filePath(QStringLiteral("Prototype.wfp")));
        if (account.isEmpty())
            return;
        const QDir storage(home.filePath(QStringLiteral("data/Plandra")));
        storage.mkpath(QStringLiteral("."));
        QFile file(storage.filePath(QStringLiteral("userData.xml")));
        file.open(QIODevice::WriteOnly);
        file.write(
            QStringLiteral("<userInfo><username>%1</username><userid>7</userid></userInfo>").arg(account).toUtf8());
    }

    /// Runs the journey script through the driver; success, or why it failed.
    ::testing::AssertionResult run(const QString& script) const { return DriveJourney::runJourney(home, script); }

    /// A part of the stored package, parsed.
    XmlNode part(const QString& name) const
    {
        const ZipReadResult package = Zip::readFile(documents.filePath(QStringLiteral("Prototype.wfp")));
        return package.ok() ? parseXml(package.data(name)).root : XmlNode();
    }
};

XmlNode labelOf(const XmlNode& content, const QString& controlId)
{
    for (const XmlNode& control : content.descendants(u"control")) {
        if (control.attribute(u"id") == controlId)
            return control.firstElement(u"data");
    }
    return {};
}

} // namespace

// Links each of the five actions from the Events section, saves, previews them all and types into a live
// field; leaving the preview needs no save, and the stored items carry exactly the linked actions.
TEST(PreviewJourney, LinksEveryActionAndPreviewsThemWithoutChangingTheDocument)
{
    if (!DriveJourney::isBuilt())
        GTEST_SKIP() << "plandra-drive is not built";
    const Device device;
    ASSERT_TRUE(device.run(QStringLiteral("preview-actions.script")));

    const XmlNode content = device.part(QStringLiteral("content.xml"));
    ASSERT_TRUE(content);
    const XmlNode greet = labelOf(content, QStringLiteral("btnGreet")).firstElement();
    EXPECT_EQ(greet.attribute(u"messageAlertTitle"), u"Greeting");
    EXPECT_EQ(greet.attribute(u"messageAlert"), u"Hello from the preview");
    EXPECT_EQ(labelOf(content, QStringLiteral("btnSite")).firstElement().attribute(u"openUrl"), u"example.com");
    EXPECT_EQ(labelOf(content, QStringLiteral("btnNext")).firstElement().attribute(u"navigateTo"), u"details");
    const QList<XmlNode> rows = labelOf(content, QStringLiteral("barTabs")).elements();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].attribute(u"pagePopup"), u"details");
    EXPECT_EQ(rows[1].attribute(u"lastViewedScreen"), u"true");
    EXPECT_TRUE(rows[2].attributes().isEmpty());
    EXPECT_EQ(labelOf(content, QStringLiteral("txtName")).firstElement().text(), u"Your name");
}

// Threads on a control and on a point, a reply, a re-anchoring drag, a deletion undone in the editor: the
// package holds each change without a Save.
TEST(PreviewJourney, WritesEveryCommentChangeToThePackageAtOnce)
{
    if (!DriveJourney::isBuilt())
        GTEST_SKIP() << "plandra-drive is not built";
    const Device device(QStringLiteral("ada@example.com"));
    ASSERT_TRUE(device.run(QStringLiteral("preview-comments.script")));

    const XmlNode comments = device.part(QStringLiteral("comments.xml"));
    ASSERT_TRUE(comments);
    const QList<XmlNode> screens = comments.elements(u"page");
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].attribute(u"id"), u"home");
    const QList<XmlNode> threads = screens[0].elements(u"comments");
    ASSERT_EQ(threads.size(), 2);

    const XmlNode onControl = threads[0];
    EXPECT_EQ(onControl.attribute(u"title"), u"Greet copy");
    EXPECT_EQ(onControl.attribute(u"id"), u"btnSite");
    EXPECT_FALSE(onControl.hasAttribute(u"x"));
    const QList<XmlNode> entries = onControl.elements(u"comment");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].attribute(u"text"), u"Say hello instead");
    EXPECT_EQ(entries[1].attribute(u"text"), u"Agreed");
    for (const XmlNode& element : {onControl, entries[0], entries[1]})
        EXPECT_EQ(element.attribute(u"userName"), u"ada@example.com");
    EXPECT_EQ(onControl.attribute(u"time"), entries[0].attribute(u"time"));

    const XmlNode onPoint = threads[1];
    EXPECT_EQ(onPoint.attribute(u"title"), u"Empty corner");
    EXPECT_FALSE(onPoint.hasAttribute(u"id"));
    EXPECT_TRUE(onPoint.hasAttribute(u"x") && onPoint.hasAttribute(u"y"));
    EXPECT_NE(onPoint.attribute(u"refID"), onControl.attribute(u"refID"));
}
