// The piano keyboard: its 121 keys along the axis, which they follow through zooms and scale
// changes, the keys of sounding and selected notes lit in the painted bitmap, the repaint of
// changed keys only, and playing by mouse.
#include "GuideDoubles.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Guides/Piano/Keyboard.h"
#include "Guides/Piano/PianoKey.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Colors/ColorTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

using namespace GuideTest;

namespace {

constexpr int kA4 = 57;

class KeyboardTest : public ::testing::Test {
protected:
    void make(bool vertical, int width, int height, double low = 200.0, double high = 2000.0)
    {
        session.setAxis(vertical, low, high, vertical ? height : width);
        keyboard = std::make_unique<Keyboard>(&session, 0, nullptr, 1);
        keyboard->setGeometry(QRect(0, 0, width, height));
    }
    QImage paint(const char* name)
    {
        keyboard->paintBitmap();
        QImage image = keyboard->image(keyboard->nextIndex());
        image.save(QDir::temp().filePath(QString::fromLatin1(name)));
        return image;
    }
    // A point inside the key, in its full part (white) or its middle (black).
    QPoint inside(int note)
    {
        keyboard->keyAt(QPointF(0, 0));
        const Keyboard::PianoKey* key = keyboard->key(note);
        const QRectF r = key->fullPart.isNull() ? key->bounds : key->fullPart;
        return r.center().toPoint();
    }
    void mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, modifiers);
        QCoreApplication::sendEvent(keyboard->input(), &event);
    }

    FakeGuideSession session;
    std::unique_ptr<Keyboard> keyboard;
};

TEST_F(KeyboardTest, HasTheKeysFromC0ToC10)
{
    make(false, 800, 60);
    keyboard->keyAt(QPointF(0, 0));
    ASSERT_EQ(keyboard->keyCount(), 121);
    EXPECT_EQ(typeid(*keyboard->key(0)), typeid(Keyboard::LeftWhiteKey));
    EXPECT_EQ(typeid(*keyboard->key(120)), typeid(Keyboard::FullWhiteKey));
    EXPECT_EQ(typeid(*keyboard->key(kA4)), typeid(Keyboard::MiddleWhiteKey));
    EXPECT_EQ(typeid(*keyboard->key(kA4 + 1)), typeid(Keyboard::BlackKey));
    EXPECT_EQ(typeid(*keyboard->key(52)), typeid(Keyboard::RightWhiteKey));

    // A4's key spans its four staff positions, centred on its note's frequency.
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    const Keyboard::PianoKey& a4 = *keyboard->key(kA4);
    EXPECT_NEAR(a4.labelCentre.x(), session.axis.frequencyToPixel(notes.noteFrequency(kA4)), 0.01);
    EXPECT_NEAR(a4.fullPart.left(), notes.getPixelFrac_f(notes.keyPositions[kA4], session.axis), 1e-9);
    EXPECT_NEAR(a4.fullPart.top(), 0.618034 * 59, 1e-9);
    EXPECT_EQ(a4.pointCount, 8);
    // The black key reaches a little further than the cut-outs.
    EXPECT_NEAR(keyboard->key(kA4 + 1)->bounds.bottom(), 0.6238738738738738 * 59, 1e-9);
    // Black keys win where they overlap a white key.
    EXPECT_EQ(keyboard->keyAt(keyboard->key(kA4 + 1)->bounds.center()), kA4 + 1);
}

TEST_F(KeyboardTest, SoundingNotesLightTheirKeys)
{
    make(false, 800, 60);
    const QImage before = paint("keyboard-idle.png");
    const QPoint a4 = inside(kA4);
    const QRgb white = ColorTable::getQColor(ColorTable::WhiteKeys).rgb() & 0xFFFFFFu;
    const QRgb playing = ColorTable::getQColor(ColorTable::Playing).rgb() & 0xFFFFFFu;
    EXPECT_EQ(rgbAt(before, a4.x(), a4.y()), white);

    // A tone on channel 1 presses its key like one on channel 0.
    session.tones.channels[1].push_back(ToneSelection::fromNote(kA4, kA4));
    keyboard->onTonesChanged();
    EXPECT_EQ(session.frames.load(), 1);
    EXPECT_TRUE(keyboard->isBitmapDirty());
    const QImage lit = paint("keyboard-a4.png");
    EXPECT_EQ(rgbAt(lit, a4.x(), a4.y()), playing);
    // The white key and its black neighbours were redrawn, nothing else.
    EXPECT_EQ(keyboard->lastRedrawn(), (std::vector<int> { kA4 - 1, kA4, kA4 + 1 }));
    const QPoint c4 = inside(48);
    EXPECT_EQ(rgbAt(lit, c4.x(), c4.y()), white);

    // The same states again: nothing is painted.
    keyboard->onTonesChanged();
    EXPECT_FALSE(keyboard->paintBitmap());

    // Tones of a window that shows another document do not press keys; selected tones still mark.
    session.active = false;
    session.tones.selected.push_back(ToneSelection::fromNote(48, 48));
    keyboard->onTonesChanged();
    const QImage other = paint("keyboard-selected.png");
    EXPECT_EQ(rgbAt(other, a4.x(), a4.y()), white);
    EXPECT_EQ(rgbAt(other, c4.x(), c4.y()), ColorTable::getQColor(ColorTable::Selected).rgb() & 0xFFFFFFu);
}

