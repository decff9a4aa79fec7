// "Velmar": starts the program beside it (velmar-host) with the C library's allocator settings
// the program wants. The allocator reads them only when a program starts, hence this step in
// front of it. It keeps the heap in ordinary pages (glibc.malloc.hugetlb=0): asking for huge
// pages made the heap grow 2 MiB at a time, 1.8 MiB more memory at the first frame and 2.4 MiB
// more at "/home", for no measurable gain in time. A huge-page choice already in the
// environment is kept, and other tunables with it. Only the C library: it costs no loading.
#define _GNU_SOURCE
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char kProgram[] = "velmar-host";
static const char kTunables[] = "GLIBC_TUNABLES";
static const char kPages[] = "glibc.malloc.hugetlb=0";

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
        setenv(kTunables, kPages, 1);
    } else if (!strstr(current, "glibc.malloc.hugetlb=")) {
        const size_t size = strlen(current) + 1 + sizeof kPages;
        char* joined = malloc(size);
        if (joined) {
            snprintf(joined, size, "%s:%s", current, kPages);
            setenv(kTunables, joined, 1);
            free(joined);
        }
    }
    execv(path, argv);
    return fail("iniciar", path);
}
