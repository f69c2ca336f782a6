/*
 * Adapts the engine, the application object and the main window to the interface the vowel chart
 * calls. The engine is looked up afresh in each method that needs it, so no engine pointer is kept
 * between calls; when there is none, reads return a fallback and commands do nothing. The window
 * arrives separately through setWindow, and the menu, action and toolbar calls give null or do
 * nothing while it is unset or already destroyed. installProgramHost creates the one static host
 * and registers it.
 */
#include "App/VowelChart/AppVowelChartHost.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Languages/LanguageManager.h"
#include "App/Languages/ListRetranslation.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionString.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// Null in two cases, no current engine or an engine without an implementation, so callers need
// only one test.
AppEngineImplementation* engineImplementation()
{
    AppEngine* engine = AppEngine::current();
    return engine ? engine->implementation() : nullptr;
}

} // namespace

Options::KalventGraphOptions& AppVowelChartHost::options()
{
    if (AppEngine* engine = AppEngine::current())
        return engine->getOptions();
    // The method returns a reference, so the fallback has to be static to outlive the call.
    // Changes made to it are seen by later calls without an engine, but nothing here carries them
    // over to an engine's options.
    static Options::KalventGraphOptions standalone { false };
    return standalone;
}

std::array<double, 4> AppVowelChartHost::defaultRanges() const
{
    // The reset runs on a scratch object, which yields the default ranges without touching the
    // options in use.
    Options::KalventGraphOptions defaults { false };
    CKalventGraphApp::resetVowelChartSettings(defaults);
    return { defaults.vowelChartF1Min, defaults.vowelChartF1Max, defaults.vowelChartF2Min,
        defaults.vowelChartF2Max };
}

Options::ToneGeneratorOptions& AppVowelChartHost::toneGeneratorOptions()
{
    if (AppEngineImplementation* engine = engineImplementation())
        return engine->toneGenerator().settings();
    static Options::ToneGeneratorOptions standalone;
    return standalone;
}

bool AppVowelChartHost::hasActiveSession() const
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->getActiveSession();
}

// Null when there is no engine or active session, when the session is not a SessionHandle, or when
// the document's slider record is not a SliderData.
SliderData* AppVowelChartHost::sliderData()
{
    AppEngine* engine = AppEngine::current();
    auto* handle = engine ? dynamic_cast<SessionHandle*>(engine->getActiveSession()) : nullptr;
    if (!handle)
        return nullptr;
    // The document owns its slider record; the chart only reads it (the focused slider's pitch).
    return const_cast<SliderData*>(dynamic_cast<const SliderData*>(handle->document().sliders()));
}

const RulerData* AppVowelChartHost::rulerData()
{
    AppEngine* engine = AppEngine::current();
    FileSession* active = engine ? engine->getActiveSession() : nullptr;
    return active ? &engine->getRulerData(active) : nullptr;
}

// The void pointer must have been made from an AppEngineListener pointer. Under multiple
// inheritance, one made from another base of the chart could hold a different address, and the
// static_cast would not correct it.
void AppVowelChartHost::setVowelResonances(const void* originator, double f1, double f2)
{
    // The originator is the chart, an engine listener.
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->setVowelResonances(static_cast<const AppEngineListener*>(originator), f1, f2);
}

bool AppVowelChartHost::startToneGenerator(int mode)
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->startToneGenerator(mode);
}

void AppVowelChartHost::stopToneGenerator()
{
    if (AppEngine* engine = AppEngine::current())
        engine->stopToneGenerator();
}

double AppVowelChartHost::toneFundamental() const
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() ? engine->getToneFundamental() : 0.0;
}

float AppVowelChartHost::vowelChartVolume() const
{
    AppEngine* engine = AppEngine::current();
    return engine ? engine->getDeviceOptions().vowelChartVolume : 1.0f;
}

void AppVowelChartHost::setVowelChartVolume(float volume)
{
    AppEngine* engine = AppEngine::current();
    if (!engine)
        return;
    // Clamped before storing, so 1.4 is kept as 1.0 and -0.2 as 0.0. The value is stored first
    // because setOutputVolume receives no volume as an argument; the options' listeners are told
    // last.
    engine->getDeviceOptions().vowelChartVolume = std::clamp(volume, 0.0f, 1.0f);
    engine->setOutputVolume();
    engine->getOptions().notifyOptionsChanged(this);
}

QComboBox* AppVowelChartHost::makeProfileCombo(QWidget* parent)
{
    return new FontStyleComboBox(parent);
}

QWidget* AppVowelChartHost::makePercentEditor(QWidget* parent, std::function<void(double)> onChanged)
{
    auto* editor = new NumericEditWidget(parent);
    editor->init(NumericUnit::Percent, 0, NumericScale::Linear, 0.0, 100.0, 100.0, 1.0);
    // The editor is also the connection's context object, so the callback is dropped when the
    // editor is destroyed. Whatever the callback captures must live as long as the editor.
    QObject::connect(editor, &NumericEditWidget::valueChanged, editor, std::move(onChanged));
    return editor;
}

void AppVowelChartHost::setPercentEditorValue(QWidget* editor, double percent)
{
    if (auto* numeric = qobject_cast<NumericEditWidget*>(editor))
        numeric->setValue(percent);
}

QMenu* AppVowelChartHost::contextMenu(int menuId)
{
    return m_window ? m_window->getMenu(menuId) : nullptr;
}

// popup returns at once instead of waiting for a choice, so the caller goes on while the menu is
// open.
void AppVowelChartHost::popupContextMenu(int menuId, QPoint globalPosition, QObject*)
{
    if (QMenu* menu = contextMenu(menuId))
        menu->popup(globalPosition);
}

QAction* AppVowelChartHost::action(const char* commandId)
{
    if (!m_window || !commandId)
        return nullptr;
    return m_window->getAction(ActionString::toID(commandId));
}

int AppVowelChartHost::toolbarIconSize() const
{
    static constexpr int sizes[] = { 9, 13, 17, 26, 34 };
    AppEngine* engine = AppEngine::current();
    const int index = engine ? engine->getOptions().toolbarIconSize : 2;
    // Index 3 gives 26, for example. An index outside 0 to 4 falls back to 17, the same size that
    // index 2 gives when there is no engine.
    return index >= 0 && index <= 4 ? sizes[index] : 17;
}

void AppVowelChartHost::updateToolbarActionStates()
{
    if (m_window)
        m_window->updateActions();
}

bool AppVowelChartHost::isEnglishInterface() const
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    if (!app || !app->languageManager())
        return true;
    // Only the start of the code is compared, so both "en" and "en_GB" count as English.
    return app->languageManager()->getLanguageCode().startsWith(QLatin1String("en"));
}

void AppVowelChartHost::connectListsRetranslated(QObject* receiver, std::function<void()> handler)
{
    ListRetranslation::connect(receiver, std::move(handler));
}

void AppVowelChartHost::setWindow(MainWindow* window)
{
    m_window = window;
}

AppVowelChartHost& AppVowelChartHost::installProgramHost()
{
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid. A later call returns the same host and registers it again only if another one has
    // taken its place.
    static AppVowelChartHost host;
    if (VowelChartHost::installed() != &host)
        VowelChartHost::install(&host);
    return host;
}
