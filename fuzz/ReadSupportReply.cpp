// The support service's answer, as the support request reads it.

#include "Online/Support/SupportReply.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SupportReply reply = SupportReply::fromRaw(bytes);
    // A reply is either sent with an id or not sent with a reason, never both.
    if (reply.sent && !reply.reason.isEmpty())
        __builtin_trap();
    return 0;
}
