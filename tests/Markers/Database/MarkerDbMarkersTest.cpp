/*
 * Checks how lists of markers are stored, read back, searched, moved to other lengths and paths,
 * and deleted. Most tests save a list through saveFile, which turns temporary negative ids into
 * stored ones, then compare what the database returns with the rows that plain SQL finds. Searches
 * take the open documents' list as well as the query, since documents that are open, even unsaved
 * ones, are looked up apart from stored files. The last test listens to the notifier and compares
 * the whole sequence of reported changes.
 */
#include "MarkerDbFixture.h"

#include "Markers/Lists/FileMarkerData.h"

namespace {

class MarkerDbMarkersTest : public MarkerDbFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open());
        db.openNewAppInstance(nullptr);
    }

    // A saved file with its description and the given markers.
    int64_t saveFile(const std::string& name, const std::vector<std::pair<FrameRange, std::string>>& markers,
        FileMarkerData& list)
    {
        // The audio file has to exist, since a save for a path without a file fails. An id of 0
        // asks for a new row, and the save writes the row's id back through the reference.
        const std::string path = makeFile(name);
        int64_t fileId = 0;
        list.clear();
        // The whole-file marker goes in first, so the caller's markers begin at index 1 of the
        // list. Tests that use markers[1] rely on this.
        list.addFromDatabase(0, -100, FrameRange(0, 1000), "", FileMarker::DescriptionColor);
        for (const auto& [range, text] : markers)
            list.markers.emplace_back(0, db.nextTempId(), range, text, 0x00112233u, false);
        db.updateFileInfo(fileId, path.c_str(), 48000, 1000, "<x/>", list);
        return fileId;
    }

    std::vector<std::string> texts(const FileMarkerData& list)
    {
        std::vector<std::string> result;
        for (const FileMarker& marker : list.markers)
            result.push_back(marker.text);
        return result;
    }

    using Texts = std::vector<std::string>;
};

TEST_F(MarkerDbMarkersTest, SavesAFileWithItsMarkersAndReadsThemBack)
{
    FileMarkerData list(&db);
    const int64_t fileId = saveFile("one.wav", { { FrameRange(100, 200), "Crème brûlée" }, { FrameRange(5, 5), "p" } },
        list);
    ASSERT_GT(fileId, 0);
    EXPECT_TRUE(list.unchanged);
    // The save replaced the temporary negative ids in the list itself, so the caller can go on
    // working with stored ids.
    for (const FileMarker& marker : list.markers) {
        EXPECT_GT(marker.id, 0);
        EXPECT_EQ(marker.fileId, fileId);
    }
    // Two given markers and the whole-file marker make three entries.
    EXPECT_EQ(list.idMap.size(), 3u);
    std::string xml;
    EXPECT_TRUE(db.getFileXml(fileId, xml));
    EXPECT_EQ(xml, "<x/>");
    EXPECT_EQ(queryInt("SELECT count(*) FROM active_files"), 1);

    FileMarkerData read(&db);
    EXPECT_EQ(db.getMarkersOfFile(fileId, read), 3);
    // By start, then the longer range first; the whole-file marker was replaced by the list's one.
    EXPECT_EQ(texts(read), (Texts { "", "p", "Crème brûlée" }));
    EXPECT_EQ(read.fileInfo(fileId).fileName, "one.wav");
    EXPECT_TRUE(read.unchanged);

    // Saving again with one marker less deletes it.
    list.markers.erase(list.markers.begin() + 2);
    // Index 2 was erased above, so the whole-file marker and this one remain. The next save
    // therefore has one row to delete and one text to change.
    list.markers[1].setText("changed");
    int64_t sameId = fileId;
    db.updateFileInfo(sameId, makeFile("one.wav").c_str(), 48000, 1000, "<y/>", list);
    EXPECT_EQ(sameId, fileId);
    EXPECT_EQ(db.getMarkersOfFile(fileId, read), 2);
    // The texts live in a table of their own, so a deleted marker must take its text row along; a
    // count of 3 here would mean an orphan.
    EXPECT_EQ(queryInt("SELECT count(*) FROM marker_desc"), 2);
}

