/*
 * Builds the record of one device and its text for reports, and folds the interface numbers of
 * PortAudio and RtAudio into one set of driver families. Each library has its own numbering and so
 * its own table: 8 gives the Core Audio family in PortAudio's table but DirectSound in RtAudio's.
 */
#include "Audio/Devices/DeviceInfo.h"

DeviceInfo::DeviceInfo(
    int kind_, const QString& name_, int hostApi_, int driverFamily_, int defaultSampleRate_)
    : kind(kind_)
    , name(name_)
    , hostApi(hostApi_)
    , driverFamily(driverFamily_)
    , defaultSampleRate(defaultSampleRate_)
{
}

QString DeviceInfo::describe() const
{
    return QStringLiteral("%1 (Api: %2, ID: %3)")
        .arg(name)
        .arg(driverFamily)
        .arg(QString::fromStdWString(identifier));
}

int DeviceInfo::driverFamilyOfPortAudioHostApi(int hostApiType)
{
    switch (hostApiType) {
    case 1:
        return DirectSoundDriver;
    case 13:
        return WasapiDriver;
    case 5: // Core Audio
    case 8: // ALSA, with the PulseAudio plug-in
    case 12: // JACK
        return CoreAudioDriver;
    default:
        return OtherDriver;
    }
}

int DeviceInfo::driverFamilyOfRtAudioApi(int api)
{
    switch (api) {
    case 1:
        return CoreAudioDriver;
    case 7:
        return WasapiDriver;
    case 8:
        return DirectSoundDriver;
    default:
        return OtherDriver;
    }
}
