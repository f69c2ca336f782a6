/*
 * Joins title and text into one log message without calling previous().
 */
#include "Session/Loading/LoggedWarnings.h"

#include "Core/Log/Logger.h"

void LoggedWarnings::presentWarning(const QString& title, const QString& text)
{
    logMessageQString(title + QStringLiteral(": ") + text);
}
