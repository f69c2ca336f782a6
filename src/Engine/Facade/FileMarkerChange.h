#pragma once

#include "Engine/Documents/FileMarker.h"

// One change of the stored markers, as the engine hands it to its FileMarkerListeners. The marker
// names what changed: a single marker carries its id and file id; a change of a whole file's list
// carries only the file id.
struct FileMarkerChange {
    enum class Kind {
        // A file's marker list was saved: markers were added, removed or edited.
        ListSaved,
        // One marker was deleted.
        Removed,
        // A file and all its markers were deleted.
        FileRemoved,
    };

    Kind kind = Kind::ListSaved;
    FileMarker marker;
    // The active window's views are brought up to date after the listeners were told.
    bool refresh = false;
};
