#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>

// Cuts one connection's byte stream into lines at line feeds. A line longer
// than the cap (carriage return included) sets overflowed, and from then on
// all input is ignored until reset. Blank lines are dropped; a trailing
// carriage return is removed.
// Threads: used by the thread that reads its socket only.
class LineBuffer {
public:
    explicit LineBuffer(int32_t maxLineBytes);

    // The complete lines that these bytes finish, in order.
    QList<QByteArray> feed(const QByteArray& bytes);
    QList<QByteArray> feed(const char* data, qsizetype size);
    void reset();

    bool overflowed = false;

private:
    // Adds the line, without a trailing carriage return, unless it is blank.
    static void take(const char* line, qsizetype length, QList<QByteArray>& lines);
    void overflow();

    // The open line: bytes after the last line feed. It never holds a line feed, so a long
    // line sent in small pieces is scanned once.
    QByteArray m_buffer;
    int32_t m_maxLineBytes;
};
