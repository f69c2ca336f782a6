// The overlay models: change detection, derived values and the texts they
// compose.
#include "Core/Text/LocaleNumberText.h"
#include "Profiles/FontTable.h"
#include "Rhi/Overlay/GestureHelpModel.h"
#include "Rhi/Overlay/LaneHeaderModel.h"
#include "Rhi/Overlay/OverlayCommandTips.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Overlay/VideoControlsModel.h"
#include "Rhi/Window/OverlayDataModel.h"
#include "Settings/Colors/ColorTable.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The clip rectangle is the same for all texts, so two entries differ exactly when their texts do.
QVariantMap entry(const QString& text)
{
    return QVariantMap { { QStringLiteral("text"), text },
        { QStringLiteral("clipRect"), QRectF(0, 0, 10, 10) } };
}

// Echoes the command id in the tip, which lets a test see which command the model asked for.
class FakeTips : public OverlayCommandTips {
public:
    QString commandToolTip(const QString& id) override { return QStringLiteral("tip ") + id; }
};

} // namespace

// The two signals answer different questions: the count signal follows the number of entries, the
// items signal the content. Replacing "a" by "b" keeps the count at 1 and gives 0 and 1 signals;
// appending "b" gives 1 and 1. An equal list gives neither.
TEST(TextOverlayModel, SetItemsEmitsOnlyWhatChanged)
{
    const struct {
        QVariantList before, after;
        int countSignals, itemSignals;
    } cases[] = {
        { { entry("a") }, { entry("a") }, 0, 0 },
        { { entry("a") }, { entry("b") }, 0, 1 },
        { { entry("a") }, { entry("a"), entry("b") }, 1, 1 },
        { { entry("a"), entry("b") }, {}, 1, 1 },
    };
    for (const auto& c : cases) {
        TextOverlayModel model;
        model.setItems(c.before);
        // Connected after the first setItems(), so the list holds just the signals of the second
        // call. Both lambdas write to the same list, which is what makes their relative order
        // visible.
        QStringList order;
        QObject::connect(&model, &TextOverlayModel::countChanged, [&] { order << "count"; });
        QObject::connect(&model, &TextOverlayModel::itemsChanged, [&] { order << "items"; });
        model.setItems(c.after);
        EXPECT_EQ(order.count("count"), c.countSignals);
        EXPECT_EQ(order.count("items"), c.itemSignals);
        if (c.countSignals) {
            // A listener that reacts to the items signal can then rely on having been told the new
            // count already.
            EXPECT_EQ(order.first(), "count") << "count before items";
        }
        EXPECT_EQ(model.count(), c.after.size());
    }
}

// The frame hangs from the top right corner: x is the container's right edge less the margin and
// the width, y its top plus the margin. An unset requested size means a third of the container's
// width at 16:9, so 1200 gives 400 x 225 and x = 50 + 1200 - 12 - 400 = 838. Sizes are cut to the
// container less both margins first and raised to 80 x 80 last, which is why the minimum can push
// the frame out of a small container: 90 - 16 - 80 = -6.
TEST(PipOverlayModel, FrameIsPinnedTopRightAndNeverBelowTheMinimum)
{
    const struct {
        QRectF container;
        double margin;
        QSizeF requested;
        QRectF frame;
    } cases[] = {
        // A third of the width at 16:9.
        { QRectF(0, 0, 1000, 600), 16, QSizeF(), QRectF(1000 - 16 - 1000 / 3.0, 16, 1000 / 3.0, 187.5) },
        { QRectF(50, 30, 1200, 800), 12, QSizeF(), QRectF(50 + 788, 30 + 12, 400, 225) },
        // The minimum wins over the container.
        { QRectF(0, 0, 90, 600), 16, QSizeF(), QRectF(-6, 16, 80, 80) },
        { QRectF(0, 0, 1000, 600), 16, QSizeF(60, 40), QRectF(1000 - 16 - 80, 16, 80, 80) },
        // Larger than the pane: the pane less both margins.
        { QRectF(0, 0, 500, 300), 10, QSizeF(900, 900), QRectF(10, 10, 480, 280) },
        { QRectF(0, 0, 60, 60), 10, QSizeF(900, 900), QRectF(-30, 10, 80, 80) },
    };
    for (const auto& c : cases) {
        const QRectF r = PipOverlayModel::frameRect(c.container, c.margin, c.requested);
        // Compared with a tolerance because a third of 1000 has no exact double.
        EXPECT_NEAR(r.x(), c.frame.x(), 1e-9) << c.container.width();
        EXPECT_NEAR(r.y(), c.frame.y(), 1e-9);
        EXPECT_NEAR(r.width(), c.frame.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.frame.height(), 1e-9);
    }
}

