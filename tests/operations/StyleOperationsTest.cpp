/*
 * Checks style and picture changes on controls and screens, both as document attributes and as
 * pixels sent to a peer. A picture is first stored in the model under its path; the operation then
 * refers to the path, and its payload carries the compressed pixels. Replaying on a fresh
 * application shows whether the payload alone is enough to rebuild document and picture. Payloads
 * whose pixels do not fit the stated size must be refused without storing anything.
 */
#include "OperationFixture.h"

#include "operations/ImageOperations.h"
#include "operations/OperationRegistry.h"
#include "operations/StyleOperations.h"

#include <zlib.h>

namespace {

// The image starts with a crop and the sketch look set, so that an undo has something to give
// back.
const QString kDocument = QStringLiteral(R"(<wfcontent><pages>
<page id="p1" name="Home"><style bgFillStyle="Solid" backgroundColor="255" backgroundAlpha="0.5"/><controls>
 <control name="Button" id="b1"><transform x="10" y="10" width="80" height="30"/><style borderColor="0"/><text fontSize="12"/><notes/></control>
 <control name="Image" id="img"><transform x="40" y="60" width="200" height="100"/><advancedproperties path="Pictures/old.png" clip="1,2,30,40" sketch="true"/></control>
 <control name="Label" id="b2"><transform x="10" y="50" width="80" height="30"/><style/><text/><notes/></control>
</controls></page>
</pages><masterComponents/></wfcontent>)");

} // namespace

class StyleOperations : public OperationTest {
public:
    XmlNode pageStyle() const { return model.xmlPages.firstElement(u"page").firstElement(u"style"); }

    /// Opens the document in a second, fresh application and replays the payload there.
    XmlNode replayOnCopy(const OperationPayload& payload, const QString& path = {})
    {
        // The leading colons call the free function, which the member of the same name hides. The
        // picture is taken out inside the callback because the copied application ends when the
        // call returns; a path that is not stored gives a null image.
        return ::replayOnCopy(kDocument, payload, [&](WFControlModel& other) {
            if (!path.isEmpty())
                receivedPicture = other.arrAllImages.value(path).bmpd;
        });
    }
    QImage receivedPicture;
};

