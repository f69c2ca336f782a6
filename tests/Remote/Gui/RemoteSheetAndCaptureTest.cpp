/*
 * Drives the remote commands for the Settings sheet, window capture and screenshot profiles
 * through a JSON-RPC dispatcher, with doubles in place of the real sheet, capture and applier. The
 * fixture registers the commands into its dispatcher; a test sends a request by method name and
 * compares the JSON that comes straight back, with no socket between. The doubles record what
 * reached them, so a test can check side effects as well as replies. Written files go to the
 * fixture's temporary directory.
 */
#include "Remote/Gui/RemoteGuiCommands.h"

#include "Profiles/Profile.h"
#include "Remote/Gui/RemoteCapture.h"
#include "Remote/Gui/RemoteProfileApplier.h"
#include "Remote/Gui/RemoteSettingsSheet.h"
#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "RemoteTestSupport.h"
#include "Support/MainWindowInterface.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMainWindow>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// Pages 1 (two tabs with pages of their own), 2 (no tabs) and 5 (tabs without pages).
class SheetDouble : public RemoteSettingsSheet {
public:
    // Null until open() has run. After close() the pointer stays and the widget is merely hidden,
    // so a non-null sheet is not yet an open one.
    QWidget* sheet() const override { return made ? const_cast<ModelessDialog*>(&widget) : nullptr; }
    void open() override
    {
        ++opened;
        made = true;
        widget.show();
    }
    void close() override { widget.hide(); }
    std::vector<int> pageNumbers() const override { return { 1, 2, 5 }; }
    // Page 1 has no fixed identifier: it answers with that of its current tab, so the page's
    // identifier changes after setCurrentTab(1, 1). The options.show test depends on this.
    QString helpId(int page) const override
    {
        if (page == 1)
            return currentTab[1] == 0 ? "ref-settings-recording" : "ref-settings-recording-video";
        return page == 2 ? "ref-settings-playback" : "ref-settings-colormap";
    }
    QString title(int page) const override { return QString("Page %1").arg(page); }
    // The ampersand in "&Audio" is a Qt mnemonic marker that the listing must drop, and the empty
    // identifier of "Colours" must leave helpPageId out of the listed tab.
    std::vector<Tab> tabs(int page) const override
    {
        if (page == 1)
            return { { "&Audio", "ref-settings-recording" }, { "Video", "ref-settings-recording-video" } };
        if (page == 5)
            return { { "Colours", "" } };
        return {};
    }
    void selectPage(int page) override { selected = page; }
    void setCurrentTab(int page, int tab) override { currentTab[page] = tab; }

    ModelessDialog widget;
    bool made = false;
    int opened = 0;
    int selected = 0;
    mutable std::map<int, int> currentTab { { 1, 0 }, { 5, 0 } };
};

class CaptureDouble : public RemoteCapture {
public:
    bool hasGraphWindow() const override { return graph; }
    QImage grabGraphWindow() override
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    }
    bool hasExportView() const override { return exportView; }
    QImage captureExportImage() override { return {}; }
    // Swaps the image's extension for .tqshot, so view.jpg gives view.tqshot in the same folder.
    // The temporary QFile creates the file and closes it when the statement ends, which leaves it
    // empty but present.
    QString writeExportProfile(const QString& imagePath) override
    {
        if (!saveProfile)
            return {};
        const QString profile = imagePath.left(imagePath.lastIndexOf('.')) + ".tqshot";
        QFile(profile).open(QIODevice::WriteOnly);
        return profile;
    }

    bool graph = true;
    bool exportView = false;
    bool saveProfile = false;
};

class ApplierDouble : public RemoteProfileApplier {
public:
    bool isScreenshotProfile(const Profile&) const override { return screenshot; }
    std::optional<QString> unreproducibleReason(const Profile&) const override { return reason; }
    // The view row is added when the Session bit is set, so the reply shows whether that part was
    // asked for. Its numbers come back as pane 0, session 41, and 512 recorded against 256 actual
    // frames per pixel.
    Report apply(const Profile&, const QString& folder, int parts) override
    {
        appliedParts = parts;
        mediaFolder = folder;
        Report report;
        report.applied = { "Environment" };
        report.skipped = { "Toolbars" };
        if (parts & Session)
            report.views.push_back({ 0, 41, 512, 256 });
        return report;
    }

