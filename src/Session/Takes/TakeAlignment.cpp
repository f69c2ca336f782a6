// A second take beside the reference recording, and its alignment by cross-correlation.
#include "Session/Document/FileSessionImplementation.h"

#include "Analysis/Sync/AudioTrackSynchronizer.h"
#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Commands/AudioFileAddTrackCommand.h"
#include "Engine/Commands/AudioFileRemoveTrackCommand.h"
#include "Engine/Commands/CommandVisitor.h"
#include "Session/Takes/PairProgressListener.h"
#include "Session/Tracks/ChannelSetup.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Progress is reported and a stop noticed once per chunk, about 22 seconds of audio at 48000 Hz.
constexpr int32_t kReadChunkFrames = 1048576;

void logMessage(const QString& text)
{
    Logger::logf(3, "%s", text.toUtf8().constData());
}

double millisecondsOf(int64_t frames, double rate)
{
    // A rate below 1 gives 0 instead of a division by zero; 480 frames at 48000 Hz give 10 ms.
    return rate < 1.0 ? 0.0 : double(frames) * 1000.0 / rate;
}

QString framesText(int64_t frames, double rate)
{
    return QString::asprintf(
        "%lld frames (%.2f ms)", static_cast<long long>(frames), millisecondsOf(frames, rate));
}

QString estimateText(const LagEstimate& e, double rate)
{
    if (!e.valid)
        return QStringLiteral("no result");
    return QString::asprintf("lag %+d samples (%+.2f ms), confidence %.3f, peak ratio %.2f", e.lag,
        millisecondsOf(e.lag, rate), double(e.confidence), double(e.peakRatio));
}

QString trackText(
    FileManager& store, const std::vector<int>& channels, const QString& description, double rate)
{
    QStringList numbers;
    // Channels are counted from 0 in the code and from 1 in the log.
    for (int channel : channels)
        numbers << QString::number(channel + 1);
    const double seconds = rate < 1.0 ? 0.0 : store.getEndFrame() / rate;
    return QString::asprintf("%d channel(s), %.2f s on the timeline; correlating ",
               std::max(store.getChannelCount(), 1), seconds)
        + numbers.join(QStringLiteral(", ")) + QStringLiteral(" (") + description + QStringLiteral(")");
}

// Reads the chosen channels of the whole store, from frame 0, into their buffers; false when the
// listener asked to stop.
bool readChannels(FileManager& store, const std::vector<int>& channels,
    std::vector<std::vector<float>>& buffers, int64_t& done, int64_t total, MediaProgressListener* listener)
{
    const int n = std::max(store.getChannelCount(), 1);
    // All buffers of one track have the same size, so the first gives the length for all.
    const auto length = static_cast<int32_t>(buffers.empty() ? 0 : buffers.front().size());
    std::vector<float> interleaved;
    for (int32_t at = 0; at < length; at += kReadChunkFrames) {
        const int32_t count = std::min(kReadChunkFrames, length - at);
        // The store delivers all its channels interleaved, and the chosen ones are picked out:
        // with 2 channels, frame 3 of channel 1 is at 3 * 2 + 1 = 7. A single channel needs no
        // such step and is read straight into its buffer.
        if (n > 1) {
            interleaved.resize(static_cast<size_t>(count) * static_cast<size_t>(n));
            store.readFrames(interleaved.data(), at, count, false, false);
            for (size_t k = 0; k < channels.size(); ++k) {
                float* target = buffers[k].data() + at;
                const auto channel = static_cast<size_t>(channels[k]);
                for (int32_t i = 0; i < count; ++i)
                    target[i] = interleaved[static_cast<size_t>(i) * static_cast<size_t>(n) + channel];
            }
        } else {
            store.readFrames(buffers.front().data() + at, at, count, true, false);
        }
        // The caller passes the same counter for both tracks, so the display rises once over their
        // joint length instead of starting again for the second.
        done += count;
        if (listener && !listener->setProgress(double(done) * 100.0 / double(total)))
            return false;
    }
    return true;
}

LagEstimate estimateOf(const AudioTrackSyncResult& result)
{
    LagEstimate e;
    e.valid = result.found;
    e.cancelled = result.cancelled;
    e.lag = result.lag;
    e.seconds = result.lagSeconds;
    e.confidence = result.confidence;
    e.peakRatio = result.peakRatio;
    return e;
}

