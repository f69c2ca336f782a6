#include "Platform/SqliteTrigram/TrigramTokenizer.h"

#include <QChar>
#include <QString>

#include <sqlite3.h>

#include <cstring>
#include <new>

namespace {

struct Options {
    bool caseSensitive = false;
    bool removeDiacritics = false;
};

// Decodes one UTF-8 character at text[at]; invalid bytes stand for themselves.
char32_t decodeUtf8(std::string_view text, size_t& at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 1;
    char32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        c = lead & 0x07;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
        c = lead & 0x0F;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1F;
    }
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += length;
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t firstCodePoint(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(0), text.at(1));
    return text.at(0).unicode();
}

int xCreate(void*, const char** arguments, int count, Fts5Tokenizer** out)
{
    Options options;
    for (int i = 0; i < count; i += 2) {
        if (i + 1 >= count)
            return SQLITE_ERROR;
        const char* name = arguments[i];
        const char* value = arguments[i + 1];
        if (std::strcmp(name, "case_sensitive") == 0) {
            if ((value[0] != '0' && value[0] != '1') || value[1] != '\0')
                return SQLITE_ERROR;
            options.caseSensitive = value[0] == '1';
        } else if (std::strcmp(name, "remove_diacritics") == 0) {
            if (value[0] < '0' || value[0] > '2' || value[1] != '\0')
                return SQLITE_ERROR;
            options.removeDiacritics = value[0] != '0';
        } else {
            return SQLITE_ERROR;
        }
    }
    auto* created = new (std::nothrow) Options(options);
    if (!created)
        return SQLITE_NOMEM;
    *out = reinterpret_cast<Fts5Tokenizer*>(created);
    return SQLITE_OK;
}

void xDelete(Fts5Tokenizer* tokenizer)
{
    delete reinterpret_cast<Options*>(tokenizer);
}

int xTokenize(Fts5Tokenizer* tokenizer, void* context, int, const char* text, int length,
    int (*addToken)(void*, int, const char*, int, int, int))
{
    const auto* options = reinterpret_cast<const Options*>(tokenizer);
    const auto tokens = TrigramTokenizer::tokenize(std::string_view(text, static_cast<size_t>(length)),
        options->caseSensitive, options->removeDiacritics);
    for (const auto& token : tokens) {
        const int result = addToken(context, 0, token.text.data(), static_cast<int>(token.text.size()), token.start,
            token.end);
        if (result != SQLITE_OK)
            return result == SQLITE_DONE ? SQLITE_OK : result;
    }
    return SQLITE_OK;
}

} // namespace

char32_t TrigramTokenizer::fold(char32_t c, bool caseSensitive, bool removeDiacritics)
{
    if (removeDiacritics) {
        // The canonical decomposition may itself start with a decomposable character
        // (ệ is ẹ plus a circumflex), so follow it down to the base.
        for (int depth = 0; depth < 4 && QChar::decompositionTag(c) == QChar::Canonical; ++depth) {
            const char32_t base = firstCodePoint(QChar::decomposition(c));
            if (base == 0 || base == c)
                break;
            c = base;
        }
    }
    if (!caseSensitive)
        c = QChar::toCaseFolded(c);
    return c;
}

std::vector<TrigramTokenizer::Token> TrigramTokenizer::tokenize(std::string_view text, bool caseSensitive,
    bool removeDiacritics)
{
    struct Character {
        std::string folded;
        int start;
        int end;
    };
    std::vector<Character> characters;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        char32_t c = decodeUtf8(text, at);
        c = fold(c, caseSensitive, removeDiacritics);
        Character character { {}, static_cast<int>(start), static_cast<int>(at) };
        appendUtf8(character.folded, c);
        characters.push_back(std::move(character));
    }
    std::vector<Token> tokens;
    for (size_t i = 0; i + 2 < characters.size(); ++i) {
        Token token;
        token.text = characters[i].folded + characters[i + 1].folded + characters[i + 2].folded;
        token.start = characters[i].start;
        token.end = characters[i + 2].end;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

int TrigramTokenizer::registerOn(sqlite3* db)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr);
    if (result != SQLITE_OK)
        return result;
    sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    result = sqlite3_finalize(statement);
    if (result != SQLITE_OK)
        return result;
    if (!api || api->iVersion < 2)
        return SQLITE_ERROR;
    fts5_tokenizer methods { xCreate, xDelete, xTokenize };
    return api->xCreateTokenizer(api, "trigram", nullptr, &methods, nullptr);
}
