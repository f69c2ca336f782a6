/*
 * Gives access to the document's note sliders and moves them between memory, layout files and MIDI
 * files. The sliders are held as a general part in m_sliders, and the methods cast it to the
 * interface they need, giving up when it lacks that interface. Edits to the lines go through
 * snapshots that are taken, changed and restored. Layout files pass through a temporary profile
 * that also carries the window's frequency axis. Loading a layout and importing MIDI create the
 * sliders on demand and tell the engine about the change afterwards.
 */
#include "Session/Document/FileSessionImplementation.h"

#include "Analysis/Display/LinLogConverter.h"
#include "AudioFiles/Codecs/MidiFileExchange.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "Core/Files/IOException.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/Profile.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Loading/NoteTimeFrames.h"
#include "Session/Sliders/SliderFileSupport.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

namespace {

constexpr const char* kSliderPart = "SliderData";

} // namespace

// The result is borrowed from m_sliders and is null when there are no sliders or they do not offer
// this interface.
SliderDataAccess* FileSessionImplementation::sliderData()
{
    return dynamic_cast<SliderDataAccess*>(m_sliders.get());
}

std::unique_ptr<SliderDataAccess> FileSessionImplementation::copySliderData()
{
    std::unique_ptr<NoteSliderPart> copy = m_sliders ? m_sliders->clone() : nullptr;
    auto* access = dynamic_cast<SliderDataAccess*>(copy.get());
    if (!access)
        return nullptr;
    // Ownership passes over only after the cast has succeeded; before that, the early return still
    // lets copy delete the clone.
    copy.release();
    return std::unique_ptr<SliderDataAccess>(access);
}

// Clones the sliders and empties the clone, so the result has the same concrete type as the
// document's own and the document stays untouched. Null when copySliderData finds nothing to copy.
std::unique_ptr<SliderDataAccess> FileSessionImplementation::makeEmptySliderData()
{
    std::unique_ptr<SliderDataAccess> empty = copySliderData();
    if (empty) {
        std::unique_ptr<SliderSnapshot> none = empty->takeSnapshot();
        // The reset is handed the snapshot's own flag, so the emptied copy keeps that setting.
        none->reset(none->hasNoteSliderFlag());
        empty->restoreSnapshot(*none);
    }
    return empty;
}

void FileSessionImplementation::appendLines(const SliderDataAccess& from)
{
    SliderDataAccess* lines = sliderData();
    if (!lines)
        return;
    // The snapshot is a working copy: the document's lines change only when the joined result is
    // restored.
    std::unique_ptr<SliderSnapshot> joined = lines->takeSnapshot();
    joined->addSlidersFrom(*from.takeSnapshot());
    lines->restoreSnapshot(*joined);
}

std::string FileSessionImplementation::sliderProfileText(const SliderDataAccess& sliders)
{
    // The profile only writes its part.
    auto* part = dynamic_cast<LoadableFromXML*>(const_cast<SliderDataAccess*>(&sliders));
    if (!part)
        return {};
    Profile profile;
    profile.addElement(part);
    profile.saveObjectsToProfile(true, true);
    std::string text;
    profile.saveToXMLString(text, true);
    // The profile was given a bare pointer to sliders the caller owns, so the part is taken out
    // again before the profile goes.
    profile.removeElement(part);
    return text;
}

// Returns a part or throws, so callers need no null check. Sliders created here stay in the
// document even if no layout part can be made from them.
std::unique_ptr<LoadableFromXML> FileSessionImplementation::makeSliderLayoutPart()
{
    if (!m_environment.sliderFiles)
        throw NMException("Note slider files are not available");
    if (!m_sliders && m_environment.makeSliderPart)
        m_sliders = m_environment.makeSliderPart();
    std::unique_ptr<LoadableFromXML> part
        = m_sliders ? m_environment.sliderFiles->makeLayoutPart(*m_sliders) : nullptr;
    if (!part)
        throw NMException("The document has no note sliders");
    return part;
}

