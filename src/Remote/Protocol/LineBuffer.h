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
    void reset();

    bool overflowed = false;

private:
    QByteArray m_buffer;
    // The buffer's first bytes hold no line feed: a long line sent in small
    // pieces is scanned once.
    qsizetype m_scanned = 0;
    int32_t m_maxLineBytes;
};
