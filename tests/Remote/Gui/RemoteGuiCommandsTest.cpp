#include "Remote/Gui/RemoteGuiCommands.h"

#include "Engine/Facade/AppEngine.h"
#include "Engine/RemoteEngineDoubles.h"
#include "MainWindow/Window/MainWindow.h"
#include "Platform/PeerProcess/PeerProcess.h"
#include "Profiles/ActionString.h"
#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Host/RemoteControlHost.h"
#include "Remote/Host/RemoteHostWindow.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "Remote/Window/RemoteDocumentWindow.h"
#include "RemoteTestSupport.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>

using RemoteTest::Client;
using RemoteTest::line;
using RemoteTest::request;

namespace {

int idOf(const char* name)
{
    return ActionString::toID(name);
}

// A main window with a small menu bar, and the application around it.
class UserInterfaceDouble : public RemoteHostWindow, public RemoteUserInterface {
public:
    UserInterfaceDouble()
    {
        QMenu* file = window.menuBar()->addMenu("&File");
        add(file, "ID_FILE_OPEN", "&Open...");
        file->addSeparator();
        QMenu* recent = file->addMenu("Open &Recent");
        recent->addAction("a && b.wav");
        add(file, "ID_FILE_SAVE", "&Save")->setEnabled(false);
        QMenu* view = window.menuBar()->addMenu("&View");
        QAction* piano = add(view, "ID_VIEW_PIANO", "&Piano");
        piano->setCheckable(true);
        QAction* dialog = view->addAction("Ask…");
        QObject::connect(dialog, &QAction::triggered, [this] {
            QDialog modal(&window);
            modal.setWindowTitle("Question");
            modal.exec();
            dialogsRun++;
        });
        actions[idOf("ID_EDIT_GENERATESOUND")] = dialog;
        QMenu* help = window.menuBar()->addMenu("&Help");
        help->addAction("Open")->setObjectName("helpOpen");
        QObject::connect(help->actions().last(), &QAction::triggered, [this] { helpOpened++; });
    }
    QAction* add(QMenu* menu, const char* name, const char* text)
    {
        QAction* action = menu->addAction(text);
        actions[idOf(name)] = action;
        return action;
    }

    // RemoteHostWindow.
    QWidget* hostWidget() override { return &window; }
    bool isStartupFinished() const override { return true; }
    bool isOpeningFile() const override { return false; }
    int waitCursorDepth() const override { return 0; }

    // RemoteUserInterface.
    QMainWindow* mainWindow() override { return &window; }
    QAction* action(int id) override
    {
        const auto found = actions.find(id);
        return found == actions.end() ? nullptr : found->second;
    }
    QString commandText(int id) override
    {
        QAction* shown = action(id);
        return shown ? MainWindow::cleanActionText(shown->text()) : QString();
    }
    bool isDebugMode() const override { return debugMode; }
    QStringList crashKinds() const override
    {
        return { "access", "abort", "terminate", "qfatal", "hang", "stackOverflow" };
    }
    void crashForTest(const QString& kind) override { crashed = kind; }
    int chosenLanguage() const override { return language; }
    QString languageName(int number) const override { return QString("language %1").arg(number); }
    QString languageCode() const override { return language == 0 ? "en_GB" : codes.value(language); }
    void applyLanguage(int number) override
    {
        language = number;
        applied++;
    }
    QWidget* optionsSheet() const override { return sheet; }

    QMainWindow window;
    std::map<int, QAction*> actions;
    bool debugMode = false;
    QString crashed;
    int language = 1;
    int applied = 0;
    int dialogsRun = 0;
    int helpOpened = 0;
    QWidget* sheet = nullptr;
    QStringList codes { "", "en", "de" };
};

int errorCode(const QJsonObject& reply)
{
    return reply.value("error").toObject().value("code").toInt();
}

QString errorMessage(const QJsonObject& reply)
{
    return reply.value("error").toObject().value("message").toString();
}

class RemoteGuiCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.createImplementation(std::make_unique<RemoteTest::EmptySessionFactory>(engine),
            std::make_unique<RemoteTest::SilentAudioFactory>());
        ui.window.resize(400, 300);
        ui.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ui.window));
        host = startRemoteControl(
            ui, &engine, RemoteTest::uniqueName(), RemoteHostExtensions { nullptr, &ui, nullptr });
        ASSERT_NE(host, nullptr);
        const int64_t self = QCoreApplication::applicationPid();
        host->bundle().server.setLauncher(self, PeerProcess::startTime(self));
    }
    void TearDown() override
    {
        delete host;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget != &ui.window && widget->isVisible())
                widget->close();
        }
        engine.shutdown();
    }
    std::unique_ptr<Client> connect()
    {
        auto client = std::make_unique<Client>();
        EXPECT_TRUE(client->connectTo(host->bundle().server.socketPath()));
        return client;
    }
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        if (!client)
            client = connect();
        return client->call(method, params);
    }
    QJsonObject result(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = call(method, params);
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("result").toObject();
    }
    QJsonArray list(const QString& method, const QJsonObject& params = {})
    {
        return call(method, params).value("result").toArray();
    }

    RemoteTest::LogCapture log;
    AppEngine engine { false, false };
    UserInterfaceDouble ui;
    RemoteControlHost* host = nullptr;
    std::unique_ptr<Client> client;
};