void FileSessionImplementation::loadSliderLayoutFile(FileSessionViewData& window, const std::string& path)
{
    CLocaleGuard locale;
    std::unique_ptr<LoadableFromXML> part = makeSliderLayoutPart();
    LinLogConverter axis = window.drawTables.axis(0);
    // Declared after part and axis, so it is destroyed before them when one of the throws below
    // leaves the function; it holds plain pointers to both.
    Profile settings;
    settings.addElement(part.get());
    settings.addElement(&axis);
    if (!settings.loadFromFile(path))
        throw IOException("Could not read the file " + path);
    // A readable profile may still lack the slider section, and this is tested before anything is
    // applied.
    if (!settings.hasData(kSliderPart))
        throw std::runtime_error("Unrecognized file type");
    // Only now do the parts read the document: a refused file changes nothing.
    settings.applyProfileToObjects(false);
    settings.removeElement(part.get());
    settings.removeElement(&axis);
    // Both axes take the file's axis (the second keeps its own size); the draw tables go.
    window.drawTables.setFrequencyAxis(axis);
    // Comes after both the sliders and the axis have been replaced, so the redraw shows them
    // together.
    m_engine.notifySlidersChanged();
    if (window.viewListener())
        window.viewListener()->requestRedraw();
    Logger::logf(3, "Loaded the layout file %s", path.c_str());
}

// Collects the sliders and the window's axis into one profile text, the counterpart of what
// loadSliderLayoutFile reads. Throws when there are no sliders to save or the write fails.
void FileSessionImplementation::saveSliderLayoutFile(
    const FileSessionViewData& window, const std::string& path)
{
    CLocaleGuard locale;
    std::unique_ptr<LoadableFromXML> part = makeSliderLayoutPart();
    LinLogConverter axis = window.drawTables.axis(0);
    Profile settings;
    settings.addElement(part.get());
    settings.addElement(&axis);
    settings.saveObjectsToProfile(true, true);
    std::string text;
    settings.saveToXMLString(text, true);
    settings.removeElement(part.get());
    settings.removeElement(&axis);

    // Written beside the target and renamed over it: a failed save keeps an earlier layout whole.
    const QString target = QString::fromUtf8(path.c_str());
    QDir().mkpath(QFileInfo(target).absolutePath());
    QString reason;
    // The three leading bytes are the UTF-8 byte order mark. On failure, reason carries the cause
    // into the exception.
    if (!IO::writeWholeFile(target, QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(text), reason))
        throw IOException::writeFailed(target, reason);
}

// Returns false when nothing was imported; standard exceptions from the import are logged here and
// do not reach the caller. On success the document's end and its modified state follow the
// imported notes.
bool FileSessionImplementation::importMidiFile(FileSessionViewData& window, const QString& path)
{
    // Optional, so that an import ending at time 0 is still told apart from a failed one.
    std::optional<double> end;
    try {
        if (!m_environment.sliderFiles)
            return false;
        if (!m_sliders && m_environment.makeSliderPart)
            m_sliders = m_environment.makeSliderPart();
        if (!m_sliders)
            return false;
        end = m_environment.sliderFiles->importMidiFile(*m_sliders, path);
    } catch (const std::exception& error) {
        Logger::logf(1, "Could not import the MIDI file %s: %s", path.toUtf8().constData(), error.what());
        return false;
    }
    if (!end)
        return false;

    // A document with neither a loaded nor a recording file is prepared for recording before its
    // end frame is set.
    if (!m_primary->hasLoadedFile() && !m_primary->hasRecordingFile())
        prepareRecording();
    // The time comes from the file: only a finite one, clamped to the frame range, counts.
    const int32_t frames = noteTimeToFrame(*end, window.timeLine().secondsPerFrame()).value_or(0);
    // An end time that yields no frame counts as 0 here, and the modified range below then runs
    // from 0 to 0.
    m_primary->setExtendedEndFrame(frames);
    m_engine.notifySlidersChanged();
    const FrameRange range(0, frames);
    markDataModified(&range, true);
    return true;
}

bool FileSessionImplementation::exportMidiFile(const std::string& path, QString& reason)
{
    const auto* lines = dynamic_cast<const NoteSliderLines*>(m_sliders.get());
    if (!lines)
        return false;
    const Options::KalventGraphOptions& options = m_engine.getOptions();
    // The leading :: picks the free function; without it the name would find this method. The
    // rounding option is passed inverted: true in the options arrives as false.
    return ::exportMidiFile(
        *lines, path, !options.midiExportRoundToPianoNotes, options.midiExport == 1, reason);
}
