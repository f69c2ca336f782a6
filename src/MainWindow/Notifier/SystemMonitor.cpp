/*
 * Holds one client pointer for the process; registering replaces it, and null clears it.
 */
#include "MainWindow/Notifier/SystemMonitor.h"

namespace SystemMonitor {

namespace {

Client* s_client = nullptr;

} // namespace

Client* registeredClient()
{
    return s_client;
}

void registerClient(Client* client)
{
    s_client = client;
}

} // namespace SystemMonitor
