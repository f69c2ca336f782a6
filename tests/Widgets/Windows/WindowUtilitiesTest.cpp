/*
 * Tests the free functions that adjust widgets and windows: tooltip wrapping, sizing, saved
 * geometry, centring, grid and combo box widths, and button icons. Expected values are mostly
 * derived from the live screen, font or size hints instead of fixed pixels. The geometry tests go
 * through the application's QSettings, and the icon test changes the process-wide icon theme, so
 * state outside the widgets matters there.
 */
#include "Widgets/Windows/WindowUtilities.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(WindowUtilities, WrapsPlainToolTipsOnly)
{
    struct Case {
        const char* text;
        const char* wrapped;
    };
    // Text holding a "<" with a later ">" is left alone even when it is no real markup, as in "a <
    // b and c > d". "1 < 2" has no closing bracket and is wrapped as plain text, without escaping
    // the "<". Empty text must stay empty, not become an empty span.
    for (const Case& c : { Case { "Zoom in", "<span>Zoom in</span>" }, Case { "", "" },
             Case { "<b>Bold</b> tip", "<b>Bold</b> tip" }, Case { "a < b and c > d", "a < b and c > d" },
             Case { "1 < 2", "<span>1 < 2</span>" } })
        EXPECT_EQ(wrapToolTipText(QString::fromUtf8(c.text)), QString::fromUtf8(c.wrapped)) << c.text;
}

TEST(WindowUtilities, EnableToolTipWrappingWrapsDescendantsOnce)
{
    QWidget root;
    root.setToolTip("root tip");
    auto* child = new QWidget(&root);
    child->setToolTip("child tip");
    auto* grandChild = new QLabel(child);
    grandChild->setToolTip("grandchild tip");
    auto* rich = new QLabel(&root);
    rich->setToolTip("<i>rich</i>");
    enableToolTipWrapping(&root);
    // The second pass must find the spans from the first and leave them, or the tips would become
    // nested.
    enableToolTipWrapping(&root);
    EXPECT_EQ(root.toolTip(), "root tip");
    EXPECT_EQ(child->toolTip(), "<span>child tip</span>");
    EXPECT_EQ(grandChild->toolTip(), "<span>grandchild tip</span>");
    EXPECT_EQ(rich->toolTip(), "<i>rich</i>");
}

TEST(WindowUtilities, GoldenRatioWidth)
{
    QWidget widget;
    widget.resize(100, 400);
    applyGoldenRatioWidth(&widget);
    const int available = widget.screen()->availableGeometry().width();
    // 400 * 1.618 is about 647.2, which truncates to 647; a narrower screen caps it. The height of
    // 4000 below would give about 6472, so the screen width is expected instead.
    EXPECT_EQ(widget.width(), std::min(647, available));
    EXPECT_EQ(widget.height(), 400);
    widget.resize(100, 4000);
    applyGoldenRatioWidth(&widget);
    EXPECT_EQ(widget.width(), available);
}

TEST(WindowUtilities, GeometryIsSavedAndRestoredUnderObjectName)
{
    const QString name = QStringLiteral("WidgetsTestGeometryWindow");
    // Settings outlive the process, so an entry left by an interrupted run would make the first
    // restore succeed. Removing the name also removes the "/geometry" key below it.
    QSettings().remove(name);
    QWidget window;
    window.setObjectName(name);
    EXPECT_FALSE(restoreWindowGeometry(&window));
    window.setGeometry(120, 110, 333, 222);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    saveWindowGeometry(&window);
    EXPECT_TRUE(QSettings().value(name + "/geometry").toByteArray() == window.saveGeometry());

    QWidget restored;
    restored.setObjectName(name);
    EXPECT_TRUE(restoreWindowGeometry(&restored));
    EXPECT_EQ(restored.size(), QSize(333, 222));

    // A stored value that QWidget cannot decode must be reported as a failure, just like a missing
    // one.
    QSettings().setValue(name + "/geometry", QByteArray("not a geometry"));
    QWidget rejected;
    rejected.setObjectName(name);
    EXPECT_FALSE(restoreWindowGeometry(&rejected));
    QSettings().remove(name);
}

