/*
 * Carries the process from its first log line to its last saved setting. The constructor settles
 * the folders, the log, the process table and the marker database, in that order because each step
 * uses the one before. initialize then hands the program's parts to the layers below it, gives the
 * engine its implementation, and loads language and settings. onFirstFrame and onStartupDeferred
 * do what can wait for a window, and shutdown writes the settings and closes this run's database
 * row. Many of the remaining methods look up the engine afresh on every call and do nothing while
 * it has no implementation.
 */
#include "App/Application/CKalventGraphApp.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "App/Application/AppVersion.h"
#include "App/Application/LibraryReport.h"
#include "App/Camera/ProgramCamera.h"
#include "App/Documents/AppOverlayItemsAccess.h"
#include "App/Documents/StartupFileOpener.h"
#include "App/Export/AppExportHost.h"
#include "App/Help/OnlineHelp.h"
#include "App/Instances/ProcessTable.h"
#include "App/Languages/AppMacPlatformTexts.h"
#include "App/Languages/LanguageManager.h"
#include "App/Languages/LanguageSwitch.h"
#include "App/Languages/ListRetranslation.h"
#include "App/Profiles/AppProfileProxies.h"
#include "App/Profiles/AppScreenshotProfiles.h"
#include "App/Remote/AppRemoteDocumentWindow.h"
#include "App/Settings/AppSettingsSheetVideoHost.h"
#include "App/Settings/CustomizePages.h"
#include "App/Profiles/AppFrequencyScalePart.h"
#include "App/Settings/AppSettingsProfiles.h"
#include "App/Settings/SettingsProfileParts.h"
#include "App/Settings/SettingsSaveFailure.h"
#include "App/Settings/SettingsSchemaApplication.h"
#include "App/Settings/UserSettingsFile.h"
#include "App/Startup/CommandLineOptions.h"
#include "App/Startup/LayerInstallations.h"
#include "App/Startup/SoundFontStartup.h"
#include "App/Support/AppSupportRequestHost.h"
#include "App/Tone/ToneGeneratorSetup.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "App/Views/Engine/EngineRhiServices.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Notes/FrequencyConverterNotes.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "App/Views/Sliders/AppDefaultSliderLayout.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "App/Views/Sliders/AppSliderFileDialogs.h"
#include "App/Views/Video/DocumentWindowsLayout.h"
#include "App/Views/Video/EngineVideoHost.h"
#include "App/Views/Video/ProgramVideoHost.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "App/Window/MainWindowPaneLayout.h"
#include "App/VowelChart/AppVowelChartHost.h"
#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/PrivateFolder.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "Core/Files/ApplicationFolders.h"
#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Core/Log/Logger.h"
#include "Core/Text/FontFacePins.h"
#include "Core/Ui/CDPI.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Diagnostics/System/SystemInfoQt.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Facade/DeviceAudioFactory.h"
#include "Engine/Logging/EngineLogLevel.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Guides/Sliders/Commands/SliderDataCommandTarget.h"
#include "App/Views/Filters/AppFreqViewFilterEditor.h"
#include "App/Views/Rulers/AppFreqViewRulerEditor.h"
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "App/Views/Sliders/AppFreqViewTonePlayer.h"
#include "App/Views/Sliders/AppFreqViewTranscriber.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Guides/Sliders/Files/SliderDataFileSupport.h"
#include "Guides/Sliders/Geometry/SliderMetrics.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "MainWindow/Base/MainWindowBase.h"
#include "MainWindow/Notifier/PowerAndDeviceNotifier.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowVideoHost.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Engine/MarkerDBAppInstances.h"
#include "Markers/Engine/MarkerSessionDatabase.h"
#include "Online/Http/HttpClient.h"
#include "Online/Updates/RenameCleanup.h"
#include "Online/WebLink/WebLinkServices.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/FontAndColorSchema.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/SettingsSchema.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Profiles/ToolbarSchema.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "Session/MainWindows/FileSessionManager.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"
#include "Video/Decode/FFmpegLogForwarding.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Views/Graph/Files/SliderFileDialogs.h"
#include "Views/Graph/Layout/BuilderPaneLayout.h"
#include "Views/Graph/Native/NativeBridge.h"
#include "Views/Time/Axes/AxisTitleTable.h"
#include "Widgets/Texts/StringTableQt.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Windows/OwnedWindows.h"

#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// Set first thing in the constructor and cleared first thing in the destructor, so code that runs
// during teardown gets null instead of a half-destroyed application.
CKalventGraphApp* s_application = nullptr;

// Turns a display name into a stem for file names: "Some Name" becomes "SomeName". Only space,
// tab, carriage return and line feed go; other Unicode blanks stay.
QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Takes the path by value because QString::replace edits in place; the caller's string stays as it
// was.
QString forwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

