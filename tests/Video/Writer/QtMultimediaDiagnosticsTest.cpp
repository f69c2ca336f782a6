/*
 * Passes messages straight to the Qt message handler and reads back what reached the application
 * log. A table pairs message type, category and text with the log level in force and the level tag
 * expected on the line, or none if it must be filtered out. A second test covers installing the
 * handler repeatedly.
 */
#include "Video/Writer/QtMultimediaDiagnostics.h"

#include "Writer/WriterTestSupport.h"

#include <QMessageLogContext>
#include <QString>

#include <gtest/gtest.h>

using namespace WriterTest;

TEST(QtMultimediaDiagnostics, ForwardedMessagesReachTheLogAtTheirLevel)
{
    struct Case {
        QtMsgType type;
        const char* category;
        const char* text;
        int level;
        const char* tag; // null: not written at that level
    };
    // Encoder-choice lines in the encoder category are raised to Message, so they show at level 3,
    // while other debug text there needs level 5. Debug lines of unrelated categories appear from
    // level 4.
    const Case cases[] = {
        { QtDebugMsg, "qt.multimedia.encoder", "found sw encoder libx264", 3,
            "(Message)" },
        { QtDebugMsg, "qt.multimedia.encoder", "Opening encoder libx264", 3,
            "(Message)" },
        { QtDebugMsg, "qt.multimedia.encoder", "frame queued", 4, nullptr },
        { QtDebugMsg, "qt.multimedia.encoder", "frame queued", 5, "(Graphics)" },
        { QtDebugMsg, "qt.multimedia", "Found sw encoder", 3, nullptr },
        { QtDebugMsg, "qt.qpa.xcb", "found screen", 3, nullptr },
        { QtDebugMsg, "qt.qpa.xcb", "found screen", 4, "(Debug)" },
        { QtWarningMsg, "qt.qpa.xcb", "no screen", 2, "(Warning)" },
        { QtCriticalMsg, nullptr, "broken", 1, "(Error)" },
        { QtInfoMsg, "qt.multimedia", "info line", 3, "(Message)" },
    };
    for (const Case& c : cases) {
        LogCapture log(c.level);
        // A null category is legal in Qt's context; the handler must print it as "default".
        const QMessageLogContext context("file.cpp", 1, "function", c.category);
        qtMultimediaMessageHandler(c.type, context, QString::fromUtf8(c.text));
        const std::string text = log.text();
        const std::string line = QStringLiteral("[Qt:%1] %2")
                                     .arg(QString::fromLatin1(c.category ? c.category : "default"),
                                         QString::fromUtf8(c.text))
                                     .toStdString();
        const size_t at = text.find(line);
        if (!c.tag) {
            EXPECT_EQ(at, std::string::npos) << c.text << " at " << c.level;
            continue;
        }
        ASSERT_NE(at, std::string::npos) << c.text << " at " << c.level << "\n" << text;
        // For a match on the first line rfind returns npos, and adding 1 wraps it to 0, the start
        // of the text.
        const size_t lineStart = text.rfind('\n', at) + 1;
        EXPECT_NE(text.substr(lineStart, at - lineStart).find(c.tag), std::string::npos) << text;
    }
}

TEST(QtMultimediaDiagnostics, InstallsItsHandlerOnce)
{
    LogCapture log;
    forwardQtMultimediaDiagnostics();
    forwardQtMultimediaDiagnostics();
    // At most one, not exactly one: something earlier in the same process may already have
    // installed the handler.
    EXPECT_LE(log.count("Video: forwarding Qt multimedia diagnostics to Logger"), 1u);
    // qInstallMessageHandler returns the previous handler, so installing the same one again
    // reveals the current one without changing it.
    const QtMessageHandler current = qInstallMessageHandler(qtMultimediaMessageHandler);
    EXPECT_EQ(current, &qtMultimediaMessageHandler);
}