    bool screenshot = true;
    std::optional<QString> reason;
    // Stays at -1 until apply() runs, a value outside the 0 to 15 that the four parts can make.
    int appliedParts = -1;
    QString mediaFolder;
};

class Interface : public RemoteTest::MainWindowInterface {
public:
    QWidget* optionsSheet() const override { return sheet.sheet(); }
    RemoteSettingsSheet* settingsSheet() override { return &sheet; }
    RemoteCapture* capture() override { return &captures; }
    RemoteProfileApplier* profileApplier() override { return &applier; }

    SheetDouble sheet;
    CaptureDouble captures;
    ApplierDouble applier;
};

// The member order matters: commands is built from ui, so ui comes first, and dispatcher comes
// last so that it goes, with the handlers registered in it, before the objects they work on.
class RemoteSheetAndCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { commands.registerInto(dispatcher); }
    // The reply comes back from the same call. The optional is dereferenced unchecked, which
    // relies on a request with an id, here 1, being answered.
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        return *dispatcher.dispatch(RemoteTest::request(method, 1, params));
    }
    // Prints an unexpected error reply but goes on with an empty object, since ASSERT cannot be
    // used in a function that returns a value. Array results are read through call() instead.
    QJsonObject result(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = call(method, params);
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("result").toObject();
    }
    static QJsonObject error(const QJsonObject& reply) { return reply.value("error").toObject(); }
    QString file(const char* name) const { return QString::fromStdString(temp.file(name).string()); }

    TestSupport::TempDir temp;
    Interface ui;
    RemoteGuiCommands commands { ui, nullptr };
    JsonRpcDispatcher dispatcher;
};

TEST_F(RemoteSheetAndCaptureTest, PagesAreListedWithTheirTabs)
{
    const QJsonArray pages = call("options.listPages").value("result").toArray();
    EXPECT_EQ(ui.sheet.opened, 1);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].toObject(),
        QJsonObject({ { "pageId", 1 }, { "helpPageId", "ref-settings-recording" }, { "title", "Page 1" },
            { "tabs",
                QJsonArray { QJsonObject { { "tab", 0 }, { "title", "Audio" },
                                 { "helpPageId", "ref-settings-recording" } },
                    QJsonObject { { "tab", 1 }, { "title", "Video" },
                        { "helpPageId", "ref-settings-recording-video" } } } } }));
    EXPECT_FALSE(pages[1].toObject().contains("tabs"));
    EXPECT_EQ(pages[2].toObject().value("tabs").toArray(),
        QJsonArray({ QJsonObject { { "tab", 0 }, { "title", "Colours" } } }));
    call("options.listPages");
    EXPECT_EQ(ui.sheet.opened, 1);
}

