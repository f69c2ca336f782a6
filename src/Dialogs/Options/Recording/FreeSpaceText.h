#pragma once

#include <QString>

#include <cstdint>

// "%.1f GB remaining (...)" or "%.1f MB remaining (...)" for availableBytes, with the recording
// time they hold at bytesPerSecond; empty when availableBytes is negative (unknown) or the rate 0.
QString formatFreeSpaceText(int64_t availableBytes, uint32_t bytesPerSecond);
