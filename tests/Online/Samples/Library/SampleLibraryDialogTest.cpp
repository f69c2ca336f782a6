/*
 * Drives the sample library window through its own buttons and tree, and checks what it lists,
 * filters, downloads, restores and hands back. The fixture starts a loopback HTTPS server, swaps
 * in a test signing key and installs a fake host whose sample folder lies in a temporary
 * directory. Tests that need their own catalogue sign and install it before they build the window;
 * the others see the built-in one. Results are read from the dialog, the folder on disk, the
 * host's counters and the server's request log.
 */
#include "Online/Samples/Library/SampleLibraryDialog.h"

#include "Dialogs/Export/Downloads/DownloadProgressDialog.h"
#include "Samples/SampleFixtures.h"
#include "Samples/SampleLibraryDoubles.h"
#include "Support/LoopbackHttpsServer.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using namespace SampleTest;
using OnlineTest::LoopbackHttpsServer;

// Compared as a whole list, so the order here must be that of the buttons in the tag bar.
const QStringList kBuiltInTagLabels { "Soprano", "Tenor", "Baritone", "Singing", "Opera", "Scale", "Intervals", "Vowels",
    "Vibrato", "Vocal fry", "Registers" };

// A repeatable pattern, so the digest of a given size and seed is the same in every run. With seed
// 7, byte 100 is (700 + 1) & 0xff = 189. The i / 97 term keeps the data from simply repeating
// every 256 bytes.
QByteArray recording(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * seed + i / 97) & 0xff);
    return bytes;
}

// The window as a user sees it: its buttons, rows and status line.
class LibraryWindow {
public:
    // Uses show() rather than exec(), so the test keeps control, and lets events run before
    // geometry or visibility is read. The object names here and in the helpers are a contract with
    // the dialog: findChild returns null once a name changes.
    LibraryWindow()
    {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(20);
        tree = dialog.findChild<QTreeView*>("m_sampleTree");
        model = qobject_cast<QStandardItemModel*>(tree->model());
    }

