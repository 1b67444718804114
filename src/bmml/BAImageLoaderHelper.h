#pragma once

#include "base/XmlNode.h"
#include "bmml/ImportSourceReader.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

/// Loads the pictures that an imported BMML document names, before its controls are converted: each one
/// goes into the open document's picture store under "Pictures/" + a new id + ".png" with a manifest entry,
/// and the `src` of every Image and CoverFlow control is rewritten to that path, or to "imageError" when the
/// picture could not be had (missing, unreachable, too large, too slow, or no picture at all).
///
/// Relative sources are read beside the BMML file, "../" included; web sources over http or https.
/// Nothing else is read. A source is unescaped once; where that names nothing that can be read, the name
/// unescaped once more is tried, as files whose names hold blanks name them escaped twice.
class BAImageLoaderHelper final : public QObject {
    Q_OBJECT

public:
    static inline const QString STR_IMAGE_ERROR = QStringLiteral("imageError");

    /// `bmmlFilePath` is the file's location (a "file:" URL), `xmlImport` the parsed document, which the
    /// helper changes in place; the reader is borrowed.
    BAImageLoaderHelper(
        const QString& bmmlFilePath, const XmlNode& xmlImport, ImportSourceReader* reader, QObject* parent = nullptr);

    /// How long one picture may take.
    int timeoutMs = ImportSource::kDefaultTimeoutMs;

    /// Starts every load; `imageBaLoadComplete` follows once all have ended, before this returns when the
    /// document names no picture.
    void loadImages();

Q_SIGNALS:
    void imageBaLoadComplete();

private:
    void startLoad(XmlNode src);
    /// Reads the candidate locations in turn until one can be read; the last reply decides.
    void readFrom(const QString& url, const QList<QUrl>& candidates, qsizetype index);
    void loaded(const QString& url, const SourceReply& reply);
    void rewrite(const QString& url, const QString& path);
    void checkComplete();

    QString strBmmlFilePath;
    XmlNode xmlImport;
    ImportSourceReader* reader;
    QList<XmlNode> xmlImages;
    int loadCount = 0;
    bool started = false;
};
