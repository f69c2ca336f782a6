/*
 * Drives the support request dialog without a user: tests fill its fields, call its slots and read
 * the message boxes that a subclass records instead of showing. A fake host, installed for each
 * fixture test, supplies the log, the settings file and the screen image. Where a request is
 * really sent, a loopback server takes it, and the multipart body is taken apart and compared
 * field by field. Tables cover the email check, the reading of replies and the cutting of audio
 * clips. The contact is kept in QSettings, so the fixture clears it before and after each of its
 * tests.
 */
#include "Online/Support/SendSupportRequestDialog.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Frames/FrameRange.h"
#include "Online/Http/MultipartSignature.h"
#include "Online/Support/CrashReportOffer.h"
#include "Online/Support/SupportReply.h"
#include "Online/Support/SupportRequestHost.h"

#include "Support/LogCapture.h"
#include "Support/LoopbackHttpsServer.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using OnlineTest::LoopbackHttpsServer;

// Answers with whatever a test put into its fields, and records the calls that would have shown a
// file or restarted the program.
class FakeHost : public SupportRequestHost {
public:
    QString log;
    QString settings;
    QImage grab;
    // What runSystemCheck returns; 0 stands for no test run.
    int systemCheckRuns = 0;
    QStringList shownFiles;
    // One entry per restart, true for safe mode.
    QList<bool> restarts;

    QString logFilePath() const override { return log; }
    QString userSettingsPath() const override { return settings; }
    QString versionText() const override { return QStringLiteral("6.0.2.10487"); }
    QImage grabMainWindow() override { return grab; }
    void showTextFile(QWidget*, const QString& path) override { shownFiles.append(path); }
    int runSystemCheck(QWidget*) override { return systemCheckRuns; }
    void restartProgram(bool safeMode) override { restarts.append(safeMode); }
};

struct Box {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Keeps the boxes in order and returns at once. A modal box would block the test, as nobody is
// there to close it.
class TestDialog : public SendSupportRequestDialog {
public:
    using SendSupportRequestDialog::SendSupportRequestDialog;
    QList<Box> boxes;

protected:
    void showBox(QMessageBox::Icon icon, const QString& title, const QString& text, Qt::TextFormat) override
    {
        boxes.append({ icon, title, text });
    }
};

// Splits a multipart/form-data body into field name -> (file name, content).
QMap<QString, QPair<QString, QByteArray>> formParts(const LoopbackHttpsServer::Post& post)
{
    QMap<QString, QPair<QString, QByteArray>> parts;
    // The boundary may stand in the header with or without quotes; the pattern captures it either
    // way. In the body it appears with two dashes in front.
    const QRegularExpressionMatch m
        = QRegularExpression("boundary=\"?([^\";]+)").match(QString::fromLatin1(post.contentType));
    const QByteArray delimiter = "--" + m.captured(1).toLatin1();
    qsizetype at = post.body.indexOf(delimiter);
    // Two dashes right behind a delimiter mark the closing one, which ends the loop.
    while (at >= 0 && post.body.mid(at + delimiter.size(), 2) != "--") {
        // The 2 steps over the line break that follows the delimiter.
        const qsizetype start = at + delimiter.size() + 2;
        // The line break before a delimiter belongs to the delimiter, not to the content. It is
        // searched for along with it and so stays out of the chunk.
        const qsizetype next = post.body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray chunk = post.body.mid(start, next - start);
        // An empty line parts headers from content. The four bytes of "\r\n\r\n" are skipped
        // below, so a chunk ending in "\r\n\r\ncrash" yields "crash".
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        const QString headers = QString::fromUtf8(chunk.left(split));
        // The leading space keeps the pattern from matching inside "filename=".
        const QString name = QRegularExpression(" name=\"([^\"]*)\"").match(headers).captured(1);
        const QString file = QRegularExpression("filename=\"([^\"]*)\"").match(headers).captured(1);
        // Plain fields get an empty file name. If a field name came twice, the later part would
        // replace the earlier.
        parts.insert(name, { file, chunk.mid(split + 4) });
        // next stands on the line break; two bytes on is the delimiter that the loop condition
        // expects.
        at = next + 2;
    }
    return parts;
}

class SupportRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings().remove("OnlineServices");
        clearContact();
        host.log = writeFile("Tonaspect Video.log", "Program started\n");
        host.settings = writeFile("UserSettings.tsy", "<Settings/>");
        // The size is checked again in the screenshot that reaches the server.
        host.grab = QImage(64, 48, QImage::Format_RGB32);
        host.grab.fill(Qt::darkCyan);
        SupportRequestHost::install(&host);
    }
    void TearDown() override
    {
        // host is a member and dies with the fixture, so it is uninstalled first.
        SupportRequestHost::install(nullptr);
        QSettings().remove("OnlineServices");
        clearContact();
    }

    // The contact is stored under the application name set here, whatever name the test process
    // has. A default-constructed QSettings picks its place by that name, so the name is switched
    // for the removal and put back.
    static void clearContact()
    {
        const QString saved = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("Tonaspect Video");
        QSettings().remove("SendSupportRequest");
        QCoreApplication::setApplicationName(saved);
    }

    QString writeFile(const QString& name, const QByteArray& contents)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return file.fileName();
    }

    void pointAt(const LoopbackHttpsServer& server)
    {
        QSettings settings;
        settings.beginGroup("OnlineServices");
        settings.setValue("supportApiHost", server.url().mid(QString("https://").size()));
        // The test that checks the hash signs with the same text, so the two must stay equal.
        settings.setValue("supportSignatureKey", "testkey0123456789testkey0123456789testke");
    }

    QTemporaryDir dir;
    FakeHost host;
};

