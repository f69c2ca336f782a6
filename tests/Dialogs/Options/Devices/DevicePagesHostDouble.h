/*
 * Stands in for the application behind the device pages: answers come from public fields a test
 * sets, and requests are counted or logged for it to read. Construction installs the object as the
 * current host, so it must exist before the code under test asks for one.
 */
#pragma once

#include "Dialogs/Options/Devices/DevicePagesHost.h"

#include <QObject>
#include <QPointer>

#include <vector>

// A host whose input volume, free space and notices the tests set and read; installed while alive.
class DevicePagesHostDouble : public DevicePagesHost {
public:
    DevicePagesHostDouble() { install(this); }
    // Uninstalls the host so that no pointer to a destroyed object remains; an earlier host is not
    // restored.
    ~DevicePagesHostDouble() override { install(nullptr); }

    bool inputVolumeSettable() const override { return settable; }
    int inputVolume() const override { return volume; }
    void setInputVolume(int percent) override
    {
        volume = percent;
        // Keeps repeated values too, so a test can count the calls as well as check the last
        // volume.
        volumeSets.push_back(percent);
    }
    void enumerateDevices() override { ++enumerations; }
    int64_t availableBytes(const QString&) const override { return freeBytes; }
    bool setActiveDisplayMode(int mode) override
    {
        displayModes.push_back(mode);
        return true;
    }
    void notifyVolumeChanged() override { ++volumeNotices; }
    void watchVolume(QObject* context, std::function<void()> handler) override
    {
        // Holds one watcher; a later call replaces it. The QPointer turns null when the context is
        // destroyed, which stops emitVolumeChanged from calling a handler whose page is gone.
        watcher = context;
        volumeHandler = std::move(handler);
    }
    void stopSelectedFrequencyPlayback() override { ++frequencyStops; }

    // What a main window does when the volume changed.
    void emitVolumeChanged()
    {
        if (watcher && volumeHandler)
            volumeHandler();
    }

    bool settable = false;
    int volume = 0;
    std::vector<int> volumeSets;
    int enumerations = 0;
    int64_t freeBytes = -1;
    std::vector<int> displayModes;
    int volumeNotices = 0;
    int frequencyStops = 0;
    QPointer<QObject> watcher;
    std::function<void()> volumeHandler;
};