// The copy of a track holds its own audio: its lead-in comes back as its placement, which
// applyPlacements restores after the copy.
void withoutLeadIn(FileManager& store)
{
    {
        QMutexLocker lock(&store.mutex());
        store.getDataManager().setLeadIn(0);
    }
    // The minimum end was set to the length of the whole document; left in place, it could keep
    // the store longer than its own audio.
    store.setMinimumEndFrame(0);
}

// Finds the most recently executed command when it is the add that created the second track.
class CreatingAddFinder : public CommandVisitor {
public:
    bool visit(Command* command) override
    {
        const auto* add = dynamic_cast<FileManagerCommands::AudioFileAddTrackCommand*>(command);
        // A second store in the layout but none held from before means that this add brought the
        // document from one track to two. An add that replaced an existing second track holds the
        // old store and does not count.
        found = add && add->heldLayout().withSecondStore && !add->heldSecondStore();
        return false;
    }
    bool found = false;
};

} // namespace

// Makes the take the first track. A sole former track is copied to become the second; with two
// tracks present, the second stays, resampled if the rates differ, and the former first one leaves
// the document for the command. Steps that can fail come before the stores are swapped, so on
// false the tracks are still the former ones.
bool FileSessionImplementation::addTake(const std::string& path, MediaProgressListener* listener)
{
    if (m_primary->getEndFrame() < 1)
        return false;
    std::unique_ptr<FileManager> take = newStore();
    FileFormatData takeFormat;
    const std::string prepared = prepareTakeFile(path, *take, listener, 0, &takeFormat, 0);
    if (prepared.empty())
        return false;
    if (!openIntoStore(*take, prepared) || take->getEndFrame() < 1)
        return false;
    // A returned path other than the given one means another file was opened, so the channel setup
    // is taken from the format that the preparation filled in.
    if (prepared != path)
        ChannelSetup::apply(takeFormat, *take, true);

    const auto rateNew = static_cast<int>(take->getSampleRate());
    const auto rateDoc = static_cast<int>(m_primary->getSampleRate());
    // Recorded before retime and the swap, so the placements and the video table are those of the
    // former layout, in frames of the former rate.
    TrackLayout record;
    record.withVideo = hasVideoContent();
    if (record.withVideo && m_videoStore) {
        record.videoTable = m_videoStore->editList().table();
        record.videoOffset = placementOf(65536);
    }
    record.firstOffset = placementOf(1);
    record.secondOffset = placementOf(2);
    // Read before the swap, after which m_primary is the take and no longer knows the document's
    // path.
    const std::string docPath = m_documentPath.empty() ? m_primary->getDocumentPath() : m_documentPath;

    const bool hadSecond = m_second != nullptr;
    std::unique_ptr<FileManager> copy;
    if (hadSecond) {
        // With equal rates copy stays null, which later means that m_second is kept as it is.
        if (rateNew != rateDoc) {
            withoutLeadIn(*m_second);
            copy = resampledCopy(
                *m_second, rateNew, m_secondSourcePath.empty() ? docPath : m_secondSourcePath, listener);
            // Runs before the check, so the lead-in comes back after a failed copy too.
            applyPlacements();
            if (!copy)
                return false;
        }
    } else {
        withoutLeadIn(*m_primary);
        // Copied even at an equal rate, because the former primary store itself goes to the
        // command below.
        copy = resampledCopyOfPrimary(rateNew, listener);
        applyPlacements();
        if (!copy)
            return false;
    }
    // Comes after the copies, so a failed one leaves the document's rate alone, and before p1 is
    // read, so p1 is in new frames: from 44100 to 48000 Hz, placement 44100 becomes 48000.
    if (rateNew != rateDoc)
        retime(rateNew, double(rateNew) / double(rateDoc));
    const int32_t p1 = placementOf(1);

    std::unique_ptr<FileManager> previousFirst = std::move(m_primary);
    m_primary = std::move(take);
    std::unique_ptr<FileManager> previousSecond;
    record.withSecondStore = copy != nullptr;
    if (copy) {
        previousSecond = std::move(m_second);
        m_second = std::move(copy);
    }

    // The names must be recorded before the next lines overwrite them.
    record.firstName = m_primarySourcePath;
    record.secondName = m_secondSourcePath;
    if (!hadSecond)
        m_secondSourcePath = m_primarySourcePath;
    m_primarySourcePath = path;

    // The new take starts at frame 0. A sole former track becomes stream 2 and takes its placement
    // p1 along; a second track that was there before keeps its own.
    setPlacement(1, 0);
    if (!hadSecond)
        setPlacement(2, p1);
    m_documentPath = docPath;
    // The replaced stores live on in the command but are no longer part of the document, so their
    // links to it are cut.
    for (FileManager* held : { previousFirst.get(), previousSecond.get() }) {
        if (held) {
            held->setCommandProcessor(nullptr);
            held->setPairListener(nullptr);
        }
    }
    m_primary->setPairListener(this);
    refreshAfterTrackChange();
    // The swap is done by now; the command takes ownership of the replaced stores and the record
    // of the former layout.
    m_history.execute(new FileManagerCommands::AudioFileAddTrackCommand(
                          *this, std::move(previousFirst), std::move(previousSecond), record),
        true);
    Logger::logf(3, "Added take '%s' as track 0 at %d Hz", path.c_str(), rateNew);
    return true;
}

