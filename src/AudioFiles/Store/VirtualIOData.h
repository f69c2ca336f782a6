#pragma once

#include <sndfile.h>

#include <cstdint>

// A byte array served to libsndfile's virtual I/O: the callbacks receive this record as their
// user data. It does not own the array. Main thread only.
struct VirtualIOData {
    int64_t position = 0;
    // Bytes written so far, or the size of an image loaded for reading.
    int64_t length = 0;
    int64_t capacity = 0;
    char* data = nullptr;

    static sf_count_t vfget_filelen(void* user);
    static sf_count_t vfseek(sf_count_t offset, int whence, void* user);
    static sf_count_t vfread(void* destination, sf_count_t count, void* user);
    // Cut at the capacity; the cut is logged.
    static sf_count_t vfwrite(const void* source, sf_count_t count, void* user);
    static sf_count_t vftell(void* user);
};
