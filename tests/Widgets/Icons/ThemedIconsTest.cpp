/*
 * Checks the icon strips, the themed icons cut from them, the widget that shows one, the change of
 * appearance and the highlight of checked tool bar buttons. An icon refers to a cell of a shared
 * IconTile, whose light or dark strip is decoded when a cell is first drawn. The iconTheme option,
 * 0 for the system's scheme, 1 for light and 2 for dark, picks the variant;
 * applyColorSchemeSetting puts the palette on and applyAppearanceChange then has icons redrawn and
 * listeners told. Option and SystemColorScheme instance are global, so a scope object restores the
 * one and tests clear the other.
 */
#include "Widgets/Icons/CheckedToolBarButton.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIconWidget.h"
#include "Widgets/Icons/ThemedIcons.h"

#include "Appearance/PrivatePortal.h"
#include "Core/Listeners/CustomUIListener.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Platform/Appearance/SystemColorScheme.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A listener that notes, each time it is told, whether the application's palette is dark then
// and whether the themed icons are drawn dark.
struct AppearanceReader : CustomUIListener {
    void customUIChanged() override
    {
        // Read at the moment of the call, so a notice sent ahead of the palette is recorded as the
        // old appearance.
        darkPalette.push_back(QApplication::palette().color(QPalette::Base).lightness() < 128);
        darkIcons.push_back(isDarkAppearance());
    }
    std::vector<bool> darkPalette;
    std::vector<bool> darkIcons;
};

// Sets the "iconTheme" option for one test.
class IconThemeScope {
public:
    explicit IconThemeScope(int theme) : m_previous(Options::KalventGraphOptions::global().iconTheme)
    {
        Options::KalventGraphOptions::global().iconTheme = theme;
    }
    // Also undoes values a test writes to the option directly while the scope lives.
    ~IconThemeScope() { Options::KalventGraphOptions::global().iconTheme = m_previous; }

private:
    int m_previous;
};

// A themed icon shown on a mid-grey window, so that both variants stand out.
class IconWindow {
public:
    explicit IconWindow(const QIcon& icon)
    {
        m_window.setAutoFillBackground(true);
        QPalette palette = m_window.palette();
        // A lightness of 128 lies between the limits 90 and 190 of inkCounts(), so the background
        // is counted as neither.
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        m_window.setPalette(palette);
        auto* layout = new QVBoxLayout(&m_window);
        m_icon = new ThemedIconWidget(icon, QSize(64, 64), &m_window);
        layout->addWidget(m_icon);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    // Counts the dark (lightness < 90) and light (> 190) pixels of a grab.
    std::pair<int, int> inkCounts()
    {
        // Handles updates still queued by an appearance change before the widget is drawn.
        QApplication::processEvents();
        const QImage image = m_icon->grab().toImage();
        int dark = 0;
        int light = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int lightness = image.pixelColor(x, y).lightness();
                dark += lightness < 90;
                light += lightness > 190;
            }
        }
        return { dark, light };
    }

    bool showsDarkVariant()
    {
        const auto [dark, light] = inkCounts();
        // Without enough ink, two small counts would look like a valid answer.
        EXPECT_GT(dark + light, 50) << "the icon drew nothing";
        // The dark appearance draws light strokes, so more light than dark pixels means the dark
        // variant.
        return light > dark;
    }

private:
    QWidget m_window;
    ThemedIconWidget* m_icon = nullptr;
};

} // namespace

TEST(IconTile, StripsHaveTheirCellCounts)
{
    const int expected[] = { 4, 3, 12, 6, 21, 7, 3, 10, 1, 4, 16, 10, 8, 10 };
    for (int id = 0; id < 14; ++id)
        EXPECT_EQ(getIconTile(id)->cellCount(), expected[id]) << id;
    // Repeated requests share one tile, whereas 11 and 13 are separate tiles cut from the same
    // picture.
    EXPECT_EQ(getIconTile(4), getIconTile(4));
    EXPECT_NE(getIconTile(11), getIconTile(13));
    EXPECT_EQ(getIconTile(11)->fileName, getIconTile(13)->fileName);
}

