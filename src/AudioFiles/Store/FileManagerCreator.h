#pragma once

#include <memory>

class DeviceFormatSource;
class FileManager;
class UndoHistoryBase;
namespace Options {
class KalventGraphOptions;
}

// The process-wide factory of audio stores, installed once at start-up. Main thread only.
class FileManagerCreator {
public:
    virtual ~FileManagerCreator() = default;
    virtual std::unique_ptr<FileManager> create(
        Options::KalventGraphOptions* options, DeviceFormatSource* deviceFormat, UndoHistoryBase* history);
};

// Installs the creator when none is installed yet; a later call does nothing. Not owned.
void setFileManagerCreator(FileManagerCreator* creator);
// A new store from the installed creator; nullptr while none is installed.
std::unique_ptr<FileManager> createFileManager(
    Options::KalventGraphOptions* options, DeviceFormatSource* deviceFormat, UndoHistoryBase* history);
