/*
 * Runs the sound generator window: four tabbed pages edit one shared preset, and the frame around
 * them handles profiles, transparency, duration and generating. A page edit comes in as a signal,
 * is stored into the preset and is then passed to the tone engine through the host. A profile
 * takes the opposite way: it is applied to the preset first and the pages are then reloaded from
 * it, with write-back suppressed meanwhile. The button either switches a live tone on and off or
 * inserts the generated sound into a document. Profiles are edited in a working list that has to
 * be committed to the shared preset table.
 */
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "ToneGenerator/Window/CustomButtonStyle.h"
#include "ToneGenerator/Window/Fundamental/ToneGeneratorFundamental.h"
#include "ToneGenerator/Window/Modulation/ToneGeneratorModulation.h"
#include "ToneGenerator/Window/Profiles/ToneGeneratorProfiles.h"
#include "ToneGenerator/Window/Resonances/ResonancePathTimeline.h"
#include "ToneGenerator/Window/Resonances/ToneGeneratorResonances.h"
#include "ToneGenerator/Window/ToneGeneratorSettings.h"
#include "ToneGenerator/Window/ToneGeneratorWindowHost.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Tabs/CustomTabWidget.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kDescriptionRole = Qt::UserRole + 104;
const char* const kSettingsGroup = "ToneGeneratorDialogBase";

// Restores a flag when the scope ends, also by an exception.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag)
        : m_flag(flag)
    {
        // The flag is raised by the constructor itself, so callers need no separate assignment
        // before the guard.
        m_flag = true;
    }
    // The flag ends up false whatever it held before, so two guards on the same flag must not be
    // nested: the inner one would lift the suppression for the rest of the outer scope.
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

// Puts the input channel format back when generating ends, by any way out.
class ChannelFormatGuard {
public:
    explicit ChannelFormatGuard(DeviceOptionsManager& devices)
        : m_devices(devices)
        , m_saved(devices.inputChannelFormat3)
    {
    }
    ~ChannelFormatGuard() { m_devices.inputChannelFormat3 = m_saved; }
    ChannelFormatGuard(const ChannelFormatGuard&) = delete;
    ChannelFormatGuard& operator=(const ChannelFormatGuard&) = delete;

private:
    // Held by reference: the device options must outlive the guard.
    DeviceOptionsManager& m_devices;
    int m_saved;
};

} // namespace

// The window created last; null while none is open.
ToneGeneratorDialogBase* ToneGeneratorDialogBase::s_openInstance = nullptr;

ToneGeneratorDialogBase* ToneGeneratorDialogBase::openInstance()
{
    return s_openInstance;
}

