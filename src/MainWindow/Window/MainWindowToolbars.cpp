// The toolbars: built from the current toolbar schema, with the toolbar widgets (note range,
// frequency range, profile selector, note-slider count, volumes, brightness, contrast, playback
// speed), the undo and redo buttons with their step lists and the Play button's speed menu.
#include "Analysis/Display/LinLogConverter.h"
#include "Core/Log/Logger.h"
#include "Core/Text/ByteStrings.h"
#include "Engine/Commands/UndoRedoMenu.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/Range/ScaleWidgetController.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "MainWindow/Toolbars/MainWindowCommandHost.h"
#include "MainWindow/Toolbars/ToolbarFrequencyEditor.h"
#include "MainWindow/Toolbars/ToolbuttonProxyStyle.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Profiles/ActionID.h"
#include "Profiles/ToolbarSchema.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIconWidget.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Sliders/LevelMeterSlider.h"
#include "Widgets/Sliders/OutputVolumeSlider.h"
#include "Widgets/Sliders/TSYSlider.h"
#include "Widgets/Windows/ToolTipLabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <vector>

using namespace ActionID;

namespace {

// Gives a null icon when the strip has no tile, so callers need no check of their own.
QIcon stripIcon(int strip, int cell)
{
    IconTile* tile = getIconTile(strip);
    return tile ? getThemedIcon(tile, cell) : QIcon();
}

// These commands are skipped even when a toolbar schema lists them; createToolBars() asks here
// before it looks for the action.
bool neverOnToolbar(int id)
{
    return id == ID_FILE_EXPORTDATA || id == ID_MARKER_ADD || id == ID_MARKER_SET_LTAS
        || id == ID_MARKER_PREVIOUS || id == ID_MARKER_NEXT;
}

// The buttons of these commands get the ToolbuttonProxyStyle in createToolBars(), once their
// action is on the bar.
bool hasDropDownMenu(int id)
{
    return id == ID_TOOLBAR_ANALYZER_SPECTRUM || id == ID_TOOLBAR_SNAPTOTEMPERED
        || id == ID_TOOLBAR_ANALYZER_SPECTROGRAM;
}

// Deletion waits for the event loop, so a widget whose own signal led to the rebuild is not
// destroyed inside its handler. The pointer is cleared at once, and other code sees the widget as
// gone from here on.
template <typename T> void dropWidget(QPointer<T>& widget)
{
    if (widget)
        widget->deleteLater();
    widget = nullptr;
}

// An empty widget that expands both ways. Unless the caller sets a maximum width, it pushes what
// follows it to the far end of the bar.
QWidget* makeSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return spacer;
}

} // namespace

// Turns the option's index into pixels: 0 gives 9 and 4 gives 34. Without an engine implementation
// index 2 is used, which is 17, and an index outside 0 to 4 gives 17 as well.
int MainWindow::toolbarIconSize()
{
    static constexpr int sizes[] = { 9, 13, 17, 26, 34 };
    AppEngine* e = AppEngine::current();
    const int index = e && e->implementation() ? e->getOptions().toolbarIconSize : 2;
    return index >= 0 && index <= 4 ? sizes[index] : 17;
}

// Describes the toolbar entries that have no ordinary action behind them. An unknown id returns
// false and leaves name and icon as they were; a strip of -1 sets the name but leaves icon
// untouched, so the caller should pass in an empty one.
bool MainWindow::getToolbarWidgetInfo(int id, QString& name, QIcon& icon)
{
    struct Info {
        int id;
        const char* name;
        int strip;
        int cell;
    };
    static const Info infos[] = {
        { IDC_NOTE_MIN, QT_TR_NOOP("Min Note"), -1, 0 },
        { IDC_NOTE_MAX, QT_TR_NOOP("Max Note"), -1, 0 },
        { ID_TOOLS_SELECTPROFILE, QT_TR_NOOP("Profile Selector"), -1, 0 },
        { IDC_NUMSLIDERS, QT_TR_NOOP("Number of note sliders"), -1, 0 },
        { IDC_INPUTVOLUME, QT_TR_NOOP("Input Volume"), 8, 0 },
        { IDC_DYNRANGETOP, QT_TR_NOOP("Brightness"), 1, 1 },
        { IDC_OUTPUTZOOM, QT_TR_NOOP("Contrast"), 1, 2 },
        { IDC_SCALE_MIN, QT_TR_NOOP("Min Frequency"), -1, 0 },
        { IDC_SCALE_MAX, QT_TR_NOOP("Max Frequency"), -1, 0 },
        { IDC_MASTERVOLUME, QT_TR_NOOP("Output Volume"), 10, 0 },
        { IDC_PLAYBACK_SPEED, QT_TR_NOOP("Playback Speed"), -1, 0 },
        { Separator, QT_TR_NOOP("Separator"), 3, 2 },
        { Spacer, QT_TR_NOOP("Spacer"), 3, 3 },
    };
    for (const Info& info : infos) {
        if (info.id != id)
            continue;
        // The table holds only the marked source text; translating at each call gives the name in
        // the language now in force.
        name = tr(info.name);
        if (info.strip >= 0)
            icon = stripIcon(info.strip, info.cell);
        return true;
    }
    return false;
}