TEST(WindowUtilities, NeverSavedWindowIsCentredAfterTheEventLoop)
{
    QWidget owner;
    // The dialog needs a parent here, because centring leaves a parentless widget where it is.
    QDialog dialog(&owner);
    dialog.setObjectName(QStringLiteral("WidgetsTestNeverSaved"));
    QSettings().remove(dialog.objectName());
    auto* layout = new QGridLayout(&dialog);
    layout->addWidget(new QLabel("A label that gives the dialog its size"), 0, 0);
    dialog.move(0, 0);
    restoreGeometryOrCenter(&dialog);
    // The size is adjusted at once, while the move is deferred, so the position is still (0, 0)
    // until events are processed.
    const QSize adjusted = dialog.size();
    EXPECT_EQ(adjusted, dialog.sizeHint().expandedTo(dialog.minimumSizeHint()));
    EXPECT_EQ(dialog.pos(), QPoint(0, 0)) << "centring waits for the event loop";
    QApplication::processEvents();
    const QRect area = dialog.screen()->availableGeometry();
    const QRect own = dialog.geometry();
    // Both spans use inclusive edges and are halved separately, so the rounding must match
    // exactly. For an area from 0 to 1919 and a dialog 200 wide, this is 1919 / 2 - 199 / 2 = 959
    // - 99 = 860.
    EXPECT_EQ(own.x(), (area.left() + area.right()) / 2 - (own.right() - own.left()) / 2);
    EXPECT_EQ(own.y(), (area.top() + area.bottom()) / 2 - (own.bottom() - own.top()) / 2);
}

TEST(WindowUtilities, CentreOnScreenNeedsAParent)
{
    QWidget orphan;
    orphan.move(7, 9);
    centerOnScreen(&orphan);
    EXPECT_EQ(orphan.pos(), QPoint(7, 9));
}

TEST(WindowUtilities, AlignGridFirstColumnsUsesTheWidestLabel)
{
    QWidget page;
    auto* first = new QGridLayout;
    auto* second = new QGridLayout;
    auto* shortLabel = new QLabel("Short");
    auto* longLabel = new QLabel("A much longer label text");
    first->addWidget(shortLabel, 0, 0);
    first->addWidget(new QLabel("value"), 0, 1);
    second->addWidget(longLabel, 1, 0);
    alignGridFirstColumns(first, second);
    // Both grids must get the width of the longer label, although it sits only in the second grid
    // and in another row.
    EXPECT_EQ(first->columnMinimumWidth(0), longLabel->sizeHint().width());
    EXPECT_EQ(second->columnMinimumWidth(0), longLabel->sizeHint().width());
    delete first;
    delete second;
    delete shortLabel;
    delete longLabel;
}

TEST(WindowUtilities, ComboBoxFitsItsWidestItem)
{
    QComboBox combo;
    combo.addItems({ "a", "a considerably wider item" });
    fitComboBoxWidthToItems(&combo);
    const QFontMetrics metrics(combo.font());
    const QRect m = metrics.boundingRect(QLatin1Char('m'));
    // The width is the widest item's text plus the arrow plus one "m". As right() is inclusive,
    // right - left + 1 is the full width of the "m" box: edges 0 and 9 give 10.
    EXPECT_EQ(combo.minimumWidth(), metrics.horizontalAdvance("a considerably wider item")
            + comboArrowWidth(&combo) + m.right() - m.left() + 1);
    applyComboPadding(&combo);
    EXPECT_TRUE(combo.styleSheet().startsWith("QComboBox { padding-right: "));
}

TEST(WindowUtilities, ButtonSymbolComesFromTheIconTheme)
{
    const QString previousTheme = QIcon::themeName();
    QToolButton button;
    button.setArrowType(Qt::UpArrow);
    // Both the theme and the fallback theme must be unknown, or the icon could still be found. The
    // button then has to keep its arrow, so it is not left blank.
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    QIcon::setFallbackThemeName(QStringLiteral("no-such-theme"));
    setButtonSymbol(&button, 2);
    EXPECT_EQ(button.arrowType(), Qt::UpArrow);
    EXPECT_TRUE(button.icon().isNull());

    QIcon::setThemeName(QStringLiteral("Adwaita"));
    if (!QIcon::hasThemeIcon(QStringLiteral("go-up")))
        GTEST_SKIP() << "adwaita-icon-theme is not installed";
    // Once an icon is found, the arrow type must be cleared, since QToolButton draws an arrow in
    // place of the icon while one is set.
    setButtonSymbol(&button, 2);
    EXPECT_EQ(button.arrowType(), Qt::NoArrow);
    EXPECT_FALSE(button.icon().isNull());
    QIcon::setThemeName(previousTheme);
}

TEST(WindowUtilities, CentreOverReferenceFrame)
{
    QWidget reference;
    reference.setGeometry(100, 100, 400, 300);
    QWidget window;
    window.resize(100, 50);
    centerOver(&reference, &window);
    const QRect target = reference.frameGeometry();
    // The midpoint comes from inclusive edges but the window's half from its full width. Without
    // frame margins, x is (100 + 499) / 2 - 100 / 2 = 299 - 50 = 249.
    EXPECT_EQ(window.frameGeometry().x(), (target.left() + target.right()) / 2 - window.frameGeometry().width() / 2);
    EXPECT_EQ(window.frameGeometry().y(), (target.top() + target.bottom()) / 2 - window.frameGeometry().height() / 2);
}