// The order matters. The pages exist before the form and the tabs that use them, the combo box is
// handed to the schema editor before the first reload, and the main connections are made only once
// the widgets hold their starting values, so that filling them runs none of those handlers.
ToneGeneratorDialogBase::ToneGeneratorDialogBase(ToneGeneratorWindowHost& host, QWidget* parent)
    : ModelessDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , SchemaEditorBase(ToneGeneratorPresetTable::instance())
    , m_host(host)
    , m_preset(host.toneGeneratorOptions())
    , m_parent(parent)
{
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint));
    // Closing destroys the window, so code that lets events run has to reckon with the object
    // being gone afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    // The pages start without a parent; addTab further down puts them into the tab widget, which
    // then owns them. All that edit the preset get the same pointer, so they work on one set of
    // values.
    m_fundamentalPage = new ToneGeneratorFundamental(host, &m_preset);
    m_modulationPage = new ToneGeneratorModulation(&m_preset);
    m_resonancesPage = new ToneGeneratorResonances(host, &m_preset);
    m_settingsPage = new ToneGeneratorSettings(host);
    s_openInstance = this;
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaVolume));

    buildForm();
    setComboBox(m_schemeListCombo);
    resetProfileCombo();
    m_host.connectListsRetranslated(this, [this] { onSchemaListsRetranslated(); });
    buildProfileMenu();

    const Options::KalventGraphOptions& options = m_host.mainOptions();
    // The field takes whole seconds from 0 to 60, so the stored duration is cut to an integer: 2.7
    // shows as 2.
    m_duration->initInteger(0, 60, static_cast<int>(m_preset.duration), NumericUnit::Second);
    m_enableTransparency->setChecked(options.enableSoundGeneratorTransparency);
    m_transparencySlider->setValue(options.soundGeneratorTransparency);

    m_tabWidget->addTab(m_fundamentalPage, tr("Fundamental && Overtones"));
    m_tabWidget->addTab(m_modulationPage, tr("Modulation"));
    m_tabWidget->addTab(m_resonancesPage, tr("Resonances"));
    m_tabWidget->addTab(m_settingsPage, style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
    loadPagesFromOptions();
    enableToolTipWrapping(this);
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    settings.endGroup();
    // The size is reduced again right after the geometry is restored, so what lasts from the saved
    // geometry is mainly the position.
    resize(minimumSize());
    show();

    m_enableLivePlayback->setChecked(options.startPlaybackOnGenerate);
    m_host.mainOptions().startPlaybackOnGenerate = m_enableLivePlayback->isChecked();
    updateGenerateButton();

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that moves the selection does not load a profile through this connection.
    connect(m_schemeListCombo, &QComboBox::activated, this, [this] { select(true); });
    connect(m_generateButton, &QPushButton::clicked, this, [this] { onGenerateClicked(); });
    connect(m_enableLivePlayback, &QCheckBox::clicked, this, [this] { onLivePlaybackClicked(); });
    connect(m_enableTransparency, &QCheckBox::toggled, this, [this](bool on) { onTransparencyToggled(on); });
    connect(m_transparencySlider, &QSlider::valueChanged, this,
        [this](int value) { onTransparencyChanged(value); });
    connect(m_duration, &NumericEditWidget::valueChanged, this,
        [this](double value) { onDurationChanged(value); });
    connectPages();
    // After an accepted click on the button, further ones are ignored for 300 ms;
    // onGenerateClicked starts and checks this timer.
    m_generateGuard.setInterval(300);
    m_generateGuard.setSingleShot(true);
}

// Joins the pages to the window. Most changes go through onPageChanged, which stores all pages and
// updates the engine; layout changes only ask for a new window size.
void ToneGeneratorDialogBase::connectPages()
{
    connect(m_fundamentalPage, &ToneGeneratorFundamental::hasChangedLayout, this,
        [this] { scheduleShrinkToFit(); });
    connect(m_fundamentalPage, &ToneGeneratorFundamental::hasChanged, this, [this] { onPageChanged(); });
    connect(m_fundamentalPage, &ToneGeneratorFundamental::hasChangedFundamentalFrequency, this,
        [this] { onFundamentalFrequencyChanged(); });
    // The harmonic editor has stored its amplitudes itself.
    connect(m_fundamentalPage, &ToneGeneratorFundamental::hasChangedHarmonics, this, [this] {
        if (!m_suppressWriteBack)
            m_host.updateToneGenerator(false, false);
    });
    // Goes straight from one page to the other without storing. With the modulation page as
    // context, the connection ends when that page is destroyed.
    connect(m_fundamentalPage, &ToneGeneratorFundamental::hasChangedFundamentalType, m_modulationPage,
        [this] { m_modulationPage->onFundamentalTypeChanged(); });
    connect(m_modulationPage, &ToneGeneratorModulation::hasChanged, this, [this] { onPageChanged(); });
    connect(m_resonancesPage, &ToneGeneratorResonances::hasChangedLayout, this,
        [this] { scheduleShrinkToFit(); });
    connect(m_resonancesPage, &ToneGeneratorResonances::hasChanged, this, [this] { onPageChanged(); });
    connect(m_resonancesPage->applyResonancesBox(), &QCheckBox::toggled, this,
        [this](bool on) { onApplyResonancesToggled(on); });
    // The resonance filter has two controls, the check box on its page and this action on the
    // fundamental page, and both end in onApplyResonancesToggled. The box is set with its signals
    // blocked, since its toggled signal would otherwise run that method a second time.
    connect(m_fundamentalPage->resonancesAppliedAction(), &QAction::triggered, this, [this](bool on) {
        {
            const QSignalBlocker blocker(m_resonancesPage->applyResonancesBox());
            m_resonancesPage->applyResonancesBox()->setChecked(on);
        }
        onApplyResonancesToggled(on);
    });
}

ToneGeneratorDialogBase::~ToneGeneratorDialogBase()
{
    // A newer window may have registered itself in the meantime; its entry must stay.
    if (s_openInstance == this)
        s_openInstance = nullptr;
    if (m_parent)
        m_parent->setFocus();
}