TEST_F(SupportRequestTest, ModesSetTitleChoicesAndButtons)
{
    TestDialog support;
    EXPECT_EQ(support.windowTitle(), "Send Support Request");
    EXPECT_TRUE(support.textLabel->text().contains("log file</a> of Tonaspect Video."));
    EXPECT_TRUE(support.m_attachScreenshot->isChecked());
    EXPECT_TRUE(support.m_attachAudioRecording->isChecked());
    EXPECT_FALSE(support.m_attachProjectFile->isChecked()); // no active document
    EXPECT_FALSE(support.m_attachProjectFile->isEnabled());
    // isHidden reads the widget's own flag and so works on a dialog that was never shown, where
    // isVisible would be false for every child.
    EXPECT_TRUE(support.m_restartAppAfterCrash->isHidden());
    EXPECT_FALSE(support.buttonBox->button(QDialogButtonBox::Cancel)->isHidden());
    EXPECT_EQ(support.buttonBox->button(QDialogButtonBox::Ok)->text(), "Send");

    TestDialog crash(nullptr, true, "/tmp/report.plcrash");
    EXPECT_EQ(crash.windowTitle(), "Send crash report");
    // The 39 characters reach just into the closing tag, so the heading must end after
    // "unexpectedly". Once a crash time is set, "on" and the time follow there.
    EXPECT_EQ(crash.textLabel->text().left(39), "<h3>Tonaspect Video quit unexpectedly</");
    EXPECT_EQ(crash.m_msgLabel->text(), "Description:");
    EXPECT_FALSE(crash.messageEdit->placeholderText().isEmpty());
    for (QCheckBox* box :
        { crash.m_attachScreenshot, crash.m_attachAudioRecording, crash.m_attachProjectFile }) {
        EXPECT_TRUE(box->isHidden());
        // A hidden choice must be off as well, since the user could not take it back.
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_TRUE(crash.m_restartAppAfterCrash->isChecked());
    EXPECT_FALSE(crash.m_restartInSafeMode->isChecked());
    EXPECT_TRUE(crash.buttonBox->button(QDialogButtonBox::Cancel)->isHidden());

    // A crash time changes the dialog's form: the restart choice is hidden and unchecked, and
    // Cancel comes back.
    crash.setCrashTime(QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    EXPECT_TRUE(crash.textLabel->text().contains("quit unexpectedly on "));
    EXPECT_TRUE(crash.m_restartAppAfterCrash->isHidden());
    EXPECT_FALSE(crash.m_restartAppAfterCrash->isChecked());
    EXPECT_FALSE(crash.buttonBox->button(QDialogButtonBox::Cancel)->isHidden());
}

TEST_F(SupportRequestTest, LoginNameStandsInForAMissingStoredName)
{
    const QByteArray user = qgetenv("USER");
    qputenv("USER", "singer");
    TestDialog dialog;
    // The dialog reads USER while it is constructed, so the variable can be restored before the
    // checks.
    qputenv("USER", user);
    EXPECT_EQ(dialog.nameEdit->text(), "singer");
    EXPECT_TRUE(dialog.emailEdit->text().isEmpty());
}

TEST_F(SupportRequestTest, SendButtonChecksTheFormAndNeverClosesItByItself)
{
    TestDialog dialog;
    dialog.show();
    // The window must be on screen, because the test later asks whether it is still visible.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The field may already hold the login name, and the typed text would be added to it.
    dialog.nameEdit->clear();
    QTest::keyClicks(dialog.nameEdit, "Ann");
    QTest::keyClicks(dialog.emailEdit, "ann@example");
    QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ASSERT_EQ(dialog.boxes.size(), 1);
    EXPECT_EQ(dialog.boxes[0].title, "Invalid Input");
    EXPECT_TRUE(dialog.isVisible());

    const QImage grab = dialog.grab().toImage();
    EXPECT_GE(grab.width(), 420);
    // The form draws something: the heading's pixels differ from the window's background.
    const QColor background = grab.pixelColor(2, 2);
    // Samples every second pixel in both directions over the top quarter, where the heading
    // stands. The comparison adds 1 for each pixel unlike the background.
    int differing = 0;
    for (int x = 0; x < grab.width(); x += 2)
        for (int y = 0; y < grab.height() / 4; y += 2)
            differing += grab.pixelColor(x, y) != background;
    EXPECT_GT(differing, 50);

    QTest::mouseClick(dialog.buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(SupportEmail, PatternTable)
{
    // Upper case and a plus sign pass. A one-letter last part, a space, or nothing on one side of
    // the @ does not.
    const std::pair<const char*, bool> cases[] = {
        { "a.b+c@Example.COM", true },
        { "x@mail.example.org", true },
        { "x@example.c", false },
        { "x y@example.com", false },
        { "x@", false },
        { "@example.com", false },
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(SendSupportRequestDialog::isValidEmail(address), valid) << address;
}

TEST_F(SupportRequestTest, InvalidInputIsRefusedBeforeAnythingIsSent)
{
    struct Case {
        QString name, email;
        bool logExists;
        QString title, text;
    };
    // The first case has good input, so only the missing log can stop it. The second leaves both
    // fields blank and expects the message about the name, which shows that the name is checked
    // first and that blanks count as empty.
    const Case cases[] = {
        { "Ann", "ann@example.com", false, "Send Support Request",
            "The Tonaspect Video log file was not found. Run Tonaspect Video, reproduce the problem, then "
            "send the request again." },
        { "  ", "", true, "Invalid Input", "The name field is empty. Please enter your name." },
        { "Ann", " ", true, "Invalid Input", "The email field is empty. Please enter your email address." },
        { "Ann", "ann@example", true, "Invalid Input",
            "The email address you entered is invalid. Please enter a valid email address." },
    };
    // host.log is overwritten in each round, so the fixture's path is kept here.
    const QString log = host.log;
    for (const Case& c : cases) {
        host.log = c.logExists ? log : dir.filePath("missing.log");
        TestDialog dialog;
        dialog.nameEdit->setText(c.name);
        dialog.emailEdit->setText(c.email);
        dialog.onAccepted();
        // An assertion that ends the test, because the next lines index the box.
        ASSERT_EQ(dialog.boxes.size(), 1) << c.text.toStdString();
        EXPECT_EQ(dialog.boxes[0].title, c.title);
        EXPECT_EQ(dialog.boxes[0].text, c.text);
        EXPECT_TRUE(dialog.isEnabled());
        // 0 is also the result of a dialog that nobody has closed. With isEnabled it shows that
        // the form is left open for correction.
        EXPECT_EQ(dialog.result(), 0);
    }
}

TEST_F(SupportRequestTest, RequestReachesTheServiceSignedWithItsAttachments)
{
    LoopbackHttpsServer server;
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    server.put("sendsupportrequest2.php", R"({"result":1,"supportId":4711})");
    pointAt(server);
    OnlineTest::LogCapture log;

    // Declared outside the block so that the path outlives the dialog, whose end must remove the
    // file.
    QString screenshot;
    {
        TestDialog dialog;
        dialog.nameEdit->setText("  Ann Singer ");
        dialog.emailEdit->setText(" ann@example.com ");
        dialog.messageEdit->setPlainText("  The pitch line\njumps.  ");
        // Returns only when the request has ended, so the box, the result and the log can be
        // checked without waiting.
        dialog.onAccepted();

        ASSERT_EQ(dialog.boxes.size(), 1);
        EXPECT_EQ(dialog.boxes[0].title, "Support Request Sent");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(log.text().contains("Support request sent, support ID 4711"));

        ASSERT_EQ(dialog.temporaryFiles().size(), 1);
        screenshot = dialog.temporaryFiles()[0];
        // In Qt's permission flags 0x0077 covers group and others, so the folder around the
        // screenshot must be closed to everyone but its owner.
        EXPECT_EQ(QFileInfo(QFileInfo(screenshot).path()).permissions() & 0x0077, 0)
            << screenshot.toStdString();
        // The file must sit in a folder of its own, not directly in the shared temporary folder.
        EXPECT_NE(QFileInfo(screenshot).path(), QDir::tempPath());
    }
    EXPECT_FALSE(QFileInfo::exists(screenshot));

    const QList<LoopbackHttpsServer::Post> posts = server.posts();
    ASSERT_EQ(posts.size(), 1);
    const auto parts = formParts(posts[0]);
    EXPECT_EQ(parts.value("name").second, "Ann Singer");
    EXPECT_EQ(parts.value("sender").second, "ann@example.com");
    // Unlike name and address, the message keeps its outer blanks and its line break.
    EXPECT_EQ(parts.value("message").second, "  The pitch line\njumps.  ");
    EXPECT_EQ(parts.value("product").second, "Tonaspect Video [Linux]");
    EXPECT_EQ(parts.value("version").second, "6.0.2.10487");
    EXPECT_EQ(parts.value("type").second, "feedback");
    EXPECT_EQ(parts.value("requestId").second.size(), 36);
    // The hash covers these seven text fields and none of the attached files. It is computed from
    // the values as they arrived, so a field altered between signing and sending would show.
    QMap<QString, QString> signedFields;
    for (const char* key : { "name", "sender", "message", "product", "version", "type", "requestId" })
        signedFields.insert(key, QString::fromUtf8(parts.value(key).second));
    EXPECT_EQ(parts.value("hash").second,
        HttpClient::signParameters("testkey0123456789testkey0123456789testke", signedFields).toHex());

    EXPECT_EQ(
        parts.value("logfile"), qMakePair(QString("Tonaspect Video.log"), QByteArray("Program started\n")));
    EXPECT_EQ(parts.value("usersettings").first, "UserSettings.tsy");
    ASSERT_TRUE(parts.contains("screenshot"));
    // JPEG does not keep pixels exactly, so the size is compared and not the colours.
    EXPECT_EQ(QImage::fromData(parts.value("screenshot").second, "JPEG").size(), QSize(64, 48));
    // These parts must be missing altogether, not sent empty, even though the recording box is
    // checked by default.
    EXPECT_FALSE(parts.contains("audio"));
    EXPECT_FALSE(parts.contains("crashreport"));
    EXPECT_FALSE(parts.contains("projectfile"));

    // The contact is kept, trimmed, for the next request.
    TestDialog next;
    EXPECT_EQ(next.nameEdit->text(), "Ann Singer");
    EXPECT_EQ(next.emailEdit->text(), "ann@example.com");
}

TEST_F(SupportRequestTest, RefusedRequestShowsTheReasonAndStaysOpen)
{
    LoopbackHttpsServer server;
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    server.put("sendsupportrequest2.php", R"({"result":0,"msg":"Signature <bad>"})");
    pointAt(server);
    OnlineTest::LogCapture log;

    TestDialog dialog;
    dialog.nameEdit->setText("Ann");
    dialog.emailEdit->setText("ann@example.com");
    // Without a screenshot no temporary file is needed, which the last line of the test checks.
    dialog.m_attachScreenshot->setChecked(false);
    dialog.onAccepted();
    ASSERT_EQ(dialog.boxes.size(), 1);
    EXPECT_EQ(dialog.boxes[0].title, "Send Error");
    // The server's text is put into markup and has to be escaped there, while the log takes it as
    // it came.
    EXPECT_TRUE(dialog.boxes[0].text.endsWith("<i>(Signature &lt;bad&gt;)</i>"))
        << dialog.boxes[0].text.toStdString();
    EXPECT_TRUE(dialog.boxes[0].text.contains("mailto:support@wendo-software.com"));
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(log.text().contains("Support request not sent: Signature <bad>"));
    EXPECT_TRUE(dialog.temporaryFiles().isEmpty());
}

TEST_F(SupportRequestTest, CrashReportIsSentAsCrashAndTheRestartFollowsTheChoice)
{
    LoopbackHttpsServer server;
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    server.put("sendsupportrequest2.php", R"({"result":1,"supportId":5})");
    pointAt(server);
    // The content is what must come back in the "crashreport" part.
    const QString report = writeFile("tqx2026-03-01_09-30-00.plcrash", "crash report");

    TestDialog dialog(nullptr, true, report);
    dialog.nameEdit->setText("Ann");
    dialog.emailEdit->setText("ann@example.com");
    dialog.onAccepted();
    ASSERT_EQ(server.posts().size(), 1);
    const auto parts = formParts(server.posts()[0]);
    EXPECT_EQ(parts.value("type").second, "crash");
    EXPECT_EQ(parts.value("crashreport").second, "crash report");
    EXPECT_FALSE(parts.contains("screenshot"));

    struct Case {
        bool restart, safeMode;
        // The restarts expected: one entry with the safe mode flag, or none. In the last case safe
        // mode is checked without a restart, and nothing may be restarted.
        QList<bool> calls;
    };
    for (const Case& c :
        { Case { true, false, { false } }, Case { true, true, { true } }, Case { false, true, {} } }) {
        // A fresh host for each case, so that the recorded restarts do not add up.
        FakeHost restartHost;
        dialog.m_restartAppAfterCrash->setChecked(c.restart);
        dialog.m_restartInSafeMode->setChecked(c.safeMode);
        // The boxes are read at the time of this call, so one dialog can serve all the cases.
        CrashReportOffer::applyRestartChoice(dialog, &restartHost);
        EXPECT_EQ(restartHost.restarts, c.calls) << c.restart << c.safeMode;
    }
}

TEST_F(SupportRequestTest, LinksOpenTheFilesAndNoteTheSystemCheckOnce)
{
    TestDialog dialog;
    dialog.onLinkActivated("#settings");
    dialog.onLinkActivated("#logfile");
    // A link the dialog does not know opens nothing, so the list below has two entries.
    dialog.onLinkActivated("#other");
    EXPECT_EQ(host.shownFiles, (QStringList { host.settings, host.log }));

    dialog.onLinkActivated("#systemCheck"); // no test run: nothing noted
    EXPECT_TRUE(dialog.messageEdit->toPlainText().isEmpty());
    dialog.messageEdit->setPlainText("Dropouts");
    // setPlainText leaves the cursor at the start; this puts it where it would be had the text
    // been typed.
    dialog.messageEdit->moveCursor(QTextCursor::End);
    host.systemCheckRuns = 1;
    dialog.onLinkActivated("#systemCheck");
    // A second run must not add the note again. The expected text also shows that the note begins
    // on a line of its own.
    dialog.onLinkActivated("#systemCheck");
    EXPECT_EQ(dialog.messageEdit->toPlainText(), "Dropouts\nsystem check\n");
}

TEST(SupportReplyOutcome, Table)
{
    struct Case {
        bool ok;
        QJsonObject reply;
        bool sent;
        int id;
        QString reason;
    };
    // Only the number 1 counts as sent: the string "1" and an empty object do not. The reason
    // comes from "msg" when the server refuses and from "errMsg" when the transfer itself failed.
    const Case cases[] = {
        { true, { { "result", 1 }, { "supportId", 12 } }, true, 12, "" },
        { true, { { "result", 0 }, { "msg", "T" } }, false, 0, "T" },
        { true, {}, false, 0, "" },
        { true, { { "result", "1" } }, false, 0, "" },
        { false, { { "errMsg", "Host not found" } }, false, 0, "Host not found" },
    };
    for (const Case& c : cases) {
        const SupportReply reply = SupportReply::interpret(c.ok, c.reply);
        EXPECT_EQ(reply.sent, c.sent);
        EXPECT_EQ(reply.supportId, c.id);
        EXPECT_EQ(reply.reason, c.reason);
    }
    // Takes the reply as raw text. What is not JSON becomes a failure with a reason of its own.
    EXPECT_EQ(SupportReply::fromRaw("<html/>").reason, "Unexpected reply from the server");
    // A missing support ID does not keep a reply from counting as sent.
    EXPECT_TRUE(SupportReply::fromRaw(R"({"result":1})").sent);
}

} // namespace

namespace {

// Has the same rate, depth and channel count as the WAV file written below, so frame numbers mean
// the same in the file and in the clip.
class FixedDeviceFormat : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

TEST(SupportAudioClip, VisibleRangeIsClampedAndCutToTenSeconds)
{
    TestSupport::TempDir dir;
    const int rate = 8000;
    std::vector<float> samples(static_cast<size_t>(30 * rate));
    // Each sample tells its place: its value is the frame number modulo 1000, in 16-bit steps.
    // Frame 16005 holds 5.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(static_cast<int>(i % 1000)) / 32768.0f;
    TestSupport::writeWav(dir.file("take.wav"), samples, 1, rate, TestSupport::SampleFormat::Pcm16);
    FixedDeviceFormat device;
    FileManager store { &device, nullptr };
    ASSERT_TRUE(store.openFile(dir.file("take.wav").string(), true));

    struct Case {
        FrameRange visible;
        int64_t frames; // 0: no clip
        // The first sample expected in the clip, which is the start frame modulo 1000.
        int firstValue;
    };
    // The file has 240000 frames, and the end of a range is not part of it. The first range, 16005
    // to 216000, spans 199995 frames and is cut to 80000. The third, 232000 to 320000, stops at
    // the end of the file and leaves 8000. The fourth starts at 248000, behind the last frame, and
    // gives no clip.
    const Case cases[] = {
        { FrameRange(2 * rate + 5, 27 * rate), 10 * rate, 5 }, // 25 s visible: its first 10 s
        { FrameRange(rate, 3 * rate), 2 * rate, 0 },
        { FrameRange(29 * rate, 40 * rate), rate, 0 }, // the end is clamped
        { FrameRange(31 * rate, 40 * rate), 0, 0 }, // beyond the end
        { FrameRange(0, 0), 0, 0 },
    };
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(dir.file("clip.flac").string());
        // A clip left by the case before must not pass for this one's.
        QFile::remove(path);
        const bool written = SendSupportRequestDialog::writeAudioClip(store, c.visible, path);
        EXPECT_EQ(written, c.frames > 0) << c.visible.start;
        if (!written)
            continue;
        const TestSupport::WavContents clip = TestSupport::readSound(dir.file("clip.flac"));
        EXPECT_EQ(clip.sampleRate, rate);
        EXPECT_EQ(clip.channels, 1);
        // Ends the test on a wrong length, since the next line reads the first sample.
        ASSERT_EQ(static_cast<int64_t>(clip.samples.size()), c.frames);
        // Scaled back to 16-bit steps. Neighbouring frames differ by at least 1, so with half a
        // step of tolerance a clip that starts one frame off is noticed.
        EXPECT_NEAR(clip.samples[0] * 32768.0f, c.firstValue, 0.5f);
    }
}

} // namespace