CKalventGraphApp::CKalventGraphApp(int& argc, char** argv)
    : QApplication(argc, argv)
{
    s_application = this;
    AppSingleton::setInstance(this);

    // Must be read before setCurrent below changes it. The file opener later receives it along
    // with the files of the command line, whose relative names were typed against this folder and
    // not against the program's.
    m_initialWorkingFolder = QDir::currentPath();
    const QString executableFolder = forwardSlashes(QFileInfo(applicationFilePath()).absolutePath());
    m_appFolder = executableFolder.toUtf8();
    QDir::setCurrent(executableFolder);

    // Qt builds AppDataLocation, and the place of a default QSettings, from these names. Set any
    // later, the data folder below would be looked up under other names.
    setApplicationNames();

    m_dataFolder = forwardSlashes(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The rest of the code appends file and folder names to m_dataFolder by plain concatenation,
    // so it has to end in a slash: without it "Instances/" would fuse with the last folder's name.
    if (!m_dataFolder.endsWith(QLatin1Char('/')))
        m_dataFolder += QLatin1Char('/');

    // Only the exact argument "--crash" asks for continuing an existing log; "--crashLog" alone
    // does not match, since the list is searched for whole arguments.
    initLogging(!arguments().contains(QStringLiteral("--crash")));

    // Made before the marker database, which asks it whether this is the only instance and locks
    // its new row through it.
    m_processTable = std::make_unique<ProcessTable>(m_dataFolder + QStringLiteral("Instances/"));
    openMarkerDatabase();

    // The timer's slot uses m_processTable without a check, so the timer may run only while the
    // table exists. Both the destructor and removeUserData stop it before they drop the table.
    m_pingTimer.setInterval(5000);
    connect(&m_pingTimer, &QTimer::timeout, this, &CKalventGraphApp::onPingProcessTableTimer);
    m_pingTimer.start();

    setApplicationBundlePath(applicationDirPath());
    m_bundleFolder = getApplicationBundlePath();
    FFmpegCommandLine::setExecutableFolder(executableFolder);

    m_userName = qgetenv("USER");
}

// Takes back the pointers that other layers hold before it deletes the objects behind them. The
// order of the steps follows who refers to whom, so new members belong after everything that uses
// them.
CKalventGraphApp::~CKalventGraphApp()
{
    s_application = nullptr;
    AppSingleton::setInstance(nullptr);
    m_pingTimer.stop();
    if (m_videoDecoders) {
        // The engine holds a plain pointer to the decoder manager, so it is told to forget it
        // before the delete. Without an engine there is nobody to tell and the manager is simply
        // deleted.
        if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
            engine->implementation()->setVideoDecoderControl(nullptr);
        delete m_videoDecoders;
        m_videoDecoders = nullptr;
    }
    m_toneSetup.reset();
    // The installed opener captures this object, so a help button pressed later must not find it
    // any more.
    DialogHelpButton::setOpener(nullptr);
    // The render lock and the graph engine both point into m_rhiServices and have to be withdrawn
    // before the reset. The video host is a function-local static of initialize and is only
    // withdrawn, not deleted.
    if (m_rhiServices) {
        RhiVideoHost::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
        m_rhiServices.reset();
    }
    m_stringTable.reset();
    // The instance store and the session database were both built over *m_markerDatabase, so they
    // go before it.
    m_appInstances.reset();
    m_sessionDatabase.reset();
    m_processTable.reset();
    m_markerDatabase.reset();
    m_userSettings.reset();
}

CKalventGraphApp* CKalventGraphApp::instance()
{
    return s_application;
}

void CKalventGraphApp::setApplicationNames()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(AppVersion::applicationName));
    QCoreApplication::setOrganizationName(QString::fromUtf8(AppVersion::organisationName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(AppVersion::organisationDomain));
}

// Picks the log file and opens it. With freshLog false and a file named after "--crashLog", that
// file is continued; in every other case the logger looks for a file in the data folder that it
// can lock for this run. m_dataFolder and m_appFolder must be set by then.
void CKalventGraphApp::initLogging(bool freshLog)
{
    const QString name = withoutBlanks(QString::fromUtf8(AppVersion::applicationName));
    const QStringList args = arguments();
    QString logFile;
    const qsizetype crashLogAt = args.indexOf(QStringLiteral("--crashLog"));
    // The file name has to follow the option. For the arguments "app --crash --crashLog x.log" the
    // option is at 2 and 3 < 4, so argument 3 is taken; with "--crashLog" as the last argument the
    // test fails and a log of the run's own is used.
    if (!freshLog && crashLogAt >= 0 && crashLogAt + 1 < args.size()) {
        logFile = args.at(crashLogAt + 1);
    } else {
        // Set again because a run asked to continue a log may land here without a file name, and
        // the log locked below is begun anew.
        freshLog = true;
        std::unique_ptr<QLockFile> lock;
        logFile = Logger::lockLogFile(m_dataFolder, name, lock);
        // The logger takes over the lock. Left to this block, the QLockFile would release it on
        // destruction and a second instance could claim the same log.
        if (lock) {
            Logger::getInstance()->setLockFile(std::move(lock));
        } else {
            // Every log is held by a running instance: this one writes none.
            logFile.clear();
        }
    }
    // An empty name leaves the logger unopened, and the start-up lines below are skipped with it.
    if (!logFile.isEmpty()) {
        Logger::getInstance()->open(forwardSlashes(logFile), Logger::Message, freshLog);
        logMessageQString(QStringLiteral("running %1").arg(QString::fromUtf8(AppVersion::description)));
        Logger::logf(Logger::Message, "App path: '%s'", m_appFolder.constData());
        logMessageQString(QStringLiteral("Working dir: '%1'").arg(QDir::currentPath()));
        Logger::logf(Logger::Message, "GUI thread: %llx",
            static_cast<unsigned long long>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
        logMessageText("### Command Line Arguments: ###");
        Logger::logf(Logger::Message, "argc: %i", static_cast<int>(args.size()));
        for (qsizetype i = 0; i < args.size(); ++i)
            Logger::logf(Logger::Message, "%i: %s", static_cast<int>(i), args.at(i).toUtf8().constData());
    }
    // Set whether or not a log was opened, since the base name and the settings path do not depend
    // on it.
    m_baseName = name;
    m_defaultUserSettingsPath = m_dataFolder + QString::fromLatin1(UserSettingsFile::kFileName);
}

QString CKalventGraphApp::logFilePath() const
{
    return Logger::getInstance()->fileName();
}

// Opens the file with the metadata and enters this run into it. The database is told whether this
// is the only instance, so m_processTable must exist already.
void CKalventGraphApp::openMarkerDatabase()
{
    m_markerDatabase = std::make_unique<MarkerDB>();
    // Kept in a local because the call below receives only a pointer into its bytes. encodeName
    // gives the bytes that the file system expects for the name.
    const QByteArray path = QFile::encodeName(m_dataFolder + QStringLiteral("tsyMetaData.db"));
    m_markerDatabase->openOrCreateFileMarkerDB(path.constData(), m_processTable->isOnlyInstance());
    // The database proposes an id and the process table tries to lock it, which ties the row to a
    // living process.
    m_instanceId = m_markerDatabase->openNewAppInstance(
        [this](int64_t id) { return m_processTable->lockInstance(id); });
    // No row could be opened. The run still takes a lock, under id 0, and closeInstanceRow later
    // leaves the database alone because it wants an id above 0.
    if (m_instanceId <= 0)
        m_processTable->lockInstance(0);
}

// Answers true while there is no process table, that is, before the constructor has made it and
// after removeUserData has dropped it.
bool CKalventGraphApp::isOnlyInstance()
{
    return !m_processTable || m_processTable->isOnlyInstance();
}

namespace {

// Deletes a folder and adds a line to the report. A missing folder is passed over in silence and
// is no failure. ok is only ever set to false, so one flag can be carried through several calls
// and remembers any failure.
void removeFolder(const QString& folder, QStringList& report, bool& ok)
{
    // A symbolic link is left alone: QFileInfo::isDir follows links, and without this test the
    // contents of a folder elsewhere could be deleted through one.
    const QFileInfo info(folder);
    if (!info.exists() || info.isSymLink() || !info.isDir())
        return;
    if (QDir(folder).removeRecursively()) {
        report << QStringLiteral("deleted '%1'").arg(folder);
    } else {
        report << QStringLiteral("ERROR: could not delete all of '%1'").arg(folder);
        ok = false;
    }
}

} // namespace

// Removes what the program stored for this user and reports each step; a step that fails does not
// stop the next ones, and the result is true only if none failed. Afterwards the object has
// neither database nor process table, so it is meant as the last act of a run.
bool CKalventGraphApp::removeUserData(QStringList& report)
{
    // Everything that works in the data folder is let go before the folder is moved: first the
    // timer that uses the process table, then the session database built over the marker database,
    // then that database and the table.
    m_pingTimer.stop();
    m_sessionDatabase.reset();
    m_markerDatabase.reset();
    m_processTable.reset();
    Logger::releaseAtExit();

    bool ok = true;
    const QString data = QDir::cleanPath(m_dataFolder);
    if (QFileInfo::exists(data)) {
        // The data folder goes to the Trash, from where the user can bring it back; the temporary
        // and cache folders further down are deleted outright.
        if (IO::moveToTrash(data)) {
            report << QStringLiteral("moved '%1' to %2").arg(data, QStringLiteral("the Trash"));
        } else {
            report
                << QStringLiteral("ERROR: could not move '%1' to %2").arg(data, QStringLiteral("the Trash"));
            ok = false;
        }
    } else {
        report << QStringLiteral("no data folder at '%1'").arg(data);
    }

    // The temporary and cache folders live in this user's own folder, under the
    // shared temporary folder or, when that could not be made private, the cache.
    const QString userFolder = QStringLiteral("tonaspect-%1").arg(::geteuid());
    // Two possible parents and two suffixes make four folders to try. For effective user id 501
    // the user's folder ends in "-501", so folders of other users under the same parent are not
    // touched.
    const QString bases[] = {
        IO::tempPath() + QLatin1Char('/') + userFolder,
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
            + userFolder,
    };
    for (const QString& base : bases) {
        for (const char* suffix : { "-Temp", "-Cache" })
            removeFolder(
                QDir::cleanPath(base + QStringLiteral("/wendo-tqx") + QLatin1String(suffix)), report, ok);
    }
    // Qt returns an empty string where it knows no such location, and then there is nothing to
    // delete.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        removeFolder(QDir::cleanPath(cache), report, ok);

    // Addresses the store of the names set in setApplicationNames. With fallbacks off, only that
    // store is consulted and not the organisation-wide or system-wide ones.
    QSettings settings;
    settings.setFallbacksEnabled(false);
    settings.clear();
    // clear only changes the settings in memory at first. sync writes them out, so that the status
    // read next tells of the writing too.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        report << QStringLiteral("ERROR: could not clear the settings of '%1'").arg(applicationName());
        ok = false;
    } else {
        report << QStringLiteral("cleared the settings of '%1'").arg(applicationName());
    }
    return ok;
}

