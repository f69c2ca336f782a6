/*
 * Keeps measured and laid-out label texts for each font, so that repeated drawing of an axis
 * doesn't prepare them again. A caller gets a slot number from fontId() and passes it to
 * textFor(), which prepares a text when it is first asked for. C strings and QStrings have
 * separate maps in each slot.
 */
#include "Views/Time/Axes/LabelTextCache.h"

#include <cstring>

LabelTextCache& LabelTextCache::instance()
{
    static thread_local LabelTextCache cache;
    return cache;
}

bool LabelTextCache::CTextKey::operator==(const CTextKey& other) const
{
    return length == other.length && std::memcmp(bytes, other.bytes, size_t(length)) == 0;
}

std::size_t LabelTextCache::CTextKeyHash::operator()(const CTextKey& key) const
{
    // 64-bit FNV-1a over the kept bytes (taken as signed), with our own offset basis.
    uint64_t hash = 0x14650fb0739d0383ULL;
    for (int32_t i = 0; i < key.length; ++i) {
        // The sign extension is part of the hash: byte 0xC3 enters as 0xFFFFFFFFFFFFFFC3.
        hash ^= uint64_t(int64_t(static_cast<signed char>(key.bytes[i])));
        hash *= 0x100000001b3ULL;
    }
    return std::size_t(hash);
}

LabelTextCache::FontSlot::FontSlot(const QFont& slotFont)
    : font(slotFont)
{
    cTexts.max_load_factor(1.0f);
    strings.max_load_factor(1.0f);
}

int LabelTextCache::fontId(const QFont& font)
{
    for (size_t i = 0; i < fontSlots.size(); ++i) {
        if (fontSlots[i].font == font)
            return int(i);
    }
    // Clearing also voids the slot numbers given out before, so a caller should fetch its number
    // anew for each drawing.
    if (int(fontSlots.size()) >= maxFontSlots)
        fontSlots.clear();
    fontSlots.emplace_back(font);
    return int(fontSlots.size()) - 1;
}

CachedLabelText& LabelTextCache::textFor(int id, const char* text)
{
    // The fallback entry has no text and a size of -1, which callers clamp to zero.
    if (id < 0 || id >= int(fontSlots.size()))
        return fallback;
    if (!text)
        text = "";
    CTextKey key;
    // 63 bytes are the longest text that a 64-byte label buffer holds beside its terminator.
    while (key.length < maxKeyBytes && text[key.length] != '\0') {
        key.bytes[key.length] = text[key.length];
        ++key.length;
    }
    FontSlot& slot = fontSlots[size_t(id)];
    auto [it, inserted] = slot.cTexts.try_emplace(key);
    if (inserted)
        it->second.prepare(QString::fromUtf8(text), slot.font);
    return it->second;
}

CachedLabelText& LabelTextCache::textFor(int id, const QString& text)
{
    if (id < 0 || id >= int(fontSlots.size()))
        return fallback;
    FontSlot& slot = fontSlots[size_t(id)];
    auto [it, inserted] = slot.strings.try_emplace(text);
    if (inserted)
        it->second.prepare(text, slot.font);
    return it->second;
}
