#include "Views/Graph/Container/GraphViewFactory.h"

namespace {
GraphViewFactory* installedFactory = nullptr;
}

GraphViewFactory* GraphViewFactory::current()
{
    return installedFactory;
}

void GraphViewFactory::install(GraphViewFactory* factory)
{
    installedFactory = factory;
}