void CKalventGraphApp::onPingProcessTableTimer()
{
    m_processTable->ping();
}

// Puts the program together in a fixed order: the engine's implementation, the installed hosts,
// the language, the user's settings, and last the engine's own start, which needs all of these.
// Works without an engine too, leaving out the blocks that need one. The only return gives true.
bool CKalventGraphApp::initialize()
{
    logMessageText("no process-wide GUI thread id in this build: the thread is logged above");
    // From here on the C library follows the user's locale, so printf and strtod may use a decimal
    // comma. Text that has to read the same everywhere must not depend on them.
    std::setlocale(LC_ALL, "");
    AppEngine* engine = AppEngine::current();
    // An engine that has its implementation already is left as it is. The environment has to be
    // filled completely in this block, because it is moved into the session factory at the end.
    if (engine && !engine->implementation()) {
        // The environment leaves the folders to the engine (see SessionFactory).
        SessionEnvironment environment;
        environment.makeSliderPart = &AppDefaultSliderLayout::makeSliderPart;
        environment.sliderFiles = &SliderDataFileSupport::instance();
        SliderCommandTarget::install(&SliderDataCommandTarget::instance());
        SliderFileDialogs::install(&AppSliderFileDialogs::instance());
        FreqViewSliderEditor::install(&AppFreqViewSliderEditor::instance());
        FreqViewFilterEditor::install(&AppFreqViewFilterEditor::instance());
        FreqViewRulerEditor::install(&AppFreqViewRulerEditor::instance());
        FreqViewTonePlayer::install(&AppFreqViewTonePlayer::instance());
        FreqViewTranscriber::install(&AppFreqViewTranscriber::instance());
        environment.viewRestoreOverride = &AppRemoteDocumentWindow::restoreOverride;
        // A document that captures its view records the split of its windows.
        environment.panes = &MainWindowPaneLayout::instance();
        environment.makeSoundRenderer = &ToneGeneratorSetup::makeSoundRenderer;
        environment.makeWaveSummary = &StoreWaveSummary::make;
        // Each window's time line drives its views once they bind to it.
        environment.makeTimeLine = &TimeRulerMarkers::makeWindowTimeLine;
        environment.makeVideoStore = &AppVideoStoreFactory::makeStore;
        environment.showVideoStream = &WindowVideoViews::showInProgramViews;
        environment.exportVideoTimeline = &AppVideoStoreFactory::exportTimeline;
        if (m_markerDatabase) {
            // This object keeps the ownership; the environment carries only a plain pointer to it.
            m_sessionDatabase = std::make_unique<MarkerSessionDatabase>(*m_markerDatabase);
            environment.database = m_sessionDatabase.get();
        }
        // The database pointer may be null here, if there is no marker database, and the session
        // environment then has no database either.
        engine->createImplementation(std::make_unique<SessionFactory>(*engine, std::move(environment)),
            std::make_unique<DeviceAudioFactory>(), m_markerDatabase.get());
    }
    // The views of the document windows and their pane layout live for the rest of the run.
    static WindowViewFactory viewFactory;
    GraphViewFactory::install(&viewFactory);
    // Built from the factory's video views and therefore declared after the factory.
    // Function-local statics are destroyed in reverse order, so the host goes before the views it
    // uses.
    static ProgramVideoHost videoHost(viewFactory.videoViews());
    MainWindowVideoHost::install(&videoHost);
    static BuilderPaneLayout paneLayout;
    GraphPaneLayout::install(&paneLayout);
    // Frequency labels name their notes in the user's tuning and notation.
    static FrequencyConverterNotes userNotes(FrequencyConverter::getInstance());
    static FrequencyConverterNotes standardNotes(FrequencyConverter::get440HzInstance());
    NoteLookup::install(&userNotes, &standardNotes);
    LayerInstallations::install();
    // Downloads of the dialogs go through the program's downloader; their help buttons open the
    // manual.
    WebLinkServices::install();
    AppSupportRequestHost::installProgramHost();
    CustomizePages::install();
    AppSettingsSheetVideoHost::install();
    m_powerNotifier = std::make_unique<PowerAndDeviceNotifier>();
    // Captures this object, which is why the destructor sets the opener to null. The UTF-8 copy of
    // helpId is a temporary that lives until showHelp has returned.
    DialogHelpButton::setOpener(
        [this](const QString& helpId, QWidget*) { showHelp(helpId.toUtf8().constData()); });
    // The sliders' pixel sizes follow every measurement of the screen.
    CDPI::setScaledSizes(&SliderMetrics::instance());
    // Looked at again because the implementation may have been made just above. Without one,
    // m_videoDecoders and m_rhiServices stay null, and the destructor tests for that.
    if (engine && engine->implementation()) {
        // The active document's video decoder, and FFmpeg's messages in the log, whose verbosity
        // follows the log level each time the engine applies it.
        installFFmpegLogForwarding();
        EngineLogLevel::setFollower(&installFFmpegLogForwarding);
        // Made first in this group: the video views, the hardware decoding option and the engine's
        // decoder control below all use this one object.
        m_videoDecoders = new VideoDecoderManager(this);
        WindowVideoViews::installDecoderManager(m_videoDecoders);
        static EngineVideoHost videoOverlayHost(*engine);
        RhiVideoHost::install(&videoOverlayHost);
        m_videoDecoders->setHardwareDecoding(engine->getOptions().videoHardwareDecoding);
        engine->implementation()->setVideoDecoderControl(m_videoDecoders);
        // One object serves as both the render lock and the graph engine, so both must be
        // uninstalled before it is replaced or deleted.
        m_rhiServices = std::make_unique<EngineRhiServices>(*engine);
        RhiRenderLock::install(m_rhiServices.get());
        RhiGraphEngine::install(m_rhiServices.get());
        static NativeBridge nativeBridge;
        RhiNativeBridge::install(&nativeBridge);
        m_toneSetup = std::make_unique<ToneGeneratorSetup>(*engine);
        ProgramCamera::install(*engine, viewFactory.videoViews());
        engine->setMainApp(this);
        engine->setProcessTable(m_processTable.get());
        // The engine's own note sliders, which the settings and new documents use.
        EngineDefaultSliders::of(*engine);
        // The copy commands of overlay items read the documents' slider data; the shared rulers
        // are the engine's own.
        static AppOverlayItemsAccess overlayItems(
            *engine, []() -> const RulerData& { return AppProfileProxies::instance().access().defaultRulers(); });
        engine->setOverlayItemsAccess(&overlayItems);
        if (m_markerDatabase) {
            // Owned here, while the engine receives a plain pointer. The notifier set next
            // captures the engine itself, so the engine has to exist for as long as the database
            // can report changes.
            m_appInstances = std::make_unique<MarkerDBAppInstances>(*m_markerDatabase);
            engine->setAppInstanceStore(m_appInstances.get());
            // Changes of the stored markers reach the engine's marker listeners.
            m_markerDatabase->setMarkerChangeNotifier(
                [engine](const FileMarkerChange& change) { engine->notifyFileMarkersChanged(change); });
        }
    }
    // Loaded before applyLanguage, which would otherwise install a language without knowing the
    // stored choice.
    m_languageManager = new LanguageManager(this);
    m_languageManager->loadSettings();
    m_macTexts = std::make_unique<AppMacPlatformTexts>(*m_languageManager);

    const bool safeMode = CommandLineOptions::instance().safeMode;
    if (safeMode) {
        logMessageText("Starting in Safe Mode.");
        // Also goes to standard output, flushed at once: when the output is a pipe or a file, the
        // C library would hold the line back in its buffer.
        std::fputs("Starting in Safe Mode.\n", stdout);
        std::fflush(stdout);
        if (engine && engine->implementation()) {
            // Set before the user's settings are loaded further down, so the engine's options
            // already carry the mode when the loaded settings are applied.
            engine->getOptions().setSafeMode(true);
            engine->clearCache();
        }
    }
    applyLanguage(false);
    // retranslateTexts makes the table if the language switch called it. If it did not, the table
    // is made here, so from this point on there is one in either case.
    if (!m_stringTable)
        m_stringTable = std::make_unique<StringTableQt>();
    logMessageText("no check for a read-only location in this build");
    SettingsSchema::publishManager(&AppSettingsProfiles::list());

    loadUserSettings();
    // The icon theme is known from here: the strips decode on workers while start-up goes on.
    prefetchIconStrips(isDarkAppearance());
    // The settings are applied first, because setUpTempFolder judges the folder that the device
    // options then name. The instance is entered under the id from the marker database before the
    // leftovers of earlier runs are looked at.
    if (engine && engine->implementation()) {
        engine->applyLoadedSettings();
        setUpTempFolder(engine->getDeviceOptions());
        engine->openNewAppInstance(m_instanceId);
        removeLeftoverTempFolder(*engine);
    }

    if (safeMode) {
        logMessageText("skipping log sysinfo");
    } else {
        // The language manager records the user-interface language once it has installed a
        // translation of the program's own; English, the texts' own language, has none.
        SystemInfoQt::getInstance().setLocale(QLocale::system().name());
    }
    // The leading ":/" names files built into the program. The result is not checked, so a font
    // that fails to load does not stop the start. The faces are pinned only after all three were
    // added.
    for (const char* font : { ":/res/ZIVIRIVE.TTF", ":/res/DoulosSILR.ttf", ":/res/ZiriduvoVovoVeraz3.ttf" })
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    FontFacePins::pinInstalledFaces();
    // The sound font's location is prepared once the first picture is up (onFirstFrame).
    if (engine && engine->implementation()) {
        // The cache of another build has to be gone before the engine starts working with it.
        clearCacheOnBuildChange(*engine);
        engine->initialize();
        engine->stopRecordingAndPlayback(true);
    }
    logMessageText("completed initialization");
    return true;
}