class NoDocuments : public RemoteDocumentWindow {
public:
    bool openFile(const QString&) override { return false; }
    int viewRestoreOverride() const override { return 0; }
    void setViewRestoreOverride(int) override { }
    bool saveAsProject(const QString&, bool) override { return false; }
    bool saveInPlace() override { return false; }
    bool addSecondTrack(const QString&, bool) override { return false; }
};

TEST_F(RemoteGuiCommandsTest, EveryMethodSetIsListeningAtTheStart)
{
    UserInterfaceDouble other;
    NoDocuments documents;
    const QString name = RemoteTest::uniqueName();
    RemoteControlHost* full
        = startRemoteControl(other, &engine, name, RemoteHostExtensions { &documents, &other, nullptr });
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("RemoteControl: listening on \"%1\", 56 methods").arg(name)));
    const QStringList names = full->dispatcher().methodNames();
    for (const char* method :
        { "file.open", "track.add", "app.quit", "window.grab", "profile.apply", "options.show" })
        EXPECT_TRUE(names.contains(method)) << method;
    delete full;
}

TEST(StripAcceleratorsTest, AmpersandsGoAndDoubledOnesStayOnce)
{
    const std::pair<const char*, const char*> cases[] = { { "&Open", "Open" },
        { "Save && Quit", "Save & Quit" }, { "End&", "End" }, { "a&&&b", "a&b" }, { "", "" } };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(RemoteGuiCommands::stripAccelerators(text), stripped) << text;
}

TEST_F(RemoteGuiCommandsTest, ActionsAreListedAndTriggeredByTheirNames)
{
    const QJsonArray actions = list("action.list");
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0].toObject(),
        QJsonObject({ { "name", "ID_FILE_OPEN" }, { "displayName", "Open" }, { "enabled", true },
            { "checkable", false }, { "checked", false } }));
    EXPECT_EQ(actions[2].toObject().value("displayName").toString(), "Ask");

    EXPECT_EQ(result("action.trigger", { { "name", "ID_VIEW_PIANO" } }),
        QJsonObject({ { "name", "ID_VIEW_PIANO" }, { "checked", true } }));
    struct Case {
        const char* name;
        int code;
        QString message;
    };
    const Case cases[] = { { "id_view_piano", -32602, "unknown action: id_view_piano" },
        { "ID_FILE_NEW", -32004, "action not present in this build: ID_FILE_NEW" },
        { "ID_FILE_SAVE", -32000, "action is disabled right now: ID_FILE_SAVE" } };
    for (const Case& c : cases) {
        const QJsonObject reply = call("action.trigger", { { "name", c.name } });
        EXPECT_EQ(errorCode(reply), c.code);
        EXPECT_EQ(errorMessage(reply), c.message);
        EXPECT_EQ(
            reply.value("error").toObject().value("data").toObject(), QJsonObject({ { "name", c.name } }));
    }
}

TEST_F(RemoteGuiCommandsTest, TheMenuBarIsWalkedDepthFirstWithoutSeparators)
{
    const QJsonArray entries = list("menu.list");
    QStringList paths;
    for (const QJsonValue& entry : entries)
        paths.append(entry.toObject().value("path").toString());
    EXPECT_EQ(paths,
        QStringList({ "File", "File/Open...", "File/Open Recent", "File/Open Recent/a & b.wav", "File/Save",
            "View", "View/Piano", "View/Ask…", "Help", "Help/Open" }));
    EXPECT_EQ(entries[1].toObject(),
        QJsonObject({ { "text", "Open..." }, { "path", "File/Open..." }, { "enabled", true },
            { "submenu", false }, { "actionId", "ID_FILE_OPEN" } }));
    EXPECT_TRUE(entries[2].toObject().value("submenu").toBool());
    EXPECT_EQ(entries[6].toObject().value("checked"), QJsonValue(false));
    EXPECT_FALSE(entries[9].toObject().contains("actionId"));
}

