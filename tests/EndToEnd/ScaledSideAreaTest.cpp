// The side area beside the spectrogram (the staff view, the piano keyboard and the frequency
// scale's strip) is laid out at start-up as every later layout lays it out: the program started
// at a display scale in its language, its main window 1080 by 675 logical pixels, shows the same
// side area before and after a language switch to the language it shows, which lays the views out
// again.
#include "ScaledProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The side area in a picture of the views: the columns left of the spectrogram's left edge, which
// is the frequency scale's axis line, the first column right of the piano keyboard (70 logical
// pixels wide) that is lit down nine tenths of the spectrogram's rows. A null image when the
// picture shows no keyboard or no such line.
QImage sideArea(const QImage& views, double factor)
{
    const QImage upper = Pictures::spectrogram(views);
    const int keys = Pictures::pianoKeyboardLeft(upper, int(10 * factor));
    if (keys < 0)
        return QImage();
    for (int x = keys + int(70 * factor); x < upper.width() / 2; ++x) {
        int litRows = 0;
        for (int y = 0; y < upper.height(); ++y)
            litRows += qGray(upper.pixel(x, y)) >= 200 ? 1 : 0;
        if (litRows * 10 >= upper.height() * 9)
            return upper.copy(0, 0, x + 1, upper.height());
    }
    return QImage();
}

class ScaledSideArea : public ScaledProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    DisplayScale displayScale() const override { return GetParam(); }

    // Starts the program in a fresh home at the display scale, in the case's language from its
    // start, with the recording open, and moves the pointer off the views, whose pictures follow
    // it.
    void start()
    {
        const DisplayScale scale = displayScale();
        std::vector<std::string> environment { "QT_SCALE_FACTOR=" + QString::number(scale.factor).toStdString() };
        if (std::string(scale.language) == "de")
            environment.push_back("LC_ALL=de_DE.UTF-8");
        ASSERT_NO_FATAL_FAILURE(startWithVoice(environment));
        screen().moveTo(int(std::lround(logicalScreenWidth * scale.factor)) - 10,
            int(std::lround(logicalScreenHeight * scale.factor)) - 10);
        remote.result("app.waitIdle");
    }

    // The side area once two grabs a moment apart agree and its staff view shows its bands (the
    // pictures are saved as "<name>.png"); a null image when they do not.
    QImage settledSideArea(const std::string& name)
    {
        QImage last;
        const bool settled = Pictures::waitForSettled(
            [&] { return sideArea(grabScaledViews(name), displayScale().factor); },
            [&](const QImage& area) {
                const int keys = Pictures::pianoKeyboardLeft(area, int(10 * displayScale().factor));
                return keys > 0 && !Pictures::plain(area.copy(0, 0, keys, area.height()));
            },
            last, Deadlines::reaction, std::chrono::milliseconds(500));
        return settled ? last : QImage();
    }
};

} // namespace

TEST_P(ScaledSideArea, IsLaidOutAtStartAsAfterALayoutAgain)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const QImage atStart = settledSideArea("views-start");
    ASSERT_FALSE(atStart.isNull()) << "no side area beside the spectrogram stands still; see views-start.png";

    const QString language = QString::fromStdString(displayScale().language);
    ASSERT_FALSE(remote.result("language.set", { { "code", language } }).isEmpty()) << remote.lastReply();
    remote.result("app.waitIdle");
    const QImage again = settledSideArea("views-again");
    ASSERT_FALSE(again.isNull()) << "see views-again.png";
    EXPECT_EQ(again.size(), atStart.size()) << "see views-start.png and views-again.png";
    EXPECT_EQ(Pictures::differingFraction(again, atStart, 48), 0.0)
        << "see views-start.png and views-again.png";
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledSideArea,
    testing::Values(DisplayScale { "One", 1.0, "en" }, DisplayScale { "OneAndAHalf", 1.5, "en" },
        DisplayScale { "OneInGerman", 1.0, "de" }, DisplayScale { "TwoInGerman", 2.0, "de" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });
