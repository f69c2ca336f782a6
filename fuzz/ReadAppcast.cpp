// An update feed, as the update service reads it: the items and the choice of the update.

#include "Platform/Updater/Appcast.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Appcast appcast = Appcast::parse(bytes);
    if (const AppcastItem* item = appcast.bestUpdate(10487))
        if (item->fileURL.isEmpty())
            __builtin_trap();
    return 0;
}
