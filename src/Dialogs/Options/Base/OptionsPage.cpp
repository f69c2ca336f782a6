/*
 * Turns a burst of reported edits into one apply. SetModified sets the flag, emits modified and
 * restarts the single-shot timer; when the timer runs out, OnApplyTimer calls the page's own OnOK.
 * Nothing here clears the flag after an apply, so an OnOK override calls clearModified once it has
 * stored its values. The other methods are defaults for pages to override and helpers for building
 * a form.
 */
#include "Dialogs/Options/Base/OptionsPage.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

OptionsPage::OptionsPage(QWidget* parent)
    : QWidget(parent)
{
    m_applyTimer.setSingleShot(true);
    m_applyTimer.setInterval(500);
    m_applyTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_applyTimer, &QTimer::timeout, this, [this] { OnApplyTimer(); });
}

void OptionsPage::setLiveApply(bool on)
{
    m_liveApply = on;
}

bool OptionsPage::isModified() const
{
    return m_modified;
}

// The defaults of a page: no help page, no tabs, nothing to read, and leaving it is allowed.
std::string OptionsPage::helpId() const
{
    return {};
}

int OptionsPage::tabCount() const
{
    return 0;
}

OptionsPage* OptionsPage::tabWidget(int) const
{
    return nullptr;
}

QString OptionsPage::tabText(int) const
{
    return {};
}

void OptionsPage::setCurrentTab(int) { }

void OptionsPage::readOptions() { }

bool OptionsPage::OnKillActive()
{
    return true;
}

void OptionsPage::OnApplyTimer()
{
    OnOK();
}

void OptionsPage::SetModified()
{
    if (!m_liveApply)
        return;
    m_modified = true;
    emit modified();
    // Starting a running timer begins its interval again: edits at 0 and 300 ms lead to one apply,
    // at 800 ms.
    m_applyTimer.start();
}

void OptionsPage::setTitleLabel(QLabel* label)
{
    if (label)
        label->setText(QStringLiteral("<html><head/><body><h2>") + label->text()
            + QStringLiteral("</h2></body></html>"));
}

void OptionsPage::appendLabelPadding(QLabel* label)
{
    if (label)
        label->setText(label->text() + QStringLiteral("  "));
}

OptionsPage::Form OptionsPage::beginForm(const char* objectName, const QString& title, int width, int height)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    resize(width, height);
    // A widget holds one layout, so beginForm must run once, before the page gets another layout.
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    return {frame, new QVBoxLayout(frame)};
}

void OptionsPage::fitSidePanel(QWidget* panel) const
{
    int need = 0;
    for (const QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && !qobject_cast<const QComboBox*>(control))
            need = std::max(need, control->minimumSizeHint().width());
    }
    if (const QLayout* layout = panel->layout())
        need += layout->contentsMargins().left() + layout->contentsMargins().right();
    // On a page 1000 wide the default fraction gives 200; a control that needs 230, plus side
    // margins of 9 and 9, gives 248, and the larger wins.
    panel->setFixedWidth(std::max(static_cast<int>(sidePanelFraction * width()), need));
}

void OptionsPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}
