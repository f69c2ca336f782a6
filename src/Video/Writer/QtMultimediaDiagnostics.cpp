/*
 * Routes Qt's messages into the program's log. A one-time installation swaps in a handler that
 * picks the log level from a message's type and category, then passes the message on to the
 * handler it replaced. That earlier handler sits in an atomic because other threads may emit
 * messages while the installation is still running.
 */
#include "Video/Writer/QtMultimediaDiagnostics.h"

#include "Core/Log/Logger.h"

#include <QLoggingCategory>
#include <QString>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<QtMessageHandler> previousHandler { nullptr };
std::once_flag installed;

} // namespace

void qtMultimediaMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString category = context.category ? QString::fromUtf8(context.category) : QStringLiteral("default");
    const bool multimedia = category.startsWith(QLatin1String("qt.multimedia"));
    const bool encoderChoice = multimedia
        && (message.startsWith(QLatin1String("found ")) || message.startsWith(QLatin1String("Opening encoder")));
    const QString text = QStringLiteral("[Qt:%1] %2").arg(category, message);
    switch (type) {
    case QtCriticalMsg:
    case QtFatalMsg: logErrorQString(text); break;
    case QtWarningMsg: logWarningQString(text); break;
    case QtInfoMsg: logMessageQString(text); break;
    case QtDebugMsg:
        // Encoder choices reach the normal log although Qt emits them as debug messages; other
        // debug messages outside multimedia cost a log line only at Debug level or above.
        if (encoderChoice)
            logMessageQString(text);
        else if (multimedia)
            logGraphicsQString(text);
        else if (Logger::getInstance()->level.load() >= Logger::Debug)
            logDebugQString(text);
        break;
    }

    // Null until the installation has stored the old handler; a message arriving in that gap goes
    // to stderr instead of being lost.
    if (QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void forwardQtMultimediaDiagnostics()
{
    std::call_once(installed, [] {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=true"));
        previousHandler.store(qInstallMessageHandler(qtMultimediaMessageHandler));
        logMessageText("Video: forwarding Qt multimedia diagnostics to Logger (qt.multimedia* = true).");
    });
}