// Sets up the timers and connections that outlive every toolbar rebuild. It belongs to a single
// call for each window: a second one would double the connections, and each timeout would then run
// its handler twice.
void MainWindow::setUpCommandTimers()
{
    m_focusResetTimer.setInterval(5000);
    m_focusResetTimer.setSingleShot(true);
    connect(&m_focusResetTimer, &QTimer::timeout, this, &MainWindow::resetFocus);
    m_profileMessageTimer.setInterval(2000);
    m_profileMessageTimer.setSingleShot(true);
    connect(&m_profileMessageTimer, &QTimer::timeout, this, &MainWindow::onProfileMessageTimeout);
    // Starting a running timer begins its interval again, so a burst of device changes ends in one
    // onDeviceChange() after the last of them. The interval here is only the initial one;
    // onDeviceListChanged() sets it before each start.
    m_deviceChangeTimer.setInterval(1500);
    m_deviceChangeTimer.setSingleShot(true);
    connect(&m_deviceChangeTimer, &QTimer::timeout, this, [this] {
        logMessageText(" processing device change");
        if (AppEngine* e = engine())
            e->onDeviceChange();
    });
    connect(this, &MainWindow::volumeHasChanged, this, &MainWindow::syncVolumeSliders);
    connect(this, &MainWindow::ltasThreadHasFinished, this, &MainWindow::scheduleActionUpdate);
    m_levelMeterTimer.setInterval(100);
    m_levelMeterTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_levelMeterTimer, &QTimer::timeout, this, [this] {
        if (AppEngine* e = engine())
            e->startLevelMeter();
    });
    SystemMonitor::registerClient(this);
    // The window's own filter, installed last, sees every event first.
    qApp->installEventFilter(&m_fieldKeys);
    qApp->installEventFilter(this);
}

// Empties m_toolbar and takes the bars out of the window, so that createToolBars() starts from
// nothing. Pointers that are already null are passed over, which makes it harmless before the
// first build and on repeated calls.
void MainWindow::tearDownToolbars()
{
    dropWidget(m_toolbar.minNote);
    dropWidget(m_toolbar.maxNote);
    dropWidget(m_toolbar.profileSelector);
    dropWidget(m_toolbar.profileSpacer);
    dropWidget(m_toolbar.sliderCount);
    dropWidget(m_toolbar.inputVolume);
    dropWidget(m_toolbar.brightness);
    dropWidget(m_toolbar.contrast);
    dropWidget(m_toolbar.minFrequency);
    dropWidget(m_toolbar.maxFrequency);
    dropWidget(m_toolbar.outputVolume);
    dropWidget(m_toolbar.playbackSpeed);
    dropWidget(m_toolbar.scaleController);
    dropWidget(m_toolbar.undoMenu);
    // The redo menu is a child of the window, not of its toolbar, so it would outlive the bar if
    // it were not dropped here.
    dropWidget(m_toolbar.redoMenu);
    // The two actions are children of their toolbar and the Play button was made by it; they go
    // with the bar, and only the references are cleared.
    m_toolbar.undo = nullptr;
    m_toolbar.redo = nullptr;
    m_toolbar.playButton = nullptr;
    for (QPointer<QWidget>& spacer : m_toolbar.spacers)
        dropWidget(spacer);
    m_toolbar.spacers.clear();
    for (const QPointer<QToolBar>& bar : m_toolbar.toolbars) {
        if (bar) {
            // removeToolBar() takes the bar out of the window's layout and hides it but does not
            // delete it, hence the deleteLater() after it.
            removeToolBar(bar);
            bar->deleteLater();
        }
    }
    m_toolbar.toolbars.clear();
}