TEST_F(RemoteGuiCommandsTest, MenuEntriesAreFoundByTheirTextAndMenu)
{
    ui.actions.erase(idOf("ID_FILE_OPEN"));
    ui.window.menuBar()->actions()[0]->menu()->actions()[0]->setText("Open");
    EXPECT_EQ(result("menu.trigger", { { "text", "open" } }),
        QJsonObject({ { "text", "open" }, { "path", "File/Open" }, { "matches", 2 } }));
    EXPECT_EQ(ui.helpOpened, 0);
    EXPECT_EQ(result("menu.trigger", { { "text", "Open" }, { "menu", "help" } }).value("matches").toInt(), 1);
    EXPECT_EQ(ui.helpOpened, 1);
    EXPECT_EQ(result("menu.trigger", { { "text", "piano" } }).value("checked"), QJsonValue(true));

    struct Case {
        QJsonObject params;
        int code;
        QString message;
    };
    const Case cases[] = {
        { { { "text", "Open Recent" } }, -32602, "no menu entry named \"Open Recent\" (see menu.list)" },
        { { { "text", "&Piano" } }, -32602, "no menu entry named \"&Piano\" (see menu.list)" },
        { { { "text", "Save" } }, -32000, "menu entry is disabled right now: File/Save" },
        { { { "text", "Save" }, { "menu", 3 } }, -32602, "non-string parameter \"menu\"" },
    };
    for (const Case& c : cases) {
        const QJsonObject reply = call("menu.trigger", c.params);
        EXPECT_EQ(errorCode(reply), c.code);
        EXPECT_EQ(errorMessage(reply), c.message);
    }
}

// A trigger that opens a modal dialog keeps its request open; a second client still lists and
// closes the dialog, and then the first request is answered. What the dialog does not let through
// is refused at once, not held behind the trigger.
TEST_F(RemoteGuiCommandsTest, AModalOpenedByATriggerIsClosedFromAnotherClient)
{
    auto first = connect();
    auto second = connect();
    // The dialog's loop runs inside the first request: the second client speaks from a timer in it.
    QTimer::singleShot(300, [&] {
        second->send(line(request("action.list", 2)) + line(request("window.list", 3))
            + line(request("window.closeModal", 4)));
    });
    first->send(line(request("action.trigger", 1, { { "name", "ID_EDIT_GENERATESOUND" } })));
    ASSERT_TRUE(first->waitReplies(1, 10000));
    EXPECT_EQ(first->replies.at(0).value("result").toObject().value("name"), "ID_EDIT_GENERATESOUND");
    EXPECT_EQ(ui.dialogsRun, 1);
    ASSERT_TRUE(second->waitReplies(3));
    EXPECT_EQ(second->replies.at(0).value("id").toInt(), 2);
    const QJsonObject refused = second->replies.at(0).value("error").toObject();
    EXPECT_EQ(refused.value("code").toInt(), -32008);
    EXPECT_EQ(refused.value("data").toObject().value("title"), "Question");
    bool listed = false;
    for (const QJsonValue& window : second->replies.at(1).value("result").toArray())
        listed = listed
            || (window.toObject().value("kind") == "modal" && window.toObject().value("title") == "Question");
    EXPECT_TRUE(listed);
    EXPECT_EQ(second->replies.at(2).value("result").toObject(),
        QJsonObject({ { "closed", true }, { "className", "QDialog" } }));
    EXPECT_EQ(second->call("window.closeModal", {}, 5).value("result").toObject(),
        QJsonObject({ { "closed", false } }));
    EXPECT_TRUE(second->call("action.list", {}, 6).value("result").isArray());
}

TEST_F(RemoteGuiCommandsTest, AMessageBoxIsAnsweredWithItsEscapeButton)
{
    QMessageBox box(
        QMessageBox::Question, "Save Changes?", "Save?", QMessageBox::Save | QMessageBox::Cancel, &ui.window);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &box; }, 2000));
    EXPECT_EQ(
        result("window.closeModal"), QJsonObject({ { "closed", true }, { "className", "QMessageBox" } }));
    EXPECT_EQ(box.result(), QMessageBox::Cancel);
}