TEST_F(RemoteSheetAndCaptureTest, PagesAreShownByNumberOrHelpIdentifier)
{
    EXPECT_EQ(
        error(call("options.show")).value("message"), "pass pageId or helpPageId (see options.listPages)");
    // The parameters are checked first: a request that names no page does not open the sheet.
    EXPECT_EQ(ui.sheet.opened, 0);
    // Page 1 stands on its Audio tab, so the Video identifier is not the page's own and is found
    // among its tabs. The reply names tab 1, and its helpPageId already reads Video because the
    // tab was switched before the reply was built.
    EXPECT_EQ(result("options.show", { { "helpPageId", "ref-settings-recording-video" } }),
        QJsonObject({ { "pageId", 1 }, { "helpPageId", "ref-settings-recording-video" },
            { "title", "Page 1" }, { "tab", 1 } }));
    // The page's own identifier now names it: no tab is switched.
    EXPECT_FALSE(
        result("options.show", { { "helpPageId", "ref-settings-recording-video" } }).contains("tab"));
    EXPECT_EQ(result("options.show", { { "helpPageId", "ref-settings-recording-video" }, { "tab", 0 } })
                  .value("helpPageId"),
        "ref-settings-recording");
    // With both given, pageId decides: the identifier belongs to page 1, yet page 2 is shown.
    EXPECT_EQ(result("options.show", { { "pageId", 2 }, { "helpPageId", "ref-settings-recording" } })
                  .value("pageId"),
        2);

    struct Case {
        QJsonObject params;
        QString message;
        QJsonValue data;
    };
    const Case cases[] = {
        { { { "pageId", 12 } }, "no such Settings page (see options.listPages)",
            QJsonObject { { "pageId", 12 } } },
        { { { "helpPageId", "nope" } }, "no such Settings page (see options.listPages)",
            QJsonObject { { "helpPageId", "nope" } } },
        { { { "pageId", 2 }, { "tab", 0 } }, "the page has no tab 0", QJsonValue::Undefined },
        { { { "pageId", 1.5 } }, "non-integer parameter \"pageId\"", QJsonObject { { "param", "pageId" } } },
    };
    for (const Case& c : cases) {
        const QJsonObject e = error(call("options.show", c.params));
        EXPECT_EQ(e.value("code").toInt(), -32602);
        EXPECT_EQ(e.value("message").toString(), c.message);
        // Reading an absent key gives Undefined, so a case that expects it checks that the error
        // has no data at all.
        EXPECT_EQ(e.value("data"), c.data);
    }
    EXPECT_EQ(ui.sheet.selected, 2);
    EXPECT_EQ(result("options.close"), QJsonObject({ { "closed", true } }));
    // The sheet object still exists here, hidden: closing it again is no error and answers false.
    EXPECT_EQ(result("options.close"), QJsonObject({ { "closed", false } }));
}

TEST_F(RemoteSheetAndCaptureTest, CapturesAreWrittenWhereAskedWithTheirProfile)
{
    const QString nested = file("a/b/c/view.png");
    QJsonObject got = result("window.grab", { { "target", "view" }, { "path", nested } });
    // The whole object is compared, so this also checks that profilePath is left out when the
    // capture wrote no profile.
    EXPECT_EQ(got,
        QJsonObject({ { "path", QDir::toNativeSeparators(nested) }, { "width", 40 }, { "height", 30 },
            { "devicePixelRatio", 1 } }));
    EXPECT_EQ(QImageReader(nested).format(), "png");
    EXPECT_EQ(QImage(nested).pixelColor(5, 5), QColor(Qt::blue));

    ui.captures.saveProfile = true;
    const QString jpeg = file("view.jpg");
    got = result("window.grab", { { "target", "view" }, { "path", jpeg } });
    EXPECT_EQ(QImageReader(jpeg).format(), "jpeg");
    EXPECT_EQ(got.value("profilePath"), QDir::toNativeSeparators(file("view.tqshot")));
    EXPECT_TRUE(QFile::exists(file("view.tqshot")));

    ModelessDialog dialog;
    dialog.resize(120, 80);
    dialog.show();
    got = result("window.grab", { { "target", "modeless" }, { "path", file("dialog.png") } });
    // The dialog's size is in logical pixels, the image's in device pixels: at a ratio of 1.5, 120
    // becomes 180.
    EXPECT_EQ(got.value("width").toInt(), qRound(120 * dialog.devicePixelRatio()));
}