// Creates the widgets and layouts only. Values, tabs and most connections follow in the
// constructor, so the members set here must not be used before this has run.
void ToneGeneratorDialogBase::buildForm()
{
    setObjectName(QStringLiteral("ToneGeneratorDialogBase"));
    setWindowTitle(tr("Generate Sound"));
    resize(811, 430);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 5, 0);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    m_tabWidget = new CustomTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    top->addWidget(m_tabWidget, 1);

    auto* profileFrame = new QFrame(this);
    profileFrame->setObjectName(QStringLiteral("m_profileFrame"));
    auto* profileLayout = new QVBoxLayout(profileFrame);
    auto* profileLabel = new QLabel(tr("Profile:"), profileFrame);
    profileLabel->setObjectName(QStringLiteral("label_profile"));
    m_schemeListCombo = new FontStyleComboBox(profileFrame);
    m_schemeListCombo->setObjectName(QStringLiteral("schemeListCombo"));
    m_schemeListCombo->setToolTip(tr("Load a predefined or saved settings profile."));
    // The combo box is kept wide enough for its translated heading plus four wide letters,
    // measured in its own font.
    const QFontMetrics metrics(m_schemeListCombo->font());
    m_schemeListCombo->setMinimumWidth(
        metrics.horizontalAdvance(tr("Saved Profiles") + QStringLiteral("WWWW")) + 1);
    auto* manageLayout = new QHBoxLayout;
    manageLayout->setContentsMargins(6, 0, 6, 0);
    m_manageProfileButton = new QPushButton(tr("Manage Profile"), profileFrame);
    m_manageProfileButton->setObjectName(QStringLiteral("m_manageProfileButton"));
    // Keeps the Enter key for the Generate button; in a dialog a push button is otherwise
    // auto-default and would take it on getting the focus.
    m_manageProfileButton->setAutoDefault(false);
    m_manageProfileButton->setToolTip(tr("Reload the last selected profile."));
    manageLayout->addWidget(m_manageProfileButton);

    auto* transparencyLayout = new QHBoxLayout;
    transparencyLayout->setContentsMargins(0, 0, 4, 0);
    transparencyLayout->setSpacing(8);
    m_enableTransparency = new QCheckBox(tr("Transparency:"), profileFrame);
    m_enableTransparency->setObjectName(QStringLiteral("m_enableTransparency"));
    m_enableTransparency->setToolTip(tr("Make the Sound Generator transparent."));
    m_enableTransparency->setAttribute(Qt::WA_MacSmallSize);
    m_transparencySlider = new QSlider(Qt::Horizontal, profileFrame);
    m_transparencySlider->setObjectName(QStringLiteral("m_transparencySlider"));
    // The value is a percentage of transparency. Its top of 65 leaves the window 35 percent
    // opaque, so it cannot be made invisible with the slider.
    m_transparencySlider->setRange(0, 65);
    m_transparencySlider->setAttribute(Qt::WA_MacMiniSize);
    m_transparencySlider->setToolTip(tr("Set the amount of transparency for the Sound Generator."));
    // Room for one pixel of travel per step beside the handle.
    m_transparencySlider->setMinimumWidth(
        m_transparencySlider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, m_transparencySlider)
        + m_transparencySlider->maximum() - m_transparencySlider->minimum());
    transparencyLayout->addWidget(m_enableTransparency);
    transparencyLayout->addWidget(m_transparencySlider);

    profileLayout->addWidget(profileLabel);
    profileLayout->addWidget(m_schemeListCombo);
    profileLayout->addLayout(manageLayout);
    profileLayout->addStretch();
    profileLayout->addLayout(transparencyLayout);
    top->addWidget(profileFrame);

    auto* toolbarRow = new QHBoxLayout;
    toolbarRow->setObjectName(QStringLiteral("m_horizontalLayout_toolbar"));
    toolbarRow->setSpacing(0);
    toolbarRow->setContentsMargins(0, 0, 10, 0);
    buildTransportBar(toolbarRow);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->setContentsMargins(0, 6, 5, 0);
    auto* durationLabel = new QLabel(tr("Duration:"), this);
    durationLabel->setObjectName(QStringLiteral("label"));
    m_duration = new NumericEditWidget(this);
    m_duration->setObjectName(QStringLiteral("m_duration"));
    m_duration->setToolTip(tr("Specify the duration of the generated sound."));
    m_enableLivePlayback = new QCheckBox(tr("Live playback"), this);
    m_enableLivePlayback->setObjectName(QStringLiteral("m_enableLivePlayback"));
    m_enableLivePlayback->setToolTip(tr("Play the sound as soon as it is generated."));
    m_generateButton = new QPushButton(tr("Generate"), this);
    m_generateButton->setObjectName(QStringLiteral("m_generateButton"));
    m_generateButton->setToolTip(tr("Generate the sound and append it to the recording."));
    m_generateButton->setDefault(true);
    // A widget does not take ownership of the style set on it, so the style is made a child of the
    // button and is deleted with it.
    auto* buttonStyle = new CustomButtonStyle;
    buttonStyle->setParent(m_generateButton);
    m_generateButton->setStyle(buttonStyle);
    auto* helpButton = new QPushButton(tr("Help"), this);
    helpButton->setObjectName(QStringLiteral("m_helpButtonWin"));
    connect(helpButton, &QPushButton::clicked, this, [this] { openHelp(); });

    buttons->addLayout(toolbarRow, 1);
    buttons->addWidget(durationLabel);
    buttons->addWidget(m_duration);
    buttons->addWidget(m_enableLivePlayback);
    buttons->addWidget(m_generateButton);
    buttons->addWidget(helpButton);
    outer->addLayout(buttons);

    // Each call places its second widget right after its first, so the pairs have to be made in
    // the order of the chain.
    setTabOrder(m_tabWidget, m_schemeListCombo);
    setTabOrder(m_schemeListCombo, m_manageProfileButton);
    setTabOrder(m_manageProfileButton, m_enableTransparency);
    setTabOrder(m_enableTransparency, m_transparencySlider);
    setTabOrder(m_transparencySlider, m_duration);
    setTabOrder(m_duration, m_enableLivePlayback);
    setTabOrder(m_enableLivePlayback, m_generateButton);
    setTabOrder(m_generateButton, helpButton);
}

