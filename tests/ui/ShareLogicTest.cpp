#include "base/ManageModel.h"
#include "base/Services.h"
#include "base/XmlIO.h"
#include "ui/share/ShareConstants.h"
#include "ui/share/SharedUsers.h"

#include <gtest/gtest.h>

namespace {

const QString kOwner = QStringLiteral("owner@example.org");

QString value(const ShareForm& form, const QString& name)
{
    for (const auto& [key, text] : form) {
        if (key == name)
            return text;
    }
    return QStringLiteral("<absent>");
}

XmlNode reply(const QString& xml)
{
    return parseXml(xml).root;
}

} // namespace

TEST(SharedUsers, KeepsPseudoUsersInFrontWithoutRightsAndNeverSendsTheOwnerOrThePublicAccount)
{
    SharedUsers users(kOwner);
    users.load(reply(QStringLiteral(R"(<r><document public="true">)"
                                    R"(<user email="%1"><permissions edit="true"/></user>)"
                                    R"(<user email="ann@example.org"><permissions edit="true" clone="false"/></user>)"
                                    R"(<user email="*@*"><permissions edit="true" clone="true"/></user>)"
                                    R"(<user email="%2"><permissions edit="true"/></user>)"
                                    R"(<user email="ann@example.org"><permissions edit="false" clone="yes"/></user>)"
                                    R"(</document></r>)")
                         .arg(ShareConstants::STR_USER_PUBLIC_ID, kOwner)));

    QStringList order;
    for (const SharedUser& user : users.rows())
        order.append(user.address);
    EXPECT_EQ(order,
        (QStringList{
            ShareConstants::STR_USER_PUBLIC_ID, QStringLiteral("*@*"), QStringLiteral("ann@example.org"), kOwner}));
    // The later entry of an address counts; anything but "true" is off.
    EXPECT_FALSE(users.row(QStringLiteral("ann@example.org"))->write);
    EXPECT_FALSE(users.row(QStringLiteral("ann@example.org"))->clone);
    EXPECT_FALSE(users.row(QStringLiteral("*@*"))->write);

    EXPECT_FALSE(users.remove(kOwner));
    EXPECT_TRUE(users.contains(kOwner));

    const ShareForm form = users.params(QStringLiteral("D1"), 7);
    EXPECT_EQ(value(form, QStringLiteral("publicDoc")), u"true");
    EXPECT_EQ(value(form, QStringLiteral("email[0]")), u"*@*");
    EXPECT_EQ(value(form, QStringLiteral("edit[0]")), u"false");
    EXPECT_EQ(value(form, QStringLiteral("email[1]")), u"ann@example.org");
    EXPECT_EQ(value(form, QStringLiteral("read[1]")), u"true");
    EXPECT_EQ(value(form, QStringLiteral("email[2]")), u"<absent>") << "neither owner nor public account is sent";

    users.remove(ShareConstants::STR_USER_PUBLIC_ID);
    EXPECT_EQ(value(users.params(QStringLiteral("D1"), 7), QStringLiteral("publicDoc")), u"false");
    users.create(ShareConstants::STR_USER_PUBLIC_ID);
    EXPECT_EQ(users.rows().first().address, ShareConstants::STR_USER_PUBLIC_ID);
}

TEST(SharedUsers, CloneSwitchesWriteOnButWriteOffLeavesClone)
{
    SharedUsers users(kOwner);
    const QString ann = QStringLiteral("ann@example.org");
    users.create(ann);
    users.toggleClone(ann);
    EXPECT_TRUE(users.row(ann)->write);
    EXPECT_TRUE(users.row(ann)->clone);
    users.toggleWrite(ann);
    const ShareForm form = users.params(QStringLiteral("D"), 1);
    EXPECT_EQ(value(form, QStringLiteral("edit[0]")), u"false");
    EXPECT_EQ(value(form, QStringLiteral("clone[0]")), u"true");
    users.create(ann, true, false);
    EXPECT_EQ(users.rows().size(), 1) << "a second row for one address only sets its rights";
    EXPECT_FALSE(users.row(ann)->clone);
}

TEST(ContactSearch, OrdersPseudoUsersByWhetherThereAreContacts)
{
    const QString publicId = ShareConstants::STR_USER_PUBLIC_ID;
    const auto addresses = [](const QList<ContactEntry>& entries) {
        QStringList list;
        for (const ContactEntry& entry : entries)
            list.append(entry.address);
        return list;
    };
    EXPECT_EQ(addresses(ContactSearch::workingList(std::nullopt)), (QStringList{QStringLiteral("*@*"), publicId}));
    const XmlNode held
        = reply(QStringLiteral("<contact-list><contact>b@x.org</contact><contact>a@x.org</contact></contact-list>"));
    EXPECT_EQ(addresses(ContactSearch::workingList(QList<XmlNode>{held})),
        (QStringList{publicId, QStringLiteral("*@*"), QStringLiteral("b@x.org"), QStringLiteral("a@x.org")}));
}

TEST(ContactSearch, MatchesWithoutCaseButTheFirstCharacterWithCase)
{
    const XmlNode held = reply(QStringLiteral("<contact-list><contact>jo@x.org</contact><contact>Jan@x.org</"
                                              "contact><contact>ajo@x.org</contact></contact-list>"));
    const struct {
        QString text;
        QStringList shown;
    } cases[] = {
        {QStringLiteral("j"), {QStringLiteral("jo@x.org")}},
        {QStringLiteral("J"), {QStringLiteral("Jan@x.org")}},
        {QStringLiteral("ja.*org"), {}},
        {QStringLiteral("("), {}},
        {QStringLiteral("*@*"), {}},
        {QStringLiteral("pub"), {ShareConstants::STR_USER_PUBLIC_ID}},
    };
    for (const auto& row : cases) {
        QList<ContactEntry> entries = ContactSearch::workingList(QList<XmlNode>{held});
        const bool any = ContactSearch::search(entries, row.text);
        QStringList shown;
        for (const ContactEntry& entry : entries) {
            if (entry.shown)
                shown.append(entry.address);
        }
        EXPECT_EQ(shown, row.shown) << row.text.toStdString();
        EXPECT_EQ(any, !row.shown.isEmpty());
    }
}
