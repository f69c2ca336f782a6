#include "Markers/Database/MarkerDB.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Platform/Sqlite3x/Transaction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>

#include <map>
#include <random>
#include <string>

namespace {

std::string benchFolder()
{
    static const std::string folder = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/tsv-markers-bench");
        QDir().mkpath(path);
        return path.toStdString();
    }();
    return folder;
}

const char* const Words[] = { "vibrato", "legato", "soprano", "crème", "Ütopia", "breath", "onset", "formant",
    "passaggio", "falsetto", "résumé", "chest", "head", "mix", "belt", "twang", "vowel", "closure", "tenor", "alto" };

std::string markerText(std::mt19937& random, int64_t index)
{
    std::string text = "Take " + std::to_string(index);
    for (int i = 0; i < 6; ++i) {
        text += ' ';
        text += Words[random() % std::size(Words)];
    }
    // One marker in 10,000 carries a rare word.
    if (index % 10000 == 7)
        text += " zygomatic";
    return text;
}

// A marker database with the given numbers of files and markers, made once per process.
std::string databaseWith(int64_t files, int64_t markers)
{
    static std::map<std::pair<int64_t, int64_t>, std::string> made;
    const auto key = std::make_pair(files, markers);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const std::string path = benchFolder() + "/db-" + std::to_string(files) + "-" + std::to_string(markers) + ".db";
    QDir().remove(QString::fromStdString(path));
    {
        MarkerDB db;
        db.openOrCreateFileMarkerDB(path.c_str(), false);
        sqlite3x::Connection& connection = *db.connection();
        sqlite3x::Transaction transaction(connection, "BEGIN IMMEDIATE;");
        sqlite3x::Statement file(connection,
            "INSERT INTO files (fullpath, filename, size, lastchange, lastaccess, samplingrate, numframes) "
            "VALUES (?, ?, 1000, 0, julianday('now'), 48000, 480000)");
        sqlite3x::Statement path(connection, "INSERT INTO file_desc (rowid, fullpath) VALUES (last_insert_rowid(), ?)");
        sqlite3x::Statement marker(connection,
            "INSERT INTO markers (file_id, startFrame, endFrame, color) VALUES (?, ?, ?, 0)");
        sqlite3x::Statement text(connection,
            "INSERT INTO marker_desc (rowid, description) VALUES (last_insert_rowid(), ?)");
        std::mt19937 random(7);
        for (int64_t i = 1; i <= files; ++i) {
            const std::string name = "recording-" + std::to_string(i) + ".wav";
            const std::string full = "/home/singer/Voice/" + name;
            file.bindAll(full, name).run();
            file.reset();
            path.bind(1, full).run();
            path.reset();
        }
        for (int64_t i = 0; i < markers; ++i) {
            marker.bindAll(1 + i % files, static_cast<int64_t>(i * 10), static_cast<int64_t>(i * 10 + 5)).run();
            marker.reset();
            text.bind(1, markerText(random, i)).run();
            text.reset();
        }
        transaction.commit();
    }
    made[key] = path;
    return path;
}

void BM_OpenDatabase(benchmark::State& state)
{
    const int64_t files = state.range(0);
    const std::string path = databaseWith(files, files);
    for (auto _ : state) {
        MarkerDB db;
        benchmark::DoNotOptimize(db.openOrCreateFileMarkerDB(path.c_str(), false));
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_OpenDatabase)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

constexpr int64_t SearchMarkers = 1000000;

void runSearch(benchmark::State& state, const char* sql, const std::string& argument)
{
    MarkerDB db;
    db.openOrCreateFileMarkerDB(databaseWith(1000, SearchMarkers).c_str(), false);
    sqlite3x::Statement select(*db.connection(), sql);
    int64_t rows = 0;
    for (auto _ : state) {
        select.reset();
        select.bind(1, argument);
        rows = 0;
        while (select.step())
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// A rare word: both forms must look at every text.
void BM_SearchRareMatch(benchmark::State& state)
{
    runSearch(state, "SELECT rowid FROM marker_desc WHERE description MATCH ? LIMIT 250", "\"zygomatic\"");
}
BENCHMARK(BM_SearchRareMatch)->Unit(benchmark::kMillisecond);

void BM_SearchRareLike(benchmark::State& state)
{
    runSearch(state, "SELECT rowid FROM marker_desc WHERE description LIKE ? LIMIT 250", "%zygomatic%");
}
BENCHMARK(BM_SearchRareLike)->Unit(benchmark::kMillisecond);

// A word with an accent, searched without it: only the full-text form folds diacritics.
void BM_SearchAccentMatch(benchmark::State& state)
{
    runSearch(state,
        "SELECT m.marker_id FROM markers m JOIN marker_desc md ON md.rowid = m.marker_id "
        "WHERE md.description MATCH ? ORDER BY m.startFrame LIMIT 250",
        "\"creme\" \"utopia\"");
}
BENCHMARK(BM_SearchAccentMatch)->Unit(benchmark::kMillisecond);

void BM_SearchCommonLike(benchmark::State& state)
{
    runSearch(state,
        "SELECT m.marker_id FROM markers m JOIN marker_desc md ON md.rowid = m.marker_id "
        "WHERE md.description LIKE ? ORDER BY m.startFrame LIMIT 250",
        "%crème%Ütopia%");
}
BENCHMARK(BM_SearchCommonLike)->Unit(benchmark::kMillisecond);

} // namespace
