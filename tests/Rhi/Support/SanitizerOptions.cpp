// ASan options for the Mesa drivers, applied by re-executing the test
// process before main when needed:
// - fast_unwind_on_malloc=0 deadlocks: llvmpipe's JIT registers unwind frames
//   while other threads unwind in malloc;
// - on Vulkan lavapipe's allocations are reported as leaks from the unloaded
//   driver, unsymbolised and so beyond the suppressions: leaks go unchecked.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string replaced(std::string options, const std::string& key, const std::string& value)
{
    const std::string prefix = key + "=";
    const size_t at = options.find(prefix);
    if (at == std::string::npos)
        return options.empty() ? prefix + value : options + ":" + prefix + value;
    const size_t end = options.find(':', at);
    return options.replace(at, end == std::string::npos ? std::string::npos : end - at, prefix + value);
}

__attribute__((constructor)) void adjustSanitizerOptions()
{
    const char* current = std::getenv("ASAN_OPTIONS");
    if (!current || std::getenv("TSV_RHI_ASAN_ADJUSTED"))
        return;
    std::string options = replaced(current, "fast_unwind_on_malloc", "1");
    const char* backend = std::getenv("QSG_RHI_BACKEND");
    if (backend && std::string(backend) == "vulkan")
        options = replaced(options, "detect_leaks", "0");
    if (options == current)
        return;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (size_t start = 0; start < all.size();) {
        const size_t end = all.find('\0', start);
        args.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    setenv("TSV_RHI_ASAN_ADJUSTED", "1", 1);
    execv("/proc/self/exe", argv.data());
}
}