TEST_F(RemoteGuiCommandsTest, QuitRepliesBeforeTheWindowCloses)
{
    bool& option = engine.getOptions().closeFilesWithoutConfirmation;
    option = false;
    bool duringClose = false;
    struct Closing : QObject {
        bool& seen;
        bool& option;
        Closing(bool& s, bool& o)
            : seen(s)
            , option(o)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                seen = option;
            return false;
        }
    } filter(duringClose, option);
    ui.window.installEventFilter(&filter);
    EXPECT_EQ(errorMessage(call("app.quit", { { "discardChanges", 1 } })),
        "non-boolean parameter \"discardChanges\"");
    EXPECT_EQ(result("app.quit", { { "discardChanges", true } }), QJsonObject({ { "quitting", true } }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.window.isVisible(); }, 2000));
    EXPECT_TRUE(duringClose);
    EXPECT_FALSE(option);
}

TEST_F(RemoteGuiCommandsTest, CrashesOnlyInDebugModeAndWithGoodParameters)
{
    EXPECT_EQ(errorCode(call("app.crash", { { "delayMs", "x" } })), -32004);
    ui.debugMode = true;
    struct Case {
        QJsonObject params;
        QString message;
    };
    const Case cases[] = {
        { { { "delayMs", -1 } }, "delayMs must be 0-60000" },
        { { { "delayMs", 60001 } }, "delayMs must be 0-60000" },
        { { { "delayMs", 2.5 } }, "non-integer parameter \"delayMs\"" },
        { { { "kind", 7 } }, "non-string parameter \"kind\"" },
        { { { "kind", "Abort" } },
            "kind must be one of access, abort, terminate, qfatal, hang, stackOverflow" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorMessage(call("app.crash", c.params)), c.message);
    EXPECT_TRUE(ui.crashed.isEmpty());
    EXPECT_EQ(result("app.crash", { { "delayMs", 0 }, { "kind", "abort" } }),
        QJsonObject({ { "crashing", true }, { "delayMs", 0 }, { "kind", "abort" } }));
    EXPECT_TRUE(log.contains("app.crash: crashing (abort) in 0 ms, as asked over the remote channel"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.crashed == "abort"; }, 2000));
    EXPECT_EQ(result("app.crash", { { "delayMs", 60000 } }).value("kind"), "access");
}

TEST_F(RemoteGuiCommandsTest, LanguagesAreListedAndSwitchedByCode)
{
    const QJsonArray languages = list("language.list");
    ASSERT_EQ(languages.size(), 16);
    EXPECT_EQ(languages[1].toObject(),
        QJsonObject({ { "code", "en" }, { "displayName", "language 1" }, { "current", true } }));
    EXPECT_EQ(languages[12].toObject().value("code"), "zh_tw");
    EXPECT_EQ(result("language.set", { { "code", "DE" } }),
        QJsonObject({ { "code", "de" }, { "previous", "en" }, { "locale", "de" } }));
    EXPECT_EQ(result("language.set", { { "code", "de" } }).value("previous"), "de");
    EXPECT_EQ(ui.applied, 2);
    EXPECT_EQ(result("language.set", { { "code", "system" } }).value("locale"), "en_GB");
    const QJsonObject unknown = call("language.set", { { "code", "XX" } });
    EXPECT_EQ(errorMessage(unknown), "unknown language code: xx (see language.list)");
    EXPECT_EQ(unknown.value("error").toObject().value("data").toObject(), QJsonObject({ { "code", "xx" } }));
    EXPECT_EQ(ui.applied, 3);
}

TEST_F(RemoteGuiCommandsTest, TheAppearanceSwitchesAndReportsTheEarlierOne)
{
    int& theme = Options::KalventGraphOptions::global().iconTheme;
    const int saved = theme;
    theme = 1;
    EXPECT_EQ(result("appearance.set", { { "theme", "Dark" } }),
        QJsonObject({ { "theme", "dark" }, { "isDark", true }, { "previous", "light" } }));
    EXPECT_EQ(result("appearance.set", { { "theme", "dark" } }).value("previous"), "dark");
    EXPECT_EQ(result("appearance.get"), QJsonObject({ { "theme", "dark" }, { "isDark", true } }));
    const QJsonObject unknown = call("appearance.set", { { "theme", "Blue" } });
    EXPECT_EQ(errorMessage(unknown), "unknown theme: blue (light, dark, system)");
    EXPECT_EQ(
        unknown.value("error").toObject().value("data").toObject(), QJsonObject({ { "theme", "blue" } }));
    EXPECT_EQ(result("appearance.set", { { "theme", "light" } }).value("isDark"), false);
    theme = saved;
}

