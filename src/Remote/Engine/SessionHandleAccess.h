#pragma once

#include "Remote/Engine/RemoteSessionAccess.h"

#include <functional>

// The session methods' access to the document layer's window handles (SessionHandle).
// Closing a window with a view goes through the main window's close handling, given as
// closeView (true when the window closed); without it such a window refuses to close.
// The spectrogram's pixel layout and the pane placement are not known here: framesPerPixel and
// timePixels read 0 and the placement stays empty.
// Threads: GUI thread only.
class SessionHandleAccess : public RemoteSessionAccess {
public:
    using CloseView = std::function<bool(FileSession&)>;

    void setCloseView(CloseView closeView) { m_closeView = std::move(closeView); }

    Facts facts(const FileSession& session) const override;
    void setEggAudioDelay(FileSession& session, double milliseconds) override;
    void clearEggAudioDelay(FileSession& session) override;
    void applyView(FileSession& session, const View& view, int flags) override;
    CloseOutcome closeWindow(FileSession& session) override;

private:
    CloseView m_closeView;
};
