/*
 * Turns numbers about free disk space and channels into user texts taken from the numbered string
 * table. The public functions gather the values from the volume or the FileManager, and the "For"
 * variants format them without touching either. All texts with fields pass through fillFields,
 * which inserts values as plain text, so a value that contains a percent sign is not scanned
 * again.
 */
#include "AudioFiles/Types/StoreInfoTexts.h"

#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/StoreTexts.h"

#include <QStorageInfo>

#include <cmath>

namespace {

// Numbered texts of the string table.
enum TextId {
    kMono = 0,
    kStereo = 1,
    kChannels = 2,
    kRemaining = 6,
    kMegabytes = 7,
    kGigabytes = 8,
    kHoursAndMinutes = 9,
    kOneHourAndMinutes = 10,
    kMinutes = 11,
};

// The length of the field that starts at text[at] (a '%'), or 0 when it is none of ours.
int fieldLength(const QString& text, int at)
{
    // The length counts the percent sign: "%d" gives 2 and "%.1f" gives 4. A width as in "%5d" is
    // not recognised and gives 0.
    int i = at + 1;
    if (i < text.size() && (text[i] == 's' || text[i] == 'd' || text[i] == 'i' || text[i] == 'f'))
        return 2;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
        if (i < text.size() && text[i] == 'f')
            return i - at + 1;
    }
    return 0;
}

} // namespace

QString StoreInfoTexts::fillFields(int id, const QStringList& values)
{
    const QString format = StoreTexts::text(id);
    QString result;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            ++i;
            continue;
        }
        const int length = fieldLength(format, i);
        if (length == 0) {
            // An unrecognised percent sign stays in the text as an ordinary character.
            result += format[i];
            continue;
        }
        // When the values run out, the remaining fields are dropped; surplus values are ignored.
        if (next < values.size())
            result += values[next++];
        // The loop's own increment covers the last character of the field, hence one less.
        i += length - 1;
    }
    return result;
}

std::string StoreInfoTexts::freeSpaceTextFor(int64_t freeBytes, double bytesPerSecond)
{
    const double megabytes = static_cast<double>(freeBytes) / 1048576.0;
    const double gigabytes = megabytes / 1024.0;
    // Exactly 1 GB is still shown in megabytes, as 1024.0.
    const bool inGigabytes = gigabytes > 1.0;
    const double amount = inGigabytes ? gigabytes : megabytes;
    const QString unit = StoreTexts::text(inGigabytes ? kGigabytes : kMegabytes);

    // A rate of zero or less would make the division meaningless and is shown as 0 minutes.
    const double seconds
        = bytesPerSecond > 0 ? std::floor(static_cast<double>(freeBytes) / bytesPerSecond) : 0.0;
    const auto minutes = static_cast<int64_t>(seconds / 60.0);
    QString time;
    // 3221225472 free bytes at 192000 bytes per second last 16777 seconds, or 279 whole minutes,
    // shown as 4 hours and 39 minutes. From 61 to 119 minutes the one-hour text is used, and
    // exactly 60 stays "60" in the minutes text.
    if (minutes >= 120)
        time = fillFields(kHoursAndMinutes, { QString::number(minutes / 60), QString::number(minutes % 60) });
    else if (minutes > 60)
        time = fillFields(kOneHourAndMinutes, { QString::number(minutes - 60) });
    else
        time = fillFields(kMinutes, { QString::number(minutes) });
    return fillFields(kRemaining, { QString::number(amount, 'f', 1), unit, time }).toStdString();
}

void StoreInfoTexts::freeSpaceText(const std::string& folder, double bytesPerSecond, std::string& text)
{
    text.clear();
    const QStorageInfo storage(QString::fromStdString(folder));
    if (!storage.isValid() || !storage.isReady())
        return;
    const qint64 available = storage.bytesAvailable();
    // QStorageInfo reports an unknown amount as -1, which must not reach the formatting as a size.
    if (available < 0)
        return;
    text = freeSpaceTextFor(available, bytesPerSecond);
}

std::string StoreInfoTexts::channelDescriptionFor(int channels)
{
    if (channels == 1)
        return StoreTexts::text(kMono).toStdString();
    if (channels == 2)
        return StoreTexts::text(kStereo).toStdString();
    return fillFields(kChannels, { QString::number(channels) }).toStdString();
}

bool StoreInfoTexts::getChannelDescription(FileManager& store, std::string& text)
{
    int channels = 0;
    // The loaded file takes precedence, so the recording entry is consulted only when no file is
    // loaded.
    if (store.hasLoadedFile())
        channels = store.getLoadedSoundFile()->info().channels;
    else if (store.hasRecordingFile())
        channels = store.recordingEntry().main.info().channels;
    else
        return false;
    text = channelDescriptionFor(channels);
    return true;
}
