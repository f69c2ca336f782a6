/*
 * Shows several option pages as tabs and passes page-wide calls on to them. A derived constructor
 * adds its tabs first and then calls selectStoredTab; the destructor writes the index back through
 * the same pointer. Calls go to the pages that are tabs at that moment, so a removed page gets
 * none.
 */
#include "Dialogs/Options/Tabs/TabbedOptionsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TabbedOptionsPage::TabbedOptionsPage(
    QWidget* parent, const QString& windowTitle, const QString& title, int* currentTab)
    : OptionsPage(parent)
    , m_titleLabel(new QLabel(title, this))
    , m_tabWidget(new QTabWidget(this))
    , m_currentTab(currentTab)
{
    resize(400, 300);
    setWindowTitle(windowTitle);
    auto* vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    vertical->setContentsMargins(0, 0, 0, 0);
    auto* horizontal = new QHBoxLayout;
    horizontal->setObjectName(QStringLiteral("horizontalLayout"));
    horizontal->setContentsMargins(12, 0, 0, 0);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    horizontal->addWidget(m_titleLabel);
    vertical->addLayout(horizontal);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    vertical->addWidget(m_tabWidget);
    setTitleLabel(m_titleLabel);
}

// The tab widget is a child, which Qt deletes later in the QWidget destructor, so it can still be
// read here. With no tabs the index is -1, which selectStoredTab ignores.
TabbedOptionsPage::~TabbedOptionsPage()
{
    if (m_currentTab)
        *m_currentTab = m_tabWidget->currentIndex();
}

void TabbedOptionsPage::addTab(OptionsPage* page, const QString& text)
{
    m_tabWidget->addTab(page, text);
}

// An index outside the present tabs leaves the current tab alone: with two tabs, 0 and 1 are
// accepted, 2 is not.
void TabbedOptionsPage::selectStoredTab()
{
    if (m_currentTab && *m_currentTab >= 0 && *m_currentTab < m_tabWidget->count())
        m_tabWidget->setCurrentIndex(*m_currentTab);
}

// A tab added after this call does not receive the setting.
void TabbedOptionsPage::setLiveApply(bool on)
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (OptionsPage* page = tabWidget(i))
            page->setLiveApply(on);
    OptionsPage::setLiveApply(on);
}

std::string TabbedOptionsPage::helpId() const
{
    const OptionsPage* page = tabWidget(m_tabWidget->currentIndex());
    return page ? page->helpId() : std::string();
}

int TabbedOptionsPage::tabCount() const
{
    return m_tabWidget->count();
}

// Null for an index out of range or a widget that is no OptionsPage; callers check for it.
OptionsPage* TabbedOptionsPage::tabWidget(int index) const
{
    return qobject_cast<OptionsPage*>(m_tabWidget->widget(index));
}

QString TabbedOptionsPage::tabText(int index) const
{
    return m_tabWidget->tabText(index);
}

void TabbedOptionsPage::setCurrentTab(int index)
{
    m_tabWidget->setCurrentIndex(index);
}

void TabbedOptionsPage::readOptions()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (OptionsPage* page = tabWidget(i))
            page->readOptions();
}

void TabbedOptionsPage::OnOK()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (OptionsPage* page = tabWidget(i))
            page->OnOK();
}

bool TabbedOptionsPage::OnKillActive()
{
    for (int i = 0; i < m_tabWidget->count(); ++i)
        if (OptionsPage* page = tabWidget(i); page && !page->OnKillActive())
            return false;
    return true;
}
