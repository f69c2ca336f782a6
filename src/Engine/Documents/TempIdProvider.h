#pragma once

#include <cstdint>

// Hands out negative temporary marker ids: -1, -2, -3 ... Main thread only.
class TempIdProvider {
public:
    int32_t nextTempId() { return --m_counter; }
    void resetTempIds() { m_counter = 0; }
    // The process-wide provider of marker lists that are given none.
    static TempIdProvider& shared();

private:
    int32_t m_counter = 0;
};