    // Keeps layout order and includes hidden buttons. The bar's layout must hold nothing but
    // QToolButtons, as the cast gives null for anything else and the callers use the pointers
    // unchecked.
    QList<QToolButton*> buttons(const char* bar) const
    {
        QList<QToolButton*> list;
        QLayout* layout = dialog.findChild<QWidget*>(bar)->layout();
        for (int i = 0; i < layout->count(); ++i)
            list.append(qobject_cast<QToolButton*>(layout->itemAt(i)->widget()));
        return list;
    }
    // enabled is a three-way switch: -1 takes both states, 1 only enabled buttons, 0 only disabled
    // ones.
    QStringList texts(const char* bar, bool onlyVisible = false, int enabled = -1) const
    {
        QStringList list;
        for (QToolButton* button : buttons(bar)) {
            if ((!onlyVisible || button->isVisibleTo(&dialog)) && (enabled < 0 || button->isEnabled() == (enabled == 1)))
                list.append(button->text());
        }
        return list;
    }
    QToolButton* button(const char* bar, const QString& text) const
    {
        for (QToolButton* b : buttons(bar)) {
            if (b->text() == text)
                return b;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    QWidget* bar(const char* name) const { return dialog.findChild<QWidget*>(name); }
    QPushButton* push(const char* name) const { return dialog.findChild<QPushButton*>(name); }
    QString status() const { return dialog.findChild<QLabel*>("m_statusLabel")->text(); }

    // "Group/name" of each row that is shown.
    QStringList visibleRows() const
    {
        // QTreeView keeps the hidden flag per parent, so groups are asked with the root index and
        // samples with their group's index. A hidden group drops its children whatever their own
        // flags say.
        QStringList rows;
        for (int g = 0; g < model->rowCount(); ++g) {
            if (tree->isRowHidden(g, QModelIndex()))
                continue;
            QStandardItem* group = model->item(g);
            for (int r = 0; r < group->rowCount(); ++r) {
                if (!tree->isRowHidden(r, group->index()))
                    rows.append(group->text() + '/' + group->child(r)->text());
            }
        }
        return rows;
    }
    // Matches the text of column 0, in hidden rows too, and returns the cell of the asked column
    // in that row. The first match wins, so names in a test catalogue should differ between groups
    // as well.
    QStandardItem* row(const QString& name, int column = 0) const
    {
        for (int g = 0; g < model->rowCount(); ++g) {
            QStandardItem* group = model->item(g);
            for (int r = 0; r < group->rowCount(); ++r) {
                if (group->child(r)->text() == name)
                    return group->child(r, column);
            }
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return nullptr;
    }
    // Replaces the earlier selection but leaves the view's current index alone, unlike a mouse
    // click.
    void select(const QString& name) const
    {
        tree->selectionModel()->select(row(name)->index(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // A plain click comes before the double click, as with a real mouse. visualRect gives viewport
    // coordinates, so the events go to the viewport and the row must be shown.
    void doubleClick(const QString& name) const
    {
        const QRect rect = tree->visualRect(row(name)->index());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString statusOf(const QString& name) const { return row(name, 1)->text(); }

    SampleLibraryDialog dialog;
    QTreeView* tree = nullptr;
    QStandardItemModel* model = nullptr;
};

class SampleLibraryDialogTest : public ::testing::Test {
protected:
    // Skips instead of failing where the server or openssl cannot run. The host is made last, so
    // it stays null in a skipped test, whose body does not run.
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        if (!SigningKey::publisher().isValid())
            GTEST_SKIP() << SigningKey::publisher().failure().toStdString();
        // The trailing slash matters: installCatalog() and local() append file names directly to
        // the folder.
        host = std::make_unique<FakeLibraryHost>(dir.filePath("Sample_Files/"), server.url("/samples/"));
    }

    // A signed catalogue of the test's own in the sample folder, with its
    // files on the server.
    void installCatalog(const QList<QJsonObject>& samples, const QStringList& tags = {})
    {
        // 50 is the catalogue's revision, which a successful install returns. The signature must
        // cover the very bytes installed, as the same data in another JSON layout would not match
        // it.
        const QByteArray bytes = SampleTest::catalog(50, samples, tags);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(SampleCatalog::installDownloaded(bytes, SigningKey::publisher().sign(bytes), host->folder + "catalog.json", 1,
                      SampleCatalog::publisherKeys()),
            50);
    }
    // Serves the contents under samples/, the host's usual base, and under slow/, which the cancel
    // test uses. The returned entry holds their true size and digest, so a download can be
    // verified against it.
    QJsonObject served(const QString& id, const QString& url, const QByteArray& contents, const QString& type = "A",
        const QStringList& tags = {})
    {
        server.put("samples/" + url, contents);
        server.put("slow/" + url, contents);
        return sample(id, url, contents, type, tags);
    }
    QString local(const QString& name) const { return host->folder + name; }
    int gets(const QString& path) const { return server.requests().count("GET " + path); }

    // Destruction runs in reverse: the host uninstalls itself while the directory and server still
    // exist, and the test key is withdrawn last.
    TestPublisher publisher;
    LoopbackHttpsServer server;
    QTemporaryDir dir;
    std::unique_ptr<FakeLibraryHost> host;
    const QByteArray take = recording(60000, 7);
    const QByteArray other = recording(30000, 11);
};

TEST_F(SampleLibraryDialogTest, BuiltInCatalogueByTypeWithAllDeclaredTags)
{
    // No catalogue is installed here, so the rows are the built-in ones: 6 Audio + 4 EGG + 1
    // Generated = 11.
    LibraryWindow window;
    EXPECT_EQ(window.dialog.windowTitle(), "Sample Library");
    EXPECT_EQ(window.texts("m_typeBar"), QStringList({ "Audio", "EGG", "Generated" }));
    EXPECT_TRUE(window.bar("m_typeBar")->isVisible());
    EXPECT_EQ(window.texts("m_tagBar", true, 1), kBuiltInTagLabels);

    const QStringList rows = window.visibleRows();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.filter(QRegularExpression("^Audio/A0")).size(), 6);
    EXPECT_EQ(rows.filter(QRegularExpression("^EGG/E0")).size(), 4);
    EXPECT_EQ(rows.last(), QString::fromUtf8("Generated/Clock drift reference video…"));
    EXPECT_EQ(window.model->horizontalHeaderItem(0)->text(), "Name");
    EXPECT_EQ(window.model->horizontalHeaderItem(1)->text(), "Status");
    EXPECT_EQ(window.model->horizontalHeaderItem(2)->text(), "Description");
    // Groups are headings that cannot be selected, so a selection names a sample.
    EXPECT_TRUE(window.model->item(0)->font().italic());
    EXPECT_FALSE(window.model->item(0)->isSelectable());

    QStandardItem* first = window.row("A01_baritone_intervals.flac");
    EXPECT_EQ(first->toolTip(), "Baritone intervals");
    EXPECT_EQ(first->data(SampleLibraryDialog::kIndexRole).toInt(), 0);
    EXPECT_FALSE(first->isEditable());
    EXPECT_EQ(window.status(), "11 sample(s)");
    EXPECT_FALSE(window.push("m_openButton")->isEnabled());
    EXPECT_FALSE(window.push("m_restoreButton")->isEnabled());
}

TEST_F(SampleLibraryDialogTest, TypeFilterHidesOtherGroupsAndTheTagsTheyAloneCarry)
{
    LibraryWindow window;
    window.button("m_typeBar", "EGG")->click();
    QStringList groups;
    for (const QString& row : window.visibleRows())
        groups.append(row.section('/', 0, 0));
    groups.removeDuplicates();
    EXPECT_EQ(groups, QStringList({ "EGG" }));
    EXPECT_EQ(window.status(), "4 sample(s)");
    // No EGG sample carries these three tags, so 8 of the 11 labels stay visible.
    QStringList expected = kBuiltInTagLabels;
    for (const char* alone : { "Opera", "Intervals", "Vibrato" })
        expected.removeOne(alone);
    EXPECT_EQ(window.texts("m_tagBar", true), expected);

    // A checked tag stays although the type filter would hide it.
    window.button("m_typeBar", "EGG")->click();
    // The click before this one released EGG, so Opera is checked while all types are shown. Once
    // EGG is back, the two filters together match no row.
    window.button("m_tagBar", "Opera")->click();
    window.button("m_typeBar", "EGG")->click();
    EXPECT_TRUE(window.button("m_tagBar", "Opera")->isVisibleTo(&window.dialog));
    EXPECT_TRUE(window.visibleRows().isEmpty());
    EXPECT_EQ(window.status(), "0 sample(s)");
}

TEST_F(SampleLibraryDialogTest, TagFilterNeedsEveryCheckedTagAndDisablesTagsThatMatchNothingMore)
{
    LibraryWindow window;
    // The enabled tags are those the two remaining rows carry between them. The rest are disabled
    // but stay visible, since hiding a tag is left to the type filter.
    window.button("m_tagBar", "Tenor")->click();
    EXPECT_EQ(window.visibleRows(), QStringList({ "Audio/A03_tenor_vibrato.m4a", "EGG/E01_tenor_scale_egg.flac" }));
    EXPECT_EQ(window.texts("m_tagBar", true, 1), QStringList({ "Tenor", "Singing", "Opera", "Scale", "Vibrato" }));
    EXPECT_EQ(window.texts("m_tagBar", true), kBuiltInTagLabels);

    // Scale drops the A03 row, and with it Opera and Vibrato, which E01 does not carry.
    window.button("m_tagBar", "Scale")->click();
    EXPECT_EQ(window.visibleRows(), QStringList({ "EGG/E01_tenor_scale_egg.flac" }));
    EXPECT_EQ(window.texts("m_tagBar", true, 1), QStringList({ "Tenor", "Singing", "Scale" }));
}

TEST_F(SampleLibraryDialogTest, FilterThatHidesTheSelectionClearsIt)
{
    LibraryWindow window;
    window.select("A01_baritone_intervals.flac");
    EXPECT_TRUE(window.push("m_openButton")->isEnabled());
    window.button("m_typeBar", "EGG")->click();
    // A selection left on a hidden row would let Open act on a sample the user cannot see, so the
    // current index has to go too.
    EXPECT_TRUE(window.tree->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(window.tree->currentIndex().isValid());
    EXPECT_EQ(window.status(), "4 sample(s)");
    EXPECT_FALSE(window.push("m_openButton")->isEnabled());
}

TEST_F(SampleLibraryDialogTest, StatusLineShowsFormatDurationAndSize)
{
    // The sizes below are changed for display only. Nothing is downloaded in this test, so they
    // need not match the served bytes.
    QJsonObject timed = served("timed", "timed.ogg", take);
    timed["durationSec"] = 75.5;
    // toObject() returns a copy, so the changed media has to be stored back.
    QJsonObject media = timed["media"].toObject();
    media["bytes"] = 2000000;
    timed["media"] = media;
    // sample() sets durationSec to 0, and the status line then leaves the duration out.
    QJsonObject untimed = served("untimed", "untimed.flac", other);
    media = untimed["media"].toObject();
    media["bytes"] = 423835;
    untimed["media"] = media;
    installCatalog({ timed, untimed });

    LibraryWindow window;
    window.select("timed.ogg");
    EXPECT_EQ(window.status(), QString::fromUtf8("OGG  ·  1:16  ·  1.9 MB"));
    window.select("untimed.flac");
    EXPECT_EQ(window.status(), QString::fromUtf8("FLAC  ·  414 KB"));
    window.select(QString::fromUtf8("Clock drift reference video…"));
    EXPECT_EQ(window.status(), "Generated on this computer - no download");
    EXPECT_TRUE(window.push("m_openButton")->isEnabled());

    // Sizes are rounded: 423835 / 1024 = 413.9 gives 414 KB, and 2000000 / 1048576 = 1.907 gives
    // 1.9 MB. Exactly 1048576 bytes already counts as MB.
    struct Case {
        int64_t bytes;
        QString text;
    } sizes[] = { { 423835, "414 KB" }, { 1008555, "985 KB" }, { 1048576, "1.0 MB" }, { 2000000, "1.9 MB" }, { 0, "0 KB" } };
    for (const Case& c : sizes)
        EXPECT_EQ(SampleLibraryDialog::sizeText(c.bytes), c.text);
    // Seconds are rounded before they are split into minutes, so 59.5 becomes 60 and shows as
    // 1:00, not 0:60, and 75.5 becomes 76, or 1:16.
    struct Duration {
        double seconds;
        QString text;
    } durations[] = { { 10.432, "0:10" }, { 75.5, "1:16" }, { 59.5, "1:00" }, { 3599.4, "59:59" } };
    for (const Duration& d : durations)
        EXPECT_EQ(SampleLibraryDialog::durationText(d.seconds), d.text);
}

TEST_F(SampleLibraryDialogTest, RowsShowTheStateOfTheirFilesAndOnlyChangedOnesRestore)
{
    installCatalog({ served("missing", "missing.flac", take), served("kept", "kept.flac", take),
        served("edited", "edited.flac", other) });
    // The files are in place before the window is built, since nothing asks it to refresh. The
    // edited one has 7 bytes where the catalogue expects 30000.
    write(local("kept.flac"), take);
    write(local("edited.flac"), "my edit");

    LibraryWindow window;
    EXPECT_EQ(window.statusOf("missing.flac"), "");
    EXPECT_EQ(window.statusOf("kept.flac"), "Downloaded");
    EXPECT_EQ(window.statusOf("edited.flac"), "Changed");
    EXPECT_TRUE(window.row("edited.flac", 1)->toolTip().startsWith("Changed since it was downloaded."));
    // Restore only makes sense where a local copy differs, so it stays off for a missing, an
    // intact and a generated sample.
    for (const char* name : { "missing.flac", "kept.flac" }) {
        window.select(name);
        EXPECT_FALSE(window.push("m_restoreButton")->isEnabled()) << name;
    }
    window.select(QString::fromUtf8("Clock drift reference video…"));
    EXPECT_FALSE(window.push("m_restoreButton")->isEnabled());
    window.select("edited.flac");
    EXPECT_TRUE(window.push("m_restoreButton")->isEnabled());
    EXPECT_EQ(window.push("m_restoreButton")->toolTip(), "Puts the library's version back. Your changed copy goes to the Trash.");
}

TEST_F(SampleLibraryDialogTest, OpenDownloadsAMissingSampleAndHandsItOver)
{
    installCatalog({ served("take", "take.flac", take) });
    LibraryWindow window;
    // The empty handler lets the progress window finish by itself; the watcher only notes that it
    // was shown.
    ModalWatcher watcher([](QWidget*) {});
    window.select("take.flac");
    // The checks can follow at once because click() returns only after the download has ended.
    window.push("m_openButton")->click();
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(window.dialog.fileToOpen(), local("take.flac"));
    EXPECT_EQ(read(local("take.flac")), take);
    EXPECT_EQ(watcher.seen.count("DownloadProgressDialog"), 1);
}

TEST_F(SampleLibraryDialogTest, DoubleClickOpensAPresentSampleWithoutADownload)
{
    installCatalog({ served("take", "take.flac", take), served("edited", "edited.flac", other) });
    write(local("edited.flac"), "my edit");
    LibraryWindow window;
    // A changed copy counts as present and is opened as it is: the edit survives and the server
    // gets no request for it.
    window.doubleClick("edited.flac");
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(window.dialog.fileToOpen(), local("edited.flac"));
    EXPECT_EQ(read(local("edited.flac")), "my edit");
    EXPECT_EQ(gets("/samples/edited.flac"), 0);
}

TEST_F(SampleLibraryDialogTest, CancelledDownloadLeavesTheWindowOpenAndNoFile)
{
    const QByteArray large = recording(400000, 13);
    installCatalog({ served("large", "large.flac", large) });
    // Switches to the second folder that served() fills. The transfer must still be running after
    // 300 ms, when the handler below cancels it.
    host->downloadBase = server.url("/slow/");
    LibraryWindow window;
    ModalWatcher watcher([](QWidget* modal) {
        // The timer is bound to the progress dialog, so it is dropped if the dialog is destroyed
        // first.
        if (auto* progress = qobject_cast<DownloadProgressDialog*>(modal))
            QTimer::singleShot(300, progress, &QProgressDialog::cancel);
    });
    window.select("large.flac");
    window.push("m_openButton")->click();
    EXPECT_TRUE(window.dialog.isVisible());
    EXPECT_TRUE(window.dialog.fileToOpen().isEmpty());
    EXPECT_EQ(window.statusOf("large.flac"), "");
    EXPECT_FALSE(QFile::exists(local("large.flac")));
    // Cancelling is the user's own choice, so no error box may follow. NetworkTransfer holds back
    // network errors after a cancel for this reason.
    EXPECT_EQ(watcher.seen.filter("QMessageBox").size(), 0);
}

TEST_F(SampleLibraryDialogTest, RestorePutsTheLibraryVersionBack)
{
    installCatalog({ served("take", "take.flac", take) });
    write(local("take.flac"), "my edit");
    LibraryWindow window;
    QStringList boxes;
    // A message box runs its own event loop inside the click on Restore, so it must be answered
    // here or the test would hang.
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });

    host->openDocuments = { local("take.flac") };
    window.select("take.flac");
    window.push("m_restoreButton")->click();
    EXPECT_EQ(boxes, QStringList({ "\"take.flac\" is open. Close it first, then restore the original." }));
    EXPECT_EQ(read(local("take.flac")), "my edit");

    // The row is still selected after the refusal, so the second click needs no new select(). A
    // box count still at 1 shows that the restore itself asked nothing.
    host->openDocuments.clear();
    window.push("m_restoreButton")->click();
    EXPECT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(read(local("take.flac")), take);
    EXPECT_EQ(window.statusOf("take.flac"), "Downloaded");
    EXPECT_FALSE(window.push("m_restoreButton")->isEnabled());
    EXPECT_TRUE(window.dialog.isVisible());
}

TEST_F(SampleLibraryDialogTest, UnknownTypesAreNeitherListedNorCounted)
{
    // The type X entry vanishes together with its tag; the count of 2 is take.flac plus the
    // generated row. The catalogue declares no tags, so the bar shows the bare id "solo" instead
    // of a label.
    installCatalog({ served("take", "take.flac", take, "A", { "solo" }), served("odd", "odd.flac", other, "X", { "odd-tag" }) });
    LibraryWindow window;
    EXPECT_EQ(window.texts("m_typeBar"), QStringList({ "Audio", "Generated" }));
    EXPECT_EQ(window.texts("m_tagBar"), QStringList({ "solo" }));
    EXPECT_EQ(window.visibleRows(), QStringList({ "Audio/take.flac", QString::fromUtf8("Generated/Clock drift reference video…") }));
    EXPECT_EQ(window.status(), "2 sample(s)");
}

TEST_F(SampleLibraryDialogTest, GeneratedEntryOpensWhatTheGeneratorMade)
{
    LibraryWindow window;
    const QString generated = QString::fromUtf8("Clock drift reference video…");
    window.select(generated);
    // generatedPath is still empty, meaning the generator made nothing: the run is counted, but
    // the window stays open.
    window.push("m_openButton")->click();
    EXPECT_EQ(host->generatorRuns, 1);
    EXPECT_TRUE(window.dialog.isVisible());

    // The path is only passed through; this test creates no such file.
    host->generatedPath = dir.filePath("drift.mp4");
    window.doubleClick(generated);
    EXPECT_EQ(host->generatorRuns, 2);
    EXPECT_EQ(window.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(window.dialog.fileToOpen(), dir.filePath("drift.mp4"));
}

TEST_F(SampleLibraryDialogTest, TextsFollowTheInterfaceLanguage)
{
    QJsonObject titled = served("take", "take.flac", take);
    titled["title"] = QJsonObject { { "en", "Scale" }, { "pt", "Escala" } };
    installCatalog({ titled });
    // The titles have no pt_BR entry, so the regional code must fall back to "pt" and not to
    // English.
    host->language = "pt_BR";
    LibraryWindow window;
    EXPECT_EQ(window.row("take.flac")->toolTip(), "Escala");
}

TEST_F(SampleLibraryDialogTest, CloseRejectsAndTheNextWindowKeepsItsSize)
{
    {
        // The inner scope destroys this window before the next one is built, so the size must have
        // outlived the dialog. The wait lets the resize be handled before closing.
        LibraryWindow window;
        window.dialog.resize(700, 450);
        QTest::qWait(20);
        window.push("m_closeButton")->click();
        EXPECT_EQ(window.dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(window.dialog.fileToOpen().isEmpty());
    }
    LibraryWindow again;
    EXPECT_EQ(again.dialog.size(), QSize(700, 450));
}

TEST_F(SampleLibraryDialogTest, TagBarWrapsAsTheWindowNarrows)
{
    LibraryWindow window;
    QWidget* tags = window.bar("m_tagBar");
    const int wide = tags->height();
    window.dialog.resize(320, 520);
    // The layout is redone in the event loop, so geometry is read only after this wait.
    QTest::qWait(50);
    EXPECT_GT(tags->height(), wide);
    for (QToolButton* button : window.buttons("m_tagBar")) {
        EXPECT_LE(button->geometry().right(), tags->width()) << button->text().toStdString();
        EXPECT_LE(button->geometry().bottom(), tags->height()) << button->text().toStdString();
    }
    // The grab shows the last tag's button inside the narrow window.
    const QImage image = window.dialog.grab().toImage();
    const QToolButton* last = window.buttons("m_tagBar").last();
    // Maps the button's centre to dialog coordinates; the pixel ratio then turns them into image
    // pixels, so (100, 200) is (200, 400) at ratio 2. A differing colour at the left edge shows
    // that something was painted at the button.
    const QPoint centre = last->mapTo(&window.dialog, last->rect().center());
    EXPECT_TRUE(window.dialog.rect().contains(centre));
    EXPECT_NE(image.pixel(centre * window.dialog.devicePixelRatio()), image.pixel(QPoint(1, image.height() / 2)));
}

} // namespace