TEST_F(KeyboardTest, TheCurrentPitchPressesItsKeyOnAVerticalKeyboard)
{
    make(true, 60, 800);
    session.pitchNote = kA4;
    const QImage image = paint("keyboard-vertical.png");
    const Keyboard::PianoKey& a4 = *keyboard->key(kA4);
    EXPECT_TRUE(a4.pressed);
    // Higher notes stand higher up; the tips point right.
    EXPECT_LT(keyboard->key(kA4 + 2)->bounds.top(), a4.bounds.top());
    EXPECT_GT(a4.fullPart.left(), a4.narrowPart.left());
    const QPoint p = a4.fullPart.center().toPoint();
    EXPECT_EQ(rgbAt(image, p.x(), p.y()), ColorTable::getQColor(ColorTable::Playing).rgb() & 0xFFFFFFu);
}

TEST_F(KeyboardTest, DraggingGlidesFromKeyToKeyAndOffTheKeysReleases)
{
    make(false, 800, 60);
    mouse(QEvent::MouseButtonPress, inside(kA4));
    ASSERT_EQ(session.tones.calls.size(), 1u);
    EXPECT_EQ(session.tones.calls[0].what, "set");
    EXPECT_EQ(session.tones.calls[0].tone.id, kA4);
    EXPECT_TRUE(session.tones.calls[0].notify);
    EXPECT_EQ(keyboard->heldKey(), kA4);

    mouse(QEvent::MouseMove, inside(kA4 + 2));
    ASSERT_EQ(session.tones.calls.size(), 3u);
    EXPECT_EQ(session.tones.calls[1].what, "remove");
    EXPECT_FALSE(session.tones.calls[1].notify);
    EXPECT_EQ(session.tones.calls[2].tone.id, kA4 + 2);

    // Off the keys (below the tips) the held note ends at once; the release adds nothing.
    mouse(QEvent::MouseMove, QPoint(inside(kA4).x(), 200));
    ASSERT_EQ(session.tones.calls.size(), 4u);
    EXPECT_EQ(session.tones.calls[3].what, "remove");
    EXPECT_TRUE(session.tones.calls[3].notify);
    EXPECT_EQ(keyboard->heldKey(), -1);
    mouse(QEvent::MouseButtonRelease, QPoint(inside(kA4).x(), 200));
    EXPECT_EQ(session.tones.calls.size(), 4u);
    EXPECT_FALSE(keyboard->isPressing());
}

// Tones started by MIDI input or playback tell the keyboard on their own thread while the render
// thread paints; the dirty mark is all they touch.
TEST_F(KeyboardTest, TonesChangingOnAnotherThreadOnlyMarkTheBitmap)
{
    make(false, 800, 60);
    std::atomic<bool> stop { false };
    std::thread midi([&] {
        while (!stop.load())
            keyboard->onTonesChanged();
    });
    // A busy machine may start the other thread late: the painting goes on until it has marked the
    // bitmap while the paints ran, with a deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const int framesBefore = session.frames.load();
    int paints = 0;
    while ((paints < 200 || session.frames.load() - framesBefore < 100)
        && std::chrono::steady_clock::now() < deadline) {
        keyboard->paintBitmap();
        ++paints;
    }
    stop.store(true);
    midi.join();
    EXPECT_GE(session.frames.load() - framesBefore, 100)
        << "the other thread asked for too few frames during " << paints << " paints";
    keyboard->onTonesChanged();
    EXPECT_TRUE(keyboard->isBitmapDirty());
}

