/*
 * Tests a trigram tokenizer that can fold case and accents, first by calling its functions
 * directly and then inside SQLite, through full-text tables that name it. It has to be registered
 * on a connection before a table there can use it with these options. The last test covers the
 * sqlite3x wrapper on which the others rely: errors arrive as exceptions with SQLite codes, and a
 * transaction that is not committed is undone.
 */
#include "Platform/SqliteTrigram/TrigramTokenizer.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/SqliteError.h"
#include "Platform/Sqlite3x/Statement.h"
#include "Platform/Sqlite3x/Transaction.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

TEST(TrigramTokenizerTest, FoldsCaseAndDiacritics)
{
    struct Case {
        char32_t in;
        char32_t folded;
    };
    // Accents go only where a letter decomposes into a base and marks: ệ carries two and still
    // becomes e, while ø, ł and ß are letters of their own and stay.
    const Case cases[] = {
        { U'a', U'a' }, { U'A', U'a' }, { U'Z', U'z' }, { U'7', U'7' }, { U'é', U'e' }, { U'É', U'e' },
        { U'à', U'a' }, { U'ü', U'u' }, { U'Ö', U'o' }, { U'ñ', U'n' }, { U'ç', U'c' }, { U'Å', U'a' },
        { U'ø', U'ø' }, { U'ß', U'ß' }, { U'ệ', U'e' }, { U'ł', U'ł' },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrigramTokenizer::fold(c.in, false, true), c.folded) << static_cast<uint32_t>(c.in);
    // The second argument keeps the case and the third strips accents; the two work independently.
    EXPECT_EQ(TrigramTokenizer::fold(U'É', true, true), U'E');
    EXPECT_EQ(TrigramTokenizer::fold(U'É', false, false), U'é');
    EXPECT_EQ(TrigramTokenizer::fold(U'É', true, false), U'É');
}

TEST(TrigramTokenizerTest, TokensAreThreeCharacterRunsWithByteOffsets)
{
    // Five characters give 5 - 2 = 3 overlapping tokens. Offsets count bytes of the original text,
    // not of the folded token: é fills bytes 3 and 4, so "afe" runs from 1 to 5.
    const auto tokens = TrigramTokenizer::tokenize("Café!", false, true);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].text, "caf");
    EXPECT_EQ(tokens[1].text, "afe");
    EXPECT_EQ(tokens[2].text, "fe!");
    EXPECT_EQ(tokens[1].start, 1);
    EXPECT_EQ(tokens[1].end, 5); // é is two bytes
    EXPECT_EQ(tokens[2].end, 6);
    // Fewer than three characters make no token at all.
    EXPECT_TRUE(TrigramTokenizer::tokenize("ab", false, true).empty());
    // Invalid UTF-8 bytes are kept as they are rather than dropped.
    EXPECT_EQ(TrigramTokenizer::tokenize(std::string("a\xff") + "bc", false, false).size(), 2u);
}

// Gives each test a fresh in-memory database whose rows get the ids 1 to 3 in the order they are
// inserted; the expected results refer to these ids.
class TrigramMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.open(":memory:");
        db.check(TrigramTokenizer::registerOn(db.handle()));
        db.execute("CREATE VIRTUAL TABLE t USING fts5(description, "
                   "tokenize='trigram case_sensitive 0 remove_diacritics 1');");
        const char* texts[] = { "Crème brûlée in Düsseldorf", "plain ascii TEXT", "Résumé of the take" };
        for (const char* text : texts)
            sqlite3x::Statement(db, "INSERT INTO t (description) VALUES (?)").bind(1, text).run();
    }

    // Returns the ids of matching rows in ascending order. The query is full-text syntax, so
    // callers wrap a text in double quotes to have it searched as one phrase.
    std::vector<int64_t> match(const std::string& query)
    {
        std::vector<int64_t> rows;
        sqlite3x::Statement select(db, "SELECT rowid FROM t WHERE description MATCH ? ORDER BY rowid");
        select.bind(1, query);
        while (select.step())
            rows.push_back(select.columnInt64(0));
        return rows;
    }

    sqlite3x::Connection db;
};