// Builds all toolbars anew from the current schema. The old ones are torn down first in every
// case, so a return in full screen, without an engine or without a schema leaves the window with
// no toolbars. Widgets end up in m_toolbar, where each pointer stays null if the schema does not
// list its widget; the other methods therefore test them before use.
void MainWindow::createToolBars()
{
    MainWindow_StatusTips::createToolBars();
    tearDownToolbars();
    const int edge = toolbarIconSize();
    setIconSize(QSize(edge, edge));
    AppEngine* e = engine();
    if (!e || e->getOptions().windowLayout.fullScreen)
        return;
    const ToolbarSchema* schema = ToolbarSchema::globalManager().current();
    if (!schema)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    // The last bar that received a note or frequency range widget; it becomes the parent of the
    // scale controller below.
    QToolBar* rangeBar = nullptr;
    const std::vector<ToolbarTable::Row>& rows = schema->table.rows;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].empty())
            continue;
        // Rows of the schema, not built toolbars, decide the break: an empty first row still
        // puts the first built toolbar on a row of its own.
        if (r > 0)
            addToolBarBreak(Qt::TopToolBarArea);
        // The number counts the built bars, not the schema's rows: with an empty first row, the
        // second row becomes ToolBar0. The object name is what QMainWindow identifies a bar by
        // when it saves and restores its state.
        const QString name = QStringLiteral("ToolBar%1").arg(m_toolbar.toolbars.size());
        QToolBar* bar = addToolBar(name);
        bar->setObjectName(name);
        bar->setMovable(options.toolbarsFloatable);
        bar->setFloatable(options.toolbarsFloatable);
        bar->layout()->setSpacing(1);
        bool lastWasSeparator = false;
        for (const ToolbarElement& item : rows[r]) {
            const int id = item.code();
            bool added = false;
            switch (id) {
            case Separator:
                // Runs of separators collapse into one. The flag is cleared only by an item that
                // was really added, so a separator, a command without an action and another
                // separator still give a single line.
                if (!lastWasSeparator) {
                    bar->addSeparator();
                    lastWasSeparator = true;
                }
                continue;
            case Spacer: {
                QWidget* spacer = makeSpacer(bar);
                // A spacer from the schema may grow to twice the icon size at most, for example 34
                // pixels with 17 pixel icons; the one before the profile selector has no such
                // limit.
                spacer->setMaximumWidth(2 * edge);
                bar->addWidget(spacer);
                m_toolbar.spacers.append(spacer);
                added = true;
                break;
            }
            case IDC_NOTE_MIN:
            case IDC_NOTE_MAX: {
                auto* combo = new FontStyleComboBox(bar);
                (id == IDC_NOTE_MIN ? m_toolbar.minNote : m_toolbar.maxNote) = combo;
                bar->addWidget(combo);
                rangeBar = bar;
                added = true;
                break;
            }
            case IDC_SCALE_MIN:
            case IDC_SCALE_MAX: {
                auto* editor = new ToolbarFrequencyEditor(bar);
                (id == IDC_SCALE_MIN ? m_toolbar.minFrequency : m_toolbar.maxFrequency) = editor;
                bar->addWidget(editor);
                rangeBar = bar;
                added = true;
                break;
            }
            case ID_TOOLS_SELECTPROFILE: {
                // The selector sits at the right end: no separator before its spacer.
                while (!bar->actions().isEmpty() && bar->actions().constLast()->isSeparator()) {
                    QAction* separator = bar->actions().constLast();
                    bar->removeAction(separator);
                    separator->deleteLater();
                }
                QWidget* spacer = makeSpacer(bar);
                bar->addWidget(spacer);
                m_toolbar.profileSpacer = spacer;
                auto* combo = new FontStyleComboBox(bar);
                combo->setMaximumWidth(160);
                combo->setMaxVisibleItems(30);
                bar->addWidget(combo);
                m_toolbar.profileSelector = combo;
                // activated comes only from a choice by the user, so filling the list or setting
                // its index from code does not apply a profile.
                connect(combo, &QComboBox::activated, this, &MainWindow::OnSelectProfile);
                fillProfileSelector();
                added = true;
                break;
            }
            case IDC_NUMSLIDERS: {
                MainWindowCommandHost* host = MainWindowCommandHost::installed();
                auto* editor = new NumericEditWidget(bar);
                editor->init(NumericUnit::None, 0, NumericScale::Linear, 0.0,
                    host ? host->maxSliderCount() : 0.0, host ? host->sliderCount() : 0.0, 1.0);
                // Connected after init(), so the starting value is not committed as if the user
                // had typed it.
                connect(editor, &NumericEditWidget::valueChanged, this, &MainWindow::commitChangeNumSliders);
                // Each change starts the five seconds again; resetFocus() then hands the keyboard
                // back to the window.
                connect(editor, &NumericEditWidget::valueChanged, &m_focusResetTimer,
                    qOverload<>(&QTimer::start));
                bar->addWidget(editor);
                m_toolbar.sliderCount = editor;
                syncSliderCountEditor();
                added = true;
                break;
            }
            case IDC_INPUTVOLUME: {
                auto* slider = new LevelMeterSlider(this);
                m_toolbar.inputVolume = slider;
                addSliderWidget(bar, slider, stripIcon(8, 0), 160);
                connect(slider, &TSYSlider::updateLabel, this, &MainWindow::updateSliderLabels);
                connect(slider, &QSlider::valueChanged, this, &MainWindow::setInputVolume);
                added = true;
                break;
            }
            case IDC_MASTERVOLUME: {
                auto* slider = new OutputVolumeSlider(this);
                m_toolbar.outputVolume = slider;
                addSliderWidget(bar, slider, stripIcon(10, 0), 160);
                connect(slider, &TSYSlider::updateLabel, this, &MainWindow::updateSliderLabels);
                connect(slider, &QSlider::valueChanged, this, &MainWindow::onOutputVolumeSliderMoved);
                added = true;
                break;
            }
            case IDC_DYNRANGETOP:
            case IDC_OUTPUTZOOM: {
                const bool brightness = id == IDC_DYNRANGETOP;
                auto* slider = new TSYSlider(this);
                // Brightness holds the negated top of the colour map, so 0 to 50 stands for 0 to
                // -50 dB, and contrast is the range, 5 to 200 dB. The limits match the clamps in
                // the two change handlers. Moving a new slider's 0 up to the contrast minimum of 5
                // emits valueChanged, which is why the range is set before that signal is
                // connected.
                slider->setRange(brightness ? 0 : 5, brightness ? 50 : 200);
                (brightness ? m_toolbar.brightness : m_toolbar.contrast) = slider;
                addSliderWidget(bar, slider, stripIcon(1, brightness ? 1 : 2), 160);
                connect(slider, &TSYSlider::updateLabel, this, &MainWindow::updateSliderLabels);
                connect(slider, &QSlider::valueChanged, this,
                    brightness ? &MainWindow::onSliderChangeDynRangeTop
                               : &MainWindow::onSliderChangeOutputZoom);
                added = true;
                break;
            }
            case IDC_PLAYBACK_SPEED: {
                auto* editor = new NumericEditWidget(bar);
                editor->init(NumericUnit::Times, 3, NumericScale::Logarithmic, 0.05, 20.0,
                    options.playbackSpeed, 0.005);
                connect(editor, &NumericEditWidget::valueChanged, this, &MainWindow::onPlaybackSpeedEdited);
                connect(editor, &NumericEditWidget::valueChanged, &m_focusResetTimer,
                    qOverload<>(&QTimer::start));
                bar->addWidget(editor);
                m_toolbar.playbackSpeed = editor;
                added = true;
                break;
            }
            case ID_EDIT_UNDO:
            case ID_EDIT_REDO:
                // The button gets an action of its own here instead of the one getAction() would
                // give, because it carries a list of steps as its menu.
                addUndoRedoButton(bar, id == ID_EDIT_REDO);
                added = true;
                break;
            default:
                // A command without an action adds nothing and is not an error. The styling below
                // needs the button that the toolbar makes for the action, so it comes after the
                // adding.
                if (neverOnToolbar(id) || !addActionById(bar, id))
                    break;
                added = true;
                if (id == ID_TOOLS_PLAY)
                    setupPlayButton(bar);
                else if (hasDropDownMenu(id))
                    setToolbuttonStyle(bar, id);
                break;
            }
            if (added)
                lastWasSeparator = false;
        }
        m_toolbar.toolbars.append(bar);
    }

    const QList<QWidget*> rangeWidgets { m_toolbar.minNote.data(), m_toolbar.maxNote.data(),
        m_toolbar.minFrequency.data(), m_toolbar.maxFrequency.data() };
    // The four range widgets work only as a set. If the schema lists just some of them, those
    // present are shown disabled and no controller is made.
    const bool allRangeWidgets
        = std::none_of(rangeWidgets.begin(), rangeWidgets.end(), [](QWidget* w) { return !w; });
    for (QWidget* widget : rangeWidgets) {
        if (widget)
            widget->setEnabled(allRangeWidgets);
    }
    if (allRangeWidgets && e->implementation()) {
        // The controller edits this separate converter, made from the engine's frequency scale;
        // the edited range reaches the engine only in commitScaleChange().
        m_scaleEdit = std::make_shared<LinLogConverter>(e->implementation()->frequencyScale());
        auto* controller = new ScaleWidgetController(
            rangeBar, m_toolbar.minNote, m_toolbar.maxNote, m_toolbar.minFrequency, m_toolbar.maxFrequency);
        controller->setConverter(m_scaleEdit.get());
        controller->setEngineAxis(&e->implementation()->frequencyScale());
        controller->initWidgets();
        connect(controller, &ScaleWidgetController::commitScaleChange, this, &MainWindow::commitScaleChange);
        m_toolbar.scaleController = controller;
    }

    // The sliders were created without their values; this takes them from the options and sets the
    // labels too.
    syncAnalyzerSliders();
    updateToolbarWidgetTips();
    updateActions();
    // Runs after control is back in the event loop, when the new bars are complete.
    QTimer::singleShot(0, this, &MainWindow::syncVolumeSliders);
}

