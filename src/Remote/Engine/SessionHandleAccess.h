#pragma once

#include "Remote/Engine/RemoteSessionAccess.h"

#include <functional>

// The session methods' access to the document layer's window handles (SessionHandle).
// Closing a window with a view goes through the main window's close handling, given as
// closeView (true when the window closed); without it such a window refuses to close. The
// window's pane comes from the main window's pane model, given as placement; without it the
// placement stays empty.
// Threads: GUI thread only.
class SessionHandleAccess : public RemoteSessionAccess {
public:
    using CloseView = std::function<bool(FileSession&)>;
    using PlacementOf = std::function<std::optional<Placement>(const FileSession&)>;

    void setCloseView(CloseView closeView) { m_closeView = std::move(closeView); }
    void setPlacement(PlacementOf placement) { m_placement = std::move(placement); }

    Facts facts(const FileSession& session) const override;
    void setEggAudioDelay(FileSession& session, double milliseconds) override;
    void clearEggAudioDelay(FileSession& session) override;
    void applyView(FileSession& session, const View& view, int flags) override;
    CloseOutcome closeWindow(FileSession& session) override;

private:
    CloseView m_closeView;
    PlacementOf m_placement;
};