TEST_F(TrigramMatchTest, FindsSubstringsRegardlessOfCaseAndAccents)
{
    using Rows = std::vector<int64_t>;
    EXPECT_EQ(match("\"creme\""), Rows({ 1 }));
    EXPECT_EQ(match("\"CRÈME\""), Rows({ 1 }));
    EXPECT_EQ(match("\"brulee\""), Rows({ 1 }));
    EXPECT_EQ(match("\"dusseldorf\""), Rows({ 1 }));
    EXPECT_EQ(match("\"resume\""), Rows({ 3 }));
    EXPECT_EQ(match("\"Résumé\""), Rows({ 3 }));
    // A space is a character like others in a trigram, so a phrase can run across words.
    EXPECT_EQ(match("\"ascii text\""), Rows({ 2 }));
    // Three characters are the shortest text that still yields a token.
    EXPECT_EQ(match("\"ake\""), Rows({ 3 }));
    EXPECT_EQ(match("\"xyz\""), Rows());
    EXPECT_EQ(match("\"take\" OR \"plain\""), Rows({ 2, 3 }));
}

TEST(TrigramTokenizerOptionsTest, RefusesUnknownOptionsAndValues)
{
    sqlite3x::Connection db(":memory:");
    db.check(TrigramTokenizer::registerOn(db.handle()));
    // These are a value outside the accepted range, an unknown option and an option without its
    // value.
    const char* refused[] = {
        "CREATE VIRTUAL TABLE a USING fts5(x, tokenize='trigram case_sensitive 2');",
        "CREATE VIRTUAL TABLE b USING fts5(x, tokenize='trigram bogus 1');",
        "CREATE VIRTUAL TABLE c USING fts5(x, tokenize='trigram case_sensitive');",
    };
    for (const char* sql : refused)
        EXPECT_THROW(db.execute(sql), sqlite3x::SqliteError) << sql;
    EXPECT_NO_THROW(db.execute("CREATE VIRTUAL TABLE d USING fts5(x, tokenize='trigram');"));
    // The value 2 is accepted here although case_sensitive refuses it.
    EXPECT_NO_THROW(db.execute("CREATE VIRTUAL TABLE e USING fts5(x, tokenize='trigram remove_diacritics 2');"));
}

TEST(Sqlite3xTest, ThrowsWithCodesAndRollsBackUnlessCommitted)
{
    sqlite3x::Connection db(":memory:");
    db.execute("CREATE TABLE t (v INTEGER PRIMARY KEY);");
    try {
        // The statement is never run, so the error must come from preparing it in the constructor.
        sqlite3x::Statement(db, "SELECT v FROM missing");
        FAIL() << "no error";
    } catch (const sqlite3x::SqliteError& error) {
        EXPECT_EQ(error.code(), SQLITE_ERROR);
        EXPECT_NE(std::string(error.what()).find("no such"), std::string::npos) << error.what();
    }
    sqlite3x::Statement(db, "INSERT INTO t VALUES (?)").bind(1, int64_t { 1 }).run();
    try {
        // The value 1 is already the primary key of a row, so this fails when run, not when
        // prepared.
        sqlite3x::Statement(db, "INSERT INTO t VALUES (?)").bind(1, 1).run();
        FAIL() << "no error";
    } catch (const sqlite3x::SqliteError& error) {
        EXPECT_EQ(error.code(), SQLITE_CONSTRAINT);
    }
    {
        // Leaving the block without commit() rolls back, so 2 is never stored. The block also has
        // to end before the next BEGIN, because SQLite does not nest transactions.
        sqlite3x::Transaction transaction(db, "BEGIN IMMEDIATE;");
        sqlite3x::Statement(db, "INSERT INTO t VALUES (2)").run();
    }
    {
        sqlite3x::Transaction transaction(db, "BEGIN;");
        sqlite3x::Statement(db, "INSERT INTO t VALUES (3)").run();
        transaction.commit();
    }
    EXPECT_EQ(sqlite3x::Statement(db, "SELECT group_concat(v) FROM t").queryText(), "1,3");
    // A quote in a bound text is data, not SQL.
    sqlite3x::Statement(db, "CREATE TABLE s (x TEXT)").run();
    sqlite3x::Statement(db, "INSERT INTO s VALUES (?)").bind(1, "x'); DROP TABLE t; --").run();
    // The count is still 2, for the values 1 and 3, so the quoted text was stored and not
    // executed.
    EXPECT_EQ(sqlite3x::Statement(db, "SELECT count(*) FROM t").queryInt64(), 2);
}

} // namespace
