/*
 * Keeps the process-wide pointer to the presenter that showWarning uses; the installer must
 * uninstall it before destroying it, as the destructor does not.
 */
#include "Core/Log/WarningPresenter.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

WarningPresenter* s_presenter = nullptr;
const InstallationPoint installationPoint("WarningPresenter", [] { return s_presenter != nullptr; });

} // namespace

WarningPresenter::~WarningPresenter() = default;

void WarningPresenter::install(WarningPresenter* presenter)
{
    s_presenter = presenter;
}

WarningPresenter* WarningPresenter::installed()
{
    return s_presenter;
}
