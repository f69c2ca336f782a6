/*
 * Counts each warning before forwarding it; without an earlier presenter only the text is logged.
 */
#include "Session/Loading/WarningWatch.h"

#include "Core/Log/Logger.h"

void WarningWatch::presentWarning(const QString& title, const QString& text)
{
    ++m_shown;
    if (WarningPresenter* before = previous())
        before->presentWarning(title, text);
    else
        logErrorQString(text);
}