bool FileSessionImplementation::removeSecondTrack()
{
    if (!m_second)
        return false;
    resetCopyBuffer();
    CreatingAddFinder finder;
    m_history.visitDoneBackwards(finder);
    // If the newest command created the second track, taking it back removes the track without
    // adding a further command; otherwise the removal is a command of its own.
    if (finder.found)
        undo();
    else
        execute(new FileManagerCommands::AudioFileRemoveTrackCommand(*this));
    return true;
}

// Correlates each chosen reference channel with each chosen channel of the added take and returns
// the best estimate, without changing a placement. The second track is the reference, because
// addTake puts the new take first. An invalid result means no measurement; cancelled tells whether
// the user stopped it.
LagEstimate FileSessionImplementation::measureTakeLag(MediaProgressListener* listener)
{
    if (!m_second || m_second->getEndFrame() < 1)
        return {};
    FileManager& reference = *m_second;
    FileManager& added = *m_primary;
    const int32_t nAdd = added.getEndFrame();
    const int32_t nRef = reference.getEndFrame();
    if (nAdd < 1 || nRef <= 0)
        return {};

    QString referenceChoice;
    QString addedChoice;
    const std::vector<int> referenceChannels = ChannelSetup::correlationChannels(reference, referenceChoice);
    const std::vector<int> addedChannels = ChannelSetup::correlationChannels(added, addedChoice);
    const auto rateValue = static_cast<int>(added.getSampleRate());
    const double rate = rateValue;
    logMessage(
        QStringLiteral("Align: measuring how much later the added take starts than the reference, as both "
                       "sit now, at %1 Hz")
            .arg(rateValue));
    logMessage(QStringLiteral("Align: reference \"%1\": %2")
                   .arg(trackDisplayName(1), trackText(reference, referenceChannels, referenceChoice, rate)));
    logMessage(QStringLiteral("Align: added \"%1\": %2")
                   .arg(trackDisplayName(0), trackText(added, addedChannels, addedChoice, rate)));

    if (listener)
        listener->startProgress(QCoreApplication::translate("FileSession", "Reading audio tracks"), true);
    // Both takes are held in memory in full, 4 bytes per frame and chosen channel: ten minutes at
    // 48000 Hz take about 115 MB per channel.
    std::vector<std::vector<float>> referenceBuffers(
        referenceChannels.size(), std::vector<float>(size_t(nRef), 0.0f));
    std::vector<std::vector<float>> addedBuffers(
        addedChannels.size(), std::vector<float>(size_t(nAdd), 0.0f));
    int64_t done = 0;
    const int64_t total = int64_t(nRef) + nAdd;
    if (!readChannels(reference, referenceChannels, referenceBuffers, done, total, listener)
        || !readChannels(added, addedChannels, addedBuffers, done, total, listener)) {
        logMessage(QStringLiteral("Align: cancelled while reading the takes"));
        LagEstimate cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }

    if (listener)
        listener->startProgress(QCoreApplication::translate("FileSession", "Aligning audio tracks"), true);
    // One set of parameters serves all pairs, so that their confidences can be compared.
    AudioTrackSyncParams params;
    params.analysisRate = 4000;
    params.maxLagSeconds = 0.0;
    params.refineRadius = 0;
    params.compareWindowSeconds = 10.0;
    params.method = 0;
    params.phaseTransform = false;
    AudioTrackSynchronizer correlator;
    const size_t pairs = referenceChannels.size() * addedChannels.size();
    LagEstimate best;
    size_t bestReference = 0;
    size_t bestAdded = 0;
    size_t k = 0;
    for (size_t i = 0; i < referenceChannels.size(); ++i) {
        for (size_t j = 0; j < addedChannels.size(); ++j, ++k) {
            // Each pair gets an equal share of the display: of 4 pairs, the one with k = 1 covers
            // 25 to 50 percent.
            PairProgressListener progress(
                listener, double(k) * 100.0 / double(pairs), double(k + 1) * 100.0 / double(pairs));
            const LagEstimate e = estimateOf(correlator.synchronize(referenceBuffers[i].data(), nRef,
                addedBuffers[j].data(), nAdd, rateValue, params, &progress));
            // Stopping drops the best estimate so far, so a partial search is never applied.
            if (e.cancelled) {
                logMessage(QStringLiteral("Align: cancelled at pair %1 of %2").arg(k + 1).arg(pairs));
                return e;
            }
            logMessage(QStringLiteral("Align: reference ch %1 x added ch %2: %3")
                           .arg(referenceChannels[i] + 1)
                           .arg(addedChannels[j] + 1)
                           .arg(estimateText(e, rate)));
            // The first valid estimate is taken without comparison, since isBetter does not look
            // at valid.
            if (e.valid && (!best.valid || LagEstimate::isBetter(e, best))) {
                best = e;
                bestReference = i;
                bestAdded = j;
            }
        }
    }
    if (!best.valid) {
        logMessage(QStringLiteral("Align: no pair produced a result"));
        return {};
    }
    const QString why = pairs < 2
        ? QStringLiteral("the only pair")
        : QStringLiteral("highest confidence of %1 pairs, peak ratio breaking a tie within 0.01").arg(pairs);
    logMessage(QStringLiteral("Align: chose reference ch %1 x added ch %2 (%3): %4")
                   .arg(referenceChannels[bestReference] + 1)
                   .arg(addedChannels[bestAdded] + 1)
                   .arg(why, estimateText(best, rate)));
    return best;
}

