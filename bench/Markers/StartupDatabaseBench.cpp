// Writing a marker database of many files, one marker each, as a long-used program holds.
// With TSV_STARTUP_DB_OUT set, the database is written once to that path and kept there, for
// bench/startup-compare.sh, which starts the program on it.
#include "Markers/Database/MarkerDB.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Platform/Sqlite3x/Transaction.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void writeDatabase(const std::string& path, int64_t files)
{
    QFile::remove(QString::fromStdString(path));
    QFile::remove(QString::fromStdString(path + "-journal"));
    QFile::remove(QString::fromStdString(path + "-wal"));
    QFile::remove(QString::fromStdString(path + "-shm"));
    MarkerDB db;
    if (!db.openOrCreateFileMarkerDB(path.c_str(), false))
        throw std::runtime_error("could not create " + path);
    sqlite3x::Connection& connection = *db.connection();
    sqlite3x::Transaction transaction(connection, "BEGIN IMMEDIATE;");
    sqlite3x::Statement file(connection,
        "INSERT INTO files (fullpath, filename, size, lastchange, lastaccess, samplingrate, numframes) "
        "VALUES (?, ?, 1000, 0, julianday('now') - ?, 48000, 480000)");
    sqlite3x::Statement filePath(connection, "INSERT INTO file_desc (rowid, fullpath) VALUES (last_insert_rowid(), ?)");
    sqlite3x::Statement marker(connection,
        "INSERT INTO markers (file_id, startFrame, endFrame, color) VALUES (?, 4800, 9600, 0)");
    sqlite3x::Statement text(connection, "INSERT INTO marker_desc (rowid, description) VALUES (last_insert_rowid(), ?)");
    for (int64_t i = 1; i <= files; ++i) {
        const std::string name = "take-" + std::to_string(i) + ".wav";
        const std::string full = "/home/singer/Lessons/" + std::to_string(i % 500) + "/" + name;
        // Spread the last access over three years, as files opened over time.
        file.bindAll(full, name, static_cast<double>(i % 1096)).run();
        file.reset();
        filePath.bind(1, full).run();
        filePath.reset();
        marker.bind(1, i).run();
        marker.reset();
        text.bind(1, "onset of phrase " + std::to_string(i)).run();
        text.reset();
    }
    transaction.commit();
}

void BM_WriteStartupDatabase(benchmark::State& state)
{
    const int64_t files = state.range(0);
    const char* out = std::getenv("TSV_STARTUP_DB_OUT");
    const std::string path = out && *out ? std::string(out) : QDir::tempPath().toStdString() + "/tsv-startup-db.db";
    for (auto _ : state) {
        try {
            writeDatabase(path, files);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    if (!out || !*out)
        QFile::remove(QString::fromStdString(path));
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_WriteStartupDatabase)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
