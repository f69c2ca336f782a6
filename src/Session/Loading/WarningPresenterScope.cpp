/*
 * Chains presenters through a saved pointer, so scopes must end in reverse order.
 */
#include "Session/Loading/WarningPresenterScope.h"

WarningPresenterScope::WarningPresenterScope()
    : m_previous(WarningPresenter::installed())
{
    WarningPresenter::install(this);
}

WarningPresenterScope::~WarningPresenterScope()
{
    WarningPresenter::install(m_previous);
}