// False when the window has no action for the id; nothing is added to the bar then.
bool MainWindow::addActionById(QToolBar* toolbar, int id)
{
    QAction* action = getAction(id);
    if (!action)
        return false;
    toolbar->addAction(action);
    return true;
}

// widgetForAction() finds only a button that the bar already made, so the action has to be added
// first; for anything but a QToolButton this does nothing.
void MainWindow::setToolbuttonStyle(QToolBar* toolbar, QAction* action)
{
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action)))
        button->setStyle(new ToolbuttonProxyStyle(button));
}

void MainWindow::setToolbuttonStyle(QToolBar* toolbar, int id)
{
    if (QAction* action = getAction(id))
        setToolbuttonStyle(toolbar, action);
}

// Gives the Play button a split form: its main part still triggers playback and its arrow opens
// the speed menu. Play must already be on this toolbar. setMenu() does not take ownership, so the
// menu survives the deletion of the button at the next rebuild.
void MainWindow::setupPlayButton(QToolBar* toolbar)
{
    QAction* play = getAction(ID_TOOLS_PLAY);
    QMenu* speed = playbackSpeedMenu();
    if (!play || !speed)
        return;
    auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(play));
    if (!button)
        return;
    m_toolbar.playButton = button;
    button->setMenu(speed);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setStyle(new ToolbuttonProxyStyle(button));
}