// Walks one model through its states, so the signal counts build up from step to step until
// changed is cleared.
TEST(PipOverlayModel, SizeFollowsTheContainerUntilSetAndRequestsResize)
{
    PipOverlayModel model;
    QSignalSpy changed(&model, &PipOverlayModel::changed);
    QSignalSpy requested(&model, &PipOverlayModel::resizeRequested);
    // A container without width can't yield a size yet. The rectangle itself is new, though, and
    // accounts for the first of the two signals counted below.
    model.setContainerRect(QRectF(0, 0, 0, 400));
    EXPECT_EQ(model.frameSize(), QSizeF(0, 0)) << "no width, no size";
    model.setContainerRect(QRectF(0, 0, 600, 400));
    // 600 / 3 = 200 and 200 x 9 / 16 = 112.5. From here on the size is known.
    EXPECT_EQ(model.frameSize(), QSizeF(200, 112.5));
    model.setContainerRect(QRectF(0, 0, 600, 400));
    EXPECT_EQ(changed.count(), 2) << "an equal rectangle emits nothing";
    model.setContainerRect(QRectF(0, 0, 900, 400));
    // Deriving it again would give 300 x 168.75; the size is derived just once, so widening the
    // window doesn't undo a size already in use.
    EXPECT_EQ(model.frameSize(), QSizeF(200, 112.5)) << "a known size stays";

    model.setSize(50, 50);
    EXPECT_EQ(model.frameSize(), QSizeF(50, 50));
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested[0][0].toDouble(), 50.0);
    // The model keeps the 50 x 50 it was given, while the rectangle to draw in is raised to the
    // minimum of 80 x 80. The two may differ, so use clipRect() for what is on screen.
    EXPECT_EQ(model.clipRect().size(), QSizeF(80, 80));

    changed.clear();
    // Same size as set above and the initial placeholder and visibility: none of the three calls
    // changes anything.
    model.setFrameSize(50, 50);
    model.setPlaceholder(false, QColor());
    model.setVisible(false);
    EXPECT_EQ(changed.count(), 0);
    model.setPlaceholder(true, Qt::green);
    model.setVisible(true);
    EXPECT_EQ(changed.count(), 2);
    // Still the one request from setSize(). That call asks for a resize, whereas setFrameSize()
    // just takes over a value, so applying the answer to a request doesn't raise another request.
    EXPECT_EQ(requested.count(), 1) << "setFrameSize requests nothing";
}

// Digits are counted from the first one that isn't zero, and trailing zeros are dropped: 1.0 reads
// "1", and 0.12345 reads "0.123" with three digits after the point.
TEST(VideoControlsModel, PlaybackSpeedTextHasThreeSignificantDigits)
{
    // Taken from the same locale helper as the number text, so the expected strings also hold
    // where the decimal sign is a comma.
    const QString point = numberLocale().decimalPoint();
    const struct {
        double speed;
        QString text;
    } cases[] = {
        { 1.0, QStringLiteral("1\u00D7") },
        { 0.735, QStringLiteral("0") + point + QStringLiteral("735\u00D7") },
        { 1.25, QStringLiteral("1") + point + QStringLiteral("25\u00D7") },
        { 0.12345, QStringLiteral("0") + point + QStringLiteral("123\u00D7") },
    };
    for (const auto& c : cases) {
        VideoControlsModel model;
        model.setTransport(false, false, false, 0, 0, 0, 0, c.speed);
        EXPECT_EQ(model.playbackSpeedText(), c.text);
    }
}

