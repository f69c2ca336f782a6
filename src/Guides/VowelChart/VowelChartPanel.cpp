/*
 * Builds the panel from its form, adds a tool bar of the main window's own actions and keeps the
 * panel exactly as high as its contents. The constructor works in a fixed order: form, texts,
 * fonts, tool bar, then the height with the profile bar hidden. Later changes of the bar's
 * visibility set the height anew.
 */
#include "Guides/VowelChart/VowelChartPanel.h"

#include "Guides/VowelChart/VowelChartHost.h"
#include "Profiles/SchemaEditorTexts.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

namespace {

// A null entry stands for a separator.
constexpr const char* kToolbarCommands[] = { "ID_SOUNDGENERATOR_RECORD", nullptr, "ID_VOWELCHART_ADDNODES",
    "ID_VOWELCHART_DELETENODE", nullptr, "ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX", "ID_FREQSCALE_DELETEALLRULERS",
    nullptr, "ID_EDIT_GENERATESOUND" };

} // namespace

VowelChartPanel::VowelChartPanel(QWidget* parent)
    : QWidget(parent)
{
    // The host must be installed before a panel is made; its pointer is used here unchecked.
    setupUi(this, VowelChartHost::installed()->makeProfileCombo(this));
    SchemaEditorTexts::setButtonTexts(m_saveSchemeButton, m_deleteSchemeButton, m_isReadOnlyCheckBox);
    QFont small = font();
    small.setPointSize(10);
    setWidgetFont(this, small);
    m_schemeList->setContentsMargins(0, 0, -1, 0);
    createToolBar();
    m_profileWidget->hide();
    fixHeight();
}

void VowelChartPanel::setWidgetFont(QWidget* widget, const QFont& font)
{
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        // The profile combo keeps its own font, and so do its children, since the recursion is
        // skipped too.
        if (!childWidget || childWidget == m_schemeList)
            continue;
        childWidget->setFont(font);
        setWidgetFont(childWidget, font);
    }
}

void VowelChartPanel::createToolBar()
{
    VowelChartHost& host = *VowelChartHost::installed();
    auto* holder = new QMainWindow(this);
    // A main window is made a window of its own; the tool bar's holder stands in the panel.
    holder->setWindowFlags(Qt::Widget);
    holder->setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar = new QToolBar(holder);
    m_toolBar->setMovable(false);
    const int icon = host.toolbarIconSize();
    m_toolBar->setIconSize(QSize(icon, icon));
    for (const char* command : kToolbarCommands) {
        if (!command) {
            m_toolBar->addSeparator();
        } else if (QAction* action = host.action(command)) {
            m_toolBar->addAction(action);
        }
    }
    m_toolBar->setStyleSheet("QToolBar { border: 0px solid black; margin: 0; padding: 0; }");
    m_toolBar->setContentsMargins(0, 0, 0, 0);
    // The size hint depends on the actions and the style sheet, so it is read after both.
    m_toolBar->setFixedSize(m_toolBar->sizeHint());
    holder->addToolBar(m_toolBar);
    m_horizontalLayout_toolbar->addWidget(holder);
    m_horizontalLayout_toolbar->addStretch();
}

void VowelChartPanel::fixHeight()
{
    // Discards the cached layout sizes, so that the hint reflects a bar just shown or hidden.
    m_mainLayout->invalidate();
    m_mainLayout->activate();
    setFixedHeight(sizeHint().height());
}

void VowelChartPanel::setProfileBarVisible(bool visible)
{
    m_profileWidget->setVisible(visible);
    fixHeight();
}

void VowelChartPanel::updateToolbarStatus()
{
    VowelChartHost::installed()->updateToolbarActionStates();
}

void VowelChartPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // Has to follow retranslateUi, which writes the form's own texts to the same three
        // widgets.
        SchemaEditorTexts::setButtonTexts(m_saveSchemeButton, m_deleteSchemeButton, m_isReadOnlyCheckBox);
    }
}
