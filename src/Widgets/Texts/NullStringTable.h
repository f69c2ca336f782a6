#pragma once

#include "Widgets/Texts/StringTable.h"

// The table of empty texts: operations that write into out leave it untouched,
// getString gives an empty text and content names come back unchanged. It
// becomes the current table while it lives. For tests and tools that run
// without the application's table.
//
// Threads: main thread only.
class NullStringTable : public StringTable {
public:
    NullStringTable();
    ~NullStringTable();

    void getStdString(uint32_t id, std::string& out) override;
    void formatStdString(uint32_t id, std::string* out, ...) override;
    void formatString(uint32_t id, QString* out, ...) override;
    std::string translateContentName(const std::string& name) override;
    void getStringInto(uint32_t id, QString& out) override;
    QString getString(uint32_t id) const override;
    // Nothing to refill.
    void reloadStrings() override;
};