// Puts an icon and a slider side by side in a container that the toolbar then owns. The layout
// makes the slider a child of the container, whatever parent it was created with, so both go
// together.
void MainWindow::addSliderWidget(QToolBar* toolbar, QWidget* slider, const QIcon& icon, int maximumWidth)
{
    auto* container = new QWidget(toolbar);
    container->setMaximumWidth(maximumWidth);
    // A QSlider is vertical unless told otherwise.
    if (auto* qslider = qobject_cast<QSlider*>(slider))
        qslider->setOrientation(Qt::Horizontal);
    auto* layout = new QHBoxLayout(container);
    layout->setSpacing(3);
    // The layout of systems before macOS 11, the one this platform has.
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(new ThemedIconWidget(icon, iconSize(), container));
    layout->addWidget(slider);
    toolbar->addWidget(container);
}

// Makes the action, its step menu and its button for one direction, and stores the first two in
// m_toolbar for updateUndoRedoButtons(). A click on the button takes one step; the menu reports a
// number of steps to DoUndo() or DoRedo().
void MainWindow::addUndoRedoButton(QToolBar* toolbar, bool redo)
{
    auto* action = new QAction(toolbar);
    connect(action, &QAction::triggered, this, redo ? &MainWindow::redoLastStep : &MainWindow::undoLastStep);
    // Slots run in the order of their connection, so the actions are refreshed after the step has
    // been taken.
    connect(action, &QAction::triggered, this, &MainWindow::updateActions);
    auto* menu = new UndoRedoMenu();
    QWidget* menuParent = redo ? static_cast<QWidget*>(this) : toolbar;
    // The window flags are passed along because setParent() with a parent alone would reset them,
    // and the menu would become an embedded child instead of a popup.
    menu->setParent(menuParent, menu->windowFlags());
    if (redo)
        menu->setRedoMode(1);
    connect(menu, &UndoRedoMenu::doUndoRedo, this, redo ? &MainWindow::DoRedo : &MainWindow::DoUndo);
    action->setMenu(menu);
    action->setIcon(stripIcon(2, redo ? 8 : 7));
    action->setToolTip(redo ? tr("Redo") : tr("Undo"));
    toolbar->addAction(action);
    setToolbuttonStyle(toolbar, action);
    (redo ? m_toolbar.redo : m_toolbar.undo) = action;
    (redo ? m_toolbar.redoMenu : m_toolbar.undoMenu) = menu;
}