TEST_F(MarkerDbMarkersTest, FullTextSearchIgnoresCaseAndAccents)
{
    FileMarkerData first(&db);
    FileMarkerData second(&db);
    const int64_t a = saveFile("a.wav", { { FrameRange(0, 10), "Crème Brûlée at the onset" } }, first);
    saveFile("passaggio.wav", { { FrameRange(0, 10), "plain ascii" } }, second);
    // Both files are closed for this instance before the search, and the list of open documents
    // passed to it is empty.
    db.deactivateFile(a);
    db.deactivateFile(db.getFileID(temp.file("passaggio.wav").string().c_str()));

    const FileMarkerData none(&db);
    FileMarkerData result(&db);
    // Path searches return the markers of a matching file, whatever their text: "passag" gives the
    // empty whole-file marker and "plain ascii", both of passaggio.wav. With SearchTexts alone it
    // finds nothing, because no text contains it. "at" has two characters, fewer than a trigram,
    // so the index cannot answer it.
    const struct {
        const char* query;
        uint32_t flags;
        Texts found;
    } cases[] = {
        { "creme", MarkerDB::SearchTexts, { "Crème Brûlée at the onset" } },
        { "CRÈME brulee", MarkerDB::SearchTexts, { "Crème Brûlée at the onset" } },
        { "ASCII", MarkerDB::SearchTexts, { "plain ascii" } },
        { "crème OR ascii", MarkerDB::SearchTexts, { "Crème Brûlée at the onset", "plain ascii" } },
        { "passag", MarkerDB::SearchTexts, {} },
        { "passag", MarkerDB::SearchPaths, { "", "plain ascii" } },
        { "passag", MarkerDB::SearchTexts | MarkerDB::SearchPaths, { "", "plain ascii" } },
        { "at", MarkerDB::SearchTexts, { "Crème Brûlée at the onset" } }, // short: LIKE
        { "x\"); DROP TABLE markers; --", MarkerDB::SearchTexts, {} },
    };
    for (const auto& c : cases) {
        db.searchMarkers(none, result, c.query, c.flags, 0);
        Texts found = texts(result);
        // Sorted so that the comparison does not depend on the order of the results; the expected
        // lists above are written in sorted order.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found) << c.query;
    }
    // Two whole-file markers and two given ones. The query with DROP TABLE in it was taken as
    // search text, so the table and its rows are still there.
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers"), 4);
}

TEST_F(MarkerDbMarkersTest, LikeSearchesMatchWildcardsLiterally)
{
    FileMarkerData list(&db);
    const int64_t id = saveFile("l.wav",
        { { FrameRange(0, 10), "50% off" }, { FrameRange(20, 30), "a_b" }, { FrameRange(40, 50), "5000 xab" } }, list);
    db.deactivateFile(id);
    const FileMarkerData none(&db);
    FileMarkerData result(&db);
    // Two characters, so LIKE does the search. As a wildcard the percent sign would let this match
    // "5000 xab" too, which contains a 0.
    db.searchMarkers(none, result, "0%", MarkerDB::SearchTexts, 0);
    EXPECT_EQ(texts(result), Texts { "50% off" });
    // An unescaped underscore stands for any one character, so "a_" would also match the "ab" in
    // "5000 xab".
    db.searchMarkers(none, result, "a_", MarkerDB::SearchTexts, 0);
    EXPECT_EQ(texts(result), Texts { "a_b" });
}

TEST_F(MarkerDbMarkersTest, OpenDocumentsAreSearchedFirstThroughTheirTemporaryRows)
{
    FileMarkerData saved(&db);
    const int64_t savedId = saveFile("s.wav", { { FrameRange(0, 10), "vibrato saved" } }, saved);
    db.deactivateFile(savedId);

    // An unsaved recording with a negative file id.
    FileMarkerData unsaved(&db);
    unsaved.markers.emplace_back(-5, db.nextTempId(), FrameRange(0, 10), "vibrato unsaved", 0u, false);
    // Puts the markers in the temporary rows under the negative id; the path is set by a separate
    // call, and the search for "Recording" below depends on it.
    db.saveTempMarkers(-5, unsaved);
    db.updateTempFilePath(-5, "/tmp/Recording 1");

    FileMarkerData result(&db);
    // One hit comes from the open document and one from the stored file, with the open document's
    // first.
    EXPECT_EQ(db.searchMarkers(unsaved, result, "vibrato", MarkerDB::SearchTexts, 0), 2);
    EXPECT_EQ(texts(result), (Texts { "vibrato unsaved", "vibrato saved" }));
    // SearchOpenFiles leaves out the stored file, so one of the two hits remains.
    EXPECT_EQ(db.searchMarkers(unsaved, result, "vibrato", MarkerDB::SearchTexts | MarkerDB::SearchOpenFiles, 0), 1);
    EXPECT_EQ(db.searchMarkers(unsaved, result, "Recording", MarkerDB::SearchPaths | MarkerDB::SearchOpenFiles, 0), 1);
    // SearchOneOpenFile limits the search to the file id in the last argument. No open document
    // has the id 99, so nothing is found although the text would match.
    EXPECT_EQ(db.searchMarkers(unsaved, result, "vibrato",
                  MarkerDB::SearchTexts | MarkerDB::SearchOneOpenFile, 99),
        0);

    db.deactivateFile(-5);
    // The same list is passed again, but deactivating the file took it out of the search, so only
    // the stored marker is left.
    EXPECT_EQ(db.searchMarkers(unsaved, result, "vibrato", MarkerDB::SearchTexts, 0), 1);
    FileMarkerData recent(&db);
    EXPECT_EQ(db.getRecentMarkers(recent, true), 2);
}

