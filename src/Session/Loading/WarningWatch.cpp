#include "Session/Loading/WarningWatch.h"

#include "Core/Log/Logger.h"

WarningWatch::WarningWatch()
    : m_previous(WarningPresenter::installed())
{
    WarningPresenter::install(this);
}

WarningWatch::~WarningWatch()
{
    WarningPresenter::install(m_previous);
}

void WarningWatch::presentWarning(const QString& title, const QString& text)
{
    ++m_shown;
    if (m_previous)
        m_previous->presentWarning(title, text);
    else
        logErrorQString(text);
}