// Deletes the temp folder inside the cache, but only when nobody can need it: no other instance is
// running and no earlier run is listed as abandoned. A failed deletion is logged and does not stop
// the start.
void CKalventGraphApp::removeLeftoverTempFolder(AppEngine& engine)
{
    if (!m_processTable || !m_processTable->isOnlyInstance())
        return;
    // The takes of runs that ended unexpectedly stay until those runs are restored or dropped.
    std::vector<int64_t> abandoned;
    // One abandoned run is enough to keep the whole folder, since nothing here tells which files
    // belong to which run.
    if (engine.listAbandonedAppInstances(abandoned) > 0) {
        logMessageQString(
            QStringLiteral("the cache's temp folder is kept for %1 earlier run(s) that did not end normally")
                .arg(abandoned.size()));
        return;
    }
    // With an empty cache folder this path would come out as "/temp", at the root of the disk. The
    // test below therefore looks at the cache folder itself as well, and also passes over a
    // symbolic link.
    const QString temp = QDir::cleanPath(engine.getCacheFiles().cacheFolder() + QStringLiteral("/temp"));
    const QFileInfo info(temp);
    if (engine.getCacheFiles().cacheFolder().isEmpty() || !info.isDir() || info.isSymLink())
        return;
    if (!QDir(temp).removeRecursively())
        logWarningQString(QStringLiteral("could not delete all of '%1'").arg(temp));
}