TEST_F(KeyboardTest, ControlClickTogglesTheSelection)
{
    make(false, 800, 60);
    mouse(QEvent::MouseButtonPress, inside(kA4), Qt::ControlModifier);
    ASSERT_EQ(session.tones.calls.size(), 1u);
    EXPECT_EQ(session.tones.calls[0].what, "select");
    EXPECT_EQ(keyboard->heldKey(), kA4);
    mouse(QEvent::MouseButtonRelease, inside(kA4));
    ASSERT_EQ(session.tones.calls.size(), 2u);
    EXPECT_EQ(session.tones.calls[1].what, "remove");

    // Painted as selected, a second Control-click deselects.
    paint("keyboard-ctrl.png");
    mouse(QEvent::MouseButtonPress, inside(kA4), Qt::ControlModifier);
    EXPECT_EQ(session.tones.calls.back().what, "deselect");
}

// A zoom of the frequency axis, in or out, on either scale and either orientation: the keys take
// the new range at the next paint, each at its note's frequency, and the bitmap shows them there.
struct AxisZoom {
    const char* name;
    bool vertical;
    int scaleMode;
    double low;
    double high;
};

class KeyboardZoomTest : public KeyboardTest, public ::testing::WithParamInterface<AxisZoom> { };

TEST_P(KeyboardZoomTest, TheKeysFollowTheirAxis)
{
    const AxisZoom zoom = GetParam();
    make(zoom.vertical, zoom.vertical ? 60 : 800, zoom.vertical ? 800 : 60);
    session.axis.setScaleMode(zoom.scaleMode, false);
    session.axis.setRange(false, 200.0, 2000.0);
    paint("keyboard-before-zoom.png");

    session.axis.setRange(false, zoom.low, zoom.high);
    keyboard->update();
    const QImage image = paint((std::string("keyboard-") + zoom.name + ".png").c_str());

    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    const double length = session.axis.pixelLength();
    int blackInView = 0;
    int sharpsInRange = 0;
    for (int note = Keyboard::kLowestNote; note <= Keyboard::kHighestNote; ++note) {
        const Keyboard::PianoKey& key = *keyboard->key(note);
        const double f = notes.noteFrequency(note);
        const double pixel = session.axis.frequencyToPixel(f);
        const double along = zoom.vertical ? session.axis.firstPixel() + length - 1.0 - pixel : pixel;
        const double start = zoom.vertical ? key.bounds.top() : key.bounds.left();
        const double end = zoom.vertical ? key.bounds.bottom() : key.bounds.right();
        if (along >= 0.0 && along < length) {
            // Its note's frequency lies on the key (a black key's is off its middle a little).
            EXPECT_GE(along, start - 0.5) << "note " << note;
            EXPECT_LE(along, end + 0.5) << "note " << note;
            sharpsInRange += key.black ? 1 : 0;
        }
        blackInView += key.black && end > 0.0 && start < length ? 1 : 0;
    }
    // The keys cut by the ends of the view are the only ones beyond the notes of the range.
    EXPECT_GE(blackInView, sharpsInRange);
    EXPECT_LE(blackInView, sharpsInRange + 2);

    // A4's key is drawn where its note lies (beside its name, near its edge).
    const Keyboard::PianoKey& a4 = *keyboard->key(kA4);
    if (440.0 > zoom.low && 440.0 < zoom.high) {
        const QPointF centre = a4.fullPart.center();
        const QPointF nearEdge = zoom.vertical ? QPointF(centre.x(), a4.fullPart.top() + 3)
                                               : QPointF(a4.fullPart.left() + 3, centre.y());
        const QPoint p = nearEdge.toPoint();
        EXPECT_EQ(rgbAt(image, p.x(), p.y()), ColorTable::getQColor(ColorTable::WhiteKeys).rgb() & 0xFFFFFFu);
        EXPECT_EQ(keyboard->keyAt(a4.fullPart.center()), kA4);
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, KeyboardZoomTest,
    ::testing::Values(AxisZoom { "InOnTheLogScale", false, LinLogConverter::kLogarithmic, 200.0, 400.0 },
        AxisZoom { "OutOnTheLogScale", false, LinLogConverter::kLogarithmic, 16.0, 4186.0 },
        AxisZoom { "InOnTheLinearScale", false, LinLogConverter::kLinear, 300.0, 600.0 },
        AxisZoom { "OutOnTheLinearScale", false, LinLogConverter::kLinear, 16.0, 4186.0 },
        AxisZoom { "InOnAVerticalAxis", true, LinLogConverter::kLogarithmic, 200.0, 400.0 }),
    [](const ::testing::TestParamInfo<AxisZoom>& info) { return std::string(info.param.name); });

} // namespace
