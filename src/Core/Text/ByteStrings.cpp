/*
 * Edits, pads, splits, searches and replaces text byte by byte. Case changes and removals work in
 * place, with copying variants built on top for case; trimming is the other way round. The
 * splitters alternate two searches, one for the start of a token and one for its end, and removing
 * blank lines reuses the plain splitter. Results go into caller-supplied containers that are
 * cleared first.
 */
#include "Core/Text/ByteStrings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

// A const at namespace scope would normally be private to its source file; the extern declarations
// in the header give these four external linkage.
const std::string emptyStdString;
const QString emptyQString;
const QString blankQString = QStringLiteral(" ");
const QString twoBlanksQString = QStringLiteral("  ");

namespace {

constexpr const char* kBlanks = " \t\n\r";

// Only bytes below 128: lead and continuation bytes of UTF-8 stay as they are.
template <typename Map> void mapAscii(std::string& text, Map map)
{
    for (char& c : text) {
        // The conversion keeps bytes from 128 up from turning negative where char is signed; they
        // would pass the test below and be out of range for toupper and tolower.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128)
            c = static_cast<char>(map(byte));
    }
}

// remove_if moves the kept bytes forward in order and erase cuts the leftover tail, so the whole
// pass is linear.
void removeIf(std::string& text, bool (*predicate)(int))
{
    text.erase(std::remove_if(text.begin(), text.end(),
                   [predicate](char c) { return predicate(static_cast<unsigned char>(c)); }),
        text.end());
}

// The search resumes behind the inserted text, so a replacement holding the search text is not
// matched again: "aa" with "a" to "ab" gives "abab" and 2. An empty search text matches at 0 and
// would match forever, so it inserts once at the front and stops.
size_t replaceInOnePass(std::string& text, const std::string& search, const std::string& replacement)
{
    size_t count = 0;
    size_t at = 0;
    while ((at = text.find(search, at)) != std::string::npos) {
        text.replace(at, search.size(), replacement);
        at += replacement.size();
        ++count;
        if (search.empty())
            break;
    }
    return count;
}

} // namespace