TEST_F(MarkerDbMarkersTest, ACopiedOrUnknownMarkerIsStoredAsANewOne)
{
    FileMarkerData first(&db);
    const int64_t a = saveFile("a.wav", { { FrameRange(0, 10), "original" } }, first);
    const int64_t originalId = first.markers[1].id;

    FileMarkerData second(&db);
    const int64_t b = saveFile("b.wav", {}, second);
    // The id belongs to a row of a.wav. Saving it under b.wav as it stands would overwrite or move
    // that row, so the save has to give the copy a new id.
    second.markers.push_back(first.markers[1]); // copied with its stored id
    second.markers.emplace_back(b, 987654, FrameRange(3, 4), "never stored", 0u, false);
    int64_t id = b;
    db.updateFileInfo(id, temp.file("b.wav").string().c_str(), 48000, 1000, "", second);
    EXPECT_NE(second.markers[1].id, originalId);
    EXPECT_EQ(second.markers[1].fileId, b);
    FileMarkerData read(&db);
    // The whole-file marker and "original" are still with the first file: the copy took nothing
    // away from it.
    EXPECT_EQ(db.getMarkersOfFile(a, read), 2);
    EXPECT_EQ(db.getMarkersOfFile(b, read), 3);
    EXPECT_EQ(texts(read), (Texts { "", "original", "never stored" }));
}

// A save of a new length and a refresh of the file's row take the whole-file marker along, also
// when the saved list holds it at the length it was read with.
TEST_F(MarkerDbMarkersTest, TheWholeFileMarkerFollowsEveryNewLength)
{
    FileMarkerData list(&db);
    const int64_t fileId = saveFile("one.wav", { { FrameRange(100, 200), "kept" } }, list);
    ASSERT_GT(fileId, 0);
    const std::string path = temp.file("one.wav").string();
    const std::string file = std::to_string(fileId);
    // Reads one column, or a count, of the file's rows with color -2, the whole-file marker. The
    // count is checked as well, so a second marker added beside the old one would be noticed.
    const auto description = [&](const char* column) {
        return queryInt(std::string("SELECT ") + column + " FROM markers WHERE color=-2 AND file_id=" + file);
    };
    // The list comes into each round with the length of the save before: 1000 first, then 400,
    // then 5000. The lengths shrink, grow and fall to zero, where the marker becomes 0 to 0 and is
    // still kept.
    for (const int32_t frames : { 400, 5000, 0 }) {
        SCOPED_TRACE(frames);
        int64_t id = fileId;
        db.updateFileInfo(id, path.c_str(), 48000, frames, "<x/>", list);
        EXPECT_EQ(id, fileId);
        EXPECT_EQ(queryInt("SELECT numframes FROM files WHERE file_id=" + file), frames);
        EXPECT_EQ(description("count(*)"), 1);
        EXPECT_EQ(description("startFrame"), 0);
        EXPECT_EQ(description("endFrame"), frames);
        EXPECT_EQ(list.markers[0].range, FrameRange(0, frames));
        EXPECT_EQ(list.markers[1].range, FrameRange(100, 200)) << "other markers keep their range";
    }
    // The last argument asks for a refresh of an existing row; with false, as below, the 900
    // frames are ignored and 700 stays.
    EXPECT_EQ(db.openFile(path.c_str(), 48000, 700, nullptr, true), fileId);
    EXPECT_EQ(description("endFrame"), 700);
    EXPECT_EQ(db.openFile(path.c_str(), 48000, 900, nullptr, false), fileId);
    EXPECT_EQ(description("endFrame"), 700) << "a plain open changes no length";
    EXPECT_EQ(queryInt("SELECT endFrame FROM markers WHERE color<>-2 AND file_id=" + file), 200);
}