// Shows the host's transport actions in a tool bar at the right end of the row. The actions remain
// the host's own, so their state and effect are the same here as elsewhere.
void ToneGeneratorDialogBase::buildTransportBar(QHBoxLayout* row)
{
    auto* holder = new QMainWindow(this);
    // A main window is a window of its own: this one is a part of the row.
    holder->setWindowFlags(Qt::Widget);
    holder->setContextMenuPolicy(Qt::NoContextMenu);
    auto* bar = new QToolBar(holder);
    bar->setMovable(false);
    bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px solid black; margin: 0; padding: 0; }  "
                                      "QToolButton { margin: 0; padding: 0; }"));
    bar->setContentsMargins(0, 0, 0, 0);
    bar->layout()->setSpacing(0);
    // Entries of the list may be null and are left out.
    for (QAction* action : m_host.transportActions()) {
        if (action)
            bar->addAction(action);
    }
    // Icons are a fifth larger than in the main tool bar, rounded to whole pixels: 24 becomes 28.8
    // and then 29.
    const QSize mainSize = m_host.mainToolBarIconSize();
    bar->setIconSize(QSize(static_cast<int>(std::lround(mainSize.width() * 1.2)),
        static_cast<int>(std::lround(mainSize.height() * 1.2))));
    holder->addToolBar(bar);
    // The size is fixed last, because the hint depends on the actions and the icon size set above.
    holder->setFixedSize(bar->sizeHint());
    row->addStretch();
    row->addWidget(holder);
}

