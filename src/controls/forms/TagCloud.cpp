#include "controls/forms/TagCloud.h"

#include "base/Numbers.h"
#include "model/vocab/WFControlEventConstants.h"
#include "toolkit/UITextLabel.h"

#include <QRandomGenerator>

namespace {

constexpr double kRowHeight = 20;
constexpr double kWordGap = 5;

} // namespace

WFTagCloud::WFTagCloud(QGraphicsItem* parent)
    : WFLabelBase(parent)
{
    isPaddingReq = false;
    setIsNativeCheckReq(false);
}

int WFTagCloud::fontSizeFor(double uniform)
{
    return 6 + int(Numbers::round(uniform * 15));
}

void WFTagCloud::setData(const QList<XmlNode>& data)
{
    WFLabelBase::setData(data);
    wordsInvalid = true;
    invalidateProperties();
}

void WFTagCloud::setWFProperty(const QString& name, const QVariant& value)
{
    WFLabelBase::setWFProperty(name, value);
    if (name != u"label")
        return;
    wordsInvalid = true;
    invalidateProperties();
}

void WFTagCloud::partAdded(const QString& name, QGraphicsItem* part)
{
    WFLabelBase::partAdded(name, part);
    if (name != u"content")
        return;
    content = dynamic_cast<UIComponent*>(part);
    wordsInvalid = true;
    invalidateProperties();
}

void WFTagCloud::partRemoved(const QString& name, QGraphicsItem* part)
{
    if (name == u"content") {
        content = nullptr;
        list.clear();
    }
    WFLabelBase::partRemoved(name, part);
}

void WFTagCloud::commitProperties()
{
    WFLabelBase::commitProperties();
    if (!wordsInvalid || !content)
        return;
    wordsInvalid = false;
    rebuildWords();
    dispatchEvent(UIEvent(WFControlEventConstants::EVENT_TEXT_UPDATED, true));
}

void WFTagCloud::rebuildWords()
{
    for (const Word& word : list) {
        if (word.label) {
            content->removeChild(word.label);
            delete word.label.data();
        }
    }
    list.clear();
    // The sizes look drawn at random, yet a text always gets the same ones: the cloud stays as it was drawn when
    // the control is moved, an edit is undone or the document is opened again.
    quint32 seed = 2166136261u;
    for (const QChar c : label())
        seed = (seed ^ c.unicode()) * 16777619u;
    QRandomGenerator sizes(seed);
    const QStringList lines = label().split(u'\n');
    for (int line = 0; line < lines.size(); ++line) {
        // A single blank parts two words, so two blanks in a row leave an empty word between them.
        for (const QString& text : lines[line].split(u' ')) {
            auto* word = new UITextLabel;
            word->setTouchable(false);
            word->setIncludeInLayout(false);
            word->setMaxDisplayedLines(1);
            content->addChild(word);
            word->setStyle(u"fontSize"_qs, double(fontSizeFor(sizes.generateDouble())));
            word->setText(text);
            list.append({word, line});
        }
    }
    invalidateDisplayList();
}

void WFTagCloud::updateDisplayList(double width, double height)
{
    WFLabelBase::updateDisplayList(width, height);
    if (!content)
        return;
    const Paddings padding = paddings();
    double x = padding.left;
    double rowTop = padding.top;
    int currentLine = 0;
    for (const Word& word : list) {
        if (!word.label)
            continue;
        word.label->validateNow();
        const double w = word.label->measuredWidth();
        const double h = word.label->measuredHeight();
        word.label->setActualSize(w, h);
        word.label->setPos(x, rowTop + kRowHeight - h);
        x += w + kWordGap;
        const bool newLine = word.line > currentLine;
        if (x > width || newLine) {
            x = padding.left;
            rowTop += kRowHeight;
            word.label->setPos(x, rowTop + kRowHeight - h);
            x += w + kWordGap;
            if (newLine)
                ++currentLine;
        }
        word.label->setVisible(word.label->y() + h < height);
    }
}

void WFTagCloudSkin::createChildren()
{
    auto* group = new UIComponent(this);
    group->setTouchable(false);
    group->setEdges(0, 0, 0, 0);
    // A word too wide for its row, or a tall one in the first row, ends at the cloud's edges.
    group->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    declarePart(u"content"_qs, group);
    updateSkin();
}
