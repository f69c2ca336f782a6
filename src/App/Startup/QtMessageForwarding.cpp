/*
 * Puts each Qt message into one line of text and passes it to the log function that matches its
 * type.
 */
#include "App/Startup/QtMessageForwarding.h"

#include "Core/Log/Logger.h"

#include <QMessageLogContext>

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString category
        = context.category ? QString::fromLatin1(context.category) : QStringLiteral("default");
    // One pass, so that "%1" or "%2" in either text stays as it is.
    const QString text = QStringLiteral("[Qt:%1] %2").arg(category, message);
    switch (type) {
    case QtDebugMsg:
        if (Logger::getInstance()->level.load() >= Logger::Debug)
            logDebugQString(text);
        break;
    case QtWarningMsg:
        logWarningQString(text);
        break;
    case QtCriticalMsg:
    // A fatal message is only logged here; Qt itself ends the process once the handler returns.
    case QtFatalMsg:
        logErrorQString(text);
        break;
    case QtInfoMsg:
        logMessageQString(text);
        break;
    }
}