TEST_F(StyleOperations, ControlsAndScreensUndoRedoAndReplayExactly)
{
    struct Case {
        const char* what;
        QStringList ids;
        QList<PropertyChangeRecord> records;
        QString type;
        /// The screen keeps the former picture's path behind its solid fill when a new picture is undone.
        bool keepsPath = false;
    };
    // Colours are passed as decimal numbers: 16711680 is 255 * 65536, pure red, and 255 is pure
    // blue. Control b2 has no borderColor at first, so undo has to remove the attribute there, not
    // just reset its value.
    const Case cases[] = {
        {"border colour of one control, one attribute new on the other", {"b1", "b2"},
            {{.prop = "borderColor", .value = "16711680", .type = {}},
                {.prop = "borderColor", .value = "255", .type = {}}},
            "style"},
        {"text colour", {"b2"}, {{.prop = "color", .value = "16711680", .type = {}}}, "text"},
        {"notes", {"b1"}, {{.prop = "tooltip", .value = "Press%20me", .type = {}}}, "notes"},
        {"a screen's background picture brings fill and opacity along", {"p1"},
            {{.prop = "imagePath", .value = "Pictures/bg.png", .type = {}}}, "style", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectUndoRedoAndReplay(
            kDocument, [&] { return std::make_shared<StyleChangeOperation>(0, c.ids, c.records, c.type); }, {},
            [&](XmlNode& before) {
                // Changes the expected document, not the real one: after undo the path is still
                // "Pictures/bg.png", while the other attributes must be as before.
                if (c.keepsPath)
                    before.firstElement(u"pages").firstElement(u"page").firstElement(u"style").setAttribute(
                        "imagePath", "Pictures/bg.png");
            });
    }
    open(kDocument);
    auto colour = std::make_shared<StyleChangeOperation>(
        0, QStringList{"b2"}, QList<PropertyChangeRecord>{{.prop = "color", .value = "16711680", .type = {}}}, "text");
    colour->doOperation();
    // The decimal value is stored as hexadecimal text, 16711680 becoming 0xff0000.
    EXPECT_EQ(control("b2").firstElement(u"text").attribute(u"color"), "0xff0000");
    auto picture = std::make_shared<StyleChangeOperation>(
        0, QStringList{"p1"}, QList<PropertyChangeRecord>{{.prop = "imagePath", .value = "P/x.png", .type = {}}});
    picture->doOperation();
    // The record names just the path, yet the fill changes from Solid to Image and the opacity
    // from 0.5 to 1, so the picture becomes visible in full.
    EXPECT_EQ(pageStyle().attribute(u"bgFillStyle"), "Image");
    EXPECT_EQ(pageStyle().attribute(u"backgroundAlpha"), "1");
}

TEST_F(StyleOperations, ABackgroundPictureTravelsAsItsPixels)
{
    open(kDocument);
    QImage bitmap(3, 2, QImage::Format_RGB32);
    bitmap.fill(qRgb(10, 20, 30));
    // One differing pixel in the last corner, together with unequal width and height, reveals
    // swapped dimensions or a wrong pixel order.
    bitmap.setPixel(2, 1, qRgb(200, 100, 50));
    model.storeImage("Pictures/bg.png", bitmap);
    auto operation = std::make_shared<StyleChangeOperation>(0, QStringList{"p1"},
        QList<PropertyChangeRecord>{{.prop = "imagePath", .value = "Pictures/bg.png", .type = {}}});
    operation->isCollaboration = true;
    operation->doOperation();
    ASSERT_EQ(publisher.sent.size(), 1);
    const QJsonObject record = publisher.sent.first().fields.value("arrChange").toArray().first().toObject();
    EXPECT_EQ(record.value("bitmapWidth").toInt(), 3);
    // The fresh application has no stored picture, so what it holds under this path can only have
    // come from the payload.
    replayOnCopy(publisher.sent.first(), "Pictures/bg.png");
    EXPECT_EQ(receivedPicture, bitmap);
}

TEST_F(StyleOperations, MalformedPicturesAndNamesAreDropped)
{
    // Sixteen bytes: four for each pixel of a 2 by 2 picture.
    const QByteArray raw(qsizetype(4) * 2 * 2, '\x7f');
    QByteArray packed(qsizetype(compressBound(uLong(raw.size()))), Qt::Uninitialized);
    uLongf size = uLongf(packed.size());
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size())),
        Z_OK);
    // The buffer was made for the worst case; compress() has put the real length into size, and
    // the unused tail must not be sent.
    packed.resize(qsizetype(size));
    const QString pixels = QString::fromLatin1(packed.toBase64());
    struct Case {
        const char* what;
        QJsonObject record;
    };
    // The pixels unpack to 16 bytes, but 1 by 2 needs 8 and 4 by 2 needs 32. A picture of 100000
    // by 100000 would take 40,000,000,000 bytes.
    const Case cases[] = {
        {"more bytes than the size",
            {{"prop", "imagePath"}, {"value", "a.png"}, {"baImage", pixels}, {"bitmapWidth", 1}, {"bitmapHeight", 2}}},
        {"fewer bytes than the size",
            {{"prop", "imagePath"}, {"value", "a.png"}, {"baImage", pixels}, {"bitmapWidth", 4}, {"bitmapHeight", 2}}},
        {"a size past the bound",
            {{"prop", "imagePath"}, {"value", "a.png"}, {"baImage", pixels}, {"bitmapWidth", 100000},
                {"bitmapHeight", 100000}}},
        {"bytes that are no zlib stream",
            {{"prop", "imagePath"}, {"value", "a.png"}, {"baImage", "AAAA"}, {"bitmapWidth", 2}, {"bitmapHeight", 2}}},
        {"an attribute that is no name", {{"prop", "a=b"}, {"value", "1"}}},
    };
    open(kDocument);
    const XmlNode before = snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(OperationRegistry::replay({"StyleChangeOperation",
            {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"p1"}}, {"strStyleType", "style"},
                {"arrChange", QJsonArray{c.record}}}}));
        EXPECT_SAME_XML(content(), before);
        // The store is looked at separately, since a picture kept from a refused payload would not
        // show in the document.
        EXPECT_FALSE(model.isImageStored("a.png"));
    }
    // The same pixels with the matching size are accepted, which shows that the refusals above
    // come from the sizes and not from the shape of the payload.
    EXPECT_TRUE(OperationRegistry::replay({"StyleChangeOperation",
        {{"intPageNumber", 0}, {"arrControlsID", QJsonArray{"p1"}}, {"strStyleType", "style"},
            {"arrChange",
                QJsonArray{QJsonObject{{"prop", "imagePath"}, {"value", "a.png"}, {"baImage", pixels},
                    {"bitmapWidth", 2}, {"bitmapHeight", 2}}}}}}));
    EXPECT_TRUE(model.isImageStored("a.png"));
}

TEST_F(StyleOperations, ANewPictureSizesTheImageAndUndoGivesBackCropAndSketchLook)
{
    open(kDocument);
    QImage bitmap(4, 3, QImage::Format_RGB32);
    bitmap.fill(qRgb(1, 2, 3));
    model.storeImage("Pictures/new.png", bitmap);
    const XmlNode before = snapshot();
    auto change = std::make_shared<ImageChangeOperation>(
        0, QStringList{"img"}, ImageChangeOperation::Change{"Pictures/new.png", QRectF(0, 0, 4, 3)});
    change->isUndoable = true;
    change->isCollaboration = true;
    change->doOperation();
    // Gives up the test's own reference, so undo and redo have to work with what the manager
    // keeps.
    change.reset();
    const XmlNode after = snapshot();
    EXPECT_EQ(attr("img", "width"), "4");
    const XmlNode properties = control("img").firstElement(u"advancedproperties");
    // A crop chosen for the old picture makes no sense on the new one, so it is cleared, and the
    // sketch look is switched off; undo must restore both.
    EXPECT_EQ(properties.attribute(u"clip"), "");
    EXPECT_EQ(properties.attribute(u"sketch"), "false");
    ASSERT_EQ(publisher.sent.size(), 1);
    const OperationPayload published = publisher.sent.first();
    manager.undo();
    EXPECT_SAME_XML(content(), before);
    manager.redo();
    EXPECT_SAME_XML(content(), after);
    EXPECT_SAME_XML(replayOnCopy(published, "Pictures/new.png"), after);
    EXPECT_EQ(receivedPicture, bitmap);

    OperationPayload broken = published;
    QJsonObject image = broken.fields.value("objImage").toObject();
    // A width of 5 no longer fits pixels packed for 4 by 3. The JSON object is a copy, so it has
    // to be put back into the payload afterwards.
    image.insert("bitmapWidth", 5);
    broken.fields.insert("objImage", image);
    EXPECT_FALSE(OperationRegistry::replay(broken));
}
