// "Velmar": starts the program beside it (velmar-host) with the C library's allocator asking
// the kernel for huge pages. A start builds hundreds of thousands of small objects, and faulting
// the growing heap in one 4 KiB page at a time took about a tenth of a signed-in start. The
// allocator reads its settings only when a program starts, hence this step in front of it; a
// huge-page choice already in the environment is kept. Only the C library: it costs no loading.
#define _GNU_SOURCE
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char kProgram[] = "velmar-host";
static const char kTunables[] = "GLIBC_TUNABLES";
static const char kHugePages[] = "glibc.malloc.hugetlb=1";

static int fail(const char* what, const char* path) {
    fprintf(stderr, "Velmar: não foi possível %s %s: %s\n", what, path, strerror(errno));
    return 127;
}

int main(int argc, char** argv) {
    (void)argc;
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length < 0) return fail("localizar", "o programa");
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    const size_t folder = slash ? (size_t)(slash - path) + 1 : 0;
    if (folder + sizeof kProgram > sizeof path) {
        errno = ENAMETOOLONG;
        return fail("localizar", path);
    }
    memcpy(path + folder, kProgram, sizeof kProgram);

    const char* current = getenv(kTunables);
    if (!current || !*current) {
        setenv(kTunables, kHugePages, 1);
    } else if (!strstr(current, "glibc.malloc.hugetlb=")) {
        const size_t size = strlen(current) + 1 + sizeof kHugePages;
        char* joined = malloc(size);
        if (joined) {
            snprintf(joined, size, "%s:%s", current, kHugePages);
            setenv(kTunables, joined, 1);
            free(joined);
        }
    }
    execv(path, argv);
    return fail("iniciar", path);
}
