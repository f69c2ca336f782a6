#pragma once

// Per-thread cache of prepared axis label texts, keyed by font and text.
//
// Threads: each thread has its own cache (instance()), so no lock is taken.
// Ownership: entries are owned by their font slot; references returned by
// textFor stay valid until the fontSlots are cleared, which happens only when a
// seventh distinct font is registered.

#include "Views/Time/Axes/CachedLabelText.h"

#include <QFont>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class LabelTextCache {
public:
    static constexpr int maxFontSlots = 6;
    static constexpr int maxKeyBytes = 63;

    static LabelTextCache& instance();

    int fontId(const QFont& font);
    CachedLabelText& textFor(int fontId, const char* text);
    CachedLabelText& textFor(int fontId, const QString& text);

    int fontCount() const { return int(fontSlots.size()); }

private:
    struct CTextKey {
        char bytes[maxKeyBytes + 1] = {};
        int32_t length = 0;

        bool operator==(const CTextKey& other) const;
    };
    struct CTextKeyHash {
        std::size_t operator()(const CTextKey& key) const;
    };
    struct FontSlot {
        QFont font;
        std::unordered_map<CTextKey, CachedLabelText, CTextKeyHash> cTexts;
        std::unordered_map<QString, CachedLabelText> strings;

        explicit FontSlot(const QFont& slotFont);
    };

    std::vector<FontSlot> fontSlots;
    CachedLabelText fallback;
};
