#pragma once

// Whole-file reading and writing. Reading reports failure by its result;
// writing throws IOException. Every write goes through IO::WholeFileWriter, so
// a failed write keeps the old file. Text files are written as UTF-8 with the
// byte-order mark EF BB BF and read as UTF-8 unless a byte-order mark names
// UTF-16 or UTF-32.
//
// Threads: stateless; any thread, one writer per file.

#include <QString>

#include <string>
#include <vector>

namespace IO {

// True when the file exists and could be read; the text is then the whole
// file without its byte-order mark. On failure the text is left as it was.
bool readTextFile(const QString& path, QString& text);
// As readTextFile; the out-string is always replaced (empty after a failure).
bool readTextFileUtf8(const char* path, std::string& text);

// One number per line, "." as the decimal point; a line that is no number
// gives 0. Returns the count; 0 when the file cannot be read.
int readNumberList(const QString& path, std::vector<double>& values);
// One "x,y" per line, "#" lines are comments, lines that do not convert are
// skipped. Returns the count of pairs.
int readPointPairs(const QString& path, std::vector<double>& xs, std::vector<double>& ys);
// Reads up to a line feed or 80 characters from standard input into buffer
// (at least 81 bytes, NUL-terminated); returns the last character code read,
// -1 at the end of input.
int readConsoleLine(char* buffer);

// Every byte of the file; throws IOException when it cannot be opened.
bool readBinaryFile(const char* path, std::string& data);

// Each creates or replaces the whole file; creates no folders.
void writeTextFile(const QString& path, const QString& text);
void writeTextFileUtf8(const char* path, const std::string& text);
void writeTextFileUtf8(const std::string& path, const std::string& text);
void saveTextFile(const QString& path, const QString& text);
// The byte-order mark, then every byte of the text.
void writeUtf8File(const char* path, const std::string& text);
// Every byte of the data.
void writeBinaryFile(const char* path, const std::string& data);

} // namespace IO