TEST_F(RemoteGuiCommandsTest, WindowsAreListedByKind)
{
    ModelessDialog first(&ui.window);
    first.setWindowTitle("First");
    first.show();
    ModelessDialog sheet(&ui.window);
    sheet.setWindowTitle("Settings");
    ui.sheet = &sheet;
    sheet.show();
    QTest::qWait(20);
    QStringList kinds;
    for (const QJsonValue& window : list("window.list"))
        kinds.append(
            window.toObject().value("kind").toString() + ":" + window.toObject().value("title").toString());
    kinds.sort();
    EXPECT_EQ(kinds, QStringList({ "main:", "modeless:First", "options:Settings" }));
    sheet.hide();
    EXPECT_EQ(errorMessage(call("window.listSelectors", { { "target", "options" } })),
        "the Settings sheet is not open (options.show opens it)");
    ui.sheet = nullptr;
}

TEST_F(RemoteGuiCommandsTest, SizesArePositiveAndMeasuredAfterTheResize)
{
    for (const auto& [width, height] : { std::pair { 0, 10 }, std::pair { 10, -5 } })
        EXPECT_EQ(errorMessage(call("window.setSize", { { "width", width }, { "height", height } })),
            "width and height must be positive");
    const QJsonObject size = result("window.setSize", { { "width", 320 }, { "height", 240 } });
    EXPECT_EQ(size.value("width").toInt(), ui.window.frameGeometry().width());
    EXPECT_EQ(size.value("windowHeight").toInt(), ui.window.height());
    EXPECT_TRUE(call("window.setSize", { { "width", 1 }, { "height", 1 } }).contains("result"));
}

// A dialog with nested tab widgets and selectors of every kind.
class SelectorDialog : public ModelessDialog {
public:
    explicit SelectorDialog(QWidget* parent)
        : ModelessDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        tabs = new QTabWidget(this);
        layout->addWidget(tabs);
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        inner = new QTabWidget(page);
        inner->addTab(new QWidget, "Inner");
        pageLayout->addWidget(inner);
        tabs->addTab(page, "&Waveform");
        tabs->addTab(new QWidget, "Pitch && Noise");
        tabs->addTab(new QWidget, "Off");
        tabs->setTabEnabled(2, false);

        shape = new QComboBox(page);
        shape->setObjectName("shape");
        shape->addItems({ "Sine", "Square", "Saw" });
        pageLayout->addWidget(shape);
        for (int i = 0; i < 2; ++i) {
            auto* twin = new QComboBox(page);
            twin->setObjectName("twin");
            twin->addItem("x");
            pageLayout->addWidget(twin);
        }
        auto* model = new QStandardItemModel(this);
        auto* parentItem = new QStandardItem("Modifiers");
        parentItem->appendRow(new QStandardItem("Vibrato"));
        auto* locked = new QStandardItem("Locked");
        locked->setFlags(Qt::ItemIsEnabled);
        parentItem->appendRow(locked);
        model->appendRow(parentItem);
        tree = new QTreeView(page);
        tree->setModel(model);
        pageLayout->addWidget(tree);
        auto* hidden = new QListView(tabs->widget(1));
        hidden->setModel(new QStringListModel({ "One" }, this));
        QObject::connect(shape, &QComboBox::activated, [this](int index) { activated = index; });
    }
    QTabWidget* tabs;
    QTabWidget* inner;
    QComboBox* shape;
    QTreeView* tree;
    int activated = -1;
};

