// The staff view's readout in the status bar: with the built-in set "Earth Tones" chosen in the
// settings, the pointer over a tone band shows the band's frequency and note (the Sideric Year,
// 272.19 Hz, and its octave above, as the set repeats its tones in every octave), and between the
// bands the readout is empty again. The button held on a band sounds the band's own tone, off the
// equal-tempered notes as it is (the Synodic Day, 194.18 Hz, 16 cents below G3).
#include "GuideProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"

#include <QJsonArray>
#include <QString>

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace {

// The Sideric Year of the set "Earth Tones", its fourth of eight ranges, and the Synodic Day, its
// first (2^24 / 86400 s).
constexpr double siderealYearHz = 272.1939;
constexpr int siderealYearColumn = 3;
constexpr double synodicDayHz = 194.1807;
constexpr int synodicDayColumn = 0;
constexpr int earthTonesRanges = 8;
constexpr int monitorRate = 48000;

class StaffReadout : public GuideProgramTest {
protected:
    // Settings > Fundamental Ranges, the set chosen in its list, and the window closed, which puts
    // the set in force.
    void chooseRangeSet(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(showSettingsPage("Fundamental Ranges"));
        QString control;
        int item = -1;
        ASSERT_TRUE(waitUntil(
            [&] {
                const QJsonArray selectors = remote.call("window.listSelectors", { { "target", "options" } })
                                                 .value("result")
                                                 .toArray();
                for (const QJsonValue& selector : selectors) {
                    const QJsonArray items = selector.toObject().value("items").toArray();
                    for (int i = 0; i < items.size(); ++i) {
                        // The sets stand indented under their categories.
                        if (selector.toObject().value("visible").toBool()
                            && items[i].toObject().value("text").toString().trimmed() == name
                            && items[i].toObject().value("text").toString().startsWith(
                                QStringLiteral("  "))) {
                            control = selector.toObject().value("control").toString();
                            item = i;
                        }
                    }
                }
                return item >= 0;
            },
            Deadlines::reaction))
            << remote.lastReply();
        ASSERT_FALSE(remote
                         .result("window.select",
                             { { "target", "options" }, { "control", control }, { "item", item } })
                         .isEmpty())
            << remote.lastReply();
        ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();
        remote.result("app.waitIdle");
    }

    // The pointer over the staff view at a point of the window; the readout once it shows what the
    // condition asks for (the last one read when it does not before the deadline).
    template <typename Condition>
    std::map<std::string, std::string> readoutAt(QPoint windowPoint, Condition&& condition)
    {
        const QPoint at = toScreen(windowPoint);
        std::map<std::string, std::string> fields;
        waitUntil(
            [&] {
                // A move of one pixel and back: the view hears a move each time it is asked.
                screen().moveTo(at.x() + 1, at.y());
                screen().moveTo(at.x(), at.y());
                remote.call("app.waitIdle");
                fields = statusBarFields();
                return condition(fields);
            },
            Deadlines::reaction);
        return fields;
    }
};

std::string describe(const std::map<std::string, std::string>& fields)
{
    std::string text;
    for (const auto& [caption, value] : fields)
        text += caption + " " + value + "; ";
    return text.empty() ? "nothing" : text;
}

TEST_F(StaffReadout, TheToneBandUnderThePointerIsReadOutInTheStatusBar)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    ASSERT_NO_FATAL_FAILURE(chooseRangeSet("Earth Tones"));
    // Two octaves of the axis, so that a band of 25 cents either side is several rows high.
    ASSERT_FALSE(remote.result("view.setFrequencyRange", { { "minHz", 200 }, { "maxHz", 700 } }).isEmpty())
        << remote.lastReply();
    remote.result("app.waitIdle");
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());

    // The staff view fills the strip left of the keyboard, one column per range.
    const QImage window = settledWindow("earth-tones");
    const QRect strip = guideStrip();
    const int keyboard = Pictures::pianoKeyboardLeft(window.copy(strip), 10);
    ASSERT_GT(keyboard, 2 * earthTonesRanges) << "no keyboard beside the staff view; see earth-tones.png";
    const int columnWidth = keyboard / earthTonesRanges;
    const int x = strip.left() + siderealYearColumn * columnWidth + columnWidth / 2;

    const auto shows = [](const std::string& hz) {
        return [hz](const std::map<std::string, std::string>& fields) {
            const auto frequency = fields.find("Frequency:");
            return frequency != fields.end() && frequency->second == hz && fields.count("Note:") != 0;
        };
    };
    for (const double hz : { siderealYearHz, 2 * siderealYearHz }) {
        const std::string text = std::to_string(int(std::lround(hz))) + " Hz";
        const auto fields = readoutAt(QPoint(x, int(std::lround(rows.rowOf(hz)))), shows(text));
        EXPECT_TRUE(shows(text)(fields)) << "over the band at " << hz << " Hz the status bar shows "
                                         << describe(fields) << "; see earth-tones.png";
    }

    // Between the band and its octave nothing is read out.
    const auto empty = [](const std::map<std::string, std::string>& fields) {
        return fields.count("Frequency:") == 0 && fields.count("Note:") == 0;
    };
    const auto between
        = readoutAt(QPoint(x, int(std::lround(rows.rowOf(std::sqrt(2.0) * siderealYearHz)))), empty);
    EXPECT_TRUE(empty(between)) << "between the bands the status bar shows " << describe(between);
}

