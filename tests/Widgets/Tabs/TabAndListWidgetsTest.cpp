/*
 * Checks two customised Qt widgets against the stock behaviour. The tab widget is compared with a
 * plain QTabWidget holding the same titles, so the expected sizes don't depend on style or font,
 * apart from the 40 pixel limit. The list widget gets drag and drop events built by hand and sent
 * to its viewport, where item views receive them, with the payload taken from another list's
 * model.
 */
#include "Widgets/Tabs/CustomListWidget.h"
#include "Widgets/Tabs/CustomTabWidget.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The tab widget takes ownership of the empty pages. It is resized and shown so that the tab bar
// has laid out its tabs before their rectangles are read.
void addTabs(QTabWidget& tabs, const QStringList& titles)
{
    for (const QString& title : titles)
        tabs.addTab(new QWidget, title);
    tabs.resize(600, 200);
    tabs.show();
}

// Passing the list to the constructor appends the item and makes the list its owner. The id in
// Qt::UserRole is the command number, which identifies the item independently of its text.
QListWidgetItem* commandItem(QListWidget& list, const char* text, int id, const QIcon& icon = QIcon())
{
    auto* item = new QListWidgetItem(icon, QString::fromLatin1(text), &list);
    item->setData(Qt::UserRole, id);
    return item;
}

} // namespace

TEST(CustomTabWidget, OnlyTheFourthTabIsKeptNarrow)
{
    CustomTabWidget custom;
    QTabWidget plain;
    addTabs(custom, { "Sine", "Noise", "Glide" });
    addTabs(plain, { "Sine", "Noise", "Glide" });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(custom.tabBar()->tabRect(i), plain.tabBar()->tabRect(i)) << i;

    // The fourth tab has index 3. A long title is cut to 40 pixels there, while the fifth tab may
    // grow past that again.
    custom.addTab(new QWidget, "A very long fourth title");
    EXPECT_EQ(custom.tabBar()->tabRect(3).width(), 40);
    custom.addTab(new QWidget, "Fifth title that is long");
    EXPECT_GT(custom.tabBar()->tabRect(4).width(), 40);

    CustomTabWidget shortTitle;
    QTabWidget shortPlain;
    addTabs(shortTitle, { "a", "b", "c", "d" });
    addTabs(shortPlain, { "a", "b", "c", "d" });
    // 40 is an upper limit, not a fixed width: a one-letter title that needs less keeps its
    // natural width.
    const int natural = shortPlain.tabBar()->tabRect(3).width();
    EXPECT_EQ(shortTitle.tabBar()->tabRect(3).width(), std::min(natural, 40));
}

TEST(CustomListWidget, DropsOnTheFirstRowAreRefused)
{
    CustomListWidget list;
    commandItem(list, "Toolbar", 0);
    commandItem(list, "Open", 5);
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy handled(&list, &CustomListWidget::handledDropEvent);

    QListWidget source;
    commandItem(source, "Save", 7);
    // mimeData() hands over a new object, and the drop event only points to it, so it has to
    // outlive the event.
    std::unique_ptr<QMimeData> mime(source.model()->mimeData({ source.model()->index(0, 0) }));
    // Aims at the middle of row 0. A refusal shows in three ways: the event is not accepted, the
    // count stays at 2 and no signal is sent.
    QDropEvent onFirst(QPointF(list.visualItemRect(list.item(0)).center()), Qt::CopyAction, mime.get(),
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &onFirst);
    EXPECT_FALSE(onFirst.isAccepted());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(handled.count(), 0);
}

TEST(CustomListWidget, PerformedDropTakesIconsFromThePartnerAndIsAnnounced)
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    CustomListWidget list;
    QListWidget partner;
    list.partnerList = &partner;
    commandItem(list, "Toolbar", 0);
    commandItem(list, "Open", 5);
    commandItem(partner, "Save", 7, QIcon(red));
    list.setDragDropMode(QAbstractItemView::DragDrop); // as the customisation dialog sets it
    list.resize(200, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy handled(&list, &CustomListWidget::handledDropEvent);

    // The dragged item's data without its icon, as another list's drag carries it.
    QListWidget plainSource;
    // Same id 7 as the partner's item but no icon, so an icon on the added item can only have come
    // from the partner.
    commandItem(plainSource, "Save", 7);
    std::unique_ptr<QMimeData> mime(plainSource.model()->mimeData({ plainSource.model()->index(0, 0) }));
    const QRect below = list.visualItemRect(list.item(1));
    // Close to the lower edge of the last row, so that the drop counts as below that item rather
    // than on it, and away from the first row, which refuses drops.
    const QPoint target(below.center().x(), below.bottom() - 1);
    // Enter and move go ahead of the drop, as in a real drag, so the view has handled the drag
    // before the drop arrives.
    QDragEnterEvent enter(target, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QDragMoveEvent move(target, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    QDropEvent drop(QPointF(target), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(handled.count(), 1);
    QListWidgetItem* added = list.findItems("Save", Qt::MatchExactly).value(0);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->icon().isNull()) << "the icon comes from the partner's item of the same command";
}
