// Take files at the document's rate and resampled copies of a track.
#include "Session/Document/FileSessionImplementation.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "AudioFiles/Codecs/FormatConverter.h"
#include "AudioFiles/Codecs/SoundFile.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/FileManagerCreator.h"
#include "Engine/Facade/AppEngine.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Session/Takes/SimpleAudioDest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>

namespace {

// A store's edited audio with all its stored channels, as the format converter reads it.
class StoreFrames : public WaveViewModelDataSource {
public:
    explicit StoreFrames(FileManager& store)
        : m_store(&store)
    {
    }
    // The length is the end of the edited audio, so a conversion covers the edits and not the file
    // behind them.
    int32_t getLength() const override { return m_store->getEndFrame(); }
    int getNumChannels() const override { return m_store->getChannelCount(); }
    int getStoredChannelCount() const override { return m_store->getChannelCount(); }
    void read(float* destination, int32_t start, int32_t count, bool singleChannel, bool otherChannel) const override
    {
        m_store->readFrames(destination, start, count, singleChannel, otherChannel);
    }
    int getSampleRate() const override { return static_cast<int>(m_store->getSampleRate()); }

private:
    FileManager* m_store;
};

} // namespace

// Does not return null: when the factory makes no store, a plain FileManager on the same device
// format source stands in. Its constructor takes no options, so they are set separately.
std::unique_ptr<FileManager> FileSessionImplementation::newStore() const
{
    std::unique_ptr<FileManager> store
        = createFileManager(&m_engine.getOptions(), &m_engine.getDeviceFormatSource(), nullptr);
    if (!store) {
        store = std::make_unique<FileManager>(&m_engine.getDeviceFormatSource(), nullptr);
        store->setOptions(&m_engine.getOptions());
    }
    // With no folder in the environment the store keeps its own temp folder, which resampledCopy
    // asks for later.
    if (!m_environment.tempFolder.empty())
        store->setTempFolder(m_environment.tempFolder);
    return store;
}

// Writes the edited audio with all stored channels as a 32-bit float WAV. A rate below 1, no
// channels or no audio return false before a folder or file is made. After a failed conversion the
// partial file is removed, so true means a complete file.
bool FileSessionImplementation::writeResampledWav(
    FileManager& source, int rate, const std::string& path, MediaProgressListener* listener)
{
    const int channels = source.getChannelCount();
    if (rate < 1 || channels < 1 || source.getEndFrame() < 1)
        return false;
    const QString target = QString::fromStdString(path);
    // Opening for writing creates the file but not its folders, so these must exist first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    SoundFile file;
    // libsndfile takes the rate, channel count and format of a new file from this structure, so
    // all three are set before the open.
    file.info() = SF_INFO {};
    file.info().samplerate = rate;
    file.info().channels = channels;
    file.info().format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    if (!file.open(path.c_str(), SFM_WRITE))
        return false;
    const StoreFrames reader(source);
    SimpleAudioDest sink(file);
    const bool converted = FormatConverter::convertFormat(reader, sink, rate, channels, Float32, listener);
    // Closing completes the WAV header. It must come before the removal, as Windows does not
    // delete an open file, and before the caller opens the path.
    file.close();
    if (!converted)
        QFile::remove(target);
    return converted;
}

// Builds folder, base name and rate suffix into one path. For "song.take.mp3", 48000 gives
// "song.take_48k.wav", while 44100 is no whole number of thousands and gives
// "song.take_44100.wav". A rate below 1 adds no suffix.
std::string FileSessionImplementation::resampledCopyPath(
    const std::string& folderPath, const std::string& sourcePath, int rate)
{
    QString folder = QString::fromStdString(folderPath);
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    QDir().mkpath(folder);
    QString base = QFileInfo(QString::fromStdString(sourcePath)).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("track");
    QString suffix;
    if (rate >= 1)
        suffix = rate % 1000 == 0 ? QStringLiteral("_%1k").arg(rate / 1000) : QStringLiteral("_%1").arg(rate);
    QString result = folder + base + suffix + QStringLiteral(".wav");
    // When the name is taken, the X characters are replaced to make a free one. Opening creates
    // that file on disk, which reserves the name until the writer overwrites it.
    if (QFileInfo::exists(result)) {
        QTemporaryFile unique(folder + base + suffix + QStringLiteral("_XXXXXX.wav"));
        // Otherwise the destructor would delete the reserved file at the end of this block.
        unique.setAutoRemove(false);
        if (unique.open()) {
            result = unique.fileName();
            unique.close();
        }
    }
    return QString(result).replace(QLatin1Char('\\'), QLatin1Char('/')).toStdString();
}

// The new store comes first because its temp folder decides where the WAV goes; then it opens that
// WAV. From namePath only the base name is used. Null when there is no folder, or when writing or
// opening fails.
std::unique_ptr<FileManager> FileSessionImplementation::resampledCopy(
    FileManager& source, int rate, const std::string& namePath, MediaProgressListener* listener)
{
    std::unique_ptr<FileManager> copy = newStore();
    const std::string folder = copy->getTempFolder();
    if (folder.empty())
        return nullptr;
    const std::string path = resampledCopyPath(folder, namePath, rate);
    if (!writeResampledWav(source, rate, path, listener))
        return nullptr;
    if (!copy->openFile(path, true, nullptr))
        return nullptr;
    // The WAV is written with a rate, a channel count and a sample format only, so the shown
    // channels and their roles are carried over from the source.
    copy->setChannelFormat(source.getFileChannelFormat());
    copy->setChannelRoles(source.getChannelRoles());
    return copy;
}

