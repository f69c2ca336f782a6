/*
 * Lays out a page around one settings grid and carries the page's events to it. The constructor
 * builds the widgets, becomes the grid's client and fills the grid; a later edit comes back
 * through OnPropertyChanged() and marks the page modified. OnOK() then has the grid write its rows
 * to the options. The grid decides which rows changed, so the page holds just the modified flag.
 */
#include "Dialogs/Customize/Advanced/CustomizeOtherDialog.h"

#include "Dialogs/Customize/Advanced/CustomizeOtherOptionsCtrl.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char* const kExpansionNode = "Other";

// Looked up at each call instead of being stored, so restoring and saving both use the engine's
// current options.
Options::ExpansionState::Node& expansionNode()
{
    return AppEngine::current()->getOptions().expansionState().node(kExpansionNode);
}

} // namespace

CustomizeOtherDialog::CustomizeOtherDialog(QWidget* parent)
    : OptionsPage(parent)
{
    // Must come first: it creates the title label and the grid that the following lines use.
    setupUi();
    setTitleLabel(m_titleLabel);
    setWindowTitle(tr("Advanced Settings"));
    m_propertyControl->setClient(this);
    initialize();
}

CustomizeOtherDialog::~CustomizeOtherDialog()
{
    // The grid is a child widget, deleted by the base class only after this destructor has run.
    // Detaching here keeps it from calling a client that is already partly destroyed.
    m_propertyControl->setClient(nullptr);
}

void CustomizeOtherDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomizeOtherDialog"));
    resize(478, 377);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QStyle* pageStyle = style();
    const int left = pageStyle->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int top = pageStyle->pixelMetric(QStyle::PM_LayoutTopMargin);
    const int right = pageStyle->pixelMetric(QStyle::PM_LayoutRightMargin);

    verticalLayout_7 = new QVBoxLayout(this);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(0);
    verticalLayout_7->setContentsMargins(0, 0, 0, 0);
    frame_2 = named(new QFrame(this), "frame_2");
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Raised);
    verticalLayout_7->addWidget(frame_2);

    verticalLayout_14 = new QVBoxLayout(frame_2);
    verticalLayout_14->setObjectName(QStringLiteral("verticalLayout_14"));
    verticalLayout_14->setSpacing(0);
    verticalLayout_14->setContentsMargins(left, 0, 0, 0);

    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(left, top, right, 12);
    m_titleLabel = named(new QLabel(tr("Advanced Settings"), frame_2), "m_titleLabel");
    horizontalLayout_2->addWidget(m_titleLabel);
    verticalLayout_14->addLayout(horizontalLayout_2);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(left, top, right, 0);
    m_propertyControl = named(new CustomizeOtherOptionsCtrl(frame_2), "m_propertyControl");
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(m_propertyControl);
    profilePanel = named(new QWidget(frame_2), "profilePanel");
    verticalLayout_3 = new QVBoxLayout(profilePanel);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(profilePanel);
    verticalLayout_14->addLayout(horizontalLayout);

    // Matches slots to children by object name, so it runs after the children have been named.
    QMetaObject::connectSlotsByName(this);
}

void CustomizeOtherDialog::initialize()
{
    // The rows must exist before their expanded state can be restored, and the grid is marked
    // populated only when both are done.
    m_propertyControl->fillProperties();
    m_propertyControl->RestoreState(expansionNode());
    m_propertyControl->setPopulated(true);
}

void CustomizeOtherDialog::readOptions()
{
    // Refreshes a few rows instead of refilling the grid, so edits waiting in the other rows
    // survive.
    m_propertyControl->updateFromOptions();
}

void CustomizeOtherDialog::devicesChanged()
{
    m_propertyControl->updateFromOptions();
}

void CustomizeOtherDialog::scrollToVowelChartOptions()
{
    m_propertyControl->scrollToVowelChartOptions();
}

void CustomizeOtherDialog::OnPropertyChanged(QtProperty*, const QVariant&)
{
    // Which row changed does not matter here, because the grid compares its rows with their
    // recorded values on apply.
    SetModified();
}

void CustomizeOtherDialog::OnOK()
{
    if (isModified()) {
        m_propertyControl->applyToOptions();
        // Published after the values are written, so that listeners read the new settings.
        CustomizeUIChanges::publish();
    }
    // Runs even for an unmodified page, since opening or closing a group is not an edit.
    saveExpansionState();
    clearModified();
}

void CustomizeOtherDialog::saveExpansionState()
{
    m_propertyControl->SaveState(expansionNode());
}
