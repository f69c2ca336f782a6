#pragma once

#include <optional>
#include <string>

// Turns the user's search text into an FTS5 expression or a LIKE pattern. Both are
// bound as statement parameters; the user's words are quoted as FTS5 strings, so no
// text of theirs is read as query syntax.
namespace MarkerSearchQuery {

// Words at blanks, tabs and line breaks; "AND", "OR" and "NOT" between terms are
// operators; other words lose their surrounding asterisks and count from three
// characters on, each written as a quoted string. Nothing when no word reaches three
// characters or no term is left.
std::optional<std::string> matchExpression(const std::string& text);
// "%" + the trimmed text with "%", "_" and "\" escaped by "\" + "%".
std::string likePattern(const std::string& text);

} // namespace MarkerSearchQuery