LagEstimate FileSessionImplementation::alignAddedTake(MediaProgressListener* listener)
{
    const LagEstimate e = measureTakeLag(listener);
    if (!e.valid) {
        logMessage(QStringLiteral("Align: nothing applied"));
        return e;
    }
    // The lag is measured as the takes sit now: it moves the added take from where it is.
    const int64_t target = int64_t(e.lag) + placementOf(1);
    // A placement is not set below 0 here; the missing part moves the other streams instead. From
    // placement 0, a lag of -480 leaves the take at 0 and puts the others 480 frames later, which
    // is the same distance.
    const auto placed = static_cast<int32_t>(std::clamp<int64_t>(target, 0, INT32_MAX));
    setPlacement(1, placed);
    if (target < 0) {
        for (const StreamPlacements::Stream& stream : streams()) {
            if (stream.id != 1)
                addToPlacement(stream.id, static_cast<int32_t>(-target));
        }
    }
    refreshAfterTrackChange();
    const double rate = m_primary->getSampleRate();
    const QString others = target < 0
        ? QStringLiteral("every other stream moved ") + framesText(-target, rate) + QStringLiteral(" later")
        : QStringLiteral("nothing else moved");
    logMessage(QStringLiteral("Align: placed the added take at %1; %2. Placements now: %3")
                   .arg(framesText(placed, rate), others, placementsText()));
    return e;
}

// Unlike alignAddedTake, this asks setStreamPlacements for the move and shifts no other stream
// itself, even for a negative target. A lag of 0 returns the valid estimate without touching the
// document.
LagEstimate FileSessionImplementation::autoAlign(MediaProgressListener* listener)
{
    const LagEstimate e = measureTakeLag(listener);
    if (!e.valid || e.lag == 0) {
        logMessage(e.valid ? QStringLiteral("Auto-align: already aligned; nothing changed")
                           : QStringLiteral("Auto-align: nothing changed"));
        return e;
    }
    const int32_t p1 = placementOf(1);
    const int32_t target = p1 + e.lag;
    if (!setStreamPlacements({ { 1, target } })) {
        Logger::logf(1, "Auto-align: the measured lag could not be applied; nothing changed");
        // An invalid estimate tells the caller that nothing moved, although a lag was measured.
        return {};
    }
    const double rate = m_primary->getSampleRate();
    logMessage(
        QStringLiteral("Auto-align: moved \"%1\" from %2 to %3. Placements now: %4")
            .arg(trackDisplayName(0), framesText(p1, rate), framesText(target, rate), placementsText()));
    return e;
}

LagEstimate FileSessionImplementation::addTakeAndAlign(
    const std::string& path, MediaProgressListener* listener)
{
    if (!addTake(path, listener))
        return {};
    // The take stays in the document when no lag is found, so an invalid result does not mean that
    // it was not added.
    return alignAddedTake(listener);
}
