// A browser's binary cookie store, as the cookie export reads it.

#include "Online/Cookies/SafariCookieStore.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    BrowserCookieList cookies;
    parseSafariBinaryCookies(bytes, cookies);
    return 0;
}
