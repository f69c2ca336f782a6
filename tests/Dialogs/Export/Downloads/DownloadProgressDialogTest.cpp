/*
 * Runs the download dialog modally against a scripted transfer, so that each way a download can
 * end is checked without a network. A test sets up the script through a raw pointer to the
 * transfer before exec(), since the dialog starts the transfer only then. The script advances on
 * zero-delay timers inside the modal loop, and its signals drive the bar and end the dialog.
 * Result, failure text, call counts and the target file are read once exec() has returned.
 */
#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"
#include "Dialogs/Export/Downloads/DownloadTransfer.h"

#include "TestSupport/TempDir.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A transfer that plays a script once started: progress reports, then the
// end (writing the file) or a failure, each on its own pass of the loop. A
// network reply reports its last progress right after its error.
class ScriptedTransfer : public DownloadTransfer {
public:
    std::vector<int> reports;
    // Hang matches no branch at the end of step(), so nothing more is emitted and exec() runs on
    // until the dialog itself is ended.
    enum End { Finish, Fail, FailThenReport, Hang } end = Finish;
    bool startResult = true;
    QByteArray contents = "payload";
    int starts = 0;
    int cancels = 0;
    // Receives the bar's value after each report, not the reported number, and only if dialog is
    // set as well.
    std::vector<int>* seenValues = nullptr;
    QProgressDialog* dialog = nullptr;

    bool start(const QUrl&, const QString& targetPath) override
    {
        // Counted before the refusal below, so a refused start counts too.
        ++starts;
        if (!startResult)
            return false;
        m_target = targetPath;
        // The first step waits for the event loop, so no signal reaches the dialog while it is
        // still inside its call to start().
        QTimer::singleShot(0, this, [this] { step(0); });
        return true;
    }
    void cancel() override { ++cancels; }

private:
    void step(size_t i)
    {
        if (i < reports.size()) {
            emit progress(reports[i]);
            if (seenValues && dialog)
                seenValues->push_back(dialog->value());
            QTimer::singleShot(0, this, [this, i] { step(i + 1); });
            return;
        }
        // The file is complete and closed before finished() goes out, because the dialog may hash
        // it in response.
        if (end == Finish) {
            QFile file(m_target);
            file.open(QIODevice::WriteOnly);
            file.write(contents);
            file.close();
            emit finished();
        } else if (end == Fail || end == FailThenReport) {
            emit failed(QStringLiteral("connection refused"));
            if (end == FailThenReport)
                emit progress(100);
        }
    }
    QString m_target;
};

// Declaration order matters: target is built from dir, and destruction runs backwards, so the
// dialog is gone before its directory.
struct Download {
    Download()
    {
        auto owned = std::make_unique<ScriptedTransfer>();
        // Taken before the move below empties owned; the tests keep using it to set the script and
        // read the counters.
        transfer = owned.get();
        dialog
            = std::make_unique<DownloadProgressDialog>(nullptr, QStringLiteral("https://127.0.0.1/file.bin"),
                target, QStringLiteral("Downloading…"), std::move(owned));
        transfer->dialog = dialog.get();
    }
    TestSupport::TempDir dir;
    QString target = QString::fromStdString(dir.file("file.bin").string());
    ScriptedTransfer* transfer;
    std::unique_ptr<DownloadProgressDialog> dialog;
};

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

TEST(DownloadProgressDialog, TheBarNeverMovesBack)
{
    Download d;
    std::vector<int> seen;
    d.transfer->reports = { 10, 30, 20, 40 };
    d.transfer->seenValues = &seen;
    EXPECT_EQ(d.dialog->exec(), QDialog::Accepted);
    // The report of 20 comes after 30 and leaves the bar at 30.
    EXPECT_EQ(seen, (std::vector<int> { 10, 30, 30, 40 }));
}