TEST_F(RemoteSheetAndCaptureTest, TheMainWindowIsGrabbedFromTheScreen)
{
    auto* central = new QWidget;
    // Makes Qt fill the widget with its palette's Window colour, the colour the test looks for in
    // the grab.
    central->setAutoFillBackground(true);
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, QColor(200, 30, 90));
    central->setPalette(palette);
    ui.window.setCentralWidget(central);
    // With 300 by 200 here, the offset of (340, 260) from the bottom right corner leaves 40 pixels
    // across and 60 down for the window's frame.
    ui.window.resize(300, 200);
    // The display is shared with other test processes, whose windows open at its top left and in
    // its middle: this one stands in the bottom right corner, and a grab that another window
    // covered is taken again.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        ui.window.move(screen->availableGeometry().bottomRight() - QPoint(340, 260));
    const QString path = file("main.png");
    QJsonObject got;
    QImage image;
    QColor seen;
    // Stops at the first grab that shows the colour. After five tries the last one is kept, and
    // the final check fails with the colour really seen.
    for (int attempt = 0; attempt < 5 && seen != QColor(200, 30, 90); ++attempt) {
        ui.window.showMinimized();
        QApplication::processEvents();
        got = result("window.grab", { { "target", "main" }, { "path", path } });
        EXPECT_TRUE(ui.window.isVisible() && !ui.window.isMinimized());
        image = QImage(path);
        ASSERT_FALSE(image.isNull());
        // The image starts at the frame's corner, while the central widget's geometry counts from
        // the client area, so the frame's left and top widths are added. With a frame of 8 left
        // and 31 above, a centre of (149, 99) lies at (157, 130). The next line scales this from
        // logical to device pixels.
        const QPoint inside = ui.window.mapTo(&ui.window, central->geometry().center())
            - ui.window.frameGeometry().topLeft() + ui.window.geometry().topLeft();
        seen = image.pixelColor(inside * ui.window.devicePixelRatio());
    }
    EXPECT_EQ(got.value("width").toInt(), image.width());
    EXPECT_GE(image.width(), qRound(300 * ui.window.devicePixelRatio()));
    EXPECT_EQ(seen, QColor(200, 30, 90));
}

TEST_F(RemoteSheetAndCaptureTest, GrabErrorsComeBeforeAnyFile)
{
    ui.captures.graph = false;
    struct Case {
        QJsonObject params;
        int code;
        QString message;
    };
    // No graph window, export view, dialog or sheet is there, so a -32602 shows that the
    // parameters were checked before the target was looked for. That is how the relative path is
    // refused. Target names are case-sensitive: "View" is not "view".
    const Case cases[] = {
        { { { "target", "view" }, { "path", "shot.png" } }, -32602, {} },
        { { { "target", "View" }, { "path", file("x.png") } }, -32602,
            "unknown target: View (main | view | export | modal | modeless | options)" },
        { { { "target", "view" }, { "path", file("x.png") } }, -32000, "no analyzer window to capture" },
        { { { "target", "export" }, { "path", file("x.png") } }, -32002, "no session with a view is open" },
        { { { "target", "modal" }, { "path", file("x.png") } }, -32000, "no modal dialog is open" },
        { { { "target", "options" }, { "path", file("x.png") } }, -32000,
            "the Settings sheet is not open (options.show opens it)" },
    };
    for (const Case& c : cases) {
        const QJsonObject e = error(call("window.grab", c.params));
        EXPECT_EQ(e.value("code").toInt(), c.code);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(e.value("message").toString(), c.message);
        }
    }
    ui.captures.graph = true;
    const QString odd = file("x.unknownformat");
    EXPECT_EQ(error(call("window.grab", { { "target", "view" }, { "path", odd } })).value("message"),
        QString("cannot write %1 (unsupported extension?)").arg(odd));
    EXPECT_FALSE(QFile::exists(file("x.png")));
}