bool isBlankChar(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isTabOrLineBreak(int c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

bool isAsciiDigit(int c)
{
    // Only the low eight bits count, so a negative value from a signed char is judged as its byte:
    // -23 becomes 233.
    const int byte = c & 0xFF;
    return byte >= '0' && byte <= '9';
}

bool isNotUpperCaseLetter(int c)
{
    const int byte = c & 0xFF;
    return byte < 'A' || byte > 'Z';
}

void toUpperInPlace(std::string& text)
{
    mapAscii(text, [](unsigned char c) { return std::toupper(c); });
}

void toLowerInPlace(std::string& text)
{
    mapAscii(text, [](unsigned char c) { return std::tolower(c); });
}

std::string toUpperCopy(const std::string& text)
{
    std::string copy = text;
    toUpperInPlace(copy);
    return copy;
}

std::string toLowerCopy(const std::string& text)
{
    std::string copy = text;
    toLowerInPlace(copy);
    return copy;
}

std::string trimmedStdString(const std::string& text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    // Cannot fail, since a non-blank byte was found above. In "  a b " the ends are 2 and 4, so
    // three bytes are kept.
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

void trimStdString(std::string& text)
{
    text = trimmedStdString(text);
}

void removeBlanks(std::string& text)
{
    removeIf(text, isBlankChar);
}

void removeChar(std::string& text, char c)
{
    text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

void removeChars(std::string& text, const char* chars)
{
    if (chars == nullptr || *chars == '\0')
        return;
    // strchr also finds the terminating NUL of chars, so without the first test NUL bytes inside
    // the text would be removed too.
    text.erase(std::remove_if(text.begin(), text.end(),
                   [chars](char c) { return c != '\0' && std::strchr(chars, c) != nullptr; }),
        text.end());
}

// Bytes of multi-byte characters are not A to Z either, so they go as well.
void keepUpperCaseLetters(std::string& text)
{
    removeIf(text, isNotUpperCaseLetter);
}

void removeBlankLines(std::string& text)
{
    std::vector<std::string> lines;
    // The lines are copies, so text can be cleared and rebuilt. Empty lines vanish in the split
    // already; the test below drops those made of blanks. "a\n \nb" becomes "a\nb\n", with a line
    // feed added at the end.
    splitString(text, "\n", lines);
    text.clear();
    for (const std::string& line : lines) {
        if (std::any_of(line.begin(), line.end(),
                [](char c) { return !isBlankChar(static_cast<unsigned char>(c)); })) {
            text += line;
            text += '\n';
        }
    }
}

std::string padLeft(const std::string& text, int width)
{
    // A width of zero or less must be caught before the cast makes it huge. Text that is already
    // wide enough is never cut.
    if (width <= 0 || text.size() >= static_cast<size_t>(width))
        return text;
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, int width)
{
    if (width <= 0 || text.size() >= static_cast<size_t>(width))
        return text;
    return text + std::string(static_cast<size_t>(width) - text.size(), ' ');
}

// text must not be an element of tokens, which is cleared before text is read. Each round starts
// with pos on the first byte of a token. With no delimiters, a non-empty text comes back as one
// token.
size_t splitString(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens)
{
    tokens.clear();
    size_t pos = text.find_first_not_of(delimiters);
    while (pos != std::string::npos) {
        const size_t end = text.find_first_of(delimiters, pos);
        if (end == std::string::npos) {
            tokens.push_back(text.substr(pos));
            break;
        }
        tokens.push_back(text.substr(pos, end - pos));
        pos = text.find_first_not_of(delimiters, end);
    }
    return tokens.size();
}

void splitFirstToken(
    const std::string& text, const std::string& delimiters, std::string& first, std::string& rest)
{
    // Both outputs are emptied before text is read, so neither may be the same object as text.
    // "key = a b" with blank and '=' as delimiters gives "key" and "a b"; later delimiters stay in
    // the rest.
    first.clear();
    rest.clear();
    const size_t pos = text.find_first_not_of(delimiters);
    if (pos == std::string::npos)
        return;
    const size_t end = text.find_first_of(delimiters, pos);
    if (end == std::string::npos) {
        first = text.substr(pos);
        return;
    }
    first = text.substr(pos, end - pos);
    const size_t next = text.find_first_not_of(delimiters, end);
    if (next != std::string::npos)
        rest = text.substr(next);
}

size_t splitQuoted(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens)
{
    tokens.clear();
    // An unquoted token also ends at a quote, so ab"c d" with a blank as delimiter gives ab and
    // then c d.
    const std::string stops = delimiters + '"';
    size_t pos = 0;
    while ((pos = text.find_first_not_of(delimiters, pos)) != std::string::npos) {
        if (text[pos] != '"') {
            const size_t end = text.find_first_of(stops, pos);
            tokens.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            pos = end;
            if (pos == std::string::npos)
                break;
            continue;
        }
        std::string token;
        size_t from = pos + 1;
        // Collects the pieces between quotes. In "say ""hi""" each doubled quote adds one quote
        // and the search goes on behind the pair, until the last single quote closes the token:
        // say "hi".
        for (;;) {
            const size_t quote = text.find('"', from);
            // Without a closing quote the token takes all remaining text, delimiters included, and
            // the splitting ends.
            if (quote == std::string::npos) {
                token += text.substr(from);
                pos = std::string::npos;
                break;
            }
            token += text.substr(from, quote - from);
            if (quote + 1 < text.size() && text[quote + 1] == '"') {
                token += '"';
                from = quote + 2;
                continue;
            }
            // What follows the closing quote up to the next delimiter is dropped.
            pos = text.find_first_of(delimiters, quote + 1);
            break;
        }
        // Pushed without a test for emptiness, so "" between delimiters still counts as a token.
        tokens.push_back(std::move(token));
        if (pos == std::string::npos)
            break;
    }
    return tokens.size();
}

bool containsText(const std::string& text, const std::string& search)
{
    return std::strstr(text.c_str(), search.c_str()) != nullptr;
}

size_t countOccurrences(const std::string& text, const std::string& search)
{
    // An empty search text would be found at the same position forever, as the loop advances by
    // its length. "aa" in "aaaa" counts 2.
    if (search.empty() || search.size() > text.size())
        return 0;
    size_t count = 0;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + search.size()))
        ++count;
    return count;
}

bool replaceText(std::string& text, const std::string& search, const std::string& replacement, bool all)
{
    if (!all) {
        // An empty search text is found at 0, so the replacement is put in front and the result is
        // true.
        const size_t at = text.find(search);
        if (at == std::string::npos)
            return false;
        text.replace(at, search.size(), replacement);
        return true;
    }
    if (search.empty() || replacement.find(search) != std::string::npos)
        return replaceInOnePass(text, search, replacement) > 0;
    bool replaced = false;
    // Starting over also catches matches that a replacement has just formed: with two blanks to
    // one, three blanks become two and then one.
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search)) {
        text.replace(at, search.size(), replacement);
        replaced = true;
    }
    return replaced;
}

std::string passThroughString(const std::string& text)
{
    return text;
}

std::string passThroughString2(const std::string& text)
{
    return text;
}

std::string passThroughString3(const std::string& text)
{
    return text;
}

std::string passThroughString4(const std::string& text)
{
    return text;
}

std::string passThroughCString(const char* text)
{
    // Building a std::string from a null pointer is undefined, hence the test first.
    return text == nullptr ? std::string() : std::string(text);
}

QStringList toQStringList(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    // fromStdString decodes the bytes as UTF-8, so a QString may have fewer units than the text
    // has bytes.
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}