// Reads both step lists from the active document's history. Without a document the lists stay
// empty, which disables both buttons and empties their menus, so nothing of a closed document
// remains on show.
void MainWindow::updateUndoRedoButtons()
{
    DocumentView* view = activeView();
    std::vector<std::string> undo;
    std::vector<std::string> redo;
    if (view) {
        view->session().document().history().undoNames(undo);
        view->session().document().history().redoNames(redo);
    }
    if (m_toolbar.undo)
        m_toolbar.undo->setEnabled(!undo.empty());
    if (m_toolbar.redo)
        m_toolbar.redo->setEnabled(!redo.empty());
    if (m_toolbar.undoMenu)
        m_toolbar.undoMenu->setItems(toQStringList(undo));
    if (m_toolbar.redoMenu)
        m_toolbar.redoMenu->setItems(toQStringList(redo));
}

void MainWindow::undoLastStep()
{
    if (DocumentView* view = activeView())
        view->session().undo();
}

void MainWindow::redoLastStep()
{
    if (DocumentView* view = activeView())
        view->session().redo();
}

// Takes several steps at once, as picked from the undo list, and refreshes the actions a single
// time at the end. A view that is not a graph document is stepped through its session here;
// without a view only the refresh happens.
void MainWindow::DoUndo(int numActions)
{
    // A document window runs the steps itself (it stops the transport first and logs them).
    if (auto* graph = dynamic_cast<GraphDocumentView*>(activeView())) {
        graph->container().DoUndo(numActions);
    } else if (DocumentView* view = activeView()) {
        for (int i = 0; i < numActions; ++i)
            view->session().undo();
    }
    updateActions();
}

// The counterpart of DoUndo(), with the same split between graph documents and other views.
void MainWindow::DoRedo(int numActions)
{
    if (auto* graph = dynamic_cast<GraphDocumentView*>(activeView())) {
        graph->container().DoRedo(numActions);
    } else if (DocumentView* view = activeView()) {
        for (int i = 0; i < numActions; ++i)
            view->session().redo();
    }
    updateActions();
}

void MainWindow::updateToolbarWidgetTips()
{
    if (m_toolbar.sliderCount) {
        m_toolbar.sliderCount->setStatusTip(tr("Set the number of fixed note sliders visible on the screen"));
        m_toolbar.sliderCount->setToolTip(tr("Number of note sliders"));
    }
    if (m_toolbar.playbackSpeed)
        m_toolbar.playbackSpeed->setToolTip(tr("Playback speed"));
    if (m_toolbar.profileSelector)
        m_toolbar.profileSelector->setToolTip(tr("Select Profile"));
    if (m_toolbar.undo)
        m_toolbar.undo->setToolTip(tr("Undo"));
    if (m_toolbar.redo)
        m_toolbar.redo->setToolTip(tr("Redo"));
}