// The first block passes a fresh model the values it already has, which also pins its initial
// state. The second block changes each value once and checks which signal it belongs to.
TEST(VideoControlsModel, SettersCompareBeforeTheyEmit)
{
    VideoControlsModel model;
    QSignalSpy changed(&model, &VideoControlsModel::changed);
    QSignalSpy hovered(&model, &VideoControlsModel::hoveredChanged);
    QSignalSpy menu(&model, &VideoControlsModel::menuOpenChanged);
    model.setPlacement(QRectF(), false, false, false, false);
    model.setTransport(false, false, false, 0, 0, 0, 0, 1.0);
    model.setOffsetText(QString());
    model.setHovered(false);
    model.setMenuOpen(false);
    // Counts can't be negative, so a sum of 0 means that none of the three signals was emitted.
    EXPECT_EQ(changed.count() + hovered.count() + menu.count(), 0);

    model.setPlacement(QRectF(1, 2, 300, 200), true, false, false, false);
    // Doubles near 300 lie about 6e-14 apart, so this width really differs from 300 and an exact
    // comparison would emit again. The tolerance keeps rounding noise in the layout from causing
    // updates.
    model.setPlacement(QRectF(1, 2, 300 + 1e-13, 200), true, false, false, false);
    EXPECT_EQ(changed.count(), 1) << "rectangles compare fuzzily";
    model.setTransport(true, false, false, 1.5, 10, 0, 0, 1.0);
    model.setOffsetText(QStringLiteral("0:02"));
    model.setHovered(true);
    model.setMenuOpen(true);
    // One each for the placement, the transport and the offset text. Hover and menu state have
    // signals of their own and don't add to this one.
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(hovered.count(), 1);
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(model.accentColor(), ColorTable::getQColor(ColorTable::WaveViewRMS));
}

// The model passes a request on as signal arguments in the order of the call, so whoever is
// connected does the work. The fields of a spy entry are those arguments: [0][1] is the second
// argument of the first emission.
TEST(VideoControlsModel, RequestsOnlyEmitSignals)
{
    VideoControlsModel model;
    QSignalSpy seek(&model, &VideoControlsModel::seekRequested);
    QSignalSpy menu(&model, &VideoControlsModel::speedMenuRequested);
    QSignalSpy step(&model, &VideoControlsModel::stepRequested);
    model.seek(2.5, true);
    model.showSpeedMenu(10, 20);
    model.step(-1);
    ASSERT_EQ(seek.count(), 1);
    EXPECT_EQ(seek[0][0].toDouble(), 2.5);
    EXPECT_TRUE(seek[0][1].toBool());
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][1].toDouble(), 20.0);
    EXPECT_EQ(step[0][0].toInt(), -1);
}

// Tooltips depend on the installed tips object, which is shared by all models rather than held by
// this one. Until one is installed even the fixed texts, such as the menu's, stay empty.
TEST(VideoControlsModel, TooltipsNeedTheMainWindow)
{
    VideoControlsModel model;
    EXPECT_TRUE(model.tooltipFor(QStringLiteral("play")).isEmpty()) << "no main window";
    EXPECT_TRUE(model.tooltipFor(QStringLiteral("menu")).isEmpty());
    FakeTips tips;
    OverlayCommandTips::install(&tips);
    EXPECT_EQ(model.tooltipFor(QStringLiteral("play")), "tip ID_TOOLS_PLAY");
    // The first argument turns playback on, and the same button then asks for the stop command's
    // tip instead of the play command's.
    model.setTransport(true, false, false, 0, 0, 0, 0, 1.0);
    EXPECT_EQ(model.tooltipFor(QStringLiteral("play")), "tip ID_TOOLS_STOPANALYZER");
    EXPECT_EQ(model.tooltipFor(QStringLiteral("skipBack")), "tip ID_VIDEOVIEWCONTEXT_SKIPBACKWARD");
    EXPECT_EQ(model.tooltipFor(QStringLiteral("maximize")), "tip ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED");
    EXPECT_EQ(model.tooltipFor(QStringLiteral("menu")), "Video options");
    EXPECT_EQ(model.tooltipFor(QStringLiteral("speed")), "Playback speed");
    EXPECT_TRUE(model.tooltipFor(QStringLiteral("unknown")).isEmpty());
    // The tips object lives on this test's stack, so it has to be uninstalled before the test
    // returns; otherwise later tests would reach a dead object. The checks above are EXPECTs,
    // which don't return early, so this line is reached even when one fails.
    OverlayCommandTips::install(nullptr);
}

