/*
 * Fits a file's stored channel set-up to the store it was opened into, and picks the channels for
 * correlation. Both work on bit masks with bit 0 for the first channel, and trust roles only when
 * their count equals the store's channel count. Applying sets the format first, then the roles,
 * and then may narrow the format to the audio channels, writing the result back to the record. The
 * correlation choice changes nothing and also returns a text that explains it.
 */
#include "Session/Tracks/ChannelSetup.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/FileFormatData.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"

#include <QStringList>

namespace {

// One bit for each channel: 2 gives (1 << 2) - 1 = 3. Large counts take the full mask, because
// shifting a 32-bit value by 32 is undefined.
uint32_t maskOfChannels(int channels)
{
    return channels > 30 ? 0xFFFFFFFFu : (1u << channels) - 1u;
}

// Left for the formats that play the left channel as audio, right for the right, else both.
uint32_t audioMaskOfFormat(int32_t format)
{
    if (format == StereoLeft || format == AudioLeftEggRight)
        return 1u;
    if (format == StereoRight || format == AudioRightEggLeft)
        return 2u;
    return 0xFFFFFFFFu;
}

QString roleName(int32_t role)
{
    if (role == Audio)
        return QStringLiteral("audio");
    if (role == Egg)
        return QStringLiteral("egg");
    return QStringLiteral("unassigned");
}

} // namespace

void ChannelSetup::apply(FileFormatData& record, FileManager& store, bool narrowToAudio)
{
    const int channels = store.getChannelCount();
    const int stored = record.roles.count();
    if (stored != 0 && channels >= 1 && stored != channels) {
        Logger::logf(
            2, "Dropping the channel roles stored for %i channels: the file has %i", stored, channels);
        record.roles = ChannelRoles();
    }
    // Type 7 has its format worked out from the selected channels and the roles, and without a
    // selection the store keeps its present format. Other types are passed on as the format
    // itself.
    if (record.channelType == 7) {
        if (record.selectedChannels != 0 && channels >= 1)
            store.setChannelFormat(
                channelFormatFor(channels, static_cast<int>(record.selectedChannels), record.roles));
    } else {
        store.setChannelFormat(static_cast<int32_t>(record.channelType));
    }
    store.setChannelRoles(record.roles);
    if (!narrowToAudio || record.roles.count() == 0 || channels < 1)
        return;

    const uint32_t all = maskOfChannels(channels);
    // Bits of channels the store lacks are cut off. A right-only format on a mono store gives 2 &
    // 1 = 0, and then all channels count as shown.
    uint32_t shown = audioMaskOfFormat(store.getFileChannelFormat()) & all;
    if (shown == 0)
        shown = all;
    // With roles audio/egg and both channels shown, shown is 3, audio 1 and egg 2, so the
    // selection becomes 1. If only one kind is shown, the selection stays as it is.
    uint32_t selection = shown;
    if (record.roles.hasEgg()) {
        const auto audio = static_cast<uint32_t>(record.roles.maskOfRole(Audio));
        const auto egg = static_cast<uint32_t>(record.roles.maskOfRole(Egg));
        if (audio != 0 && (egg & shown) != 0 && (audio & shown) != 0)
            selection = audio & shown;
    }
    const int32_t fitted = channelFormatFor(channels, static_cast<int>(selection), record.roles);
    if (fitted != store.getFileChannelFormat()) {
        store.setChannelFormat(fitted);
        record.setChannelType(fitted);
    }
}

std::vector<int> ChannelSetup::correlationChannels(const FileManager& store, QString& description)
{
    const int channels = store.getChannelCount();
    // A store without channels counts as one, so the result is then channel 0.
    const int counted = channels < 2 ? 1 : channels;
    const uint32_t all = maskOfChannels(counted);
    const ChannelRoles roles = store.getChannelRoles();
    const int described = roles.count();
    const bool fit = described != 0 && described == counted;
    const uint32_t audio = fit ? static_cast<uint32_t>(roles.maskOfRole(Audio)) & all : 0u;

    QStringList names;
    for (int i = 0; i < described; ++i)
        names << roleName(roles.roleAt(i));
    const QString list = names.join(QLatin1Char('/'));
    if (channels < 2)
        description = QStringLiteral("mono");
    else if (described == 0)
        description = QStringLiteral("no channel roles: every channel");
    else if (fit && audio != 0)
        description = QStringLiteral("roles %1: audio only").arg(list);
    else if (fit)
        description = QStringLiteral("roles %1 name no audio channel: every channel").arg(list);
    else
        description = QStringLiteral("roles %1 do not fit %2 channels: every channel").arg(list).arg(counted);

    const uint32_t chosen = audio != 0 ? audio : all;
    std::vector<int> result;
    for (int i = 0; i < counted && i < 32; ++i) {
        if (chosen & (1u << i))
            result.push_back(i);
    }
    return result;
}
