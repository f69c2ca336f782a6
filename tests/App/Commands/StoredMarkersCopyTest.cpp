// Copy Markers and Paste on the program's window over a real marker database in the test's home:
// an opened file's document holds the markers stored for the file, their copy pastes into another
// document as one undoable edit, and what the paste adds is stored (as the file's markers, or as
// temporary ones for a document without a file) and removed again by its undo.
#include "App/Documents/AppOverlayItemsAccess.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerRecordsCopy.h"
#include "Engine/Facade/FileMarkerChange.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Engine/MarkerSessionDatabase.h"
#include "Markers/Lists/FileMarkerData.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/TempDir.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kRate = 16000;

// The program's marker database in a home of its own, made before the window's documents.
struct MarkerHome {
    MarkerHome()
    {
        opened = database.openOrCreateFileMarkerDB(home.file("tsyMetaData.db").string().c_str(), true);
        database.openNewAppInstance(nullptr);
    }

    TestSupport::TempDir home;
    MarkerDB database;
    MarkerSessionDatabase sessions { database };
    bool opened = false;
};

class StoredMarkersCopy : public MarkerHome, public ProgramWindowFixture {
protected:
    StoredMarkersCopy()
        : ProgramWindowFixture(Sliders::Program, &sessions)
    {
        engine.setOverlayItemsAccess(&access);
        database.setMarkerChangeNotifier(
            [this](const FileMarkerChange& change) { engine.notifyFileMarkersChanged(change); });
    }
    ~StoredMarkersCopy() override
    {
        database.setMarkerChangeNotifier({});
        engine.setOverlayItemsAccess(nullptr);
    }

    // A 4 s file whose stored markers are its notes, a point at 0.5 s and a range from 2.5 s to 3 s.
    std::string writeSourceWithStoredMarkers()
    {
        const std::string path = temp.file("source.wav").string();
        ProgramWindowTest::writeTone(path, 4.0);
        FileMarkerData list(&database);
        list.markers.emplace_back(
            0, database.nextTempId(), FrameRange(0, 4 * kRate), "notes", FileMarker::DescriptionColor, false);
        list.markers.emplace_back(
            0, database.nextTempId(), FrameRange(kRate / 2, kRate / 2), "breath", 0x0000FF00u, false);
        list.markers.emplace_back(
            0, database.nextTempId(), FrameRange(5 * kRate / 2, 3 * kRate), "high", 0x0000FF00u, false);
        int64_t id = 0;
        database.updateFileInfo(id, path.c_str(), kRate, 4 * kRate, "", list);
        return path;
    }

    std::vector<std::string> storedTexts(const std::string& path)
    {
        FileMarkerData list;
        database.getMarkersOfFile(database.getFileID(path.c_str()), list);
        std::vector<std::string> texts;
        for (const FileMarker& marker : list.markers)
            texts.push_back(marker.text);
        return texts;
    }

    static std::vector<std::string> texts(const std::vector<FileMarkerRecord>& markers)
    {
        std::vector<std::string> result;
        for (const FileMarkerRecord& marker : markers)
            result.push_back(marker.text);
        return result;
    }

    // The temporary rows of this instance: text per marker, with the file id they are kept under.
    std::vector<std::pair<int64_t, std::string>> temporaryRows()
    {
        sqlite3x::Statement rows(*database.connection(),
            "SELECT m.file_id, d.description FROM temp.tmp_markers m JOIN temp.tmp_marker_desc d "
            "ON d.rowid = m.marker_id ORDER BY m.startFrame");
        std::vector<std::pair<int64_t, std::string>> result;
        while (rows.step())
            result.emplace_back(rows.columnInt64(0), rows.columnText(1));
        return result;
    }

    SessionHandle* copyMarkersOfSource()
    {
        SessionHandle* source = openDocument(writeSourceWithStoredMarkers());
        if (!source)
            return nullptr;
        trigger(ActionID::ID_COPY_MARKERS);
        return source;
    }

    const MarkerRecordsCopy& copied() const
    {
        return static_cast<const MarkerRecordsCopy&>(engine.overlayItems()->markers());
    }

    RulerData sharedRulers;
    AppOverlayItemsAccess access { engine, [this]() -> const RulerData& { return sharedRulers; } };
};

TEST_F(StoredMarkersCopy, AnOpenedFilesStoredMarkersPasteIntoAnotherFileAndAreStoredThereWithUndo)
{
    ASSERT_TRUE(opened);
    TestSupport::ClipboardLock clipboard;
    start();
    SessionHandle* source = copyMarkersOfSource();
    ASSERT_NE(source, nullptr);
    const std::string sourcePath = source->document().documentPath();
    EXPECT_EQ(texts(source->document().markers()), (std::vector<std::string> { "notes", "breath", "high" }))
        << "the document holds the file's stored markers";
    EXPECT_EQ(texts(copied().records), (std::vector<std::string> { "breath", "high" }));

    const auto wav = temp.file("target.wav");
    ProgramWindowTest::writeTone(wav, 2.0);
    SessionHandle* target = openDocument(wav);
    ASSERT_NE(target, nullptr);
    FileSessionImplementation& document = target->document();
    ASSERT_EQ(document.markers().size(), 1u) << "a file new to the database has its empty notes";
    EXPECT_EQ(document.markers()[0].color, FileMarker::DescriptionColor);
    trigger(ActionID::ID_EDIT_PASTE);

    // The range after the target's 2 s is left out; the pasted point is stored under its own id.
    EXPECT_EQ(texts(document.markers()), (std::vector<std::string> { "", "breath" }));
    EXPECT_EQ(storedTexts(wav.string()), (std::vector<std::string> { "", "breath" }));
    ASSERT_EQ(document.markers().size(), 2u);
    const FileMarkerRecord& pasted = document.markers()[1];
    EXPECT_GT(pasted.id, 0) << "stored";
    EXPECT_EQ(pasted.fileId, database.getFileID(wav.string().c_str()));
    EXPECT_EQ(pasted.range, FrameRange(kRate / 2, kRate / 2));

    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_EQ(texts(document.markers()), std::vector<std::string> { "" });
    EXPECT_EQ(storedTexts(wav.string()), std::vector<std::string> { "" });
    trigger(ActionID::ID_EDIT_REDO);
    EXPECT_EQ(storedTexts(wav.string()), (std::vector<std::string> { "", "breath" }));
    EXPECT_EQ(storedTexts(sourcePath), (std::vector<std::string> { "notes", "breath", "high" }))
        << "the source keeps its markers";
    EXPECT_TRUE(temporaryRows().empty());
}

TEST_F(StoredMarkersCopy, PastedIntoADocumentWithoutAFileTheyAreKeptAsTemporaryOnes)
{
    ASSERT_TRUE(opened);
    TestSupport::ClipboardLock clipboard;
    start();
    ASSERT_NE(copyMarkersOfSource(), nullptr);
    trigger(ActionID::ID_FILE_NEW);
    SessionHandle& fresh = window->activeView()->session();
    trigger(ActionID::ID_EDIT_PASTE);

    EXPECT_EQ(texts(fresh.document().markers()), (std::vector<std::string> { "breath", "high" }));
    const auto rows = temporaryRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_LT(rows[0].first, 0) << "a temporary file id";
    EXPECT_EQ(rows[0].second, "breath");
    EXPECT_EQ(rows[1].second, "high");
    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_TRUE(temporaryRows().empty());
    trigger(ActionID::ID_EDIT_REDO);
    EXPECT_EQ(temporaryRows().size(), 2u);
}

} // namespace
