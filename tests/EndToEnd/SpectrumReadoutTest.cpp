// The spectrum's readout in the lower left corner of the document's pane: with the pointer
// elsewhere it reads out the pitch of the spectrum at the cursor ("Pitch:", note, Hz, dB: four
// lines), over the spectrum what lies under the pointer ("Cursor:", four lines of other text);
// Write Cursor Info switches it off, and the spectrogram alone shows none. The spectrum beside the
// spectrogram and the spectrum alone.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QImage>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The corner of the views grab where the pane's readout stands.
QRect readoutCorner(const QImage& views)
{
    return QRect(0, views.height() - 130, 150, 130).intersected(views.rect());
}

// The runs of rows of the corner in which the picture shows bright pixels that the picture
// without a readout does not: the readout's lines of text.
int textLines(const QImage& with, const QImage& without)
{
    if (with.size() != without.size())
        return -1;
    const QRect corner = readoutCorner(with);
    int lines = 0;
    int lastRow = -10;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        bool text = false;
        for (int x = corner.left(); x <= corner.right() && !text; ++x)
            text = Pictures::bright(with.pixel(x, y)) && !Pictures::bright(without.pixel(x, y));
        if (!text)
            continue;
        if (y - lastRow > 2)
            ++lines;
        lastRow = y;
    }
    return lines;
}

bool sameCorner(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.copy(readoutCorner(a)) == b.copy(readoutCorner(b));
}

struct ReadoutCase {
    const char* name;
    const char* displayAction;
};

void PrintTo(const ReadoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpectrumReadout : public RemoteProgramTest, public testing::WithParamInterface<ReadoutCase> {
protected:
    void show(const char* action)
    {
        ASSERT_FALSE(remote.result("action.trigger", { { "name", action } }).isEmpty()) << remote.lastReply();
        remote.result("app.waitIdle");
    }

    // A settled grab of the program's views for which the condition holds; null when none.
    template <typename Condition>
    QImage settledViews(const std::string& name, Condition&& condition)
    {
        QImage views;
        const bool settled = Pictures::waitForSettled([&] { return grabProgramViews(name); },
            [&](const QImage& image) { return condition(image); }, views);
        return settled ? views : QImage();
    }

    void pointerAway()
    {
        const auto origin = mainWindow() ? mainWindow()->extents() : std::nullopt;
        ASSERT_TRUE(origin) << describeWindows();
        screen().moveTo(origin->x + origin->width + 20, origin->y + origin->height + 20);
    }
};

TEST_P(SpectrumReadout, TheSpectrumReadsOutThePitchAndWhatLiesUnderThePointer)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_NO_FATAL_FAILURE(show(GetParam().displayAction));
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 2.0 } }).isEmpty()) << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(pointerAway());

    // Without the readout first: the picture the readout's text stands out from.
    ASSERT_NO_FATAL_FAILURE(show("ID_SPECTRUMCONTEXT_WRITECURSORINFO"));
    const QImage without = settledViews("without-readout", [](const QImage&) { return true; });
    ASSERT_FALSE(without.isNull()) << "the views do not settle; see without-readout.png";

    ASSERT_NO_FATAL_FAILURE(show("ID_SPECTRUMCONTEXT_WRITECURSORINFO"));
    const QImage pitch
        = settledViews("pitch-readout", [&](const QImage& image) { return textLines(image, without) == 4; });
    EXPECT_FALSE(pitch.isNull()) << "no readout of four lines (Pitch:, note, Hz, dB) in the lower left "
                                    "corner; see pitch-readout.png and without-readout.png";

    // Over the spectrum, half way across it, a little below its 220 Hz partial.
    const auto views = viewsArea();
    ASSERT_TRUE(views);
    const QImage before = grabProgramViews("before-hover");
    const int x = views->x + views->width - views->width / 7;
    const int y = views->y + views->height / 2;
    QImage cursor;
    waitUntil(
        [&] {
            screen().moveTo(x + 1, y);
            screen().moveTo(x, y);
            remote.call("app.waitIdle");
            cursor = grabProgramViews("cursor-readout");
            return textLines(cursor, without) == 4 && !sameCorner(cursor, before);
        },
        Deadlines::reaction);
    EXPECT_EQ(textLines(cursor, without), 4) << "see cursor-readout.png";
    EXPECT_FALSE(sameCorner(cursor, before))
        << "the readout over the spectrum is the pitch's; see cursor-readout.png and before-hover.png";

    ASSERT_NO_FATAL_FAILURE(pointerAway());
    ASSERT_NO_FATAL_FAILURE(show("ID_DISPLAY_SHOWONLYSPECTROGRAM"));
    const QImage spectrogram = settledViews("spectrogram-alone", [](const QImage&) { return true; });
    ASSERT_FALSE(spectrogram.isNull());
    ASSERT_NO_FATAL_FAILURE(show("ID_SPECTRUMCONTEXT_WRITECURSORINFO"));
    const QImage spectrogramWithout = settledViews("spectrogram-without", [](const QImage&) { return true; });
    EXPECT_EQ(textLines(spectrogram, spectrogramWithout), 0)
        << "the spectrogram alone keeps a readout; see spectrogram-alone.png";
}

INSTANTIATE_TEST_SUITE_P(Modes, SpectrumReadout,
    testing::Values(ReadoutCase { "BesideTheSpectrogram", "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM" },
        ReadoutCase { "Alone", "ID_DISPLAY_SHOWONLYSPECTRUM" }),
    [](const testing::TestParamInfo<ReadoutCase>& info) { return std::string(info.param.name); });

} // namespace
