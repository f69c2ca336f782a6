/*
 * Sizes the test screen by the display scale, starts the program on it and grabs its views; the
 * factor reaches the program through its environment, the language by remote command once it runs.
 */
#include "ScaledProgramTest.h"

#include <QString>

#include <cmath>

TestWorld::Options ScaledProgramTest::worldOptions() const
{
    const DisplayScale scale = displayScale();
    TestWorld::Options options;
    // Whole device pixels: at 1.5 the 1440 x 900 screen becomes 2160 x 1350.
    options.screenWidth = static_cast<int>(std::lround(logicalScreenWidth * scale.factor));
    options.screenHeight = static_cast<int>(std::lround(logicalScreenHeight * scale.factor));
    options.programEnvironment = { "QT_SCALE_FACTOR=" + QString::number(scale.factor).toStdString() };
    return options;
}

void ScaledProgramTest::startScaledProgram(const std::vector<std::string>& files)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram(files));
    const std::string language = displayScale().language;
    if (language != "en")
        ASSERT_FALSE(remote.result("language.set", { { "code", QString::fromStdString(language) } }).isEmpty())
            << remote.lastReply();
    // Waits after the language switch, which lays the views out again.
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
}

QImage ScaledProgramTest::grabScaledViews(const std::string& name)
{
    const std::string path = (world().folder() / (name + ".png")).string();
    const QJsonObject grabbed
        = remote.result("window.grab", { { "target", "view" }, { "path", QString::fromStdString(path) } });
    // Not an ASSERT_, which needs a void function; a file that can't be read gives a null image.
    EXPECT_FALSE(grabbed.isEmpty()) << remote.lastReply();
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}
