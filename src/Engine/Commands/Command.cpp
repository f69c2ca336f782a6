/*
 * Turns a command's runtime type into a readable class name, falling back to the raw type name
 * when demangling fails.
 */
#include "Engine/Commands/Command.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string commandClassName(const Command& command)
{
    const char* mangled = typeid(command).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only the first qualifier goes: "A::B::C" gives "B::C".
    const size_t separator = name.find("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}
