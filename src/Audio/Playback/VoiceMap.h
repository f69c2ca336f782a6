#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// Voices by tone id in id order, in storage reserved once: adding, finding and erasing never
// allocate or free, so voices can come and go under the player mutex and on the audio thread.
// An add to a full map is refused. No lock of its own.
template <typename Voice> class VoiceMap {
public:
    using Entry = std::pair<int, Voice>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    explicit VoiceMap(std::size_t capacity) { m_entries.reserve(capacity); }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t capacity() const { return m_entries.capacity(); }

    iterator find(int id)
    {
        const iterator place = lowerBound(id);
        return place != end() && place->first == id ? place : end();
    }
    std::size_t count(int id) const
    {
        const auto place = std::lower_bound(m_entries.begin(), m_entries.end(), id,
            [](const Entry& entry, int key) { return entry.first < key; });
        return place != m_entries.end() && place->first == id ? 1 : 0;
    }
    const Voice& at(int id) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.first == id)
                return entry.second;
        }
        throw std::out_of_range("VoiceMap::at");
    }
    // Sets the voice of an id, adding it in id order; false when it is new and the map is full.
    bool assign(int id, const Voice& voice)
    {
        const iterator place = lowerBound(id);
        if (place != end() && place->first == id) {
            place->second = voice;
            return true;
        }
        if (m_entries.size() == m_entries.capacity())
            return false;
        m_entries.insert(place, Entry(id, voice));
        return true;
    }
    iterator erase(iterator at) { return m_entries.erase(at); }
    void clear() { m_entries.clear(); }

private:
    iterator lowerBound(int id)
    {
        return std::lower_bound(
            begin(), end(), id, [](const Entry& entry, int key) { return entry.first < key; });
    }

    std::vector<Entry> m_entries;
};