TEST_F(MarkerDbMarkersTest, PathChangesDeletionsAndTheRowLimit)
{
    FileMarkerData list(&db);
    std::vector<std::pair<FrameRange, std::string>> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({ FrameRange(i, i + 1), "m" + std::to_string(i) });
    const int64_t id = saveFile("big.wav", many, list);
    FileMarkerData read(&db);
    // 301 markers are stored, the 300 given ones and the whole-file marker, but a read stops at
    // 250 rows.
    EXPECT_EQ(db.getMarkersOfFile(id, read), 250);
    // The whole-file marker and "m0" both start at 0; the longer range sorts first, so "m0" is at
    // index 1.
    EXPECT_EQ(read.markers[1].text, "m0");

    const std::string other = makeFile("other.wav");
    const int64_t otherId = db.openFile(other.c_str(), 0, 0, nullptr, false);
    db.changeFilePath(id, other.c_str()); // taken: nothing changes
    EXPECT_EQ(db.getFileID(temp.file("big.wav").string().c_str()), id);
    const std::string moved = temp.file("moved.wav").string();
    db.changeFilePath(id, moved.c_str());
    EXPECT_EQ(db.getFileID(moved.c_str()), id);
    // The searchable path has its own table, whose rowid is the file id. It has to change together
    // with the files row, or path searches would still look for the old name.
    EXPECT_EQ(queryText("SELECT fullpath FROM file_desc WHERE rowid=" + std::to_string(id)), moved);

    db.deleteMarker(list.markers[1].id);
    // 301 rows less the one deleted.
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers WHERE file_id=" + std::to_string(id)), 300);
    db.deleteFileEntries(id);
    EXPECT_EQ(queryInt("SELECT count(*) FROM markers WHERE file_id=" + std::to_string(id)), 0);
    // The text row left belongs to other.wav, which got its whole-file marker when it was opened.
    EXPECT_EQ(queryInt("SELECT count(*) FROM marker_desc"), 1);
    EXPECT_EQ(db.getFileID(other.c_str()), otherId);
}

TEST_F(MarkerDbMarkersTest, EveryCommittedMarkerChangeIsReported)
{
    Texts changes;
    db.setMarkerChangeNotifier([&changes](const FileMarkerChange& change) {
        // Indexed by the number of the change's kind, so the order of these words must follow the
        // order of the enum's values.
        const char* kinds[] = { "saved", "removed", "file removed" };
        changes.push_back(std::string(kinds[int(change.kind)]) + " " + std::to_string(change.marker.fileId) + " "
            + std::to_string(change.marker.id) + (change.refresh ? " refresh" : ""));
    });
    FileMarkerData list(&db);
    const int64_t fileId = saveFile("a.wav", { { FrameRange(0, 10), "a" } }, list);
    const std::string file = std::to_string(fileId);
    const int64_t markerId = list.markers[1].id;

    FileMarkerData unsaved(&db);
    unsaved.markers.emplace_back(-5, db.nextTempId(), FrameRange(1, 2), "t", 0u, false);
    db.saveTempMarkers(-5, unsaved);
    db.deleteMarker(markerId);
    db.deleteMarker(markerId); // gone already: no change
    const int64_t loose = db.openFile(makeFile("b.wav").c_str(), 0, 0, nullptr, false);
    // The file saved through saveFile counts as open in this instance, so deleteFiles skips it and
    // reports only the loose one. deleteFileEntries on the next line removes it even so.
    db.deleteFiles({ loose, fileId }); // the file open here stays
    db.deleteFileEntries(fileId);
    // A save that fails changes nothing and reports nothing.
    int64_t missing = 0;
    // No file exists at this path, which is what makes the save fail.
    db.updateFileInfo(missing, temp.file("none.wav").string().c_str(), 48000, 1000, "", list);

    // Five reports in the order of the calls. A save names the file and gives 0 as the marker id;
    // a removed marker gives 0 as the file id and names the marker. The second delete of the same
    // marker, the plain open and the failed save add no entry.
    EXPECT_EQ(changes,
        (Texts { "saved " + file + " 0 refresh", "saved -5 0 refresh",
            "removed 0 " + std::to_string(markerId) + " refresh", "file removed " + std::to_string(loose) + " 0 refresh",
            "file removed " + file + " 0 refresh" }));
}

} // namespace