// Empties the cache when the last completed start was made by another build number, older or
// newer.
void CKalventGraphApp::clearCacheOnBuildChange(AppEngine& engine)
{
    QSettings settings;
    // A first run has no stored number and reads 0, which differs from the build's number, so the
    // cache is cleared then too. The new number is stored in onStartupDeferred; a start that ends
    // before that clears the cache again next time.
    const int stored = settings.value(QStringLiteral("Settings/BuildNumber"), 0).toInt();
    if (stored == AppVersion::buildNumber)
        return;
    engine.clearCache();
    logMessageQString(QStringLiteral("Cache cleared after switching from build %1 to build %2.")
                          .arg(stored)
                          .arg(AppVersion::buildNumber));
}

// The second half of the start, which works on the main window and then opens the files that have
// gathered. It sets the flag that openPendingFiles waits for.
void CKalventGraphApp::onStartupDeferred()
{
    QSettings().setValue(QStringLiteral("Settings/BuildNumber"), AppVersion::buildNumber);
    RenameCleanup::onPostStartup(
        mainWindow, !CommandLineOptions::instance().remoteName.isEmpty(), RenameCleanup::formerBundleNames());
    // A window left in full screen comes back in it.
    if (auto* window = qobject_cast<MainWindow*>(mainWindow))
        window->applyStartupFullScreen();
    AppEngine* engine = AppEngine::current();
    // Set before the files are collected. From now on openPendingFiles no longer puts off its
    // work, once there is a main window.
    m_startupDeferredDone = true;
    // exchange empties both lists while reading them, so no file is opened twice: a timer still
    // waiting in openPendingFiles finds its list empty and returns. Files of the command line come
    // first, then those that the system asked for during the start.
    const QStringList files = std::exchange(commandLineFiles, {}) + std::exchange(pendingOpenFiles, {});
    if (files.isEmpty())
        return;
    if (!engine || !engine->implementation()) {
        logWarningText("no engine: the files of the command line are not opened");
        return;
    }
    StartupFileOpener::openFiles(*engine, files, m_initialWorkingFolder);
}

// Work that would have delayed the first picture: device events, the sound font and the reports
// for the log. The slow reports run on worker threads.
void CKalventGraphApp::onFirstFrame()
{
    // Device and power events are reported from here on; the device lists were read at start-up.
    if (m_powerNotifier)
        m_powerNotifier->start();
    dropPrefetchedIconStrips();
    // The sound font is loaded ahead only for the software synthesizer, at the rate it plays at.
    double synthRate = 0.0;
    // The rate stays 0.0 without an engine or with a MIDI output other than index 1. With index 1
    // and a rate of 48000 in the options, 48000 is passed on.
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation()) {
        const DeviceOptionsManager& options = engine->getDeviceOptions();
        if (options.getSelectedMidiOutIndex() == 1)
            synthRate = options.waveGeneratorSamplingRate2;
    }
    // Kept in a member because the search may outlast this call. Its callback captures this
    // object, and shutdown drops the member first of all.
    m_soundFontStartup = std::make_unique<SoundFontStartup>(synthRate, [this] { onSoundFontLocated(); });
    m_soundFontStartup->start();
    // Safe mode ends here: the sound font is still prepared, but none of the reports below is
    // made.
    if (CommandLineOptions::instance().safeMode)
        return;
    // The library report loads libavfilter for its line: built on a worker from the libraries
    // loaded up to the first frame.
    QThreadPool::globalInstance()->start(
        [loaded = LibraryReport::loadedLibraries(), folders = libraryPaths()] {
            // Uses only the two captured copies, which were taken on the calling thread, so the
            // worker does not touch the application object.
            logMessageQString(LibraryReport::build(loaded, folders));
        });
    // The hardware profiler may take a while: the report is logged when it has ended.
    SystemInfoQt::getInstance().logSystemInfo();
    // The ffmpeg program's banner needs a run of it: logged from a worker when that has ended.
    QThreadPool::globalInstance()->start(
        [] { logMessageQString(FFmpegCommandLine::getFfmpegVersionText().trimmed()); });
}

// Called back by the sound font's start-up. MIDI is reopened first, then the main window gets its
// turn with the download; either step is left out if its engine or window is not there.
void CKalventGraphApp::onSoundFontLocated()
{
    AppEngine* engine = AppEngine::current();
    if (engine && engine->implementation())
        engine->reopenMidi();
    if (auto* window = qobject_cast<MainWindow*>(mainWindow))
        window->downloadSoundFont();
}

// Opens the files of FileOpen events once the program is ready for them. Each event starts its own
// timer, so several calls may be under way for one list: the first that finds the program ready
// takes all the files, the others see an empty list and return.
void CKalventGraphApp::openPendingFiles()
{
    if (pendingOpenFiles.isEmpty())
        return;
    // Files can arrive before there is a window. The call then tries again every 50 milliseconds,
    // and the list stays untouched until both conditions hold or onStartupDeferred has taken it.
    if (!mainWindow || !m_startupDeferredDone) {
        QTimer::singleShot(50, this, &CKalventGraphApp::openPendingFiles);
        return;
    }
    // Emptied before the files are opened, so events that arrive meanwhile gather in a new list.
    // Without an engine the files taken here are dropped with a warning.
    const QStringList files = std::exchange(pendingOpenFiles, {});
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation()) {
        logWarningText("no engine: the queued files are not opened");
        return;
    }
    StartupFileOpener::openFiles(*engine, files, m_initialWorkingFolder, StartupFileOpener::OnFailure::Stop);
}