TEST_F(StaffReadout, TheButtonHeldOnABandSoundsTheBandsOwnFrequency)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    // The tones sound through the synthesizer, once it has its sound font.
    ASSERT_TRUE(waitForLog("Opened midiOutDevice")) << runLog();
    ASSERT_NO_FATAL_FAILURE(chooseRangeSet("Earth Tones"));
    ASSERT_FALSE(remote.result("view.setFrequencyRange", { { "minHz", 150 }, { "maxHz", 300 } }).isEmpty())
        << remote.lastReply();
    remote.result("app.waitIdle");
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    const QImage window = settledWindow("earth-tones");
    const QRect strip = guideStrip();
    const int keyboard = Pictures::pianoKeyboardLeft(window.copy(strip), 10);
    ASSERT_GT(keyboard, 2 * earthTonesRanges) << "no keyboard beside the staff view; see earth-tones.png";
    const int columnWidth = keyboard / earthTonesRanges;
    const QPoint band(strip.left() + synodicDayColumn * columnWidth + columnWidth / 2,
        int(std::lround(rows.rowOf(synodicDayHz))));

    // The readout names the band's frequency and how far it lies from its note.
    const auto shows = [](const std::map<std::string, std::string>& fields) {
        const auto frequency = fields.find("Frequency:");
        const auto note = fields.find("Note:");
        return frequency != fields.end() && frequency->second == "194 Hz" && note != fields.end()
            && QString::fromStdString(note->second).trimmed() == "G3-16ct";
    };
    const auto fields = readoutAt(band, shows);
    ASSERT_TRUE(shows(fields)) << "over the band the status bar shows " << describe(fields)
                               << "; see earth-tones.png";

    const auto recorder = recordSink(monitorRate);
    ASSERT_FALSE(HasFailure());
    const QPoint at = toScreen(band);
    screen().press(at.x(), at.y());
    std::vector<float> second;
    waitUntil(
        [&] {
            const std::vector<float> samples = recorder->samples();
            const TestSupport::HeardSound heard = TestSupport::analyseHeard(samples, monitorRate);
            if (heard.peak < 0.01f || samples.size() < heard.begin + monitorRate)
                return false;
            second.assign(samples.begin() + std::ptrdiff_t(heard.begin),
                samples.begin() + std::ptrdiff_t(heard.begin + monitorRate));
            return true;
        },
        Deadlines::reaction);
    screen().release();
    ASSERT_FALSE(second.empty()) << "nothing reached the sink while the button was held; log:\n" << runLog();
    const double heard = TestSupport::fundamentalOf(second, monitorRate, 25.0, 4200.0);
    EXPECT_NEAR(heard, synodicDayHz, 0.4) << "G3 is 196.0 Hz";
}

} // namespace