// The strips decoded ahead on workers are the ones a request would load; asking for the other
// variant drops what was decoded ahead, and either variant still comes whole.
TEST(IconTile, PrefetchedStripsAreTheStripsTheRequestsWouldLoad)
{
    for (const bool askOther : { false, true }) {
        // Decodes the light strips ahead. In the second round the dark one is asked for first, so
        // the light one then has to be loaded anew.
        prefetchIconStrips(false);
        for (const int id : { 4, 11, 13 }) {
            IconTile* tile = getIconTile(id);
            for (const bool dark : askOther ? std::vector<bool> { true, false } : std::vector<bool> { false }) {
                const QPixmap& strip = tile->loadStrip(dark);
                const QPixmap direct(QStringLiteral(":/res/%1/%2").arg(dark ? "dark" : "light", tile->fileName));
                ASSERT_FALSE(strip.isNull()) << id;
                EXPECT_EQ(strip.devicePixelRatio(), 2.0) << id;
                EXPECT_EQ(strip.toImage(), direct.toImage()) << id << " dark " << dark;
            }
            // Tiles outlive the test; an emptied strip makes the next request load again instead
            // of returning the kept pixmap.
            tile->lightStrip = QPixmap();
            tile->darkStrip = QPixmap();
        }
    }
}

TEST(IconTile, AStripDecodedAheadAndDroppedIsDecodedByItsRequest)
{
    prefetchIconStrips(false);
    dropPrefetchedIconStrips();
    IconTile* tile = getIconTile(2);
    const QPixmap direct(QStringLiteral(":/res/light/") + tile->fileName);
    EXPECT_EQ(tile->loadStrip(false).toImage(), direct.toImage());
}

TEST(ThemedIcons, AStripIsDecodedWhenOneOfItsCellsIsFirstDrawn)
{
    const IconThemeScope light(1);
    IconTile* tile = getIconTile(5);
    const QIcon icon = getThemedIcon(tile, 3);
    ASSERT_FALSE(icon.isNull());
    // Holds as long as nothing earlier in the same process has drawn from strip 5, since tiles are
    // shared.
    EXPECT_TRUE(tile->lightStrip.isNull());
    EXPECT_TRUE(tile->darkStrip.isNull());
    // Asking for a pixmap is the first drawing: it decodes the light strip and leaves the dark one
    // alone.
    EXPECT_FALSE(icon.pixmap(QSize(32, 32)).isNull());
    EXPECT_FALSE(tile->lightStrip.isNull());
    EXPECT_TRUE(tile->darkStrip.isNull());
}

TEST(ThemedIcons, CellRangeIsChecked)
{
    struct Case {
        int strip;
        int cell;
        bool valid;
    };
    // Strip 4 has 21 cells, so 20 is the last; strip 8 has a single one. Ids outside 0 to 13 give
    // an empty tile, not a null pointer, and so a null icon.
    for (const Case& c : { Case { 4, 20, true }, Case { 4, 21, false }, Case { 8, 0, true }, Case { 8, 1, false },
             Case { 2, -1, false }, Case { 14, 0, false }, Case { -3, 0, false } }) {
        EXPECT_EQ(!getThemedIcon(getIconTile(c.strip), c.cell).isNull(), c.valid) << c.strip << ":" << c.cell;
    }
    EXPECT_TRUE(getIconTile(14)->fileName.isEmpty());
    EXPECT_EQ(getIconTile(14)->cellCount(), 0);
}

