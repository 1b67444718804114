/*
 * Reads the pictures that an imported document names, stores them and points the document's `src`
 * elements at the stored copies. `loadImages` collects the sources, `startLoad` works out where
 * each may lie, `readFrom` tries those places in turn, and `loaded` stores the picture and has
 * `rewrite` change the document. The text of a `src` is the key by which a reply finds its
 * elements again. `checkComplete` compares the number of ended loads with the number of sources
 * collected, and a failed load counts like a good one.
 */
#include "bmml/BAImageLoaderHelper.h"

#include "base/GUID.h"
#include "base/StringUtils.h"
#include "bmml/BmmlNames.h"
#include "bmml/ConstantConversion.h"
#include "bmml/WFParserControl.h"
#include "model/DataHelper.h"
#include "model/vocab/WFConstants.h"
#include "model/WFControlModel.h"

#include <QImage>

namespace {

bool showsPicture(const XmlNode& control)
{
    const QString type = control.attribute(BmmlNames::CONTROL_TYPE_ID);
    return type == BmmlNames::TYPE_IMAGE || type == BmmlNames::TYPE_COVER_FLOW;
}

/// Every picture source of the controls, at any depth of groups.
void forEachSource(const XmlNode& controls, const std::function<void(XmlNode)>& visit)
{
    ConversionRun::forEachControl(controls, [&visit](const XmlNode& control) {
        if (!showsPicture(control))
            return;
        // A picture control without a `src` is passed over, so it is neither loaded nor counted.
        const XmlNode src = control.firstElement(BmmlNames::CONTROL_PROPERTIES).firstElement(BmmlNames::SRC);
        if (!src.isNull())
            visit(src);
    });
}

} // namespace

BAImageLoaderHelper::BAImageLoaderHelper(
    const QString& bmmlFilePath, const XmlNode& xmlImport, ImportSourceReader* reader, QObject* parent)
    : QObject(parent)
    , strBmmlFilePath(bmmlFilePath)
    , xmlImport(xmlImport)
    , reader(reader)
{
}

void BAImageLoaderHelper::loadImages()
{
    xmlImages.clear();
    forEachSource(xmlImport.firstElement(BmmlNames::CONTROLS), [this](XmlNode src) { xmlImages.append(src); });
    // A read may end before `startLoad` returns, as one without a location does. While `started`
    // is false such early replies only raise the count and cannot announce completion with later
    // sources still waiting.
    started = false;
    for (const XmlNode& src : std::as_const(xmlImages))
        startLoad(src);
    started = true;
    // Covers an empty list and the case where every read ended inside the loop, since no later
    // reply would run the check then.
    checkComplete();
}

void BAImageLoaderHelper::startLoad(XmlNode src)
{
    const QString source = ConstantConversion::getTextValue(src);
    const QString once = StringUtils::unescapeText(source);
    QList<QUrl> candidates;
    QString url = source;
    if (ImportSource::isWebAddress(source)) {
        candidates = {QUrl(once.trimmed()), QUrl(StringUtils::unescapeText(once).trimmed())};
    } else if (!strBmmlFilePath.isEmpty()) {
        candidates = {ImportSource::besideFile(strBmmlFilePath, source, true),
            ImportSource::besideFile(strBmmlFilePath, once, true)};
        if (candidates.first().isValid()) {
            // `rewrite` finds elements by their text, so the element must hold the same string
            // that is passed on as `url`. When the first location is invalid, both keep the source
            // as written.
            url = candidates.first().toString();
            src.setText(url);
        }
    }
    // The second reading is worth a try only where it names another place.
    if (candidates.size() == 2 && (!candidates.last().isValid() || candidates.last() == candidates.first()))
        candidates.removeLast();
    readFrom(url, candidates, 0);
}

void BAImageLoaderHelper::readFrom(const QString& url, const QList<QUrl>& candidates, qsizetype index)
{
    // `value` gives an invalid URL when the list is empty, as for a relative source without a file
    // path, so that source still ends as a failure and is counted.
    const QUrl location = candidates.value(index);
    // Without a location there is nothing that may be read; the read fails at once.
    ImportSource::read(location.isValid() ? reader : nullptr,
        {.location = location, .maxBytes = ImportSource::kMaxPictureBytes}, timeoutMs, this,
        [this, url, candidates, index](const SourceReply& reply) {
            if (!reply.ok && index + 1 < candidates.size())
                readFrom(url, candidates, index + 1);
            else
                loaded(url, reply);
        });
}

void BAImageLoaderHelper::loaded(const QString& url, const SourceReply& reply)
{
    // Packages name every picture ".png" whatever it holds, so decode by content.
    const QImage picture = reply.ok ? QImage::fromData(reply.data) : QImage();
    if (picture.isNull()) {
        rewrite(url, STR_IMAGE_ERROR);
    } else {
        const QString path = QStringLiteral("Pictures/") + GUID::create() + QStringLiteral(".png");
        WFControlModel::instance().storeImage(path, picture);
        DataHelper::instance().addManifestEntry(
            WFConstants::STR_MANIFEST_IMAGE, path, WFConstants::STR_MANIFEST_TYPE_EXTERNAL);
        rewrite(url, path);
    }
    ++loadCount;
    checkComplete();
}

void BAImageLoaderHelper::rewrite(const QString& url, const QString& path)
{
    forEachSource(xmlImport.firstElement(BmmlNames::CONTROLS), [&](XmlNode src) {
        if (ConstantConversion::getTextValue(src) == url)
            src.setText(path);
    });
}

void BAImageLoaderHelper::checkComplete()
{
    if (!started || loadCount != xmlImages.size())
        return;
    // Reset before the signal, so that a directly connected slot may call `loadImages` again and
    // start from zero.
    loadCount = 0;
    started = false;
    Q_EMIT imageBaLoadComplete();
}