// Builds the menu behind the Manage Profile button and connects its entries. The delete and
// read-only actions are also handed to the schema editor base through setControls.
void ToneGeneratorDialogBase::buildProfileMenu()
{
    m_profileMenu = new QMenu(m_manageProfileButton);
    m_reloadAction = m_profileMenu->addAction(tr("Reload"));
    m_saveAction = m_profileMenu->addAction(tr("Save"));
    m_renameCopyAction
        = m_profileMenu->addAction(QCoreApplication::translate("SchemaEditorTexts", "Rename / Copy"));
    m_deleteAction = m_profileMenu->addAction(QCoreApplication::translate("SchemaEditorTexts", "Delete"));
    m_readOnlyAction = m_profileMenu->addAction(tr("Is read-only"));
    m_readOnlyAction->setCheckable(true);
    m_importExportAction = m_profileMenu->addAction(tr("Import / Export\u2026"));
    m_manageProfileButton->setMenu(m_profileMenu);

    Controls controls;
    controls.deleteAction = m_deleteAction;
    controls.readOnlyAction = m_readOnlyAction;
    setControls(controls);

    // Reloading takes the same way as choosing a profile, including the question about overwriting
    // resonances. Without a current profile it does nothing.
    connect(m_reloadAction, &QAction::triggered, this, [this] {
        if (const Options::ToneGeneratorOptions* current = manager().current())
            applySchema(*current);
    });
    connect(m_saveAction, &QAction::triggered, this, [this] { saveCurrentSettings(); });
    connect(m_renameCopyAction, &QAction::triggered, this, [this] { renameOrCopy(); });
    connect(m_deleteAction, &QAction::triggered, this, [this] { deleteCurrent(); });
    connect(m_readOnlyAction, &QAction::triggered, this, [this] { onReadOnlyToggled(); });
    connect(m_importExportAction, &QAction::triggered, this, [this] { onImportExport(); });

    // No profile is loaded at the start, so these entries have nothing to act on.
    // markProfileLoaded enables the reload and rename entries again.
    m_reloadAction->setEnabled(false);
    m_renameCopyAction->setEnabled(false);
    m_deleteAction->setEnabled(false);
    m_readOnlyAction->setEnabled(false);
}

// Puts the combo box into the state in which no profile is chosen: a heading in row 0 that cannot
// be selected is shown as the current text.
void ToneGeneratorDialogBase::resetProfileCombo()
{
    reload(false);
    // Inserting the row and moving the selection must not look like a choice. The earlier blocking
    // state is put back afterwards, so a caller that has blocked the signals itself keeps them
    // blocked.
    const bool wasBlocked = m_schemeListCombo->blockSignals(true);
    m_schemeListCombo->insertItem(0, tr("Saved Profiles"));
    m_schemeListCombo->setItemData(0, true, SchemaComboRoles::NotSelectable);
    m_schemeListCombo->setItemData(0, true, SchemaComboRoles::CategoryHeader);
    m_schemeListCombo->setCurrentIndex(0);
    m_schemeListCombo->blockSignals(wasBlocked);
}

// After a language change the names in the working list are translated first, since the combo box
// is filled from them. The heading is needed again only while no profile is loaded.
void ToneGeneratorDialogBase::onSchemaListsRetranslated()
{
    manager().retranslateNames();
    if (m_profileLoaded)
        reload(false);
    else
        resetProfileCombo();
}

// Copies the preset into all pages. Filling one page can raise change signals while the others
// still show old values; the guard makes storePagesToOptions and onPageChanged return at once, so
// those old values do not get back into the preset.
void ToneGeneratorDialogBase::loadPagesFromOptions()
{
    FlagGuard suppress(m_suppressWriteBack);
    m_fundamentalPage->loadFromOptions();
    m_modulationPage->readFromOptions();
    m_resonancesPage->refresh();
    m_settingsPage->readOptions();
    // Whole seconds, truncated as at construction: a fraction would round up in the field.
    m_duration->setValue(std::trunc(m_preset.duration));
}

// The reverse of loadPagesFromOptions: collects what the pages and the duration field show into
// the options. It does nothing while the pages are being loaded.
void ToneGeneratorDialogBase::storePagesToOptions()
{
    if (m_suppressWriteBack)
        return;
    m_fundamentalPage->storeToOptions();
    m_modulationPage->storeNormalization();
    m_resonancesPage->storeFilters();
    m_settingsPage->writeOptions();
    m_preset.duration = m_duration->spinBox()->value();
}

// The common path for an edit on a page: store first, then adjust the pitch modifiers, then update
// the engine.
void ToneGeneratorDialogBase::onPageChanged()
{
    if (m_suppressWriteBack)
        return;
    storePagesToOptions();
    m_modulationPage->updatePitchModifiersEnabled();
    m_host.updateToneGenerator(false, false);
}

// Like onPageChanged, but passes true as the host's first argument and leaves the pitch modifiers
// alone.
void ToneGeneratorDialogBase::onFundamentalFrequencyChanged()
{
    if (m_suppressWriteBack)
        return;
    storePagesToOptions();
    m_host.updateToneGenerator(true, false);
}