// The setters follow two rules. Placement and the open list emit on a difference, while
// setPresets() emits on every call, even with equal arguments.
TEST(StaffToolbarModel, PlacementComparesAndPresetsAlwaysEmit)
{
    StaffToolbarModel model;
    QSignalSpy placement(&model, &StaffToolbarModel::placementChanged);
    QSignalSpy content(&model, &StaffToolbarModel::contentChanged);
    QSignalSpy list(&model, &StaffToolbarModel::listOpenChanged);
    // Equals the initial placement, so the single signal counted below comes from the next line.
    model.setPlacement(QRectF(), false, nullptr);
    model.setPlacement(QRectF(0, 0, 100, 50), true, nullptr);
    model.setPlacement(QRectF(0, 0, 100, 50), true, nullptr);
    EXPECT_EQ(placement.count(), 1);
    model.setPresets({}, -1, QString(), 0, 0, 16);
    model.setPresets({}, -1, QString(), 0, 0, 16);
    EXPECT_EQ(content.count(), 2);
    model.setListOpen(true);
    model.setListOpen(true);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(model.colors().size(), 8);
    EXPECT_TRUE(model.colors().contains(QStringLiteral("highlightedText")));
}

// The title depends on the gesture, its axis, the arrow set and the prefix; the text depends on
// the gesture, the axis and the two actions h and v. When the gesture runs along an axis without
// an action but the other axis has one, the text points to that one: a horizontal pinch with h 0
// and v 2 reads "Only a vertical pinch works here". On axis 2 both actions count: 1 and 2 name
// time and frequency, 1 and 9 just time, because 9 adds nothing to a pinch.
TEST(GestureHelpModel, TitleAndTextFollowAxisAndActions)
{
    const QString option = QString(QChar(0x2325));
    const struct {
        bool swipe;
        int axis, arrowSet, h, v;
        QString prefix, title, text;
    } cases[] = {
        { true, 0, 0, 9, 0, {}, "Horizontal swipe", "Scrolling in time" },
        { true, 1, 0, 9, 0, {}, "Vertical swipe", "Only a horizontal swipe works here" },
        { true, 3, 0, 15, 15, {}, "Two-finger swipe", "Moving the video image" },
        { false, 0, 1, 0, 2, {}, "Horizontal pinch", "Only a vertical pinch works here" },
        { false, 1, 1, 0, 0, {}, "Vertical pinch", "This gesture has no effect here" },
        { false, 2, 2, 1, 2, {}, "Diagonal pinch", "Zooming time and frequency" },
        { false, 2, 2, 1, 9, {}, "Diagonal pinch", "Zooming the time axis" },
        { false, 2, 0, 0, 3, option, option + " Pinch", "Zooming the intensity range" },
        { false, 2, 0, 16, 16, {}, "Pinch", "This gesture has no effect here" },
        { false, 0, 1, 17, 0, {}, "Horizontal pinch", "This gesture has no effect here" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GestureHelpModel::titleFor(c.swipe, c.axis, c.arrowSet, c.prefix), c.title);
        EXPECT_EQ(GestureHelpModel::textFor(c.swipe, c.axis, c.h, c.v), c.text) << c.h << " " << c.v;
    }
}

// Showing the same help twice emits changed twice, as show() doesn't compare its arguments.
// Visibility is compared: two shows and two hides make two visibility signals in all.
TEST(GestureHelpModel, ShowAlwaysEmitsChangedAndVisibleOnce)
{
    GestureHelpModel model;
    QSignalSpy changed(&model, &GestureHelpModel::changed);
    QSignalSpy visible(&model, &GestureHelpModel::visibleChanged);
    model.show(false, QRectF(0, 0, 10, 10), 0, 1, 1, 2, false, QString());
    model.show(false, QRectF(0, 0, 10, 10), 0, 1, 1, 2, false, QString());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(visible.count(), 1);
    EXPECT_TRUE(model.isVisible());
    model.hide();
    model.hide();
    EXPECT_EQ(visible.count(), 2);
    EXPECT_FALSE(model.isVisible());
}

TEST(LaneHeaderModel, StyleAndLanes)
{
    LaneHeaderModel model;
    const QColor label = ColorTable::getQColor(ColorTable::ScaleTicks);
    EXPECT_EQ(model.labelColor(), label);
    // The muted colour is the label colour with alpha 110, so it follows the colour table without
    // an entry of its own.
    EXPECT_EQ(model.mutedColor(), QColor(label.red(), label.green(), label.blue(), 110));
    EXPECT_EQ(model.accentColor(), ColorTable::getQColor(ColorTable::WaveViewRMS));
    EXPECT_GT(model.fontSize(), 0);

    QSignalSpy changed(&model, &LaneHeaderModel::changed);
    const QVariantList lanes { QVariantMap { { QStringLiteral("labelText"), QStringLiteral("Track 1") } } };
    model.setLanes(lanes);
    // An equal list is compared by content and emits nothing, so callers may pass their lanes on
    // each update.
    model.setLanes(lanes);
    EXPECT_EQ(changed.count(), 1);
    model.setLanes({ QVariantMap { { QStringLiteral("labelText"), QStringLiteral("Track 2") } } });
    EXPECT_EQ(changed.count(), 2);
    model.applyStyle();
    EXPECT_EQ(changed.count(), 3) << "applyStyle always emits";
}

