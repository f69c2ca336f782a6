#include "Views/Graph/Layout/GraphPaneLayout.h"

namespace {
GraphPaneLayout* installedLayout = nullptr;
}

GraphPaneLayout* GraphPaneLayout::current()
{
    return installedLayout;
}

void GraphPaneLayout::install(GraphPaneLayout* layout)
{
    installedLayout = layout;
}