// Reached from both resonance controls. The preset and the action are brought in line even when
// the change arrives during loadPagesFromOptions; only the storing and the engine update inside
// onPageChanged are skipped then.
void ToneGeneratorDialogBase::onApplyResonancesToggled(bool on)
{
    m_preset.applyFormantFilter = on;
    {
        // Keeps setChecked from sending the action's own signals while it merely follows the new
        // state.
        const QSignalBlocker blocker(m_fundamentalPage->resonancesAppliedAction());
        m_fundamentalPage->resonancesAppliedAction()->setChecked(on);
    }
    onPageChanged();
    // With the filter off, the rulers of the active document are cleared as well.
    if (!on)
        m_host.clearActiveDocumentRulers();
}

void ToneGeneratorDialogBase::scheduleShrinkToFit()
{
    // The zero timer waits until control is back in the event loop, so that pending layout changes
    // can take effect before the size hint is read. With this as context, the call is dropped if
    // the window is destroyed first.
    QTimer::singleShot(0, this, [this] { resize(minimumSizeHint()); });
}

// Sets the button from two flags: Start or Stop with live playback ticked, Generate without it.
// Call it after every change of either flag.
void ToneGeneratorDialogBase::updateGenerateButton()
{
    if (m_enableLivePlayback->isChecked()) {
        // While the tone runs the button is not the default one, so pressing Enter in a field does
        // not stop the sound.
        m_generateButton->setDefault(!m_liveRunning);
        m_generateButton->setAutoDefault(!m_liveRunning);
        m_generateButton->setText(m_liveRunning ? tr("Stop") : tr("Start"));
    } else {
        m_generateButton->setText(tr("Generate"));
        m_generateButton->setDefault(true);
        m_generateButton->setAutoDefault(true);
    }
    // The sliders box can be used only when the sound goes into a document, not with live
    // playback.
    m_fundamentalPage->addSlidersBox()->setEnabled(!m_enableLivePlayback->isChecked());
}

void ToneGeneratorDialogBase::onGenerateClicked()
{
    if (m_generateGuard.isActive())
        return;
    // Started before the work, so a double click neither generates twice nor starts the live tone
    // and stops it at once.
    m_generateGuard.start();
    // Takes the focus away from a field that is still being edited before the pages are stored.
    m_generateButton->setFocus();
    if (m_enableLivePlayback->isChecked()) {
        toggleLiveGenerator();
    } else {
        generateIntoDocument();
        m_generateButton->clearFocus();
    }
}

// One method for both directions, chosen by m_liveRunning. closeEvent relies on this and calls it
// only while the tone runs, to reach the stopping branch.
void ToneGeneratorDialogBase::toggleLiveGenerator()
{
    if (m_liveRunning) {
        m_host.stopRecordingAndPlayback();
        m_liveRunning = false;
        updateGenerateButton();
        return;
    }
    // Set before the button is updated, because updateGenerateButton reads it to show Stop.
    m_liveRunning = true;
    storePagesToOptions();
    updateGenerateButton();
    // The generator has to be selected as the input before it is started.
    m_host.useToneGeneratorInput();
    m_host.startToneGenerator(2);
}

// Stops whatever is running, sets up the devices, gets a document ready, inserts the sound and
// plays it. Each preparing step can fail, and then the method returns without inserting anything.
void ToneGeneratorDialogBase::generateIntoDocument()
{
    storePagesToOptions();
    m_host.stopRecordingAndPlayback();

    DeviceOptionsManager& devices = m_host.deviceOptions();
    // Has to be created before the next line changes the format, since it saves the value it
    // finds. It covers the channel format only, not the sample rate set below it.
    const ChannelFormatGuard restoreFormat(devices);
    devices.inputChannelFormat3 = 0;
    devices.setSampleRate(static_cast<int>(m_preset.sampleRate));

    if (!m_host.prepareRecordingDocument())
        return;
    // Events processed here may close or switch the chosen document.
    const std::uintptr_t document = m_host.activeDocument();
    // Processing events can close this window, which deletes it. The guarded pointer turns null
    // then, and it has to be tested before any member is touched, which is why it stands first in
    // the condition.
    QPointer<ToneGeneratorDialogBase> self(this);
    m_host.processEvents();
    // An identifier of 0 means that no document is active. A different identifier means that the
    // sound would go into a document other than the one prepared.
    if (!self || document == 0 || m_host.activeDocument() != document)
        return;
    // Stored a second time, because the events just processed may have changed a page.
    storePagesToOptions();
    if (!m_host.prepareDocumentForInsert())
        return;
    m_host.insertGeneratedSound();
    m_host.startPlayback();
}

