#pragma once

#include "skinning/BaseSkins.h"

class ThemePiece;

/// The skins of the track-and-thumb kinds: the track piece stretched under the `thumb` group and the thumb
/// piece inside it; the host moves the group along the track. Only the pictures change on a rebuild.
class WFTrackSkin : public WFScrollBarBaseSkin {
    Q_OBJECT
public:
    /// How one kind's thumb group is sized and where its pieces go.
    struct Geometry {
        const char* track;
        const char* thumbPiece;
        QRectF thumb; ///< position and size of the group; a side of 0 is left to the thumb piece
        double trackTop = 0, trackBottom = 0, trackLeft = 0, trackRight = 0; ///< NaN leaves a side free
        double trackX = 0; ///< the track's x when its sides are free
        bool thumbPieceFirst = false;
        /// The thickness of track that the thumb's place across it and its own thickness are set for; a thinner
        /// track shrinks both in proportion, so that the thumb stays on it. 0 keeps them as they are.
        double across = 0;
    };

    explicit WFTrackSkin(const Geometry& geometry, QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* trackPiece() const { return track; }
    ThemePiece* thumbPiece() const { return thumbPicture; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void fitThumbAcross(double thickness);
    void fitThumbWithin(double width, double height);

    Geometry shape;
    ThemePiece* track = nullptr;
    ThemePiece* thumbPicture = nullptr;
};

/// The geometry of the scroll bars and sliders, across and down.
namespace TrackForms {
extern const WFTrackSkin::Geometry hScrollBar;
extern const WFTrackSkin::Geometry vScrollBar;
extern const WFTrackSkin::Geometry hSlider;
extern const WFTrackSkin::Geometry vSlider;
} // namespace TrackForms

/// The splitters: a bar across the control at its own thickness and a grip centred along it.
class WFSplitterSkin : public WFSimpleControlBaseSkin {
    Q_OBJECT
public:
    explicit WFSplitterSkin(bool vertical, QGraphicsItem* parent = nullptr);
    void updateSkin() override;
    void removeAllItems() override;
    ThemePiece* barPiece() const { return bar; }
    ThemePiece* gripPiece() const { return grip; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    bool boolVertical;
    ThemePiece* bar = nullptr;
    ThemePiece* grip = nullptr;
};