// Writes the current values into the sliders' value tips and tool tips. The translated texts serve
// as printf formats, so a translation must keep the same conversion, and a literal percent sign
// must stay doubled.
void MainWindow::updateSliderLabels()
{
    if (m_toolbar.contrast) {
        const QString text
            = QString::asprintf(tr("Displayed Dynamic Range (Contrast): %.1d dB").toUtf8().constData(),
                m_toolbar.contrast->value());
        m_toolbar.contrast->updateValueTip(text);
        m_toolbar.contrast->setToolTip(text);
    }
    if (m_toolbar.brightness) {
        // The value is negated back for display: a slider at 20 reads as -20 dB.
        const QString text
            = QString::asprintf(tr("Dynamic Range Top (Brightness): %.1d dB").toUtf8().constData(),
                -m_toolbar.brightness->value());
        m_toolbar.brightness->updateValueTip(text);
        m_toolbar.brightness->setToolTip(text);
    }
    // The test of the maximum keeps the division below from dividing by zero. A value of 50 with a
    // maximum of 200 shows as 25%.
    if (m_toolbar.outputVolume && m_toolbar.outputVolume->maximum() > 0) {
        const double percent
            = double(m_toolbar.outputVolume->value()) / m_toolbar.outputVolume->maximum() * 100.0;
        const QString text = QString::asprintf(
            tr("Master Volume for all audio playback: %.0f%%").toUtf8().constData(), percent);
        m_toolbar.outputVolume->updateValueTip(text);
        m_toolbar.outputVolume->setToolTip(text);
    }
    if (m_toolbar.inputVolume)
        m_toolbar.inputVolume->updateToolTip();
}

// Stores the slider position as a negative level: 20 becomes a top of -20 dB. An unchanged value
// returns early, without a notification or a redraw; position 0 gives -0.0, which compares equal
// to a stored 0.0.
void MainWindow::onSliderChangeDynRangeTop(int value)
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    const double top = -static_cast<double>(value);
    if (top == options.analyzerData.colorMapTop)
        return;
    options.analyzerData.colorMapTop = std::clamp(top, -50.0, 0.0);
    options.notifyColorMapRangeChanged();
    e->requestUpdate(1, false);
}

// The slider position is the range in dB itself, with no change of sign; otherwise it works as the
// brightness handler does.
void MainWindow::onSliderChangeOutputZoom(int ivalue)
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    const double range = static_cast<double>(ivalue);
    if (range == options.analyzerData.colorMapRange)
        return;
    options.analyzerData.colorMapRange = std::clamp(range, 5.0, 200.0);
    options.notifyColorMapRangeChanged();
    e->requestUpdate(1, false);
}

// Carries the options into the sliders, the opposite way to the two handlers above.
void MainWindow::syncAnalyzerSliders()
{
    AppEngine* e = engine();
    if (!e)
        return;
    const Options::AnalyzerData& analysis = e->getOptions().analyzerData;
    if (m_toolbar.brightness) {
        // Without the blocker the whole-number slider would write its rounded value back: a top of
        // -20.5 gives position 20, and the handler would then store -20.
        const QSignalBlocker blocker(m_toolbar.brightness);
        m_toolbar.brightness->setValue(static_cast<int>(-analysis.colorMapTop));
    }
    if (m_toolbar.contrast) {
        const QSignalBlocker blocker(m_toolbar.contrast);
        m_toolbar.contrast->setValue(static_cast<int>(analysis.colorMapRange));
    }
    // The blockers also hold back the sliders' updateLabel signal, so the labels are refreshed
    // explicitly.
    updateSliderLabels();
}

// The editor reports a double; the cast drops any fraction before the host takes the count.
// Without a host the edit has no effect.
void MainWindow::commitChangeNumSliders(double value)
{
    if (MainWindowCommandHost* host = MainWindowCommandHost::installed())
        host->setSliderCount(static_cast<int>(value));
}

void MainWindow::onPlaybackSpeedEdited(double speed)
{
    AppEngine* e = engine();
    if (!e)
        return;
    Options::KalventGraphOptions& options = e->getOptions();
    // The speed is stored before the engine and the option listeners are told, so they find the
    // new value in the options.
    options.setPlaybackSpeed(speed);
    e->onPlaybackSettingsChanged();
    options.notifyOptionsChanged(static_cast<Options::OptionsChangeListener*>(this));
}

// Hands the range edited through the scale controller to the engine. m_scaleEdit is null until a
// toolbar with all four range widgets has been built, and then only the update is requested.
void MainWindow::commitScaleChange()
{
    AppEngine* e = engine();
    if (!e)
        return;
    if (m_scaleEdit)
        e->commitFrequencyRangeChange(*m_scaleEdit);
    e->requestUpdate(4, false);
}

