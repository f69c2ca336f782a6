#pragma once

// Helpers for text held as UTF-8 bytes in std::string. A character is one
// byte; nothing here decodes UTF-8, so bytes of multi-byte sequences are
// never blanks, digits or letters and pass through unchanged. A blank is one
// of space, tab, line feed and carriage return.
//
// Threads: stateless; any thread.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <vector>

extern const std::string emptyStdString;
extern const QString emptyQString;
extern const QString blankQString; // " "
extern const QString twoBlanksQString; // "  "

bool isBlankChar(int c);
bool isTabOrLineBreak(int c);
bool isAsciiDigit(int c);
bool isNotUpperCaseLetter(int c);

void toUpperInPlace(std::string& text);
void toLowerInPlace(std::string& text);
std::string toUpperCopy(const std::string& text);
std::string toLowerCopy(const std::string& text);

std::string trimmedStdString(const std::string& text);
void trimStdString(std::string& text);
void removeBlanks(std::string& text);
void removeChar(std::string& text, char c);
// Removes every character that occurs in `chars`.
void removeChars(std::string& text, const char* chars);
void keepUpperCaseLetters(std::string& text);
// Keeps the lines holding a non-blank character, each ended by a line feed.
void removeBlankLines(std::string& text);
std::string padLeft(const std::string& text, int width);
std::string padRight(const std::string& text, int width);

// Tokens separated by runs of delimiter characters; no empty tokens. Clears
// `tokens` first and returns their number.
size_t splitString(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens);
// The first token and the text after the delimiters that follow it.
void splitFirstToken(
    const std::string& text, const std::string& delimiters, std::string& first, std::string& rest);
// As splitString, but a token may be double-quoted ("" inside stands for one
// quote); quoted tokens are kept even when empty.
size_t splitQuoted(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens);

// C-string search: both texts end at their first NUL; "" always occurs.
bool containsText(const std::string& text, const std::string& search);
// Occurrences left to right without overlap; 0 for an empty search text.
size_t countOccurrences(const std::string& text, const std::string& search);
// Replaces the first occurrence; with `all`, searches again from the start
// until none is left. When that could never end (an empty search text, or a
// replacement that holds the search text), `all` replaces in one pass left to
// right instead. True when something was replaced.
bool replaceText(std::string& text, const std::string& search, const std::string& replacement, bool all);

// Points where text moves between file names, exception texts, the log,
// database text and device names; all of it is UTF-8, so nothing changes.
std::string passThroughString(const std::string& text);
std::string passThroughString2(const std::string& text);
std::string passThroughString3(const std::string& text);
std::string passThroughString4(const std::string& text);
// "" for a null pointer.
std::string passThroughCString(const char* text);
// Each text as a QString, in order.
QStringList toQStringList(const std::vector<std::string>& texts);
