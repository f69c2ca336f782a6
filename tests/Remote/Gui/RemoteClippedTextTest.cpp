#include "Remote/Gui/RemoteGuiCommands.h"

#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "RemoteTestSupport.h"
#include "Support/MainWindowInterface.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Widgets placed by hand on the main window's central widget, so that their sizes are exact.
class RemoteClippedTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        central = new QWidget;
        central->setObjectName("page");
        ui.window.setCentralWidget(central);
        ui.window.resize(600, 400);
        ui.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.window));
        commands.registerInto(dispatcher);
    }
    QJsonArray report(const QJsonObject& params = { { "target", "main" } })
    {
        QApplication::processEvents();
        return dispatcher.dispatch(RemoteTest::request("window.clippedText", 1, params))
            ->value("result")
            .toArray();
    }
    QLabel* label(const QString& text, const QSize& size, int y)
    {
        auto* label = new QLabel(text, central);
        label->setGeometry(QRect(QPoint(10, y), size));
        label->show();
        return label;
    }

    RemoteTest::MainWindowInterface ui;
    QWidget* central = nullptr;
    RemoteGuiCommands commands { ui, nullptr };
    JsonRpcDispatcher dispatcher;
};

TEST_F(RemoteClippedTextTest, ALabelOnePixelShortIsReportedWithItsPlace)
{
    QLabel* fits = label("Fits exactly", QSize(), 10);
    fits->resize(fits->sizeHint());
    QLabel* tight = label("One pixel short", QSize(), 60);
    tight->setObjectName("tight");
    const QSize hint = tight->sizeHint();
    tight->resize(hint.width() - 1, hint.height());
    const QJsonArray found = report();
    ASSERT_EQ(found.size(), 1);
    const QJsonObject item = found[0].toObject();
    EXPECT_EQ(item.value("kind"), "label");
    EXPECT_EQ(item.value("className"), "QLabel");
    EXPECT_EQ(item.value("path"), "page/tight");
    EXPECT_EQ(item.value("axis"), "width");
    EXPECT_EQ(item.value("need").toInt(), item.value("have").toInt() + 1);
    const QPoint at = tight->mapTo(&ui.window, QPoint(0, 0));
    EXPECT_EQ(item.value("rect").toArray(), QJsonArray({ at.x(), at.y(), hint.width() - 1, hint.height() }));
}

TEST_F(RemoteClippedTextTest, WidgetsThatShowNoTextOrAreHiddenAreLeftOut)
{
    QLabel* picture = label("A long caption beside a picture", QSize(5, 5), 10);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    picture->setPixmap(pixmap);
    auto* tool = new QToolButton(central);
    tool->setText("A very long tool text");
    tool->setIcon(QIcon(pixmap));
    tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tool->setGeometry(10, 40, 8, 8);
    tool->show();
    // Without an icon the same button shows its text.
    auto* textual = new QToolButton(central);
    textual->setObjectName("textual");
    textual->setText("Move Down");
    textual->setToolButtonStyle(Qt::ToolButtonIconOnly);
    textual->setGeometry(10, 60, 8, textual->sizeHint().height());
    textual->show();
    QLabel* hidden = label("Hidden and clipped", QSize(5, 5), 80);
    hidden->hide();
    QLabel* wrapped = label("Wrapped text that needs several lines at this width", QSize(60, 300), 120);
    wrapped->setObjectName("qt_wrapped");
    wrapped->setWordWrap(true);
    QJsonArray found = report();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].toObject().value("kind"), "toolbutton");
    EXPECT_EQ(found[0].toObject().value("path"), "page/textual");
    textual->hide();
    EXPECT_EQ(report(), QJsonArray());
    wrapped->resize(60, 10);
    found = report();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].toObject().value("axis"), "height");
    EXPECT_EQ(found[0].toObject().value("path"), "page");
}

TEST_F(RemoteClippedTextTest, AComboReportsItsWidestOtherEntry)
{
    auto* combo = new QComboBox(central);
    combo->addItems({ "A", "A much longer entry than fits", "B" });
    combo->setGeometry(10, 10, 80, combo->sizeHint().height());
    combo->show();
    const QJsonArray found = report();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].toObject().value("kind"), "combo item");
    EXPECT_EQ(found[0].toObject().value("text"), "A much longer entry than fits");
}

TEST_F(RemoteClippedTextTest, TargetsAreCheckedByName)
{
    const auto reply
        = *dispatcher.dispatch(RemoteTest::request("window.clippedText", 1, { { "target", "Main" } }));
    EXPECT_EQ(reply.value("error").toObject().value("message"),
        "unknown target: Main (main | options | modal | modeless)");
    EXPECT_EQ(
        reply.value("error").toObject().value("data").toObject(), QJsonObject({ { "target", "Main" } }));
    const auto none = *dispatcher.dispatch(RemoteTest::request("window.clippedText", 1));
    EXPECT_EQ(none.value("error").toObject().value("message"), "no modeless dialog is open");
}

} // namespace