// Hands the work to LanguageSwitch together with retranslateTexts as the step for the program's
// own texts. Does nothing before the language manager exists. The window argument is null during
// initialize if no main window has been set yet.
void CKalventGraphApp::applyLanguage(bool reload)
{
    if (m_languageManager)
        LanguageSwitch::apply(
            *m_languageManager, qobject_cast<MainWindow*>(mainWindow), reload, [this] { retranslateTexts(); });
}

// Brings the texts that were already looked up into the current language. The first call, at
// start-up, only makes the string table; later calls reload it and then rename what was built from
// the old strings.
void CKalventGraphApp::retranslateTexts()
{
    const QString helpFile = OnlineHelp::compiledHelpFile(QString::fromUtf8(m_appFolder),
        m_languageManager && m_languageManager->getLanguageCode() == QLatin1String("en"));
    if (!helpFile.isEmpty())
        Logger::logf(Logger::Message, "Helpfile was set to %s", helpFile.toUtf8().constData());
    // The axis painters made before the first installation read the titles untranslated.
    axisTitleTable(true);
    if (!m_stringTable) {
        // The first installation, at start-up: nothing else was translated before it.
        m_stringTable = std::make_unique<StringTableQt>();
        return;
    }
    // Comes before the steps below, so that they find the new strings when they name notes, lists
    // and devices.
    m_stringTable->reloadStrings();
    followLanguageWithNoteNames();
    ListRetranslation::apply();
    retranslateDeviceNames();
    // Sent last: whoever fills a list again on this signal finds the names already changed.
    emit schemaListsRetranslated();
}

// Lists the devices again to get their built-in entries in the new language, and then restores a
// choice of one of these entries. Choices are read before the enumeration, which rebuilds the
// lists.
void CKalventGraphApp::retranslateDeviceNames()
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    // The built-in entries (the sound generator, no MIDI port, the software synthesizer) are
    // named in the language: listed again, and a choice of one of them stays made.
    DeviceOptionsManager& devices = engine->getDeviceOptions();
    const int generator = devices.indexOfSoundGeneratorInput();
    // Remembered as a yes or no and not as an index, because the sound generator may stand at
    // another place in the new list. Its index is asked for again afterwards.
    const bool generatorChosen = generator >= 0 && devices.getSelectedInputIndex() == generator;
    const int midiOut = devices.getSelectedMidiOutIndex();
    const int midiIn = devices.getSelectedMidiInIndex();
    DeviceEnumerator(devices).enumerateDevices(false);
    if (generatorChosen && devices.indexOfSoundGeneratorInput() >= 0)
        devices.setSelectedInputIndex(devices.indexOfSoundGeneratorInput());
    // The built-in MIDI entries stand at the front of the list, so their index stays valid. If
    // there were two of them, choices 0 and 1 would be put back and choice 2, a real port, left to
    // the enumeration; -1 is left alone as well.
    if (midiOut >= 0 && midiOut < DeviceEnumerator::kBuiltInMidiOutputs)
        devices.setMidiOutIndex(midiOut);
    if (midiIn >= 0 && midiIn < DeviceEnumerator::kBuiltInMidiInputs)
        devices.setMidiInIndex(midiIn);
}

// Switches the note names between notation 0, German, and 1, letters. Any other notation makes it
// return at once.
void CKalventGraphApp::followLanguageWithNoteNames()
{
    // German note names in German, letters in any other language; a piano-key or solfege
    // notation that the user chose stays.
    FrequencyConverter& notes = FrequencyConverter::getInstance();
    if (notes.notation != 0 && notes.notation != 1)
        return;
    // Without a language manager this gives 1. Example: notation 1 and a switch to German give 0,
    // so the tables are rebuilt; a switch from English to French gives 1 again and ends at the
    // next test without that work.
    const int notation = m_languageManager && m_languageManager->isGerman() ? 0 : 1;
    if (notes.notation == notation)
        return;
    // The notation alone does not change the names already worked out; the tables have to be
    // calculated anew before the views are asked to update.
    notes.setNotationSystem(notation);
    notes.recalculateAllTables();
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->requestUpdate(3, false);
}

// Swaps between two languages. The settings are saved under the old language first, and a failed
// save shows its message but does not prevent the switch.
void CKalventGraphApp::OnToggleLanguage()
{
    saveSettings();
    if (!m_languageManager)
        return;
    // Language 1 becomes 2, and every other value, 2 included, becomes 1. A third language is
    // therefore left on the first toggle and not returned to.
    m_languageManager->setLanguage(m_languageManager->getLanguage() == 1 ? 2 : 1);
    applyLanguage(false);
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->requestUpdate(3, false);
}

// Installs the current language once more, with reload set, so that the texts are read again. A
// missing language manager is handled in applyLanguage, and the views are updated in any case.
void CKalventGraphApp::reloadLanguage()
{
    saveSettings();
    applyLanguage(true);
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->requestUpdate(3, false);
}

// Opens the manual's page for an anchor in the web language of the interface, or in English before
// there is a language manager. A null anchor counts as an empty one.
bool CKalventGraphApp::showHelp(const char* anchor)
{
    const QString code = m_languageManager ? m_languageManager->getWebLanguageCode() : QStringLiteral("en");
    const QUrl url = OnlineHelp::pageUrl(
        CommandLineOptions::instance().helpServer, code, QString::fromUtf8(anchor ? anchor : ""));
    return OnlineHelp::show(url, mainWindow);
}

// Asks the engine for an update and ignores the text argument. invalidateViewLayout, in contrast,
// lays the document windows out itself.
void CKalventGraphApp::requestViewLayoutUpdate(const char*)
{
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->requestUpdate(3, false);
}

// Handles two events of the whole program. Activation is also passed on to QApplication, while a
// FileOpen event ends here.
bool CKalventGraphApp::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationActivate) {
        // The window comes to the front with its dialogs and boxes above it, and a tip that the
        // click which activated the program showed, such as a slider's value tip: raising the
        // window alone would cover them. A popup menu that just took the focus stays on top.
        if (mainWindow && !activePopupWidget()) {
            raiseWithOwnedWindows(mainWindow);
            for (QWidget* window : topLevelWidgets()) {
                if (window->windowType() == Qt::ToolTip && window->isVisible())
                    window->raise();
            }
        }
        // Raised last, so a modal dialog ends up above the windows and tips raised before it. It
        // also gets the focus, since the window behind it takes no input.
        if (QWidget* modal = activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
    } else if (event->type() == QEvent::FileOpen) {
        // macOS sends this event when a file is opened with the program, possibly long before
        // there is a window. The file is only queued here, and the zero timer lets the handler
        // return before any opening begins.
        const QString file = static_cast<QFileOpenEvent*>(event)->file();
        if (!file.isEmpty()) {
            pendingOpenFiles.append(file);
            QTimer::singleShot(0, this, &CKalventGraphApp::openPendingFiles);
        }
        return true;
    }
    return QApplication::event(event);
}