// Remembers the choice in the main options, from where the constructor reads it for the next
// window.
void ToneGeneratorDialogBase::onLivePlaybackClicked()
{
    m_host.mainOptions().startPlaybackOnGenerate = m_enableLivePlayback->isChecked();
    updateGenerateButton();
}

void ToneGeneratorDialogBase::onTransparencyToggled(bool on)
{
    Options::KalventGraphOptions& options = m_host.mainOptions();
    options.enableSoundGeneratorTransparency = on;
    // Opacity is the complement of the stored percentage: 30 gives 0.7. Switching off restores
    // full opacity but keeps the percentage for the next time.
    setWindowOpacity(on ? (100 - options.soundGeneratorTransparency) / 100.0 : 1.0);
}

void ToneGeneratorDialogBase::onTransparencyChanged(int value)
{
    Options::KalventGraphOptions& options = m_host.mainOptions();
    // The value is stored even while transparency is off; it takes effect once the box is ticked.
    options.soundGeneratorTransparency = value;
    if (options.enableSoundGeneratorTransparency)
        setWindowOpacity((100 - value) / 100.0);
}

void ToneGeneratorDialogBase::onDurationChanged(double seconds)
{
    // Stored before the timeline is laid out and ahead of the suppression check in onPageChanged,
    // so both steps find the new duration in the preset.
    m_preset.duration = seconds;
    if (ResonancePathTimeline* timeline = m_resonancesPage->pathTimeline())
        timeline->layoutTimeline();
    onPageChanged();
}

// Names the help topic for the tab in front. The modulation page adds an anchor of its own after
// the # sign, and a general topic is the fallback.
QString ToneGeneratorDialogBase::helpId() const
{
    const QWidget* page = m_tabWidget->currentWidget();
    if (page == m_fundamentalPage)
        return QStringLiteral("sound-generator-fundamental");
    if (page == m_modulationPage)
        return QStringLiteral("sound-generator-modulation#") + m_modulationPage->helpAnchor();
    if (page == m_resonancesPage)
        return QStringLiteral("sound-generator-resonances");
    if (page == m_settingsPage)
        return QStringLiteral("sound-generator-settings");
    return QStringLiteral("sound-generator");
}

void ToneGeneratorDialogBase::openHelp()
{
    m_host.showHelp(helpId());
}

// Told by the outside when recording starts or ends. An end from any source clears the live state,
// so the button goes back to Start; a start is ignored, because toggleLiveGenerator sets the flag
// itself.
void ToneGeneratorDialogBase::recordingStatusChanged(bool recording)
{
    if (recording)
        return;
    m_liveRunning = false;
    updateGenerateButton();
}

// Copies the working list over the shared table. The cast limits the assignment to the profile
// list part of the table object. Changes to the working list have to be followed by this call, or
// onImportExport will replace them with the table's contents.
void ToneGeneratorDialogBase::commitSchemas()
{
    static_cast<ToneGeneratorProfileList&>(ToneGeneratorPresetTable::instance()) = manager();
}

// Attaches the profile's description to its combo box row under a role of its own; rows without a
// description get no entry there.
void ToneGeneratorDialogBase::itemAdded(
    int index, const std::string&, const Options::ToneGeneratorOptions& profile)
{
    if (!profile.description.empty())
        comboBox()->setItemData(index, QString::fromStdString(profile.description), kDescriptionRole);
}

// Records the profile as the one Reload refers to. The name is kept apart from the list's current
// name, so onImportExport can find the profile again after the list has been replaced.
void ToneGeneratorDialogBase::markProfileLoaded(const QString& name)
{
    m_profileLoaded = true;
    m_loadedProfileName = name;
    m_reloadAction->setText(tr("Reload \"%1\"").arg(name));
    m_reloadAction->setEnabled(true);
    m_renameCopyAction->setEnabled(true);
}

