#pragma once

#include <QApplication>
#include <QCursor>

// The wait cursor for the life of a graph-window command.
// Threads: main thread only.
class GraphWaitCursor {
public:
    GraphWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~GraphWaitCursor() { QApplication::restoreOverrideCursor(); }
    GraphWaitCursor(const GraphWaitCursor&) = delete;
    GraphWaitCursor& operator=(const GraphWaitCursor&) = delete;
};