// The cache is static and shared with whatever ran earlier in the process, so the checks compare
// counts with earlier readings instead of with fixed numbers.
TEST(LaneHeaderModel, TextWidthsAreCachedAndDroppedWhole)
{
    EXPECT_EQ(LaneHeaderModel::textWidth(QString()), 0.0);
    const int before = LaneHeaderModel::cachedWidthCount();
    EXPECT_EQ(LaneHeaderModel::cachedWidthCount(), before) << "an empty text adds nothing";
    const double width = LaneHeaderModel::textWidth(QStringLiteral("Microphone"));
    EXPECT_GT(width, 0.0);
    const int withOne = LaneHeaderModel::cachedWidthCount();
    EXPECT_EQ(LaneHeaderModel::textWidth(QStringLiteral("Microphone")), width);
    EXPECT_EQ(LaneHeaderModel::cachedWidthCount(), withOne) << "measured once";
    FontData& font = FontTable::getFont(FontTable::LabelHarmonics);
    // A copy, not a second reference: the table entry is changed through font below and must be
    // put back for the tests that follow.
    const FontData saved = font;
    font.size += 6;
    EXPECT_GT(LaneHeaderModel::textWidth(QStringLiteral("Microphone")), width) << "a new font, a new key";
    // The font is part of the key, so the larger size adds a second entry for the same text and
    // the old width stays cached.
    EXPECT_EQ(LaneHeaderModel::cachedWidthCount(), withOne + 1);
    font = saved;

    // Runs on the cache's own count instead of a fixed number of rounds, because the entries
    // already present vary. A text that is already cached just costs one more round.
    for (int i = 0; LaneHeaderModel::cachedWidthCount() < LaneHeaderModel::kCacheLimit; ++i)
        LaneHeaderModel::textWidth(QStringLiteral("lane %1").arg(i));
    EXPECT_EQ(LaneHeaderModel::cachedWidthCount(), LaneHeaderModel::kCacheLimit);
    // The cache is full and this text is new, so all entries are dropped before it is added, which
    // leaves 1. Widths that are still in use are then measured again on demand.
    LaneHeaderModel::textWidth(QStringLiteral("one more"));
    EXPECT_EQ(LaneHeaderModel::cachedWidthCount(), 1) << "dropped whole before the new text";
}

// Starts by pinning the values a new model has, since the calls after the spies rely on them:
// setting the same values again must stay silent.
TEST(OverlayDataModel, EachPropertySignalsItsOwnChange)
{
    OverlayDataModel model(nullptr, ColorTable::ImageExportArea);
    EXPECT_EQ(model.color(), ColorTable::getQColor(ColorTable::ImageExportArea));
    EXPECT_EQ(model.clipRect(), QRectF(100, 100, 200, 100));
    EXPECT_EQ(model.position(), QPointF(10, 10));
    EXPECT_FALSE(model.isVisible());
    QSignalSpy clip(&model, &OverlayDataModel::clipRectChanged);
    QSignalSpy visible(&model, &OverlayDataModel::visibleChanged);
    QSignalSpy color(&model, &OverlayDataModel::colorChanged);
    QSignalSpy text(&model, &OverlayDataModel::textChanged);
    model.setClipRect(QRectF(100, 100, 200, 100));
    model.setVisible(false);
    // The colour still matches the table entry given to the constructor, so applying the style
    // changes nothing here.
    model.applyStyle();
    EXPECT_EQ(clip.count() + visible.count() + color.count(), 0);
    model.setClipRect(QRectF(1, 2, 3, 4));
    model.setVisible(true);
    model.setText(QStringLiteral("band"));
    EXPECT_EQ(clip.count(), 1);
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(color.count(), 0);
    model.setColor(Qt::red);
    model.applyStyle();
    // One signal for red and one for the return to the table's colour. A colour set by hand
    // therefore lasts until the next applyStyle().
    EXPECT_EQ(color.count(), 2) << "the style puts the entry's colour back";
}