// Loads a profile into the preset, then into the pages and the engine. The user is asked only if
// both the present settings and the profile have resonances switched on; in the other cases the
// profile's own flag decides.
void ToneGeneratorDialogBase::applySchema(const Options::ToneGeneratorOptions& profile)
{
    // Copied because the argument may refer to an entry of the list, and the question below runs
    // its own event loop and can clear the current profile.
    const Options::ToneGeneratorOptions chosen = profile;
    const QString name = QString::fromStdString(manager().currentName());
    bool withResonances = chosen.applyFormantFilter;
    if (m_preset.applyFormantFilter && chosen.applyFormantFilter) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
            tr("The profile \"%1\" contains resonances that will overwrite your current ones.").arg(name),
            QMessageBox::NoButton, this);
        box.setInformativeText(tr("What do you want to do?"));
        QPushButton* keep = box.addButton(tr("Keep current"), QMessageBox::RejectRole);
        QPushButton* load = box.addButton(tr("Load from profile"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        // Three outcomes: keeping leaves the resonances out, loading goes on with them, and
        // anything else cancels. Escape and closing the box count as Cancel.
        if (box.clickedButton() == keep) {
            withResonances = false;
        } else if (box.clickedButton() != load) {
            // The choice is undone: no profile stays chosen, so that Reload does not bring it.
            manager().clearCurrent();
            // Moves the selection back without the change being reported as a new choice.
            const bool wasBlocked = m_schemeListCombo->blockSignals(true);
            m_schemeListCombo->setCurrentIndex(0);
            m_schemeListCombo->blockSignals(wasBlocked);
            return;
        }
    }
    // Comes after the question, so a cancelled choice leaves the Reload entry naming the earlier
    // profile.
    markProfileLoaded(name);
    // The preset has to be complete before the pages are loaded from it, and the engine is updated
    // only after both.
    m_preset.applyPreset(chosen, withResonances, true);
    loadPagesFromOptions();
    if (withResonances)
        m_host.toneGeneratorOptionsChanged();
    m_host.updateToneGenerator(false, false);
    scheduleShrinkToFit();
}

// The pages are stored first so that the profile gets what is on the screen; the commit then
// carries the working list into the shared table.
void ToneGeneratorDialogBase::saveCurrentSettings()
{
    storePagesToOptions();
    saveCurrent(m_preset, false, tr("Save current settings into a profile"));
    commitSchemas();
}

void ToneGeneratorDialogBase::onReadOnlyToggled()
{
    Options::ToneGeneratorOptions* current = manager().current();
    if (!current)
        return;
    // A default profile stays read-only even when the entry is unticked, and a read-only profile
    // cannot be deleted.
    current->readOnly = m_readOnlyAction->isChecked() || current->isDefault;
    m_deleteAction->setEnabled(!current->readOnly);
    reload(true);
    commitSchemas();
}

// The profiles dialog works on the shared table itself, so the working list is taken from there
// again afterwards, whether or not something was chosen.
void ToneGeneratorDialogBase::onImportExport()
{
    std::string chosen;
    {
        // The inner scope destroys the dialog before the list is replaced; only the chosen name is
        // carried out.
        ToneGeneratorProfiles dialog(m_host, ToneGeneratorPresetTable::instance(), this,
            m_profileLoaded ? m_loadedProfileName.toStdString() : std::string());
        dialog.exec();
        chosen = dialog.selectedProfileName();
    }
    manager() = ToneGeneratorPresetTable::instance();
    if (!chosen.empty())
        markProfileLoaded(QString::fromStdString(chosen));
    if (m_profileLoaded) {
        // The loaded profile stays loaded while the list still holds it, also
        // when it was the current one already.
        const std::string loaded = m_loadedProfileName.toStdString();
        // The loaded profile may have been deleted or renamed in the dialog. If its name is gone,
        // the combo box returns to its heading.
        m_profileLoaded = manager().schemas().contains(loaded);
        if (m_profileLoaded) {
            manager().setCurrentName(loaded);
            reload(false);
            return;
        }
    }
    resetProfileCombo();
}

// Stores the pages while they still exist, ends a running live tone and saves the geometry. The
// base class comes last, since an accepted close leads to the deletion of the window.
void ToneGeneratorDialogBase::closeEvent(QCloseEvent* event)
{
    storePagesToOptions();
    // The live tone started here ends with its window, as Stop ends it.
    if (m_liveRunning)
        toggleLiveGenerator();
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.endGroup();
    ModelessDialog::closeEvent(event);
}

// The size is fitted again on every showing, once the base class has handled the event.
void ToneGeneratorDialogBase::showEvent(QShowEvent* event)
{
    ModelessDialog::showEvent(event);
    scheduleShrinkToFit();
}
