#pragma once

#include <QString>

#include <cstdint>
#include <string>

// One enumerated audio device. Selections are saved and matched by name.
class DeviceInfo {
public:
    enum Kind : int {
        PortAudioDevice = 0,
        RtAudioDevice = 1,
        CoreAudioTapSource = 3,
        SoundGenerator = 6,
    };
    enum DriverFamily : int {
        OtherDriver = 0,
        DirectSoundDriver = 1,
        WasapiDriver = 2,
        CoreAudioDriver = 3,
    };

    DeviceInfo(int kind, const QString& name, int hostApi, int driverFamily, int defaultSampleRate);
    virtual ~DeviceInfo() = default;

    virtual int getDefaultSampleRate() const { return defaultSampleRate; }

    // "%1 (Api: %2, ID: %3)" with the name, the driver family and the identifier text.
    QString describe() const;

    // The driver family of a PortAudio host interface type. Core Audio and, on this system, the
    // ALSA and JACK interfaces (which reach PulseAudio and JACK) count as the Core Audio family.
    static int driverFamilyOfPortAudioHostApi(int hostApiType);
    static int driverFamilyOfRtAudioApi(int api);

    uint32_t coreAudioDeviceId = 0;
    std::wstring identifier;
    int kind;
    QString name;
    int hostApi;
    int driverFamily;
    int defaultSampleRate;
};
