// Reads arbitrary bytes as a document's session data into an edit list and a view; what reads
// is written and read again and must give the same view.
#include "AudioFiles/Store/DataManager.h"
#include "Session/SessionData/SessionDataRecord.h"
#include "Session/ViewState/FileViewState.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    DataManager editList(nullptr);
    FileViewState view;
    try {
        SessionDataRecord({ &editList, &view }).readText(text);
    } catch (const std::exception&) {
        return 0;
    }
    const std::string written = SessionDataRecord({ &editList, &view }).toText();
    DataManager editListAgain(nullptr);
    FileViewState again;
    SessionDataRecord({ &editListAgain, &again }).readText(written);
    if (!again.sameView(view) || again.capturedAt != view.capturedAt)
        std::abort();
    return 0;
}
