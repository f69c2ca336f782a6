/*
 * Splits a length into a power of two and an odd rest, then checks both parts.
 */
#include "Platform/Accelerate/DftLength.h"

namespace Accelerate {

bool isSupportedDftLength(int length, int minimumPowerOfTwo)
{
    // Zero stays even however often it is halved, so the loop below would not end.
    if (length <= 0)
        return false;
    int power = 0;
    // 48 ends as 3 with power 4 and passes a minimum of 4; 24 ends as 3 with power 3 and fails it.
    while (length % 2 == 0) {
        length /= 2;
        ++power;
    }
    const bool factorOk = length == 1 || length == 3 || length == 5 || length == 15;
    return factorOk && power >= minimumPowerOfTwo;
}

} // namespace Accelerate
