/*
 * Initialises OpenSSL explicitly so that it registers no exit handler of its own.
 */
#include "Core/Threads/CryptoAtExit.h"

#include <openssl/crypto.h>

namespace CryptoAtExit {

void leaveStateToProcessEnd()
{
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

} // namespace CryptoAtExit
