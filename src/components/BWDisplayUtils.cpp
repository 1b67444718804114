/*
 * Creates ready-sized widgets with the application's fonts and offers helpers for clearing views,
 * fitting sizes and copying or encoding data. The factories return widgets without a parent, so
 * the caller has to place them in a view or delete them.
 */
#include "components/BWDisplayUtils.h"

#include "components/AppSkin.h"
#include "components/CustomPanelButton.h"
#include "model/DataHelper.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTextDocument>

namespace {

// Body text of fields and buttons: the application face at the size of the content styles.
QFont bodyFont()
{
    return AppSkin::font(AppSkin::units(12));
}

} // namespace

QLabel* BWDisplayUtils::createLabel(const QString& text, const QString& styleName, int width, int height)
{
    auto* label = new QLabel;
    // Set before the text, so that markup in a caption is shown literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(AppSkin::textStyleFont(styleName));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, AppSkin::textStyleColor(styleName));
    label->setPalette(palette);
    label->resize(width, height);
    return label;
}

QString BWDisplayUtils::plainToolTip(const QString& text)
{
    // Tool tips detect rich text by themselves, so only text that looks like markup is converted;
    // other text passes unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

QPushButton* BWDisplayUtils::createButton(const QString& caption, int width, int height)
{
    auto* button = new QPushButton(caption);
    button->setAccessibleName(caption);
    button->setFont(bodyFont());
    button->resize(width, height);
    return button;
}

CustomPanelButton* BWDisplayUtils::createCustomPanelButton(const QString& caption, int width, int height, bool blue)
{
    auto* button = new CustomPanelButton(caption);
    button->setBlueButton(blue);
    button->resize(width, height);
    return button;
}

QLineEdit* BWDisplayUtils::createTextInput(int width, int height)
{
    auto* input = new QLineEdit;
    input->setFont(bodyFont());
    input->resize(width, height);
    return input;
}

QPlainTextEdit* BWDisplayUtils::createTextArea(int width, int height)
{
    auto* area = new QPlainTextEdit;
    area->setFont(bodyFont());
    area->resize(width, height);
    return area;
}

QCheckBox* BWDisplayUtils::createCheckBox(const QString& caption, int width, int height)
{
    auto* box = new QCheckBox(caption);
    box->setAccessibleName(caption);
    box->setFont(bodyFont());
    box->resize(width, height);
    return box;
}

QDoubleSpinBox* BWDisplayUtils::createNumericStepper(
    int width, int height, double value, double minimum, double maximum, double step)
{
    auto* stepper = new QDoubleSpinBox;
    stepper->setFont(bodyFont());
    // The range has to precede setValue, which clamps to the range in force: with the default
    // upper limit of 99.99, a value of 150 would be cut.
    stepper->setRange(minimum, maximum);
    stepper->setSingleStep(step);
    // Whole steps show whole numbers; a fractional step shows as many decimals as it has.
    int decimals = 0;
    // Multiplies the step by ten until it is whole, at most four times: 0.25 goes to 2.5 and 25,
    // which gives two decimals.
    for (double rest = step; decimals < 4 && rest != static_cast<long long>(rest); rest *= 10)
        ++decimals;
    // Also has to precede setValue, which rounds to the current number of decimals: 0.125 would
    // lose its third digit at the default of two.
    stepper->setDecimals(decimals);
    stepper->setValue(value);
    stepper->resize(width, height);
    return stepper;
}

QSlider* BWDisplayUtils::createHSlider(int width, int height, int minimum, int maximum, int snapInterval)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    // A snap interval of zero or less becomes 1, so that keys and page clicks still move the
    // slider.
    slider->setSingleStep(qMax(1, snapInterval));
    slider->setPageStep(qMax(1, snapInterval));
    slider->resize(width, height);
    return slider;
}

void BWDisplayUtils::removeAllItems(QWidget* view)
{
    if (!view)
        return;
    // Looks up the first child anew in each pass, since a child's own clean-up may remove its
    // siblings and leave a prepared list with dangling pointers.
    for (;;) {
        QWidget* first = view->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (!first)
            return;
        QPointer<QWidget> child = first;
        if (auto* removable = dynamic_cast<RemovableView*>(first))
            removable->removeAllItems();
        // The QPointer turns null if the child was destroyed while clearing itself; the loop then
        // goes on to the next one.
        if (!child)
            continue;
        child->hide();
        // Detaching is what lets the loop advance: deleteLater acts only once control is back in
        // the event loop, so the child would otherwise be found again.
        child->setParent(nullptr);
        child->deleteLater();
    }
}

// The proportion steps follow the crop view's own computation: a side that is not over its maximum is
// scaled by its own ratio, so a single oversized side can give less than the largest fit.
QSizeF BWDisplayUtils::calculateAspectRatio(double width, double height, double maxWidth, double maxHeight)
{
    // A size below both limits is returned as it is and never enlarged; a side equal to its limit
    // goes through the steps below.
    if (width < maxWidth && height < maxHeight)
        return {width, height};
    const double ratioWidth = width / maxWidth;
    const double ratioHeight = height / maxHeight;
    // For 100 x 50 within 200 x 40, the width becomes 100 * 0.5 = 50 and the height is then set to
    // 25.
    double fitWidth = width > maxWidth ? maxWidth : width * ratioWidth;
    double fitHeight = height > maxHeight ? maxHeight : height * ratioHeight;
    if (width > height) {
        // The longer side leads, and the other follows from the proportion. If that breaks the
        // other limit, the roles swap: 300 x 200 within 300 x 100 would need a height of 200, so
        // the height stays 100 and the width becomes 150.
        const double k = height / width;
        if (fitWidth * k < maxHeight)
            fitHeight = fitWidth * k;
        else
            fitWidth = fitHeight * width / height;
    } else if (height > width) {
        const double k = width / height;
        if (fitHeight * k < maxWidth)
            fitWidth = fitHeight * k;
        else
            fitHeight = fitWidth * height / width;
    } else {
        // Equal sides: keep the square, at the smaller of the two limits.
        fitWidth = fitHeight = qMin(maxWidth, maxHeight);
    }
    return {fitWidth, fitHeight};
}

QList<XmlNode> BWDisplayUtils::cloneArray(const QList<XmlNode>& elements)
{
    QList<XmlNode> copies;
    copies.reserve(elements.size());
    // Copies node by node through deepCopy and keeps the order; an empty list gives an empty list.
    for (const XmlNode& element : elements)
        copies.append(element.deepCopy());
    return copies;
}

QByteArray BWDisplayUtils::encodeBitmap(const QImage& bitmap)
{
    return DataHelper::encodeJpeg(bitmap);
}

QByteArray BWDisplayUtils::encodePNGBitmap(const QImage& bitmap)
{
    return encodeBitmap(bitmap);
}