TEST(DownloadProgressDialog, AFinishWithoutProgressOrAtAHundredPercentIsAccepted)
{
    // A QProgressDialog by default resets and hides itself at its maximum, so reaching 100 before
    // finished() must not turn into a rejection.
    for (std::vector<int> reports : { std::vector<int> {}, std::vector<int> { 50, 100 } }) {
        Download d;
        d.transfer->reports = reports;
        EXPECT_EQ(d.dialog->exec(), QDialog::Accepted);
        EXPECT_TRUE(QFile::exists(d.target));
        EXPECT_TRUE(d.dialog->failureText().isEmpty());
    }
}

TEST(DownloadProgressDialog, ARefusedStartOrAFailureRejects)
{
    Download refused;
    refused.transfer->startResult = false;
    EXPECT_EQ(refused.dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(refused.dialog->failureText().isEmpty());

    Download failing;
    failing.transfer->end = ScriptedTransfer::Fail;
    EXPECT_EQ(failing.dialog->exec(), QDialog::Rejected);
    EXPECT_TRUE(failing.dialog->failureText().contains(QStringLiteral("connection refused")));
}

TEST(DownloadProgressDialog, AReportAfterTheFailureLeavesTheWindowClosed)
{
    Download d;
    d.transfer->end = ScriptedTransfer::FailThenReport;
    EXPECT_EQ(d.dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(d.dialog->isVisible());
    // The late 100 was ignored: setting a value on a progress dialog can bring its window back.
    EXPECT_EQ(d.dialog->value(), 0);
}

TEST(DownloadProgressDialog, CancelStopsTheTransferAndRejects)
{
    Download d;
    d.transfer->reports = { 5 };
    d.transfer->end = ScriptedTransfer::Hang;
    // The timer has to be set before exec() blocks. By 50 ms the single report has normally been
    // played and the script hangs.
    QTimer::singleShot(50, d.dialog.get(), [&] {
        QPushButton* cancel = d.dialog->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    EXPECT_EQ(d.dialog->exec(), QDialog::Rejected);
    EXPECT_EQ(d.transfer->cancels, 1);
    // An empty text tells a cancelled download from a failed one, though both reject.
    EXPECT_TRUE(d.dialog->failureText().isEmpty());
}

TEST(DownloadProgressDialog, WithoutATransferServiceNothingStarts)
{
    DownloadTransfer::setFactory(nullptr);
    DownloadProgressDialog dialog(nullptr, QStringLiteral("https://127.0.0.1/a"), QStringLiteral("/tmp/a"),
        QStringLiteral("Downloading…"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

struct DigestCase {
    const char* name;
    QString digest; // "!" stands for the right digest
    bool uppercase;
    bool accepted;
    // False where the digest is malformed: such a download is refused before start() is called.
    bool started;
};

class DownloadDigestTest : public testing::TestWithParam<DigestCase> { };

TEST_P(DownloadDigestTest, AChecksummedDownloadFailsClosed)
{
    const DigestCase& c = GetParam();
    Download d;
    QString digest = c.digest == QStringLiteral("!") ? sha256Hex(d.transfer->contents) : c.digest;
    if (c.uppercase)
        digest = digest.toUpper();
    d.dialog->setExpectedSha256(digest);
    EXPECT_EQ(d.dialog->exec(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(d.transfer->starts, c.started ? 1 : 0);
    // With a well-formed digest that does not match, the script has already written the file, so
    // the dialog must have removed it again.
    EXPECT_EQ(QFile::exists(d.target), c.accepted);
    EXPECT_EQ(d.dialog->failureText().isEmpty(), c.accepted);
}

// "abcdef" is hex but has 6 digits instead of 64, and the row of z has the length but no hex
// digit. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Digests, DownloadDigestTest,
    testing::Values(DigestCase { "right", QStringLiteral("!"), false, true, true },
        DigestCase { "rightUppercase", QStringLiteral("!"), true, true, true },
        DigestCase { "wrong", QString(64, QLatin1Char('0')), false, false, true },
        DigestCase { "empty", QString(), false, false, false },
        DigestCase { "truncated", QStringLiteral("abcdef"), false, false, false },
        DigestCase { "notHex", QString(64, QLatin1Char('z')), false, false, false }),
    [](const testing::TestParamInfo<DigestCase>& info) { return std::string(info.param.name); });

} // namespace
