// One notch of the mouse wheel zooms one step of 1.1 wherever it zooms: over the frequency scale,
// the spectrum and the spectrogram with Alt (the frequency axis), over the spectrogram, its time
// scale, the time ruler and the time ruler's scale (the time axis), and over the intensity scale
// (the colour map's range). A run of notches in and then as many out at one place comes back to
// where it began.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QJsonDocument>
#include <QRect>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr double rate = 48000.0;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

double octaves(const QJsonObject& range)
{
    return std::log2(range.value("maxHz").toDouble() / range.value("minHz").toDouble());
}

double timelineSpan(const QJsonObject& view)
{
    return view.value("timelineEndSec").toDouble() - view.value("timelineStartSec").toDouble();
}

bool near(double a, double b, double relative)
{
    return std::abs(a - b) <= relative * std::max({ 1.0, std::abs(a), std::abs(b) });
}

class WheelZoom : public RemoteProgramTest {
protected:
    // Places of the views in screen pixels, read from a settled grab of the views' area: the
    // frequency scale's axis line and the rows below the frequency views.
    struct Places {
        QPoint frequencyScale;
        QPoint frequencyView;
        // The scale under the frequency views: time beside the spectrogram, intensity beside the
        // spectrum.
        QPoint scaleBelow;
        QPoint timeRuler;
        QPoint timeRulerScale;
    };

    Places locate(const std::string& name)
    {
        const auto area = viewsExtents();
        EXPECT_TRUE(area);
        if (!area)
            return {};
        QImage views;
        const bool found = Pictures::waitForSettled(
            [&] {
                views = screen().grab(QRect(area->x, area->y, area->width, area->height));
                views.save(QString::fromStdString((world().folder() / (name + ".png")).string()));
                return views;
            },
            [](const QImage& grab) { return Pictures::frequencyScaleAxis(grab).height() > 200; }, views);
        EXPECT_TRUE(found) << "no frequency scale; see " << name << ".png";
        const Pictures::ColumnRun axis = Pictures::frequencyScaleAxis(views);
        const int middle = area->y + (axis.top + axis.bottom) / 2;
        Places places;
        places.frequencyScale = QPoint(area->x + axis.x - 8, middle);
        places.frequencyView = QPoint(area->x + (axis.x + area->width) / 2, middle);
        places.scaleBelow = QPoint(places.frequencyView.x(), area->y + axis.bottom + 12);
        places.timeRuler = QPoint(places.frequencyView.x(), area->y + (axis.bottom + area->height) / 2);
        places.timeRulerScale = QPoint(places.frequencyView.x(), area->y + area->height - 10);
        return places;
    }

    // Turns the wheel by the notches at the point (with the modifier held, when one is named),
    // then waits until what the read gives has changed and stays.
    QJsonObject turn(const QPoint& at, const std::string& modifier, int notches,
        const std::function<QJsonObject()>& read)
    {
        const QJsonObject before = read();
        if (modifier.empty())
            screen().wheel(at.x(), at.y(), notches);
        else
            screen().wheelWith(modifier, at.x(), at.y(), notches);
        QJsonObject now;
        waitUntil(
            [&] {
                remote.result("app.waitIdle");
                now = read();
                return now != before;
            },
            Deadlines::reaction);
        return now;
    }

    QJsonObject frequencyRange() { return remote.result("view.getFrequencyRange"); }
    QJsonObject view() { return remote.result("view.get"); }

    // The analysis settings that the program stored at its end.
    double storedAnalysis(const std::string& attribute)
    {
        const std::string settings = TestSupport::readFile(world().dataFolder() / "UserSettings.tsy");
        std::smatch element;
        if (!std::regex_search(settings, element, std::regex("<AnalyzerData [^>]*>"))) {
            ADD_FAILURE() << "no AnalyzerData in the settings";
            return NAN;
        }
        const std::string tag = element.str();
        std::smatch value;
        if (!std::regex_search(tag, value, std::regex(" " + attribute + "=\"([^\"]*)\""))) {
            ADD_FAILURE() << "no " << attribute << " in " << tag;
            return NAN;
        }
        return std::stod(value[1].str());
    }

    void quit()
    {
        remote.call("app.quit");
        ASSERT_TRUE(waitForExit()) << describeWindows();
    }
};

TEST_F(WheelZoom, ANotchZoomsTheFrequencyAxisOneStepAndARunInAndOutComesBack)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    const Places spectrogram = locate("spectrogram");
    const std::function<QJsonObject()> read = [&] { return frequencyRange(); };
    const QJsonObject opened = frequencyRange();
    EXPECT_NEAR(opened.value("minHz").toDouble(), 16.0, 1e-9) << text(opened);
    EXPECT_NEAR(opened.value("maxHz").toDouble(), 4186.0, 1e-9) << text(opened);

    struct Place {
        const char* name;
        QPoint at;
        const char* modifier;
    };
    std::vector<Place> places {
        { "the frequency scale", spectrogram.frequencyScale, "" },
        { "the spectrogram with Alt", spectrogram.frequencyView, "Alt" },
    };
    const auto zoomAt = [&](const Place& place) {
        SCOPED_TRACE(place.name);
        const QJsonObject before = frequencyRange();
        const QJsonObject in = turn(place.at, place.modifier, 1, read);
        // One step narrows the octaves shown by 1.1, inside the range shown before.
        EXPECT_NEAR(octaves(before) / octaves(in), 1.1, 1e-9) << text(before) << " to " << text(in);
        EXPECT_GT(in.value("minHz").toDouble(), before.value("minHz").toDouble()) << text(in);
        EXPECT_LT(in.value("maxHz").toDouble(), before.value("maxHz").toDouble()) << text(in);
        const QJsonObject further = turn(place.at, place.modifier, 1, read);
        EXPECT_NEAR(octaves(before) / octaves(further), 1.21, 1e-9) << text(further);
        turn(place.at, place.modifier, -1, read);
        const QJsonObject back = turn(place.at, place.modifier, -1, read);
        EXPECT_TRUE(near(back.value("minHz").toDouble(), before.value("minHz").toDouble(), 1e-9)
            && near(back.value("maxHz").toDouble(), before.value("maxHz").toDouble(), 1e-9))
            << "two in and two out end at " << text(back) << ", not at " << text(before);
        // A notch out widens by 1.1.
        const QJsonObject out = turn(place.at, place.modifier, -1, read);
        EXPECT_NEAR(octaves(out) / octaves(before), 1.1, 1e-9) << text(out);
        turn(place.at, place.modifier, 1, read);
    };
    for (const Place& place : places)
        zoomAt(place);

    // The spectrum alone: the plain wheel over it zooms its frequency axis.
    ASSERT_TRUE(triggerAction("ID_DISPLAY_SHOWONLYSPECTRUM"));
    zoomAt({ "the spectrum", locate("spectrum").frequencyView, "" });
}

