/*
 * Prepares the label part in two stages: createChildren fixes lines and alignment after the base
 * has run, and updateDisplayList adjusts what depends on the host or the width before the base
 * pass.
 */
#include "controls/text/TextSkins.h"

#include "base/Numbers.h"
#include "controls/core/WFBase.h"
#include "skinning/CustomLabel.h"

#include <cmath>

void WFLabelSkin::updateDisplayList(double width, double height)
{
    // Set on each pass, because the host's autosizing can change in between.
    if (auto* host = dynamic_cast<WFBase*>(hostComponent()); host && labelDisplay())
        labelDisplay()->setLineBreak(
            host->isAutoSize() ? CustomLabel::LineBreak::Explicit : CustomLabel::LineBreak::ToFit);
    WFLabelBaseSkin::updateDisplayList(width, height);
}

void WFTitleSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    labelDisplay()->setVerticalCenter(0);
    labelDisplay()->setMaxDisplayedLines(1);
    updateSkin();
}

void WFSubTitleSkin::createChildren()
{
    // Keeps the title skin's single line and vertical centring and adds the alignment.
    WFTitleSkin::createChildren();
    labelDisplay()->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
}

void WFParagraphSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    labelDisplay()->setTop(2);
    labelDisplay()->setBottom(2);
    labelDisplay()->setVerticalAlign(CustomLabel::VerticalAlign::Top);
    updateSkin();
}

void WFParagraphSkin::updateDisplayList(double width, double height)
{
    if (CustomLabel* label = labelDisplay()) {
        const double left = styleNumber(u"paddingLeft"_qs, 0);
        const double right = styleNumber(u"paddingRight"_qs, 0);
        // A width of 300 with side paddings of 2 gives 296; paddings wider than the box give 0,
        // not a negative width.
        label->setWidth(std::max(0.0, width - Numbers::finite(left, 0) - Numbers::finite(right, 0)));
    }
    WFLabelBaseSkin::updateDisplayList(width, height);
}

void WFLinkSkin::createChildren()
{
    WFLabelBaseSkin::createChildren();
    labelDisplay()->setMaxDisplayedLines(1);
    labelDisplay()->setTop(0);
    labelDisplay()->setBottom(0);
    labelDisplay()->setVerticalAlign(CustomLabel::VerticalAlign::Middle);
    updateSkin();
}
