/*
 * Makes audio stores through a single process-wide creator pointer, which the installation check
 * also reads, so both agree on whether a creator is present.
 */
#include "AudioFiles/Store/FileManagerCreator.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Installation/InstallationPoint.h"

namespace {
FileManagerCreator* installedCreator = nullptr;
const InstallationPoint installationPoint("FileManagerCreator", [] { return installedCreator != nullptr; });
}

std::unique_ptr<FileManager> FileManagerCreator::create(
    Options::KalventGraphOptions* options, DeviceFormatSource* deviceFormat, UndoHistoryBase* history)
{
    auto store = std::make_unique<FileManager>(deviceFormat, history);
    // Without options the store keeps its own default, a null pointer.
    if (options != nullptr)
        store->setOptions(options);
    return store;
}

void setFileManagerCreator(FileManagerCreator* creator)
{
    // The first creator stays in place, so a second install cannot switch the factory between two
    // stores.
    if (installedCreator == nullptr)
        installedCreator = creator;
}

std::unique_ptr<FileManager> createFileManager(
    Options::KalventGraphOptions* options, DeviceFormatSource* deviceFormat, UndoHistoryBase* history)
{
    return installedCreator != nullptr ? installedCreator->create(options, deviceFormat, history) : nullptr;
}