TEST_F(RemoteSheetAndCaptureTest, ProfilesAreCheckedBeforeAnythingIsApplied)
{
    const QString missing = file("gone.tqshot");
    const QString shot = file("shot.tqshot");
    QFile out(shot);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<Profile/>");
    out.close();
    // With an empty message, code -32003 is checked for its fixed prefix alone, as the rest comes
    // from reading the XML; under another code the message is not compared.
    struct Case {
        QJsonObject params;
        int code;
        QString message;
        QJsonValue data;
    };
    // Presence counts, not content: an empty xml beside a path is already one too many. The parts
    // cases also pass an empty xml, which on its own is refused as no screenshot profile, so their
    // messages show that parts is checked first.
    const Case cases[] = {
        { {}, -32602, "pass either path or xml", QJsonValue::Undefined },
        { { { "path", shot }, { "xml", "" } }, -32602, "pass either path or xml", QJsonValue::Undefined },
        { { { "xml", "" }, { "parts", "session" } }, -32602,
            "parts must be an array of: environment, presentation, window, session", QJsonValue::Undefined },
        { { { "xml", "" }, { "parts", QJsonArray { "Session" } } }, -32602,
            "unknown part: Session (environment | presentation | window | session)", QJsonValue::Undefined },
        { { { "path", "shot.tqshot" } }, -32602, {},
            QJsonObject { { "param", "path" }, { "path", "shot.tqshot" } } },
        { { { "path", missing } }, -32003, "file not found: " + missing,
            QJsonObject { { "path", missing } } },
        { { { "xml", "<Profile><unclosed>" } }, -32003, {}, QJsonObject() },
    };
    for (const Case& c : cases) {
        const QJsonObject e = error(call("profile.apply", c.params));
        EXPECT_EQ(e.value("code").toInt(), c.code) << e.value("message").toString().toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(e.value("message").toString(), c.message);
        } else if (c.code == -32003) {
            EXPECT_TRUE(e.value("message").toString().startsWith("could not read the profile: "));
        }
        EXPECT_EQ(e.value("data"), c.data) << e.value("message").toString().toStdString();
    }
    // From here the applier's verdict decides. The error's data names the path when the profile
    // came from a file and is an empty object when it came as text.
    ui.applier.screenshot = false;
    QJsonObject e = error(call("profile.apply", { { "path", shot } }));
    EXPECT_EQ(e.value("message"), "not a screenshot profile: it has no <Views>, <Window> or <Environment>");
    EXPECT_EQ(e.value("data").toObject(), QJsonObject({ { "path", shot } }));
    // An empty text loads nothing: no screenshot profile, rather than unreadable XML.
    e = error(call("profile.apply", { { "xml", "" } }));
    EXPECT_EQ(e.value("code").toInt(), -32602);
    EXPECT_EQ(e.value("message"), "not a screenshot profile: it has no <Views>, <Window> or <Environment>");
    EXPECT_EQ(e.value("data").toObject(), QJsonObject());
    ui.applier.screenshot = true;
    ui.applier.reason = "a live recording";
    e = error(call("profile.apply", { { "xml", "<Profile/>" } }));
    EXPECT_EQ(e.value("code").toInt(), -32000);
    EXPECT_EQ(e.value("data").toObject(), QJsonObject({ { "reason", "a live recording" } }));
    // Still the starting value: not one of the requests in this test reached apply().
    EXPECT_EQ(ui.applier.appliedParts, -1);
}

TEST_F(RemoteSheetAndCaptureTest, TheAppliersReportIsReturned)
{
    const QString shot = file("shot.tqshot");
    QFile out(shot);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<Profile/>");
    out.close();
    // Empty warnings and notes are still listed as arrays, while views is missing from the second
    // reply below, whose report has no rows.
    EXPECT_EQ(result("profile.apply", { { "path", shot } }),
        QJsonObject({ { "applied", QJsonArray { "Environment" } }, { "skipped", QJsonArray { "Toolbars" } },
            { "warnings", QJsonArray() }, { "notes", QJsonArray() },
            { "views",
                QJsonArray { QJsonObject { { "pane", 0 }, { "session", 41 },
                    { "framesPerPixel", QJsonObject { { "recorded", 512 }, { "actual", 256 } } } } } } }));
    // All four parts are meant when none is named: 1 + 2 + 4 + 8 = 15.
    EXPECT_EQ(ui.applier.appliedParts, 15);
    EXPECT_EQ(ui.applier.mediaFolder, QFileInfo(shot).absolutePath());
    // The reason stands in the way of the session alone: a request for other parts goes through in
    // spite of it.
    ui.applier.reason = "a live recording";
    const QJsonObject rest = result(
        "profile.apply", { { "xml", "<Profile/>" }, { "parts", QJsonArray { "environment", "window" } } });
    EXPECT_FALSE(rest.contains("views"));
    // Two bits, 1 + 4, for environment and window; the Session bit is not among them, so the
    // double reported no view.
    EXPECT_EQ(ui.applier.appliedParts, 5);
    EXPECT_TRUE(ui.applier.mediaFolder.isEmpty());
}

} // namespace
