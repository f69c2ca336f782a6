#include "Views/Graph/Toolbars/OverlayToolbars.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be called outside any namespace.
static void initToolbarsResource()
{
    Q_INIT_RESOURCE(Toolbars);
}

void registerOverlayToolbars()
{
    initToolbarsResource();
}
