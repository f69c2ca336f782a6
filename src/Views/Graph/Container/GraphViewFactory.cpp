/*
 * Keeps the installed factory in one file-wide pointer without owning it, and gives the
 * installation point a test for its presence.
 */
#include "Views/Graph/Container/GraphViewFactory.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
GraphViewFactory* installedFactory = nullptr;
const InstallationPoint installationPoint("GraphViewFactory", [] { return installedFactory != nullptr; });
}

GraphViewFactory* GraphViewFactory::current()
{
    return installedFactory;
}

void GraphViewFactory::install(GraphViewFactory* factory)
{
    installedFactory = factory;
}
