/*
 * Keeps the one factory that create uses to make transfers, and registers a check of whether it
 * has been installed.
 */
#include "Dialogs/Export/Downloads/DownloadTransfer.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

DownloadTransfer::Factory& factorySlot()
{
    // Built on first use, so it is ready even if called during static initialisation.
    static DownloadTransfer::Factory factory;
    return factory;
}

const InstallationPoint installationPoint("DownloadTransfer::Factory", [] { return bool(factorySlot()); });

} // namespace

DownloadTransfer::~DownloadTransfer() = default;

void DownloadTransfer::setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

std::unique_ptr<DownloadTransfer> DownloadTransfer::create()
{
    const Factory& factory = factorySlot();
    return factory ? factory() : nullptr;
}
