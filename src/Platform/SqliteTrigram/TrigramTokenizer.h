#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// An FTS5 tokenizer named "trigram" that takes the place of SQLite's own: every run of
// three characters is a token, so MATCH finds substrings of three or more characters.
// It accepts the options case_sensitive (0 or 1, default 0) and remove_diacritics
// (0, 1 or 2, default 0) that newer SQLite versions give the built-in one: without case
// sensitivity characters are case-folded, with diacritics removed each character is
// reduced to the base of its canonical decomposition (é to e, Å to A).
//
// Threads: registered once per connection, used by that connection's thread.
class TrigramTokenizer {
public:
    // Registers the tokenizer on the connection through its fts5_api; it shadows the
    // built-in tokenizer of that name. Returns an SQLite result code.
    static int registerOn(sqlite3* db);

    // The folded code point of one character.
    static char32_t fold(char32_t c, bool caseSensitive, bool removeDiacritics);

    struct Token {
        std::string text;
        int start = 0; // byte offsets in the input
        int end = 0;
    };
    // The tokens of a UTF-8 text, as FTS5 receives them.
    static std::vector<Token> tokenize(std::string_view text, bool caseSensitive, bool removeDiacritics);
};
