#pragma once

#include "Remote/Engine/RemoteSessionAccess.h"

#include <functional>

// The session methods' access to the document layer's window handles (SessionHandle).
// Closing a window with a view goes through its view's request to the main window's close
// handling (MainView::requestClose). The window's pane comes from the main window's pane model,
// given as placement; without it the placement stays empty.
// Threads: GUI thread only.
class SessionHandleAccess : public RemoteSessionAccess {
public:
    using PlacementOf = std::function<std::optional<Placement>(const FileSession&)>;

    void setPlacement(PlacementOf placement) { m_placement = std::move(placement); }

    Facts facts(const FileSession& session) const override;
    void setEggAudioDelay(FileSession& session, double milliseconds) override;
    void clearEggAudioDelay(FileSession& session) override;
    void applyView(FileSession& session, const View& view, int flags) override;
    CloseOutcome closeWindow(FileSession& session) override;

private:
    PlacementOf m_placement;
};
