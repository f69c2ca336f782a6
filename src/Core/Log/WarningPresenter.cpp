#include "Core/Log/WarningPresenter.h"

namespace {

WarningPresenter* s_presenter = nullptr;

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
