/*
 * Holds the pointer to the installed pane layout without owning it; install() replaces it and
 * current() reads it.
 */
#include "Views/Graph/Layout/GraphPaneLayout.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
GraphPaneLayout* installedLayout = nullptr;
const InstallationPoint installationPoint("GraphPaneLayout", [] { return installedLayout != nullptr; });
}

GraphPaneLayout* GraphPaneLayout::current()
{
    return installedLayout;
}

void GraphPaneLayout::install(GraphPaneLayout* layout)
{
    installedLayout = layout;
}