// Returns the keyboard to the window once the slider count or speed editor has been left alone for
// the timer's interval. Focus anywhere else is not touched.
void MainWindow::resetFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    for (NumericEditWidget* editor : { m_toolbar.sliderCount.data(), m_toolbar.playbackSpeed.data() }) {
        // The focus usually lies on a child such as the spin box inside the editor, so descendants
        // count as well.
        if (!editor || (focus != editor && !editor->isAncestorOf(focus)))
            continue;
        NumericEditSpinBox* box = editor->spinBox();
        // Text that differs from the formatted value is an unfinished entry: if 1.5 is formatted
        // as 1.500, a typed 1.5 still differs, and the timer runs once more instead of cutting the
        // user off.
        if (box->cleanText() != box->textFromValue(box->value()))
            m_focusResetTimer.start(); // still typing
        else
            setFocus(Qt::OtherFocusReason);
        return;
    }
}

// Refills the list through the command host and keeps the selected position, not the selected
// name. A list without a selection (-1) starts at entry 0.
void MainWindow::fillProfileSelector()
{
    FontStyleComboBox* combo = m_toolbar.profileSelector;
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    if (!combo || !host)
        return;
    const int index = combo->currentIndex();
    const QSignalBlocker blocker(combo);
    host->fillProfileSelector(*combo);
    combo->setCurrentIndex(index == -1 ? 0 : index);
}

// Applies the profile chosen in the selector. Entries for which the host has no profile are
// ignored, and no message is shown for them.
void MainWindow::OnSelectProfile()
{
    FontStyleComboBox* combo = m_toolbar.profileSelector;
    MainWindowCommandHost* host = MainWindowCommandHost::installed();
    if (!combo || !host)
        return;
    int index = combo->currentIndex();
    const SettingsSchema* profile = host->profileAt(*combo, index);
    if (!profile)
        return;
    m_services.applySettingsSchema(*profile);
    // The selector is read from m_toolbar again, not through combo: should applying the profile
    // rebuild the toolbars, combo would be the old widget. The index kept from before restores the
    // choice.
    if (m_toolbar.profileSelector) {
        const QSignalBlocker blocker(m_toolbar.profileSelector);
        m_toolbar.profileSelector->setCurrentIndex(index);
    }
    QTimer::singleShot(0, this, &MainWindow::showProfileAppliedMessage);
}

// Shows a short note under the selector. The label is made on first use and then reused, and it
// lets mouse events through, so it does not block what lies beneath.
void MainWindow::showProfileAppliedMessage()
{
    FontStyleComboBox* combo = m_toolbar.profileSelector;
    if (!combo)
        return;
    if (!m_messageLabel) {
        m_messageLabel = new ToolTipLabel(this);
        m_messageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The name is read now because onProfileMessageTimeout() puts the selector back to entry 0
    // later.
    const QString text = tr("The profile \"%1\" was applied.").arg(combo->currentText().trimmed());
    m_messageLabel->setPalette(QToolTip::palette());
    m_messageLabel->setTipText(text, 40 * m_messageLabel->fontMetrics().averageCharWidth());
    const QPoint bottomRight = combo->mapToGlobal(QPoint(combo->width(), combo->height()));
    // The width is read after the text is set, so the right edges line up: with the selector
    // ending at x = 500, a label 200 wide starts at 300.
    m_messageLabel->placeTip(QPoint(
        bottomRight.x() - m_messageLabel->width(), bottomRight.y() + combo->fontMetrics().lineSpacing() / 3));
    m_messageLabel->show();
    // A second profile applied within the two seconds starts the time again, and its message stays
    // for the full interval.
    m_profileMessageTimer.start();
}

ToolTipLabel* MainWindow::messageLabel() const
{
    return m_messageLabel;
}

// Ends the message and returns the selector to its first entry with signals blocked, so this reset
// is not taken for a new choice. The profile that was applied stays in force.
void MainWindow::onProfileMessageTimeout()
{
    if (m_messageLabel)
        m_messageLabel->hide();
    if (m_toolbar.profileSelector) {
        m_profileMessageTimer.stop();
        const QSignalBlocker blocker(m_toolbar.profileSelector);
        m_toolbar.profileSelector->setCurrentIndex(0);
    }
}
