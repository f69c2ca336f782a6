/*
 * Gives tests a marker database that starts out closed, in a folder of their own. A test calls
 * open first, then works through db and checks the stored rows with plain SQL over the same
 * connection.
 */
#pragma once

#include "Markers/Database/MarkerDB.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

// A marker database in a fresh temp folder.
class MarkerDbFixture : public ::testing::Test {
protected:
    std::string dbPath() const { return temp.file("tsyMetaData.db").string(); }
    bool open(bool allowRename = true) { return db.openOrCreateFileMarkerDB(dbPath().c_str(), allowRename); }

    // Runs on db's own connection, so it also sees the temporary tables, and needs an open that
    // succeeded before it.
    std::optional<int64_t> queryInt(const std::string& sql)
    {
        return sqlite3x::Statement(*db.connection(), sql).queryInt64();
    }
    std::optional<std::string> queryText(const std::string& sql)
    {
        return sqlite3x::Statement(*db.connection(), sql).queryText();
    }
    // An audio file of the given contents in the temp folder.
    std::string makeFile(const std::string& name, const std::string& contents = "RIFF....")
    {
        TestSupport::writeFile(temp.file(name), contents);
        return temp.file(name).string();
    }

    // Declared before db and so destroyed after it: the database object goes while the folder
    // object still lives.
    TestSupport::TempDir temp;
    MarkerDB db;
};
