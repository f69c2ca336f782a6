/*
 * Checks how FFmpeg's log messages reach the process log: which levels pass, how partial messages
 * become lines, and when a context adds a prefix. Most tests hand messages straight to
 * forwardFFmpegLog through send and read the result back with LogCapture. The last two install the
 * forwarding and also send messages through av_log. FFmpeg's level and callback and the Logger are
 * shared by the whole process, so whatever a test changes has to be put back before the next one.
 */
#include "Video/Decode/FFmpegLogForwarding.h"
#include "Core/Log/Logger.h"
#include "NumberedClips.h"
#include "TestSupport/MappedFiles.h"
#include "Video/Camera/QtCameraSystem.h"

extern "C" {
#include <libavutil/log.h>
}

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

using namespace NumberedClips;

namespace {

// The callback takes a va_list, which only a variadic function can build, hence this wrapper. It
// goes past av_log, so any filtering seen in a test is done by forwardFFmpegLog itself.
void send(void* context, int level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    forwardFFmpegLog(context, level, format, arguments);
    va_end(arguments);
}

void ignoreFFmpegLog(void*, int, const char*, va_list) { }

const char* itemName(void*)
{
    return "demo";
}

struct Context {
    // FFmpeg finds the class by reading a context's first member as an AVClass pointer, so this
    // has to stay first.
    const AVClass* avClass;
};

const AVClass kClass = [] {
    AVClass c {};
    c.class_name = "demo";
    c.item_name = itemName;
    // Tells FFmpeg which layout of AVClass was filled in. The members not set here are zero from
    // the initialisation above.
    c.version = LIBAVUTIL_VERSION_INT;
    return c;
}();

// Saves and restores FFmpeg's level and resets the Logger's level. The callback is not restored
// here: a test that installs one must set av_log_default_callback again before it ends.
class FFmpegLogForwardingTest : public ::testing::Test {
protected:
    // The forwarding tests call the callback directly at FFmpeg's warning level;
    // only the installation tests install it.
    void SetUp() override
    {
        m_savedCallbackLevel = av_log_get_level();
        av_log_set_level(AV_LOG_WARNING);
    }
    void TearDown() override
    {
        Logger::getInstance()->level = Logger::Debug;
        av_log_set_level(m_savedCallbackLevel);
    }
    int m_savedCallbackLevel = 0;
};

} // namespace

TEST_F(FFmpegLogForwardingTest, BelowGraphicsOnlyWarningsAndErrorsArrive)
{
    LogCapture log; // Debug level: Graphics is not enabled
    send(nullptr, AV_LOG_INFO, "an info %d\n", 1);
    send(nullptr, AV_LOG_WARNING, "a warning %d\n", 2);
    send(nullptr, AV_LOG_ERROR, "an error %s\n", "three");
    // Without masking, 16 | 0x100 = 272 would rank far above the warning level of 24 and the
    // message would be dropped.
    send(nullptr, AV_LOG_ERROR | 0x100, "flagged error\n"); // higher bits are flags
    const std::string lines = log.added();
    EXPECT_EQ(lines.find("an info"), std::string::npos);
    EXPECT_NE(lines.find("(Warning) a warning 2\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(Error)   an error three\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(Error)   flagged error\n"), std::string::npos) << lines;
}

TEST_F(FFmpegLogForwardingTest, PartsJoinIntoOneLineAtFirstLevel)
{
    LogCapture log;
    send(nullptr, AV_LOG_ERROR, "first half, ");
    // The line is already open at Error, so the lower severity of its second part does not change
    // it.
    send(nullptr, AV_LOG_WARNING, "second half\n");
    send(nullptr, AV_LOG_WARNING, "\n\n");
    const std::string lines = log.added();
    EXPECT_NE(lines.find("(Error)   first half, second half\n"), std::string::npos) << lines;
    EXPECT_EQ(LogCapture::countOf(lines, "\n"), 1) << "a message of line feeds writes nothing";
}

TEST_F(FFmpegLogForwardingTest, LongLineIsWrittenAtItsLimit)
{
    LogCapture log;
    const std::string chunk(1000, 'x');
    for (int i = 0; i < 4; ++i)
        send(nullptr, AV_LOG_WARNING, "%s", chunk.c_str());
    EXPECT_EQ(log.added().find("xxxx"), std::string::npos); // 4000 bytes: still waiting
    // The fifth chunk makes 5000 bytes without a line feed. That passes the limit, and the text
    // comes out whole rather than cut.
    send(nullptr, AV_LOG_WARNING, "%s", chunk.c_str());
    const std::string lines = log.added();
    EXPECT_NE(lines.find(std::string(5000, 'x')), std::string::npos);
}

TEST_F(FFmpegLogForwardingTest, ContextWithClassGetsPrefix)
{
    LogCapture log;
    Context withClass { &kClass };
    Context withoutClass { nullptr };
    send(&withClass, AV_LOG_ERROR, "prefixed\n");
    send(&withoutClass, AV_LOG_ERROR, "plain\n");
    const std::string lines = log.added();
    // The address differs from run to run, so the text before and after it is matched separately.
    EXPECT_NE(lines.find("(Error)   [demo @ 0x"), std::string::npos) << lines;
    EXPECT_NE(lines.find("] prefixed\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(Error)   plain\n"), std::string::npos) << lines;
}

TEST_F(FFmpegLogForwardingTest, InstallationFollowsGraphicsLevel)
{
    LogCapture log;
    installFFmpegLogForwarding();
    EXPECT_EQ(av_log_get_level(), AV_LOG_WARNING);
    av_log(nullptr, AV_LOG_ERROR, "through the callback\n");
    Logger::getInstance()->level = Logger::Graphics;
    // The Logger's level is read at installation, so a change of level needs another call to take
    // effect.
    installFFmpegLogForwarding();
    EXPECT_EQ(av_log_get_level(), AV_LOG_VERBOSE);
    send(nullptr, AV_LOG_VERBOSE, "verbose detail\n");
    send(nullptr, AV_LOG_DEBUG, "debug detail\n"); // above FFmpeg's own level
    av_log_set_callback(av_log_default_callback);
    const std::string lines = log.added();
    EXPECT_NE(lines.find("(Error)   through the callback\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("(Graphics)verbose detail"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("debug detail"), std::string::npos);
}

TEST_F(FFmpegLogForwardingTest, InstallingStartsNoMultimediaAndTheStartKeepsItOurs)
{
    LogCapture log;
    installFFmpegLogForwarding();
    EXPECT_TRUE(TestSupport::qtMultimediaPlugins().empty()) << "installing started Qt's multimedia back end";

    // Stands for a callback of the back end's own, installed as it starts.
    av_log_set_callback(&ignoreFFmpegLog);
    // Starting the back end happens inside this call. If ignoreFFmpegLog were still installed
    // afterwards, the message below would be lost, so finding it shows that the forwarding was put
    // back.
    QtCameraSystem().videoInputs();
    EXPECT_FALSE(TestSupport::qtMultimediaPlugins().empty());
    av_log(nullptr, AV_LOG_ERROR, "after the start\n");
    av_log_set_callback(av_log_default_callback);
    EXPECT_NE(log.added().find("(Error)   after the start\n"), std::string::npos);
}
