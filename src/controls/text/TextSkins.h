#pragma once

#include "skinning/BaseSkins.h"

/// The skins of the plain text kinds. They draw no background, border or picture: only the label part, set
/// up per kind, over the selection tint of the base.

/// "Label": the text breaks only at line breaks while the host is autosized, and also wraps otherwise.
class WFLabelSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;

protected:
    void updateDisplayList(double width, double height) override;
};

/// "Title": one line, centred vertically.
class WFTitleSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;

protected:
    void createChildren() override;
};

/// "SubTitle": as the title, its text in the middle of the label part.
class WFSubTitleSkin : public WFTitleSkin {
    Q_OBJECT
public:
    using WFTitleSkin::WFTitleSkin;

protected:
    void createChildren() override;
};

/// "Paragraph": text from the top, 2 from top and bottom, wrapped inside the host's side paddings.
class WFParagraphSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
};

/// "Link": one line filling the height, in the middle.
class WFLinkSkin : public WFLabelBaseSkin {
    Q_OBJECT
public:
    using WFLabelBaseSkin::WFLabelBaseSkin;

protected:
    void createChildren() override;
};
