/*
 * Shows the path of open scopes and keeps the row of links in step with a list of entries. That
 * list is the only source: adding or removing an entry changes it and then rebuilds the whole row,
 * with the last entry drawn as plain text. Taps leave as signals and change nothing here by
 * themselves. An event filter on the parent keeps the bar and the row as wide as the canvas.
 */
#include "editor/ScopeEditorPanel.h"

#include "base/Constants.h"
#include "components/AppSkinButton.h"
#include "components/BWDisplayUtils.h"
#include "components/BWStyleFactory.h"
#include "components/MockupUtils.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kBar = QColor::fromRgb(0x666666);

// The same font both measures the names and sets the size of their text, so the fixed widths in
// rebuild fit what is drawn.
QFont linkFont()
{
    QFont font = AppSkin::textStyleFont(BWStyleFactory::STYLE_WHITE_CONTENT);
    font.setPixelSize(Constants::INT_FONT_14);
    return font;
}

// The canvas beneath gives its children the text role of a field; the bar's labels are written in white.
void makeWhite(QLabel* label)
{
    // Without a role of its own a label takes over its parent's, and changing the WindowText
    // colour alone would then have no effect.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

} // namespace

// The scale is at least 1, which keeps marker and edge sizes above zero. row is declared before
// links and so exists when the layout is installed on it.
ScopeEditorPanel::ScopeEditorPanel(int scaleFactor, QWidget* parent)
    : QWidget(parent)
    , scale(std::max(1, scaleFactor))
    , btnHome(MockupUtils::createPropEditIconButton(AppSkin::picture(QStringLiteral("scope_navigate_home")), this,
          Constants::INT_PROP_BUTTON_SIZE, Constants::INT_PROP_BUTTON_SIZE, QStringLiteral("btnHome"),
          QColor::fromRgb(0x494949), 0))
    , btnBack(MockupUtils::createPropEditIconButton(AppSkin::picture(QStringLiteral("scope_navigate_back")), this,
          Constants::INT_PROP_BUTTON_SIZE, Constants::INT_PROP_BUTTON_SIZE, QStringLiteral("btnBack"),
          QColor::fromRgb(0x494949), 0))
    , row(new QWidget(this))
    , links(new QHBoxLayout(row))
{
    setObjectName(QStringLiteral("scopeEditorPanel"));
    btnHome->setAccessibleName(tr("All scopes closed"));
    btnBack->setAccessibleName(tr("Back"));
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(Constants::INT_PAD_2);
    links->addStretch(1);
    connect(btnHome, &AppSkinButton::clicked, this, &ScopeEditorPanel::homeClicked);
    connect(btnBack, &AppSkinButton::clicked, this, &ScopeEditorPanel::backClicked);
    if (parent)
        parent->installEventFilter(this);
    setGeometry(0, 0, parent ? parent->width() : 0, Constants::INT_PROP_BUTTON_SIZE);
    const int button = Constants::INT_PROP_BUTTON_SIZE;
    btnHome->move(0, (height() - button) / 2);
    btnBack->move(button + Constants::INT_PAD_10, (height() - button) / 2);
    row->move(2 * button + 2 * Constants::INT_PAD_10, 0);
    // On a parent narrower than the two buttons the remainder would be negative, so it is held at
    // 0.
    row->resize(std::max(0, width() - row->x() - Constants::INT_PAD_2), height());
    // A child added to a parent that is already visible stays hidden until shown; raise then puts
    // it above its siblings.
    show();
    raise();
}

bool ScopeEditorPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        resize(parentWidget()->width(), Constants::INT_PROP_BUTTON_SIZE);
        row->resize(std::max(0, width() - row->x() - Constants::INT_PAD_2), height());
    }
    // The event is only observed, so the parent still handles its own resize.
    return false;
}

void ScopeEditorPanel::addScope(const QString& id, const QString& name)
{
    // Entries are told apart by id alone: two scopes may share a name, and adding a listed id
    // again does not change the name shown.
    for (const Entry& entry : entries) {
        if (entry.id == id)
            return;
    }
    entries.append({id, name});
    rebuild();
}

void ScopeEditorPanel::removeScopeAfter(const QString& id)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id) {
            // addScope keeps ids unique, so the first match is the only one. With a, b and c
            // listed, removing b leaves a, which the rebuild then draws as the current scope.
            entries.erase(entries.begin() + i, entries.end());
            rebuild();
            return;
        }
    }
}

QStringList ScopeEditorPanel::allScopeID() const
{
    QStringList ids;
    for (const Entry& entry : entries)
        ids.append(entry.id);
    return ids;
}

QStringList ScopeEditorPanel::names() const
{
    QStringList shown;
    for (const Entry& entry : entries)
        shown.append(entry.dispName);
    return shown;
}

void ScopeEditorPanel::rebuild()
{
    // The stretch at the end is taken out as well; it has no widget, hence the check.
    while (QLayoutItem* item = links->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        // takeAt hands the layout item over to the caller, and deleting the item does not delete
        // its widget.
        delete item;
    }
    const QFont font = linkFont();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        QLabel* marker = BWDisplayUtils::createLabel(
            QStringLiteral(">>"), BWStyleFactory::STYLE_WHITE_CONTENT, 16 * scale, Constants::INT_PROP_BUTTON_SIZE);
        marker->setAlignment(Qt::AlignCenter);
        marker->setFixedSize(marker->size());
        links->addWidget(marker);
        makeWhite(marker);
        marker->show();
        const int padding = 2 * Constants::INT_PAD_10;
        // The width is measured from the name, and the padding leaves one pad on either side of
        // the centred text.
        const int textWidth = QFontMetrics(font).horizontalAdvance(entry.dispName);
        if (i + 1 == entries.size()) {
            // The scope being edited: plain, and deaf to taps.
            auto* current = new QLabel;
            // A label would otherwise guess the format, and a scope name containing tags would be
            // drawn as rich text.
            current->setTextFormat(Qt::PlainText);
            current->setText(entry.dispName);
            current->setFont(font);
            current->setAlignment(Qt::AlignCenter);
            current->setObjectName(entry.id);
            current->setFixedSize(textWidth + padding, Constants::INT_PROP_BUTTON_SIZE);
            links->addWidget(current);
            makeWhite(current);
            current->show();
            continue;
        }
        auto* link = new AppSkinButton(QStringLiteral("LinkButton"), entry.dispName);
        AppSkin::Styles styles;
        styles.color = QColor(Qt::white);
        styles.rollOverColor = QColor::fromRgb(0xCCCCCC);
        styles.fontSize = font.pixelSize();
        link->setStyles(styles);
        link->setObjectName(entry.id);
        link->setAccessibleName(entry.dispName);
        link->setFixedSize(textWidth + padding, Constants::INT_PROP_BUTTON_SIZE);
        // The id is captured by value, since the entry it comes from may be gone or moved by the
        // time of the click.
        connect(link, &AppSkinButton::clicked, this, [this, id = entry.id] { Q_EMIT linkClicked(id); });
        links->addWidget(link);
        link->show();
    }
    links->addStretch(1);
    // Lays the row out right away instead of waiting for the event loop.
    links->activate();
}

void ScopeEditorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBar);
    // The bar's shadow falls on the canvas below it; inside the bar a soft edge stands for it.
    QLinearGradient edge(0, height() - 2 * scale, 0, height());
    // Runs from fully transparent to black at 77 of 255, about 30 percent, over the lowest 2 *
    // scale pixels: 4 pixels at scale 2.
    edge.setColorAt(0, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 77));
    painter.fillRect(QRectF(0, height() - 2 * scale, width(), 2 * scale), edge);
}
