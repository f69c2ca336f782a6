// Help > Open Sample File in the program's main window: the sample library shows modally over the
// window with the program's host, and the sample chosen there opens in a tab.
#include "App/Samples/AppSampleLibraryHost.h"
#include "Dialogs/Export/Drift/ClockDriftGeneratorDialog.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindowUpdateHost.h"
#include "Online/Http/HttpClient.h"
#include "Online/Samples/Catalog/SampleCatalog.h"
#include "Online/Samples/Library/SampleLibraryDialog.h"
#include "Online/Samples/Store/SampleStore.h"
#include "Profiles/ActionID.h"
#include "Samples/SampleFixtures.h"
#include "Support/LoopbackHttpsServer.h"
#include "Window/ProgramWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kSample = QStringLiteral("A01_baritone_intervals.flac");

class MainWindowSampleLibrary : public ProgramWindowFixture {
protected:
    // The order matters: the lock is taken first, then the folder is emptied, and only then does
    // the window start, so the program finds no samples left by another test.
    void SetUp() override
    {
        // The sample folder is the one of every test process (QStandardPaths' test mode): the
        // tests of this fixture, which empty it, hold a lock beside it while they run.
        const QString parent = QDir::cleanPath(SampleStore::defaultFolder() + QStringLiteral("/.."));
        QDir().mkpath(parent);
        // The lock file lies beside the sample folder because the folder itself is removed.
        // O_CLOEXEC keeps the descriptor out of programs started from here; an inherited copy
        // would hold the lock after this test has closed its own.
        m_lock = ::open(QFile::encodeName(parent + QStringLiteral("/sample-files-test.lock")).constData(),
            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(m_lock, 0);
        // The call blocks until the other test process lets go. A signal may interrupt the wait,
        // which is then repeated; any other error ends the set-up.
        while (::flock(m_lock, LOCK_EX) != 0)
            ASSERT_EQ(errno, EINTR);
        QDir(SampleStore::defaultFolder()).removeRecursively();
        start();
    }
    void TearDown() override
    {
        // Emptied while the lock is still held, so that the next process does not start on a
        // folder that is just being removed. The descriptor is negative if the lock file could not
        // be opened, and there is nothing to close then.
        QDir(SampleStore::defaultFolder()).removeRecursively();
        if (m_lock >= 0)
            ::close(m_lock); // releases the lock
    }

    // Triggers the command and runs answer on the dialog inside its modal loop.
    bool runLibrary(const std::function<void(SampleLibraryDialog&)>& answer)
    {
        // The answer is queued before the command is triggered, because trigger() returns only
        // after the modal dialog has closed. The captured locals are still alive when it runs
        // inside that loop. The result is true only if the dialog appeared with the main window as
        // its parent; what the answer achieved, the caller has to record itself.
        bool shown = false;
        QTimer::singleShot(0, [&] {
            ProgramWindowTest::waitFor([] { return qobject_cast<SampleLibraryDialog*>(QApplication::activeModalWidget()); }, 10000);
            if (auto* dialog = qobject_cast<SampleLibraryDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->parentWidget() == window.get();
                answer(*dialog);
                // An answer that leaves the dialog open would keep trigger() from returning, so
                // the dialog is cancelled here.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        window->getAction(ActionID::ID_HELP_OPENSAMPLEFILES)->trigger();
        return shown;
    }

    // The catalogue index of the sample, as the library's rows carry it.
    static int catalogueIndex(const QString& fileName)
    {
        // The path for the downloaded catalogue does not exist, so the built-in one is loaded. The
        // result is the position in its sample list, or -1 when no entry has this file name.
        SampleCatalog catalogue;
        catalogue.loadPreferringDownloaded(QStringLiteral("/nonexistent/catalog.json"), QStringLiteral("en"),
            SampleCatalog::builtInPath(), SampleCatalog::publisherKeys());
        for (int i = 0; i < catalogue.samples.size(); ++i) {
            if (catalogue.samples[i].url == fileName)
                return i;
        }
        return -1;
    }

    int m_lock = -1;

    // The model has two levels, groups at the top and samples below them. Selects the row that
    // carries the given catalogue index and returns false if the tree, its model or the row is not
    // found.
    static bool selectRow(SampleLibraryDialog& dialog, int index)
    {
        auto* tree = dialog.findChild<QTreeView*>();
        auto* model = tree ? qobject_cast<QStandardItemModel*>(tree->model()) : nullptr;
        if (!model)
            return false;
        for (int group = 0; group < model->rowCount(); ++group) {
            QStandardItem* parent = model->item(group);
            for (int row = 0; parent && row < parent->rowCount(); ++row) {
                QStandardItem* item = parent->child(row);
                // The validity check is needed because a missing index would read as 0 and match
                // the first sample of the catalogue. Rows marked as generated are passed over even
                // if their number is the same.
                if (item->data(SampleLibraryDialog::kIndexRole).isValid()
                    && !item->data(SampleLibraryDialog::kGeneratedRole).toBool()
                    && item->data(SampleLibraryDialog::kIndexRole).toInt() == index) {
                    tree->setCurrentIndex(item->index());
                    return true;
                }
            }
        }
        return false;
    }

    // Hidden buttons are skipped, and the mnemonic mark is taken out before comparing, so "&Open"
    // is found as "Open". text() returns a copy, so the button keeps its label.
    static QPushButton* button(SampleLibraryDialog& dialog, const QString& text)
    {
        for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
            if (b->isVisible() && b->text().remove('&') == text)
                return b;
        }
        return nullptr;
    }
};

TEST_F(MainWindowSampleLibrary, TheProgramsHostIsInstalledWithTheUsersSampleFolder)
{
    SampleLibraryHost* host = SampleLibraryHost::installed();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->sampleFilesFolder(), SampleStore::defaultFolder());
    EXPECT_TRUE(host->sampleDownloadBase().endsWith('/'));
    EXPECT_FALSE(host->isRemoteControlled());
}

TEST_F(MainWindowSampleLibrary, TheClockDriftEntryRunsTheGeneratorDialog)
{
    SampleLibraryHost* host = SampleLibraryHost::installed();
    ASSERT_NE(host, nullptr);
    bool shown = false;
    // Queued first for the same reason as in runLibrary: the call below blocks in the dialog's
    // modal loop until this lambda rejects it.
    QTimer::singleShot(0, [&] {
        ProgramWindowTest::waitFor([] { return qobject_cast<ClockDriftGeneratorDialog*>(QApplication::activeModalWidget()); }, 10000);
        if (auto* dialog = qobject_cast<ClockDriftGeneratorDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->parentWidget() == window.get();
            dialog->reject();
        }
    });
    // Cancelled: nothing to open.
    EXPECT_TRUE(host->generateClockDriftReference(window.get()).isEmpty());
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowSampleLibrary, ASampleOnDiskChosenInTheLibraryOpensInATab)
{
    const int index = catalogueIndex(kSample);
    ASSERT_GE(index, 0);
    ASSERT_TRUE(QDir().mkpath(SampleStore::defaultFolder()));
    // The default folder ends with a slash, so the file name follows it directly.
    const QString local = SampleStore::defaultFolder() + kSample;
    // The sample library is found relative to the test data folder, two levels up. cleanPath drops
    // the trailing slash, which is why the copy below adds one.
    const QString library = QDir::cleanPath(qEnvironmentVariable("TSV_TEST_DATA") + "/../../sampleLibrary/");
    // The file must be in place before the library opens, so that the dialog can offer to open it.
    // QFile::copy does not overwrite, which is fine here because SetUp has emptied the folder.
    ASSERT_TRUE(QFile::copy(library + "/" + kSample, local));

    bool selected = false;
    EXPECT_TRUE(runLibrary([&](SampleLibraryDialog& dialog) {
        selected = selectRow(dialog, index);
        // If the row was not found no button is looked for; runLibrary then cancels the dialog and
        // the assertion on the selection reports the failure.
        if (QPushButton* open = selected ? button(dialog, "Open") : nullptr)
            open->click();
    }));
    ASSERT_TRUE(selected);
    ASSERT_NE(window->activeView(), nullptr);
    EXPECT_EQ(window->activeView()->title(), kSample);
    // The host reports the open documents to the library.
    EXPECT_TRUE(SampleLibraryDialog::isOpenInApp(local));
}

TEST_F(MainWindowSampleLibrary, ClosingTheLibraryOpensNothing)
{
    // Both the number of views and the active one are compared, so neither an added tab nor a
    // switch to another passes.
    DocumentView* before = window->activeView();
    const size_t views = window->views().size();
    EXPECT_TRUE(runLibrary([](SampleLibraryDialog& dialog) { dialog.reject(); }));
    EXPECT_EQ(window->views().size(), views);
    EXPECT_EQ(window->activeView(), before);
}

// The version answer of the online service announces the newest sample catalogue: one that is
// newer than the built-in catalogue is fetched, checked and installed in the sample folder.
TEST_F(MainWindowSampleLibrary, AnAnnouncedNewerCatalogueIsFetchedInTheBackground)
{
    OnlineTest::LoopbackHttpsServer server;
    if (!server.isRunning())
        GTEST_SKIP() << server.failure().toStdString();
    if (!SampleTest::SigningKey::publisher().isValid())
        GTEST_SKIP() << SampleTest::SigningKey::publisher().failure().toStdString();
    SampleTest::TestPublisher publisher;
    SampleCatalog builtIn;
    ASSERT_TRUE(builtIn.openFile(SampleCatalog::builtInPath(), QStringLiteral("en")));
    // Derived from the built-in catalogue so that the test holds when that one is updated: with a
    // built-in revision of 10 the announced one is 13.
    const int newer = builtIn.revision + 3;
    const QByteArray catalogue = SampleTest::catalog(newer, { SampleTest::sample("new", "new.flac") });
    server.put("samples/catalog.json", catalogue);
    // The signature covers the exact bytes served above, so the catalogue must not be changed
    // after this.
    server.put("samples/catalog.json.sig", SampleTest::SigningKey::publisher().sign(catalogue) + "\n");
    QSettings().setValue(QStringLiteral("OnlineServices/apiHost"), server.url().mid(int(qstrlen("https://"))));
    QSettings().setValue(QStringLiteral("OnlineServices/sampleDownloadBase"), server.url("/samples/"));
    MainWindowUpdateHost* host = MainWindowUpdateHost::installed();
    ASSERT_NE(host, nullptr);
    // Puts the answer on the server, asks for the version and waits for the callback. The wait is
    // needed because the callback writes to locals of this lambda.
    const auto askService = [&](const QJsonObject& answer) {
        server.put("version.php", QJsonDocument(answer).toJson());
        bool reached = false;
        bool answered = false;
        host->queryVersion(window.get(), [&](bool ok, const QJsonObject&) {
            reached = ok;
            answered = true;
        });
        EXPECT_TRUE(ProgramWindowTest::waitFor([&] { return answered; }, 20000));
        EXPECT_TRUE(reached);
    };
    // The filter matches part of the request line, so it catches the catalogue and its signature
    // alike.
    const auto fetched = [&] { return server.requests().filter(QStringLiteral("catalog.json")); };
    const QString installed = SampleStore::defaultFolder() + QStringLiteral("catalog.json");

    // No announcement, one that is not newer, or one that is no revision: nothing is fetched.
    for (const QJsonObject& answer : { QJsonObject {}, QJsonObject { { "sampleCatalogRevision", builtIn.revision } },
             QJsonObject { { "sampleCatalogRevision", "99" } }, QJsonObject { { "sampleCatalogRevision", -5 } } })
        askService(answer);
    // There is no event to wait for when nothing should happen, so a fetch started by mistake gets
    // 300 ms to show up. The string "99" must not count as a number, and -5 is no revision.
    QTest::qWait(300);
    EXPECT_TRUE(fetched().isEmpty()) << fetched().join(' ').toStdString();

    askService(QJsonObject { { "sampleCatalogRevision", newer } });
    // The installed file alone is not enough: the wait also lasts until no partial download is
    // left in the folder.
    ASSERT_TRUE(ProgramWindowTest::waitFor(
        [&] {
            return QFileInfo::exists(installed)
                && QDir(SampleStore::defaultFolder()).entryList({ "*.download" }, QDir::Files).isEmpty();
        },
        20000));
    EXPECT_EQ(SampleTest::read(installed), catalogue);
    // The list covers the whole test, so it also shows that the four earlier answers caused no
    // request and that each file was fetched once, the catalogue before its signature.
    EXPECT_EQ(fetched(), QStringList({ "GET /samples/catalog.json", "GET /samples/catalog.json.sig" }));
    SampleCatalog loaded;
    ASSERT_TRUE(loaded.loadPreferringDownloaded(
        installed, QStringLiteral("en"), SampleCatalog::builtInPath(), SampleCatalog::publisherKeys()));
    // The built-in catalogue would give a lower revision, so this proves that the installed one
    // passed the check against the publisher keys and was preferred.
    EXPECT_EQ(loaded.revision, newer);
    // The shared manager's kept-alive TLS connection is closed while the event loop still runs.
    HttpClient::releaseSharedManager();
    // Lets the event loop run on before the server and the window are destroyed.
    QTest::qWait(100);
}

} // namespace
