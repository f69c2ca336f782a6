#pragma once

// Whether a QRhi's device is lost. This machine cannot lose a device for
// real, so a process-wide switch stands in for a lost device in tests and
// diagnostics.
//
// Threads: any thread.

#include <atomic>

class QRhi;

namespace RhiDeviceLoss {
bool isLost(QRhi* rhi);
void setSimulated(bool lost);
bool isSimulated();
}
