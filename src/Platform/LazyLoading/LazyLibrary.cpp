#include "Platform/LazyLoading/LazyLibrary.h"

#include <QtGlobal>

#include <dlfcn.h>
#include <link.h>

void LazyLibrary::open()
{
    std::call_once(m_opened, [this] {
        // Local: the library's symbols are found through this handle only, never in place of
        // the forwarders of the program.
        m_handle = dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            qFatal("cannot load %s: %s", m_soname, dlerror());
    });
}

void* LazyLibrary::symbol(const char* name)
{
    open();
    void* function = dlsym(m_handle, name);
    if (!function)
        qFatal("%s has no function %s: %s", m_soname, name, dlerror());
    return function;
}

std::string LazyLibrary::filePath()
{
    open();
    link_map* map = nullptr;
    if (dlinfo(m_handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
        return {};
    return map->l_name;
}
