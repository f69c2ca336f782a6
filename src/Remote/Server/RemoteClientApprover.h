#pragma once

#include "Remote/Server/ClientInfo.h"

#include <cstdint>

// Asks the user whether a connecting program may control the application,
// and answers through RemoteControlServer::onApprovalAnswered.
class RemoteClientApprover {
public:
    virtual ~RemoteClientApprover() = default;
    virtual void approveClient(int64_t id, const ClientInfo& client) = 0;
    // Every client waiting on the question has gone: withdraw it.
    virtual void forgetClient(int64_t id) = 0;
};