// Makes sure that recordings go to a folder private to this user. A private folder from the
// options is kept. The shared temporary folder is replaced without a word, and any other folder
// that cannot be made private is replaced with a warning that names both.
void CKalventGraphApp::setUpTempFolder(DeviceOptionsManager& devices)
{
    // Recordings are never kept under a fixed name in the shared temporary folder,
    // where another user could have made that name first.
    const bool shared = IO::samePath(devices.recordingTempFolder, IO::tempFolder());
    // The order of the test matters: for the shared folder the right-hand side is skipped, so no
    // attempt is made to turn that folder into a private one.
    if (shared || !PrivateFolder::ensure(QString::fromStdString(devices.getTempFolder()))) {
        const QString base = PrivateFolder::userBase();
        // Without a private base there is nothing to change to. The options keep their folder and
        // only the log tells of it.
        if (base.isEmpty()) {
            logErrorText("no private temporary folder could be made");
            return;
        }
        if (!shared)
            logWarningQString(
                QStringLiteral("the temporary folder '%1' is not a private folder of this user; using '%2'")
                    .arg(QString::fromStdString(devices.getTempFolder()), base));
        devices.setRecordingTempFolder(base.toUtf8().constData());
    }
    // The folder is asked for again, because the lines above may have changed it; the new one has
    // to be made as well.
    if (!PrivateFolder::ensure(QString::fromStdString(devices.getTempFolder())))
        logErrorQString(QStringLiteral("the temporary folder '%1' could not be made")
                            .arg(QString::fromStdString(devices.getTempFolder())));
}

void CKalventGraphApp::registerUserSettingsParts()
{
    SettingsProfileParts::registerUserSettings(m_userSettings->document());
}

// Copies the chosen entry of each profile table to where the program reads it. The first three
// work without an engine, the colours need its options. A table without a current entry is passed
// over and leaves the old values.
void CKalventGraphApp::applyCurrentSchemas()
{
    AmbitusDataTable::instance().applyCurrentToActive();
    if (const IPAChartData* chart = IPAChartSchemaManager::instance().current())
        AppVowelChartHost::installProgramHost().chartData().vowels = chart->vowels;
    HotkeySchema::installCurrent();
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    // The spectrogram's colours are the chosen colour map's, its linked colours the scheme's.
    if (const ColorGradientModel* map = ColorMapTable::instance().current())
        engine->getOptions().colorGradient() = *map;
    if (const FontAndColorSchema* scheme = FontAndColorSchema::globalManager().current())
        scheme->apply(engine->getOptions().colorGradient().linkedColors);
}

bool CKalventGraphApp::registerAllSettingsParts(Profile& document)
{
    return SettingsProfileParts::registerAllSettings(document);
}

// Registers with the document the parts that the profile includes. The mark for all user settings
// outweighs the single ones, so these are not looked at then. No descriptions are collected, hence
// the null.
void CKalventGraphApp::registerSchemaParts(const SettingsSchema& schema, Profile& document)
{
    if (schema.isIncluded(SettingsSchema::AllUserSettings)) {
        registerAllSettingsParts(document);
        return;
    }
    SettingsProfileParts::registerParts(schema, document, nullptr);
}

// Applies a profile from the list to the running program. The free function of the same name does
// the work and reaches the program only through the callbacks set here; the leading :: in the last
// line selects it, as the bare name would call this method again.
void CKalventGraphApp::applySettingsSchema(const SettingsSchema& schema)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    // A screenshot profile in the list brings back the picture it was written for.
    if (ExportProfileApply::isExportProfile(schema.profile)) {
        AppScreenshotProfiles::applyExportProfileFromList(schema.profile);
        return;
    }
    // The callbacks capture the engine and this object by pointer, which is enough for the one
    // call that they are made for.
    SettingsSchemaTarget target;
    target.setUpdatesSuspended = [engine](bool suspended) { engine->setUpdatesSuspended(suspended); };
    target.requestUpdate = [engine](int level) { engine->requestUpdate(level, false); };
    target.options = &engine->getOptions();
    target.customisationChanged = &CustomUIListenerList::notifyCurrent;
    target.rebuildToolbars = [this] {
        if (auto* window = qobject_cast<MainWindowBase*>(mainWindow))
            window->createToolBars();
    };
    // findChildren searches the whole tree below the main window, so nested dock windows are
    // closed as well. The window is then repainted without them.
    target.closeDockWindows = [this] {
        if (!mainWindow)
            return;
        for (QDockWidget* dock : mainWindow->findChildren<QDockWidget*>())
            dock->close();
        mainWindow->update();
    };
    target.registerParts = [this](const SettingsSchema& profile, Profile& document) {
        registerSchemaParts(profile, document);
    };
    ::applySettingsSchema(schema, target);
}

// Fills a profile from the live settings. The engine first writes its state into the options,
// since the parts are saved from there.
void CKalventGraphApp::storeSettingsIntoSchema(SettingsSchema& schema)
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->implementation())
        return;
    engine->syncOptionsFromState();
    // The old text has to be taken before clearProfile below wipes it. It is what the new contents
    // are compared with to decide on a new tag.
    std::string previous;
    schema.saveToText(previous);
    // The profile's parts are those it includes, written from the live settings; a changed
    // profile gets a new tag.
    schema.clearProfile();
    if (schema.isIncluded(SettingsSchema::AllUserSettings))
        registerAllSettingsParts(schema.profile);
    else
        SettingsProfileParts::registerParts(schema, schema.profile, &schema.contentDescriptions);
    schema.writeObjectsToProfile(&previous);
}