TEST_F(RemoteGuiCommandsTest, TheOuterTabWidgetIsListedAndSwitched)
{
    SelectorDialog dialog(&ui.window);
    dialog.show();
    QTest::qWait(20);
    const QJsonArray tabs = list("window.listTabs");
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[0].toObject(),
        QJsonObject({ { "tab", 0 }, { "title", "Waveform" }, { "enabled", true }, { "current", true } }));
    EXPECT_EQ(tabs[1].toObject().value("title"), "Pitch & Noise");
    EXPECT_EQ(result("window.setTab", { { "tab", 1 } }),
        QJsonObject({ { "target", "modeless" }, { "tab", 1 }, { "title", "Pitch & Noise" } }));
    EXPECT_EQ(dialog.tabs->currentIndex(), 1);
    struct Case {
        QJsonObject params;
        int code;
        QString message;
    };
    const Case cases[] = {
        { { { "tab", 3 } }, -32602, "that window has no tab 3" },
        { { { "tab", -1 } }, -32602, "that window has no tab -1" },
        { { { "tab", 2 } }, -32000, "tab 2 is disabled" },
        { { { "tab", 0 }, { "target", "Modal" } }, -32602, "unknown target: Modal (modal | modeless)" },
        { { { "tab", 0 }, { "target", "modal" } }, -32000, "no modal dialog is open" },
        { { { "target", "modal" } }, -32602, "missing or non-integer parameter \"tab\"" },
    };
    for (const Case& c : cases) {
        const QJsonObject reply = call("window.setTab", c.params);
        EXPECT_EQ(errorCode(reply), c.code);
        EXPECT_EQ(errorMessage(reply), c.message);
    }
}

TEST_F(RemoteGuiCommandsTest, SelectorsAreNamedListedAndPicked)
{
    SelectorDialog dialog(&ui.window);
    dialog.show();
    QTest::qWait(20);
    const QJsonArray controls = list("window.listSelectors");
    // Named by object name when it is their own, else by class and position in the list.
    std::map<QString, QJsonObject> byName;
    for (int i = 0; i < controls.size(); ++i) {
        const QJsonObject control = controls[i].toObject();
        byName[control.value("control").toString()] = control;
        const QString className = control.value("className").toString();
        if (control.value("control") != "shape")
            EXPECT_EQ(control.value("control").toString(), QString("%1#%2").arg(className).arg(i));
    }
    ASSERT_EQ(byName.size(), 5u);
    ASSERT_EQ(byName.count("shape"), 1u);
    QString treeName;
    QString listName;
    for (const auto& [name, control] : byName) {
        if (control.value("kind") == "tree")
            treeName = name;
        if (control.value("kind") == "list")
            listName = name;
    }
    ASSERT_FALSE(treeName.isEmpty());
    ASSERT_FALSE(listName.isEmpty());
    EXPECT_EQ(byName["shape"].value("kind"), "combo");
    EXPECT_EQ(byName[treeName].value("items").toArray(),
        QJsonArray({ QJsonObject { { "text", "Modifiers" }, { "enabled", true }, { "depth", 0 } },
            QJsonObject { { "text", "Vibrato" }, { "enabled", true }, { "depth", 1 } },
            QJsonObject { { "text", "Locked" }, { "enabled", false }, { "depth", 1 } } }));
    const QJsonObject hiddenList = byName[listName];
    EXPECT_FALSE(hiddenList.value("visible").toBool());
    EXPECT_EQ(hiddenList.value("items").toArray(),
        QJsonArray({ QJsonObject { { "text", "One" }, { "enabled", true } } }));

    EXPECT_EQ(result("window.select", { { "control", "shape" }, { "item", 2 } }),
        QJsonObject({ { "target", "modeless" }, { "control", "shape" }, { "item", 2 }, { "text", "Saw" },
            { "current", 2 } }));
    EXPECT_EQ(dialog.activated, 2);
    EXPECT_EQ(
        result("window.select", { { "control", treeName }, { "item", 1 } }).value("current").toInt(), 1);
    EXPECT_TRUE(dialog.tree->isExpanded(dialog.tree->model()->index(0, 0)));

    dialog.shape->setEnabled(false);
    struct Case {
        QJsonObject params;
        int code;
        QString message;
    };
    const Case cases[] = {
        { { { "control", "nope" }, { "item", 0 } }, -32602,
            "that window has no control nope (window.listSelectors names them)" },
        { { { "control", "shape" }, { "item", 9 } }, -32000, "shape is disabled" },
        { { { "control", treeName }, { "item", 3 } }, -32602, treeName + " has no item 3" },
        { { { "control", treeName }, { "item", 2 } }, -32000, "item 2 of " + treeName + " is disabled" },
    };
    for (const Case& c : cases) {
        const QJsonObject reply = call("window.select", c.params);
        EXPECT_EQ(errorCode(reply), c.code);
        EXPECT_EQ(errorMessage(reply), c.message);
    }
}

} // namespace
