/*
 * Writes small packages to disk, opens each through the fixture and checks how the docInfo.xml
 * inside decides the outcome: whether the open succeeds, which error text comes back, and what the
 * permission and session singletons hold afterwards. Those singletons outlive a single row, so the
 * loop resets the document id before each open. A last step opens by document id instead of by
 * file.
 */
#include "StorageFixture.h"

#include "platform/Zip.h"
#include "storage/AIRWebConstants.h"
#include "storage/DocPermissionEnforcer.h"

namespace {

// Both strings go in unescaped as raw attribute text, so callers pass complete name="value" pairs.
// An empty envelope gives a response with no status attribute, which the public row expects to
// open.
QByteArray details(const char* envelope, const char* permissions)
{
    return QByteArray("<response ") + envelope + "><document id=\"7\" name=\"Shared plan\"/><timestamp>99</timestamp>"
        + "<docinfo><info><tsRef>123</tsRef></info></docinfo><permissions " + permissions + "/></response>";
}

} // namespace

using PermissionsTest = StorageFixture;

TEST_F(PermissionsTest, OfflineTheStoredDetailsDecideWhoMayOpen)
{
    const QByteArray content = "<wfcontent><pages><page id=\"p\" name=\"Mockup 1\"/></pages></wfcontent>";
    struct Case {
        const char* label;
        QByteArray docInfo;
        QString word; ///< empty for an open that succeeds
        bool edit = false;
    };
    // The local row has no docInfo.xml at all and opens editable. With status 1 the code picks the
    // text: IGN028 gives the no-permission word, IGN001 the not-available one.
    const Case cases[] = {
        {"local", {}, {}, true},
        {"reader", details("status=\"0\"", "read=\"true\" edit=\"false\""), {}, false},
        {"public", details("", "public=\"true\" edit=\"true\" clone=\"true\""), {}, true},
        {"refused", details("", "read=\"false\" public=\"false\""), AIRWebConstants::STR_NO_READ_PERMISSION},
        {"no right", details("status=\"1\" code=\"IGN028\"", ""), AIRWebConstants::STR_NO_READ_PERMISSION},
        {"failed", details("status=\"1\" code=\"IGN001\"", ""), AIRWebConstants::STR_DOC_NOT_AVAILABLE},
    };
    for (const Case& row : cases) {
        QList<ZipEntry> entries{{QStringLiteral("content.xml"), content}};
        if (!row.docInfo.isEmpty())
            entries.append({QStringLiteral("docInfo.xml"), row.docInfo});
        const QString file = path(QLatin1String(row.label) + QStringLiteral(".wfp"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Zip::write(entries).bytes);
        out.close();

        // An id left by an earlier open would otherwise blur the check that a package without
        // docInfo.xml yields an empty id.
        ManageModel::instance().strDocId.clear();
        const OpenResult result = open(file);
        EXPECT_EQ(result.ok(), row.word.isEmpty()) << row.label;
        EXPECT_EQ(result.msg, row.word) << row.label;
        if (!result.ok())
            continue;
        const DocPermissionEnforcer& permissions = DocPermissionEnforcer::instance();
        EXPECT_EQ(permissions.isEdit, row.edit) << row.label;
        EXPECT_EQ(ManageModel::instance().strDocId, row.docInfo.isEmpty() ? u"" : u"7") << row.label;
        if (!row.docInfo.isEmpty()) {
            EXPECT_EQ(ManageModel::instance().strDocName, u"Shared plan") << row.label;
            EXPECT_EQ(
                bytesOf(QDir(controller->temporaryFolder()).filePath(QStringLiteral("docInfo.xml"))), row.docInfo);
        }
    }

    ManageModel::instance().strDocName.clear();
    // Nothing waits after the call below, so the result has to arrive before initOpenFile returns;
    // the reset stops the last row's result from passing for it.
    opened.reset();
    controller->initOpenFile(QStringLiteral("8"), false, {}, {});
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->msg, AIRWebConstants::STR_DOC_NOT_AVAILABLE);
}