TEST_F(WheelZoom, ANotchZoomsTheTimeAxisOneStepAndARunInAndOutComesBack)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    const Places places = locate("spectrogram");
    const std::function<QJsonObject()> read = [&] { return view(); };
    struct Case {
        const char* name;
        QPoint at;
        const char* modifier;
        // A gesture steps the spectrogram's frames per pixel by 1.1 from where it began and comes
        // back exactly; the other wheel zooms the visible time by 1.1 event by event, to the frame.
        bool gesture;
    };
    const Case cases[] = {
        { "the spectrogram", places.frequencyView, "", true },
        { "the spectrogram with Control", places.frequencyView, "Ctrl", false },
        { "the spectrogram's time scale", places.scaleBelow, "", true },
        { "the spectrogram's time scale with Control", places.scaleBelow, "Ctrl", false },
        { "the time ruler", places.timeRuler, "", true },
        { "the time ruler with Control", places.timeRuler, "Ctrl", false },
        { "the time ruler's time scale", places.timeRulerScale, "", false },
    };
    const double frame = 1.0 / rate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject before = view();
        const QJsonObject in = turn(c.at, c.modifier, 1, read);
        if (c.gesture) {
            EXPECT_EQ(in.value("framesPerPixel").toInt(),
                std::lround(before.value("framesPerPixel").toInt() * 0.9090909090909091))
                << text(before) << " to " << text(in);
            EXPECT_NEAR(timelineSpan(in),
                timelineSpan(before) * in.value("framesPerPixel").toInt() / before.value("framesPerPixel").toInt(),
                frame + 1e-9)
                << text(in);
        } else {
            EXPECT_NEAR(timelineSpan(in), timelineSpan(before) / 1.1, frame + 1e-9) << text(before) << " to " << text(in);
        }
        turn(c.at, c.modifier, 1, read);
        turn(c.at, c.modifier, -1, read);
        const QJsonObject back = turn(c.at, c.modifier, -1, read);
        if (c.gesture) {
            EXPECT_EQ(back, before) << "two in and two out end at " << text(back) << ", not at " << text(before);
        } else {
            EXPECT_NEAR(back.value("timelineStartSec").toDouble(), before.value("timelineStartSec").toDouble(),
                4 * frame)
                << text(back);
            EXPECT_NEAR(timelineSpan(back), timelineSpan(before), 4 * frame) << text(back);
        }
    }
}

TEST_F(WheelZoom, ANotchZoomsTheIntensityScaleOneStepAndARunInAndOutComesBack)
{
    // The range of the colour map as it starts: from -100 dB (the extra range of the spectrum
    // included) to -20 dB.
    const double top = -20.0;
    const double range = 60.0;
    const double extra = 20.0;
    const std::string voice
        = writeRecording("voice.wav", TestSupport::harmonics(220.0, rate, 4 * 48000, { 0.4, 0.25, 0.15, 0.1 }));
    for (bool single : { true, false }) {
        SCOPED_TRACE(single ? "one notch" : "two in and two out");
        world().freshHome();
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ voice }));
        ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
        ASSERT_TRUE(triggerAction("ID_DISPLAY_SHOWONLYSPECTRUM"));
        const QPoint scale = locate("spectrum").scaleBelow;
        // Each notch changes the labels of the spectrum's intensity scale, which the test waits
        // for; the values come from the settings that the program keeps at its end.
        const std::function<QJsonObject()> read = [&] {
            const QImage labels = screen().grab(QRect(scale.x() - 300, scale.y() - 8, 600, 16));
            return QJsonObject { { "labels",
                QString::number(qHashBits(labels.constBits(), size_t(labels.sizeInBytes()))) } };
        };
        for (int step : single ? std::vector<int> { 1 } : std::vector<int> { 1, 1, -1, -1 })
            turn(scale, "", step, read);
        ASSERT_NO_FATAL_FAILURE(quit());
        const double storedTop = storedAnalysis("colorMapTop");
        const double storedRange = storedAnalysis("colorMapRange");
        EXPECT_EQ(storedAnalysis("spectrumExtraRange"), extra);
        if (single) {
            // The whole range shown narrows by 1.1 around the level under the pointer.
            EXPECT_NEAR(storedRange + extra, (range + extra) / 1.1, 1e-9);
            EXPECT_LT(storedTop, top);
            EXPECT_GT(storedTop - storedRange - extra, top - range - extra);
        } else {
            EXPECT_NEAR(storedTop, top, 1e-9);
            EXPECT_NEAR(storedRange, range, 1e-9);
        }
    }
}

} // namespace