// On success the analysis and pitch jobs stay stopped, and starting them again is left to the
// caller. An unsaved document names the copy after the primary store's path.
std::unique_ptr<FileManager> FileSessionImplementation::resampledCopyOfPrimary(int rate, MediaProgressListener* listener)
{
    // Tested before anything is stopped, so a refused call leaves running analysis alone.
    if (rate < 1 || m_primary->getEndFrame() < 1)
        return nullptr;
    // The analysis threads and the pitch workers end before the whole store is read for the copy.
    const bool pitchWasComputing = m_pitch->isUpdating();
    // Whether the pitch was computing is asked before this point, since the stopped jobs could no
    // longer tell.
    stopWindowAnalysis();
    stopPitchJobs();
    const std::string name = m_documentPath.empty() ? m_primary->getDocumentPath() : m_documentPath;
    std::unique_ptr<FileManager> copy = resampledCopy(*m_primary, rate, name, listener);
    // Without a copy the primary store stays: its analysis runs again and its pitch track must
    // not stay half computed.
    if (!copy) {
        recomputeWindowAnalysis();
        if (pitchWasComputing)
            m_pitch->recalculate(false, true);
    }
    return copy;
}

// The length counts only when frames is 1 or more, and must then be exact; 0 accepts a file of any
// length. A file that does not open does not match.
bool FileSessionImplementation::wavMatches(const std::string& path, int rate, int64_t frames)
{
    if (path.empty() || !QFileInfo::exists(QString::fromStdString(path)))
        return false;
    SoundFile file;
    if (!file.open(path.c_str(), SFM_READ))
        return false;
    const SF_INFO& info = file.info();
    return (info.format & 0x10000) != 0 && info.samplerate == rate && (frames < 1 || info.frames == frames);
}

// Returns a path to the take's audio at the wanted rate, or an empty string on failure. A rate
// below 1 asks for at least the document's rate: in a 44100 document a 48000 take comes back as
// its own path, and a 22050 take is resampled to 44100.
std::string FileSessionImplementation::prepareTakeFile(const std::string& path, FileManager& store,
    MediaProgressListener* listener, int rate, FileFormatData* channelSetup, int64_t frames)
{
    CacheFileEntry record(path, m_environment.cacheFolder, m_environment.cacheDatabase);
    if (m_environment.cacheFolder)
        m_environment.cacheFolder->assignCacheFileNames(record);
    // The cheapest way out, taken before the take is opened. channelSetup is then left as the
    // caller passed it.
    if (rate >= 1 && record.isResampledValid() && wavMatches(record.resampledPath().toStdString(), rate, frames)) {
        record.markAccessed();
        return record.resampledPath().toStdString();
    }
    // The take is opened in a store of its own. The caller's store is only asked for its temp
    // folder further down.
    std::unique_ptr<FileManager> take = newStore();
    if (!openIntoStore(*take, path, &record))
        return {};
    record.markAccessed();
    if (channelSetup) {
        channelSetup->setChannelType(take->getFileChannelFormat());
        channelSetup->roles = take->getChannelRoles();
    }
    const int fileRate = static_cast<int>(take->getSampleRate());
    if (rate < 1) {
        // From here on rate holds the document's rate, and the steps below treat it like a
        // requested one.
        rate = static_cast<int>(m_primary->getSampleRate());
        if (fileRate >= rate)
            return path;
    }
    const std::string loaded = take->filePath(take->getLoadedFileNumber());
    if (fileRate == rate && !loaded.empty() && FileManager::checkSoundFile(loaded, nullptr, nullptr, nullptr))
        return loaded;
    // Asked a second time because rate may have been filled in just above, and the record has been
    // through openIntoStore since. The length is not compared here.
    if (record.isResampledValid() && wavMatches(record.resampledPath().toStdString(), rate, 0))
        return record.resampledPath().toStdString();

    std::string target;
    // A record with an id supplies its own cache path; without one the copy goes to the temp
    // folder of the caller's store, named after the take.
    if (record.id >= 0) {
        target = record.newResampledPath(rate).toStdString();
    } else {
        const std::string folder = store.getTempFolder();
        if (folder.empty())
            return {};
        target = resampledCopyPath(folder, path, rate);
    }
    if (target.empty() || !writeResampledWav(*take, rate, target, listener))
        return {};
    if (record.id >= 0) {
        // The size is taken after the writer has closed the file, so it is the final one.
        record.setResampledSize(QFileInfo(QString::fromStdString(target)).size());
        record.markAccessed();
    }
    return target;
}

// The video edit list counts in frames of the document's rate, so it is scaled by the same factor
// as the placements and its store is given the new rate.
void FileSessionImplementation::retime(int rate, double factor)
{
    scalePlacements(factor);
    if (m_videoStore && hasVideoContent()) {
        m_videoStore->editList().scaleFrames(factor);
        m_videoStore->setSampleRate(rate);
    }
}
