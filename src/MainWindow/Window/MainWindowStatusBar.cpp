/*
 * Builds and feeds the status bar: four pairs of caption and value, and a busy indicator.
 * createStatusBar() makes the widgets once and later only shows the bar again; updateStatus() and
 * clearStatus() do nothing before that or while the window layout has the bar switched off. The
 * pointer readings come from a StatusbarSource, and an empty reading blanks its caption too.
 * beginBusy() and endBusy() share a counter, so nested work keeps the indicator on until the
 * outermost call ends.
 */
#include "MainWindow/Window/MainWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Widgets/Controls/BusyIndicator.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace {

const QString kLabelStyle = QStringLiteral("padding-right: %1px;").arg(5);

bool statusBarBitSet(AppEngine* engine)
{
    return engine && (engine->getOptions().windowLayout.windowVisibility & Options::WindowLayout::StatusBarBit);
}

} // namespace

void MainWindow::createStatusBar()
{
    if (!statusBarBitSet(engine()))
        return;
    if (m_statusBarBuilt) {
        statusBar()->show();
        return;
    }
    // Set before the styling below, because applyStatusBarStyle() returns early while the flag is
    // false.
    m_statusBarBuilt = true;
    QStatusBar* bar = statusBar();
    applyStatusBarStyle();

    const Qt::Alignment valueAlignments[4] = { Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight };
    for (int i = 0; i < 4; ++i) {
        auto* value = new QLabel(bar);
        value->setAlignment(valueAlignments[i] | Qt::AlignVCenter);
        value->setStyleSheet(kLabelStyle);
        m_statusValues[i] = value;
        bar->addPermanentWidget(value);
    }
    // No caption label exists yet, so this call only fills the caption texts; the labels stay
    // empty until updateStatus() has a reading for them.
    updateStatusCaptions();
    QFont font = m_statusValues[0]->font();
    font.setFamily(QStringLiteral("Helvetica Neue"));
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(bar);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setStyleSheet(kLabelStyle);
        caption->setFont(font);
        m_statusValues[i]->setFont(font);
        // The values are already in the bar, so caption i belongs at 2 * i: caption 1 goes to
        // index 2, behind caption 0 and value 0 and right before value 1.
        m_statusCaptions[i] = caption;
        // Each caption goes before its value.
        bar->insertPermanentWidget(2 * i, caption);
    }
    auto* busy = new BusyIndicator();
    busy->size = 16;
    busy->setIndicatorStyle(0);
    busy->hide();
    m_busyIndicator = busy;
    bar->addPermanentWidget(busy);
    addPlaceholderSpacer();
    bar->show();
}

void MainWindow::applyStatusBarStyle()
{
    if (!m_statusBarBuilt)
        return;
    const QPalette& p = palette();
    const QColor window = p.color(QPalette::Window);
    const QColor background = window.darker(105);
    // A dark appearance gets a border of its own.
    const QColor border = window.lightness() < 128 ? QColor(0x58, 0x58, 0x58) : p.color(QPalette::Dark);
    statusBar()->setStyleSheet(
        QStringLiteral("QStatusBar {    background: %1;    border-top: 1px solid %2;}"
                       "QStatusBar::item {border: None; margin:0; padding:0;}")
            .arg(background.name(), border.name()));
}

void MainWindow::updateStatusCaptions()
{
    m_statusCaptionTexts = { tr("Time:"), tr("Frequency:"), tr("Note:"), tr("Intensity:") };
    // Captions on show take a new language at once, not with the next move of the pointer.
    for (int i = 0; i < 4; ++i) {
        if (m_statusCaptions[i] && !m_statusCaptions[i]->text().isEmpty())
            m_statusCaptions[i]->setText(m_statusCaptionTexts.value(i));
    }
}

// Null for a field outside 0 to 3, and also before the bar is built.
QLabel* MainWindow::statusCaptionLabel(int field) const
{
    return field >= 0 && field < 4 ? m_statusCaptions[field].data() : nullptr;
}

QLabel* MainWindow::statusValueLabel(int field) const
{
    return field >= 0 && field < 4 ? m_statusValues[field].data() : nullptr;
}

BusyIndicator* MainWindow::busyIndicator() const
{
    return m_busyIndicator.data();
}

void MainWindow::updateStatus(StatusbarSource& source)
{
    if (!statusBarBitSet(engine()) || !m_statusBarBuilt || !activeView())
        return;
    HoverCursorInfo* reading = source.hoverCursorInfo();
    if (!reading)
        return;
    // The old texts go first, so a field that the source leaves unfilled is blanked below instead
    // of showing the previous reading.
    reading->clear(false);
    source.fillHoverCursorInfo(*reading);
    const QString* texts[4] = { &reading->timeText, &reading->frequencyText, &reading->noteText, &reading->levelText };
    for (int i = 0; i < 4; ++i) {
        if (!m_statusCaptions[i] || !m_statusValues[i])
            continue;
        if (texts[i]->isEmpty()) {
            m_statusCaptions[i]->clear();
            m_statusValues[i]->clear();
        } else {
            m_statusCaptions[i]->setText(m_statusCaptionTexts.value(i));
            m_statusValues[i]->setText(*texts[i]);
        }
    }
    // The value fields only grow, so that the captions do not jump while the pointer moves.
    for (int i : { 0, 2, 1, 3 }) {
        if (!m_statusValues[i])
            continue;
        const int width = std::max(m_statusValueWidths[i], m_statusValues[i]->sizeHint().width());
        // With a stored width of 40, a text that needs 55 raises the minimum to 55; a later one
        // that needs 48 leaves it there.
        if (width > m_statusValueWidths[i]) {
            m_statusValueWidths[i] = width;
            m_statusValues[i]->setMinimumWidth(width);
        }
    }
}

// With all false the loop starts at 1, so the time field keeps its text and the other three are
// emptied.
void MainWindow::clearStatus(bool all)
{
    if (!statusBarBitSet(engine()) || !m_statusBarBuilt)
        return;
    for (int i = all ? 0 : 1; i < 4; ++i) {
        if (m_statusCaptions[i])
            m_statusCaptions[i]->clear();
        if (m_statusValues[i])
            m_statusValues[i]->clear();
    }
}

void MainWindow::beginBusy()
{
    ++m_busyCount;
    if (m_busyIndicator)
        m_busyIndicator->show();
}

// From a count of 2 this only goes down to 1 and the indicator stays. At 1 or below the count is
// set to 0, so a surplus call cannot make it negative and spoil the next beginBusy().
void MainWindow::endBusy()
{
    if (m_busyCount <= 1) {
        m_busyCount = 0;
        if (m_busyIndicator)
            m_busyIndicator->hide();
        return;
    }
    --m_busyCount;
}
