#pragma once

#include "Views/Graph/Files/SliderFileSession.h"

class SessionHandle;

// The slider files of a document window's session: its document reads and writes them for the
// window (whose frequency axes a layout file carries).
// Threads: main thread only. The handle belongs to the engine and must outlive this object.
class DocumentSliderFileSession : public SliderFileSession {
public:
    explicit DocumentSliderFileSession(SessionHandle& handle)
        : m_handle(handle)
    {
    }

    QString sessionName() const override;
    void loadSliderLayoutFile(const char* pathUtf8) override;
    void saveSliderLayoutFile(const char* pathUtf8) override;
    // A file that cannot be read is logged and changes nothing.
    void importSlidersFromMidiFile(const QString& path) override;
    // Throws NMException when no file was written.
    void exportSlidersAsMidiFile(const char* pathUtf8) override;

private:
    SessionHandle& m_handle;
};