TEST(ThemedIcons, OneEnginePerCellAndColourCellsAreNoMasks)
{
    IconTile* edit = getIconTile(2);
    // Equal keys mean the icon is made once per cell and handed out again.
    EXPECT_EQ(getThemedIcon(edit, 3).cacheKey(), getThemedIcon(edit, 3).cacheKey());
    EXPECT_NE(getThemedIcon(getIconTile(11), 0).cacheKey(), getThemedIcon(getIconTile(13), 0).cacheKey());
    // A mask icon may be recoloured by its user, which would spoil a cell with colours of its own,
    // such as 6 here.
    for (int cell = 0; cell < 12; ++cell)
        EXPECT_EQ(getThemedIcon(edit, cell).isMask(), cell != 6) << cell;
    EXPECT_FALSE(getThemedIcon(getIconTile(13), 7).isMask());
    EXPECT_FALSE(getThemedIcon(getIconTile(12), 5).isMask());
    EXPECT_TRUE(getThemedIcon(getIconTile(12), 4).isMask());
}

TEST(ThemedIcons, ForcedThemeDecidesTheVariant)
{
    IconWindow window(getThemedIcon(getIconTile(2), 0));
    {
        IconThemeScope light(1);
        EXPECT_FALSE(isDarkAppearance());
        applyAppearanceChange();
        EXPECT_FALSE(window.showsDarkVariant());
    }
    {
        IconThemeScope dark(2);
        EXPECT_TRUE(isDarkAppearance());
        applyAppearanceChange();
        EXPECT_TRUE(window.showsDarkVariant());
    }
}

TEST(ThemedIcons, StandaloneIconFollowsTheme)
{
    const QIcon swap = createStandaloneThemedIcon(QStringLiteral("swap@2x.png"));
    ASSERT_FALSE(swap.isNull());
    // Unlike cells of a tile, a standalone icon is made afresh by each call.
    EXPECT_NE(swap.cacheKey(), createStandaloneThemedIcon(QStringLiteral("swap@2x.png")).cacheKey());
    IconWindow window(swap);
    IconThemeScope dark(2);
    applyAppearanceChange();
    EXPECT_TRUE(window.showsDarkVariant());
    Options::KalventGraphOptions::global().iconTheme = 1;
    applyAppearanceChange();
    EXPECT_FALSE(window.showsDarkVariant());
}

TEST(ThemedIcons, FollowsSystemSchemeAfterNextEventLoopTurn)
{
    // In the portal's colour-scheme setting 2 prefers light and 1 prefers dark.
    PrivatePortal portal(2);
    if (!portal.available())
        GTEST_SKIP() << "no dbus-daemon or python3-dbus for the fake portal";
    SystemColorScheme scheme(portal.connection());
    SystemColorScheme::setInstance(&scheme);
    IconThemeScope system(0);
    IconWindow window(getThemedIcon(getIconTile(12), 1));
    applyAppearanceChange();
    EXPECT_FALSE(window.showsDarkVariant());

    // No line adds the reader to the list: it joins the current one on construction, so the list
    // has to exist first.
    const auto listeners = std::make_unique<CustomUIListenerList>();
    AppearanceReader reader;
    portal.setColorScheme(1);
    // The change arrives over D-Bus and is passed on later, so the event loop has to run until the
    // listener is told.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reader.darkIcons.size() == 1; }, 5000));
    EXPECT_EQ(reader.darkPalette, std::vector<bool> { true }) << "told before the dark palette was on";
    EXPECT_EQ(reader.darkIcons, std::vector<bool> { true });
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::Dark);
    EXPECT_TRUE(window.showsDarkVariant());
    // scheme is a local object; the global pointer must not outlive it.
    SystemColorScheme::setInstance(nullptr);
}

TEST(ThemedIcons, ApplyColorSchemeSettingForcesThePalette)
{
    // No connection of this name was opened, so the scheme gets no answer from a portal.
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("not-connected")));
    SystemColorScheme::setInstance(&scheme);
    const QColor originalWindow = QApplication::palette().color(QPalette::Window);
    {
        IconThemeScope dark(2);
        applyColorSchemeSetting();
        EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
        Options::KalventGraphOptions::global().iconTheme = 0;
        applyColorSchemeSetting();
        // Returning to 0 must bring back the palette from before the forced one, not just a light
        // one.
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), originalWindow);
    }
    SystemColorScheme::setInstance(nullptr);
}

