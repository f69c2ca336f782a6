/*
 * Splits search text at blanks and rebuilds it for one of two SQLite searches. For full text,
 * matchExpression strips asterisks, drops short words, holds an operator back until the next term
 * arrives and quotes what is left. For LIKE, likePattern keeps the trimmed text as one piece.
 */
#include "Markers/Search/MarkerSearchQuery.h"

#include <vector>

namespace MarkerSearchQuery {

namespace {

constexpr const char* Blanks = " \t\r\n";

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    size_t at = text.find_first_not_of(Blanks);
    while (at != std::string::npos) {
        const size_t end = text.find_first_of(Blanks, at);
        result.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : text.find_first_not_of(Blanks, end);
    }
    return result;
}

std::string withoutAsterisks(const std::string& word)
{
    const size_t first = word.find_first_not_of('*');
    if (first == std::string::npos)
        return {};
    return word.substr(first, word.find_last_not_of('*') - first + 1);
}

// Case matters: "and" in lower case is an ordinary term.
bool isOperator(const std::string& word)
{
    return word == "AND" || word == "OR" || word == "NOT";
}

} // namespace

std::optional<std::string> matchExpression(const std::string& text)
{
    const std::vector<std::string> all = words(text);
    bool anyLong = false;
    for (const std::string& word : all)
        anyLong = anyLong || withoutAsterisks(word).size() >= 3;
    if (!anyLong)
        return std::nullopt;
    std::string expression;
    // Written only between two terms, so leading and trailing operators vanish and the last of
    // several wins: wind AND NOT rain becomes "wind" NOT "rain".
    std::string pendingOperator;
    for (const std::string& word : all) {
        if (isOperator(word)) {
            if (!expression.empty())
                pendingOperator = word;
            continue;
        }
        const std::string term = withoutAsterisks(word);
        if (term.size() < 3)
            continue;
        if (!expression.empty()) {
            expression += ' ';
            if (!pendingOperator.empty())
                expression += pendingOperator + ' ';
        }
        pendingOperator.clear();
        expression += '"';
        for (const char c : term) {
            // Doubling is how an FTS5 string holds a quote character.
            if (c == '"')
                expression += '"';
            expression += c;
        }
        expression += '"';
    }
    // "AND" and "NOT" pass the length test above, so "NOT ab" arrives here without a term.
    if (expression.empty())
        return std::nullopt;
    return expression;
}

// 50%_a becomes %50\%\_a%. SQLite has no default escape character, so the statement must name the
// backslash in an ESCAPE clause.
std::string likePattern(const std::string& text)
{
    const size_t first = text.find_first_not_of(Blanks);
    std::string trimmed;
    if (first != std::string::npos)
        trimmed = text.substr(first, text.find_last_not_of(Blanks) - first + 1);
    std::string pattern = "%";
    for (const char c : trimmed) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

} // namespace MarkerSearchQuery
