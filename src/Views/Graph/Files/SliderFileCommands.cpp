/*
 * Runs the load, save, import and export commands of the slider files in the same order: ask the
 * dialogs for a path, stop if it is empty, then hand the path to the session. Load, save and
 * export turn exceptions from the session into warning boxes, while import passes the path on
 * without a handler. The hooks supply the folder for a proposed save path and are told of a
 * successful load.
 */
#include "Views/Graph/Files/SliderFileCommands.h"

#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Views/Graph/Files/SliderFileDialogs.h"
#include "Views/Graph/Files/SliderFileSession.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SliderFileCommands)
};

} // namespace

SliderFileCommands::SliderFileCommands(
    QWidget* host, SliderFileSession& session, SliderFileDialogs& dialogs, Hooks hooks)
    : m_host(host)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_hooks(std::move(hooks))
{
}

QString SliderFileCommands::layoutFilter()
{
    return Texts::tr("Note Slider Layout Files (*.tsy);;All Files (*.*)");
}

QString SliderFileCommands::midiFilter()
{
    return Texts::tr("MIDI Files (*.mid *.midi);;All Files (*.*)");
}

void SliderFileCommands::OnFileLoadSliderLayout()
{
    const QString path = m_dialogs.getOpenFileName(m_host, Texts::tr("Open"), layoutFilter());
    if (path.isEmpty())
        return;
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // for the whole call.
    loadSliderLayout(path.toUtf8().constData());
}

void SliderFileCommands::loadSliderLayout(const char* pathUtf8)
{
    // A layout load may throw NMException or another standard exception. Both are reported the
    // same way, and the early returns keep the hook below from running after a failure.
    try {
        m_session.loadSliderLayoutFile(pathUtf8);
    } catch (const NMException& e) {
        reportLoadFailure(pathUtf8, e.what());
        return;
    } catch (const std::exception& e) {
        reportLoadFailure(pathUtf8, e.what());
        return;
    }
    // Hooks are optional, and calling an empty std::function would throw std::bad_function_call.
    if (m_hooks.layoutLoaded)
        m_hooks.layoutLoaded();
}

void SliderFileCommands::reportLoadFailure(const char* pathUtf8, const char* reason)
{
    // The reason goes only to the log; the warning box names just the file.
    Logger::logf(Logger::Error, "Error loading file: %s: %s", pathUtf8, reason);
    m_dialogs.warning(
        m_host, Texts::tr("Load Settings"), Texts::tr("The file %1 could not be loaded").arg(QString::fromUtf8(pathUtf8)));
}

QString SliderFileCommands::proposedLayoutPath() const
{
    // Drops the directory and the last suffix only: a session named /audio/song.take2.wav gives
    // song.take2, and so song.take2.tsy is proposed. A session without a usable base name falls
    // back to the translated word for layout.
    QString name = QFileInfo(m_session.sessionName()).completeBaseName();
    if (name.isEmpty())
        name = Texts::tr("layout");
    name += QStringLiteral(".tsy");
    // A missing hook counts as an empty folder, and the bare file name is then proposed.
    const std::string folder = m_hooks.defaultRecordingFolder ? m_hooks.defaultRecordingFolder() : std::string();
    if (folder.empty())
        return name;
    return IO::withTrailingSlash(QString::fromUtf8(folder.c_str())) + name;
}

void SliderFileCommands::OnFileSaveSliderLayout()
{
    // Stays in scope until the function returns, so it spans the dialog as well as the writing.
    CLocaleGuard locale;
    const QString path = m_dialogs.getSaveFileName(m_host, Texts::tr("Save"), proposedLayoutPath(), layoutFilter());
    if (path.isEmpty())
        return;
    try {
        // Held in a variable because both the session call and the log line read its pointer.
        const QByteArray utf8 = path.toUtf8();
        m_session.saveSliderLayoutFile(utf8.constData());
        Logger::logf(Logger::Message, "Saved layout file %s", utf8.constData());
    } catch (const NMException& e) {
        m_dialogs.warning(m_host, Texts::tr("Save Note Slider Layout"), QString::fromUtf8(e.what()));
    }
}

void SliderFileCommands::OnFileImportSlidersFromMidiFile()
{
    const QString path = m_dialogs.getOpenFileName(m_host, Texts::tr("Open MIDI File"), midiFilter());
    if (!path.isEmpty())
        m_session.importSlidersFromMidiFile(path);
}

void SliderFileCommands::OnFileExportNoteSlidersAsMidi()
{
    const QString path = m_dialogs.exportMidiFileName(m_host);
    if (path.isEmpty())
        return;
    try {
        const QByteArray utf8 = path.toUtf8();
        m_session.exportSlidersAsMidiFile(utf8.constData());
        Logger::logf(Logger::Message, "Exported MIDI file %s", utf8.constData());
    } catch (const NMException& e) {
        m_dialogs.warning(m_host, Texts::tr("Export MIDI File"), QString::fromUtf8(e.what()));
    }
}
