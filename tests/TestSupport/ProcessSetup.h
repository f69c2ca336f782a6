#pragma once

namespace TestSupport {

// Called first by both test mains. Keeps the plug-in modules that ALSA and
// Mesa load and unload on their own (the PulseAudio PCM plug-in, the DRI
// driver) mapped for the life of the process, so that LeakSanitizer can name
// them in its reports and tests/lsan.supp can suppress their leaks by name.
void prepareTestProcess();

} // namespace TestSupport