// Builds the settings in layers: the "Standard" entries, then the built-in defaults, then the
// user's file over them. A failure in one layer does not stop the start, and what has been loaded
// up to then is used.
void CKalventGraphApp::loadUserSettings()
{
    m_userSettings = std::make_unique<UserSettingsFile>(m_dataFolder);
    const std::string standard = "Standard";
    ColorMapTable::instance().setCurrentName(standard);
    FontAndColorSchema::globalManager().setCurrentName(standard);
    AmbitusDataTable::instance().setCurrentName(standard);
    AnalyzerDataTable::instance().setCurrentName(standard);
    ToneGeneratorPresetTable::instance().setCurrentName(standard);
    IPAChartSchemaManager::instance().setCurrentName(standard);
    HotkeySchema::globalManager().setCurrentName(standard);
    ToolbarSchema::globalManager().setCurrentName(standard);
    AppSettingsProfiles::list().setCurrentName(standard);
    // Both files below are read through this document, so its parts must be registered before the
    // first load.
    registerUserSettingsParts();
    QFile defaults(QStringLiteral(":/res/DefaultSettings.tsy"));
    if (defaults.open(QIODevice::ReadOnly)) {
        // An error in the built-in defaults is only logged, as the user can do nothing about it.
        // Errors in the user's own file are shown.
        try {
            m_userSettings->loadDefaults(defaults.readAll());
        } catch (const std::exception& exception) {
            logErrorQString(QStringLiteral("Error opening ':/res/DefaultSettings.tsy': %1")
                                .arg(QString::fromUtf8(exception.what())));
        }
    }
    // Also the sign that saving is possible: while this path is empty, neither saveSettings nor
    // writeSettings writes the file.
    m_userSettingsPath = m_userSettings->path();
    QString error;
    try {
        if (m_userSettings->loadUserFile(&error) == UserSettingsFile::ReadResult::Unreadable) {
            showWarning(
                QStringLiteral("Error opening '%1':\n%2\n\nThe file is kept as '%3' when the settings are "
                               "next saved; the built-in settings are used.")
                    .arg(QString::fromLatin1(UserSettingsFile::kFileName), error,
                        m_userSettings->unreadablePath()));
        }
    } catch (const std::exception& exception) {
        showWarning(
            QStringLiteral("Error opening '%1':\n%2")
                .arg(QString::fromLatin1(UserSettingsFile::kFileName), QString::fromUtf8(exception.what())));
    }
    // Runs after both loads and also after a failed one, so the colours, keys and vowels always
    // match the tables as they stand now.
    applyCurrentSchemas();
    CustomUIListenerList::notifyCurrent();
    QString layoutError;
    // The result false with an empty text brings no message; the user is told only when there is a
    // text to show.
    if (!AppDefaultSliderLayout::load(m_dataFolder, &layoutError) && !layoutError.isEmpty())
        showWarning(layoutError);
}

// Writes the language choice and then the settings file, without showing anything. No value means
// that nothing went wrong, which includes having no file to write; a value is the error text, and
// it counts as a failure even when the text is empty.
std::optional<QString> CKalventGraphApp::writeSettings()
{
    if (m_languageManager)
        m_languageManager->saveSettings();
    if (!m_userSettings || m_userSettingsPath.isEmpty())
        return std::nullopt;
    // Exceptions are turned into text as well, so that shutdown can go on with its remaining steps
    // after a failed save.
    try {
        AppEngine* engine = AppEngine::current();
        if (engine && engine->implementation())
            engine->syncOptionsFromState();
        QString error;
        if (m_userSettings->save(&error))
            return std::nullopt;
        return error;
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    }
}

// Saves and tells the user of a failure. Without a settings file it returns false with no message,
// and it does so before writeSettings, so the language choice is not written then either.
bool CKalventGraphApp::saveSettings()
{
    if (!m_userSettings || m_userSettingsPath.isEmpty())
        return false;
    const std::optional<QString> failure = writeSettings();
    if (failure)
        SettingsSaveFailure::show(m_userSettingsPath, *failure, false);
    return !failure;
}

// Ends the run in order and returns false only if the settings could not be written. That failure
// is shown, but the instance row, the network manager and the cleanup still get their turn.
bool CKalventGraphApp::shutdown()
{
    m_soundFontStartup.reset();
    const QString later = LibraryReport::loadedAfterStartup(LibraryReport::loadedLibraries(), libraryPaths());
    if (!later.isEmpty())
        logMessageQString(later);
    // Calls writeSettings directly and not saveSettings, so the language choice is written even
    // when there is no settings file.
    const std::optional<QString> failure = writeSettings();
    if (failure)
        SettingsSaveFailure::show(m_userSettingsPath, *failure, true);
    closeInstanceRow();
    HttpClient::releaseSharedManager();
    RenameCleanup::atShutdown(RenameCleanup::formerBundleNames());
    return !failure;
}

// Closes this run's row at most once. Nothing is done when the run never got a row, or when
// removeUserData has already dropped the database.
void CKalventGraphApp::closeInstanceRow()
{
    if (m_markerDatabase && m_instanceId > 0 && !m_instanceRowClosed) {
        m_markerDatabase->closeAppInstance(m_instanceId);
        m_instanceRowClosed = true;
    }
}

void CKalventGraphApp::setContinuousUpdates(bool on)
{
    // The graph window's frames drive the engine tick while playing, recording or animating.
    if (RhiMdiParentWindow* graph = RhiMdiParentWindow::instance())
        graph->enableContinuousUpdates(on);
}

// Lays out the document windows at once and logs who asked for it. Null texts are replaced by
// empty ones, because a null pointer for %s is undefined in printf formats.
void CKalventGraphApp::invalidateViewLayout(const char* reason, const char* file, int line)
{
    Logger::logf(
        Logger::Debug, "view layout invalidated (%s) at %s:%d", reason ? reason : "", file ? file : "", line);
    if (AppEngine* engine = AppEngine::current())
        relayoutDocumentWindows(*engine);
}

void CKalventGraphApp::newDocumentWindow()
{
    // File > New: a new empty document in a window of its own, made active.
    if (auto* window = qobject_cast<MainWindowBase*>(mainWindow))
        window->onFileNew();
    else
        logMessageText("no main window yet: new window not opened");
}

void CKalventGraphApp::startLevelMeterTimer()
{
    if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
        window->startPeriodicTimer();
}

void CKalventGraphApp::stopLevelMeterTimer()
{
    if (FileSessionManager::MainAppWindow* window = FileSessionManager::mainAppWindow())
        window->stopPeriodicTimer();
}

void CKalventGraphApp::clearStatusReadouts(bool all)
{
    if (StatusbarHost* host = StatusbarHost::current())
        host->clearStatus(all);
}

// Null when there is no main window or when it is of another class, so callers have to check.
VolumeControlListener* CKalventGraphApp::volumeControlListener() const
{
    return qobject_cast<MainWindow*>(mainWindow);
}

// Falls back to 60 when there is no main window or when it reports no usable rate: 120 stays 120,
// while 0 or a negative value gives 60. Callers can therefore divide by the result.
double CKalventGraphApp::refreshRate() const
{
    const auto* window = qobject_cast<const MainWindow*>(mainWindow);
    const double rate = window ? window->displayRefreshRate() : 0.0;
    return rate > 0.0 ? rate : 60.0;
}
