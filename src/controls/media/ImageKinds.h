#pragma once

#include "controls/core/ControlAbilities.h"
#include "controls/core/WFBase.h"

#include <QImage>
#include <QPointer>

#include <optional>

class ImagePart;

/// The base of controls that show a document picture: the bitmap that the advanced property `path` names,
/// taken from the document's image store or loaded, optionally cropped (`clip`), turned grey (`sketch`),
/// stretched to the control or tiled (`scaleType` "tile"), and drawn into the skin part `image`.
///
/// A picture is shown only while `path` still names it: a load that arrives after the path changed goes into
/// the store and nowhere else. A load that fails shows the "Image not found" look and is reported through
/// `imageLoadFailed`. The crop never sizes a bitmap of its own: the picture is painted through it. In
/// autosize the control takes the bitmap's or the crop's size, 77 by 79 without a picture.
class WFImageBase : public WFBase, public IImageControl {
    Q_OBJECT
public:
    static constexpr int kEmptyWidth = 77;
    static constexpr int kEmptyHeight = 79;
    /// The path of a picture whose import failed.
    static inline const QString kImageError = QStringLiteral("imageError");

    explicit WFImageBase(QGraphicsItem* parent = nullptr);

    QString path() const override { return strPath.value_or(QString()); }
    void setPath(const QString& path);
    QString icon() const override { return {}; }
    bool showsIcon() const override { return false; }
    QImage source() const { return bitmap; }
    void setSource(const QImage& value);
    QString clip() const { return strClip; }
    void setClip(const QString& value);
    std::optional<QRectF> rectClip() const { return crop; }
    void setRectClip(const std::optional<QRectF>& value);
    bool sketch() const { return boolSketch; }
    void setSketch(bool value);
    /// Whether the path is "imageError" or its load failed: the skin then says "Image not found".
    bool isImageMissing() const;

    /// Has the picture drawn again at the next properties pass.
    void refresh();
    /// Hands the picture, crop, greyscale and scale type to the `image` part, sized to the control.
    virtual void drawBitmap();

    void setMode(const QString& mode) override;
    void setWFProperty(const QString& name, const QVariant& value) override;
    QString getWFAdvancedProperty(const QString& name) const override;
    void setWFAdvancedProperty(
        const QString& name, const QVariant& value, const QString& type = u"property"_qs) override;

Q_SIGNALS:
    /// The picture that `path` names could not be loaded.
    void imageLoadFailed(const QString& path);

protected:
    bool acceptAdvancedProperty(const QString& name, const QVariant& value) override;
    void commitProperties() override;
    void partAdded(const QString& name, QGraphicsItem* part) override;
    void partRemoved(const QString& name, QGraphicsItem* part) override;
    void updateDisplayList(double width, double height) override;
    void addEditEvents() override;
    void removeEditEvents() override;
    ImagePart* imagePart() const { return image; }

private:
    void applyEmptySize();
    void listenForDoubleTaps(bool listen);
    void pictureArrived(const QString& path);
    void pictureFailed(const QString& path);

    std::optional<QString> strPath;
    QImage bitmap;
    QString strClip;
    std::optional<QRectF> crop;
    bool boolSketch = false;
    bool redraw = false;
    bool loadFailed = false;
    int doubleTapListener = 0;
    ImagePart* image = nullptr;
};

/// "Image": the picture stretched to the control; autosize applies at every layout pass.
class WFImage : public WFImageBase {
    Q_OBJECT
public:
    using WFImageBase::WFImageBase;
    void setWFProperty(const QString& name, const QVariant& value) override;

protected:
    void updateDisplayList(double width, double height) override;
};
