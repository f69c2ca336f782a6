#pragma once

#include <mutex>
#include <string>

// A shared library opened when the first of its functions is called instead of when the program
// starts: a library linked in the usual way is loaded and relocated, with all of its own
// dependencies, before main runs. The program defines each function it uses as a forwarder
// (LazyFunctions.h), which looks the real one up in the library once.
// A library that cannot be opened, or lacks a function, ends the program with the loader's
// reason, as a missing library linked in the usual way would at start.
//
// Threads: any; the library is opened once, under a once flag.
class LazyLibrary {
public:
    explicit LazyLibrary(const char* soname)
        : m_soname(soname)
    {
    }

    template <typename Function> Function* function(const char* name)
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

    const char* soname() const { return m_soname; }
    // The file the loader opened for it, opening the library if it was not yet.
    std::string filePath();

private:
    void* symbol(const char* name);
    void open();

    const char* m_soname;
    std::once_flag m_opened;
    void* m_handle = nullptr;
};
