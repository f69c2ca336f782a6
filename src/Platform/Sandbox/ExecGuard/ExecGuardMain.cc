// The exec guard: "tsv-exec-guard [--allow FILE]... -- PROGRAM [ARG]...".
// Started by bubblewrap inside the sandbox (Landlock forbids the mount work
// bubblewrap does, so the restriction must come after it). It allows the
// execute right only on the listed files for itself and every descendant,
// then executes the program. Without Landlock in the kernel it executes the
// program unrestricted; the runner has logged that.

#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

int fail(const char* what)
{
    std::fprintf(stderr, "tsv-exec-guard: %s: %s\n", what, std::strerror(errno));
    return 126;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<const char*> allowed;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (std::strcmp(argv[i], "--allow") != 0 || i + 1 >= argc) {
            std::fprintf(stderr, "usage: tsv-exec-guard [--allow FILE]... -- PROGRAM [ARG]...\n");
            return 125;
        }
        allowed.push_back(argv[++i]);
    }
    if (i >= argc) {
        std::fprintf(stderr, "tsv-exec-guard: no program given\n");
        return 125;
    }

    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi >= 1) {
        // From Landlock ABI 6 on the ruleset also scopes abstract Unix sockets to the sandbox, so
        // that the program cannot reach the session's services through them (bubblewrap shares
        // the network namespace). The system's headers predate that layout.
        struct RulesetWithScopes {
            __u64 handledAccessFs;
            __u64 handledAccessNet;
            __u64 scoped;
        } attr { LANDLOCK_ACCESS_FS_EXECUTE, 0, abi >= 6 ? 1ull : 0ull };
        const size_t size = abi >= 6 ? sizeof attr : sizeof(landlock_ruleset_attr);
        const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, size, 0));
        if (ruleset < 0)
            return fail("landlock_create_ruleset");
        for (const char* path : allowed) {
            const int fd = open(path, O_PATH | O_CLOEXEC);
            if (fd < 0)
                continue; // a file that is not there cannot be executed anyway
            landlock_path_beneath_attr rule {};
            rule.allowed_access = LANDLOCK_ACCESS_FS_EXECUTE;
            rule.parent_fd = fd;
            const long added = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
            close(fd);
            if (added != 0)
                return fail(path);
        }
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
            return fail("PR_SET_NO_NEW_PRIVS");
        if (syscall(SYS_landlock_restrict_self, ruleset, 0) != 0)
            return fail("landlock_restrict_self");
        close(ruleset);
    }
    execv(argv[i], argv + i);
    std::fprintf(stderr, "tsv-exec-guard: cannot execute %s: %s\n", argv[i], std::strerror(errno));
    return 127;
}
