/*
 * Checks how Qt's messages arrive in the program's log: level, category prefix and unchanged text.
 * The fixture points the shared Logger at a temporary file, the tests call qtMessageHandler
 * directly, and logText flushes and reads the file for hasLine to search.
 */
#include "App/Startup/QtMessageForwarding.h"

#include "Core/Log/Logger.h"
#include "TestSupport/TempDir.h"

#include <QLoggingCategory>
#include <QMessageLogContext>

#include <gtest/gtest.h>

namespace {

// A line of the level whose text, after the level's padding, is exactly body.
bool hasLine(const std::string& log, const std::string& level, const std::string& body)
{
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        // A last line without a newline ends at the end of the text; start then passes the size
        // and the loop stops.
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        const size_t at = line.find(level);
        if (at != std::string::npos) {
            // Skips the padding, so "(Error)   body" yields "body". With nothing but spaces after
            // the level the result is npos, which must not reach substr, as that would throw.
            const size_t text = line.find_first_not_of(' ', at + level.size());
            if (text != std::string::npos && line.substr(text) == body)
                return true;
        }
        start = end + 1;
    }
    return false;
}

class QtMessageForwardingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The logger is shared by the whole process, so its level and file are saved before open
        // replaces them, and TearDown puts them back.
        m_previousLevel = Logger::getInstance()->level.load();
        m_previousFile = Logger::getInstance()->fileName();
        Logger::getInstance()->open(QString::fromStdString(temp.file("log.txt").string()), Logger::Message, true);
    }
    void TearDown() override
    {
        Logger::getInstance()->open(m_previousFile, m_previousLevel, false);
    }
    std::string logText()
    {
        flushLog();
        return TestSupport::readFile(temp.file("log.txt"));
    }

    TestSupport::TempDir temp;

private:
    int m_previousLevel = 0;
    QString m_previousFile;
};

TEST_F(QtMessageForwardingTest, TypesGoToTheirLevels)
{
    QMessageLogContext fonts("f.cpp", 1, "fn", "qt.qpa.fonts");
    // A default context has no category; such messages are expected under "default".
    QMessageLogContext none;
    qtMessageHandler(QtWarningMsg, fonts, QStringLiteral("x"));
    qtMessageHandler(QtInfoMsg, none, QStringLiteral("info text"));
    qtMessageHandler(QtCriticalMsg, none, QStringLiteral("critical text"));
    // Only qFatal itself ends the process after its handler returns, so a direct call lets the
    // test go on.
    qtMessageHandler(QtFatalMsg, none, QStringLiteral("fatal text"));
    qtMessageHandler(QtDebugMsg, none, QStringLiteral("debug at 3"));
    const std::string text = logText();
    EXPECT_TRUE(hasLine(text, "(Warning)", "[Qt:qt.qpa.fonts] x")) << text;
    EXPECT_TRUE(hasLine(text, "(Message)", "[Qt:default] info text")) << text;
    EXPECT_TRUE(hasLine(text, "(Error)", "[Qt:default] critical text")) << text;
    EXPECT_TRUE(hasLine(text, "(Error)", "[Qt:default] fatal text")) << text;
    EXPECT_EQ(text.find("debug at 3"), std::string::npos) << text;
}

TEST_F(QtMessageForwardingTest, DebugAtLevelFourAndPlaceholdersKept)
{
    Logger::getInstance()->level = Logger::Debug;
    // Both the category and the text hold place markers: filling them in with successive
    // QString::arg calls could replace %1 or %2 by the wrong piece.
    QMessageLogContext context("f.cpp", 1, "fn", "cat%2");
    qtMessageHandler(QtDebugMsg, context, QStringLiteral("value %1 stays"));
    const std::string text = logText();
    EXPECT_TRUE(hasLine(text, "(Debug)", "[Qt:cat%2] value %1 stays")) << text;
}

} // namespace
