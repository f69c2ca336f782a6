#pragma once

#include <QObject>
#include <QString>

#include <vector>

// The kinds of window area that can be chosen one by one (0 to 20), with their
// names (translation context "WindowTable") and the command actions that show
// or hide each kind.
//
// Threads: main thread only. The names are translated once, on the first call
// of getWindowName, and keep that language for the rest of the run.
class WindowTable : public QObject {
    Q_OBJECT

public:
    static constexpr int kWindowKindCount = 21;

    // Empty outside 0 to 20.
    static QString getWindowName(int kind);
    // The command identifiers of the kind, empty for a kind without commands and
    // outside 0 to 20. Callers take the actions through getAction and skip nulls.
    static std::vector<int> getWindowCommands(int kind);
};