// Whoever chooses an Appearance puts its palette on and then re-skins: the listeners of the
// current list read the new palette.
TEST(ThemedIcons, AppearanceChangeTellsCustomUIListenersOnceThePaletteIsOn)
{
    SystemColorScheme scheme(QDBusConnection(QStringLiteral("not-connected")));
    SystemColorScheme::setInstance(&scheme);
    {
        const auto listeners = std::make_unique<CustomUIListenerList>();
        AppearanceReader reader;
        IconThemeScope theme(2);
        // The pair of calls runs three times and the lists hold three entries, so one choice tells
        // a listener once.
        for (const int chosen : { 2, 1, 2 }) {
            Options::KalventGraphOptions::global().iconTheme = chosen;
            applyColorSchemeSetting();
            applyAppearanceChange();
        }
        const std::vector<bool> expected { true, false, true };
        EXPECT_EQ(reader.darkPalette, expected);
        EXPECT_EQ(reader.darkIcons, expected);
        // Puts the original palette back for later tests, while the scheme is still installed.
        Options::KalventGraphOptions::global().iconTheme = 0;
        applyColorSchemeSetting();
    }
    SystemColorScheme::setInstance(nullptr);
}

TEST(ThemedIconWidget, SizeHintIsTheIconsActualSize)
{
    const ThemedIconWidget widget(getThemedIcon(getIconTile(4), 2), QSize(24, 24));
    EXPECT_EQ(widget.sizeHint(), QSize(24, 24));
    EXPECT_EQ(widget.minimumSizeHint(), QSize(24, 24));
}

TEST(CheckedToolBarButton, HighlightsOnlyCheckedButtonsOfToolBars)
{
    QProxyStyle style;
    QToolBar toolBar;
    auto* inBar = new QToolButton(&toolBar);
    QToolButton loose;
    struct Case {
        QToolButton* button;
        bool checked;
        bool drawn;
    };
    for (const Case& c : { Case { inBar, true, true }, Case { inBar, false, false }, Case { &loose, true, false } }) {
        QStyleOptionToolButton option;
        option.initFrom(c.button);
        option.rect = QRect(0, 0, 40, 40);
        // A fixed window colour keeps the desktop's theme out of the highlight compared below.
        option.palette.setColor(QPalette::Window, QColor(240, 240, 240));
        // Tool-bar buttons raise only under the pointer: no panel of their own.
        option.state |= QStyle::State_AutoRaise;
        option.state |= c.checked ? QStyle::State_On : QStyle::State_Off;
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The result says whether the function drew the button; false leaves the image
        // transparent.
        EXPECT_EQ(drawCheckedToolBarButton(&style, QStyle::CC_ToolButton, &option, &painter, c.button), c.drawn);
        painter.end();
        // Inside the rounded highlight, away from the centre where the label goes.
        for (const QPoint& inside : { QPoint(4, 20), QPoint(35, 20), QPoint(20, 4), QPoint(20, 35) }) {
            if (c.drawn)
                EXPECT_EQ(image.pixelColor(inside), QColor(184, 192, 230)) << image.pixelColor(inside).name().toStdString();
            else
                EXPECT_EQ(image.pixelColor(inside).alpha(), 0);
        }
    }
    QStyleOptionToolButton option;
    option.initFrom(inBar);
    // Checked and in a tool bar, so the two refusals come from the control type and from the
    // missing style.
    option.state |= QStyle::State_On;
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    EXPECT_FALSE(drawCheckedToolBarButton(&style, QStyle::CC_ComboBox, &option, &painter, inBar));
    EXPECT_FALSE(drawCheckedToolBarButton(nullptr, QStyle::CC_ToolButton, &option, &painter, inBar));
}
