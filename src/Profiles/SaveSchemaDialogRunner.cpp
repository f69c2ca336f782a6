/*
 * Keeps one process-wide runner pointer that install replaces and ask consults on each request.
 */
#include "Profiles/SaveSchemaDialogRunner.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

SaveSchemaDialogRunner* s_runner = nullptr;
// The lambda tests the pointer when called, so a later install or uninstall is reflected.
const InstallationPoint installationPoint("SaveSchemaDialogRunner", [] { return s_runner != nullptr; });

} // namespace

SaveSchemaDialogRunner::~SaveSchemaDialogRunner() = default;

void SaveSchemaDialogRunner::install(SaveSchemaDialogRunner* runner)
{
    s_runner = runner;
}

SaveSchemaDialogRunner::Result SaveSchemaDialogRunner::ask(const Request& request)
{
    return s_runner ? s_runner->run(request) : Result();
}
