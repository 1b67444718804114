#pragma once

#include "controls/core/WFBase.h"

/// Kinds whose whole look is one picture or one painted shape. The charts take their picture from
/// `chartType` (`WFChartBase`); the others add nothing to their base but their skin.

class WFBarChart : public WFChartBase {
    Q_OBJECT
public:
    using WFChartBase::WFChartBase;
};

class WFColumnChart : public WFChartBase {
    Q_OBJECT
public:
    using WFChartBase::WFChartBase;
};

class WFLineChart : public WFChartBase {
    Q_OBJECT
public:
    using WFChartBase::WFChartBase;
};

class WFPieChart : public WFChartBase {
    Q_OBJECT
public:
    using WFChartBase::WFChartBase;
};

/// "Red X": a red cross over the control.
class WFRedX : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "Scratch out": scribbles over the control in `scratchColor` at `scratchAlpha`.
class WFScratchOut : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "HotSpot": the invisible clickable area of a prototype, half-transparent red while editing.
class WFHotSpot : public WFSimpleControlBase {
    Q_OBJECT
public:
    using WFSimpleControlBase::WFSimpleControlBase;
};

/// "Vertical Rule": a thin line down the control in its border colour. A stored background colour (as from an
/// imported file) moves into `borderColor` once the rule is bound.
class WFVerticalRule : public WFBase {
    Q_OBJECT
public:
    using WFBase::WFBase;

protected:
    void styleChanged(const QString& name) override;
};
