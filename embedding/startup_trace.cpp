/*
 * Appends timing marks to one file opened on first use, and copies the kernel's memory map on
 * request; each is switched on by its own environment variable.
 */
#include "embedding/startup_trace.h"

#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace velmar::embedding {

namespace {
std::FILE* traceFile() {
    // Runs once, so setting the variable later changes nothing; the e flag keeps the file from
    // programs started by exec.
    static std::FILE* file = [] {
        const QByteArray path = qgetenv("VELMAR_STARTUP_TRACE");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "ae");
    }();
    return file;
}

// Resident set in KiB: the second field of statm, in pages.
long residentKb() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    // With 4096-byte pages, 25600 pages give 25600 * 4 = 102400 KiB; an incomplete read gives -1.
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
}  // namespace

bool startupTraced() { return traceFile() != nullptr; }

void saveMemoryMap() {
    const QByteArray path = qgetenv("VELMAR_STARTUP_SMAPS");
    if (path.isEmpty()) return;
    std::FILE* in = std::fopen("/proc/self/smaps", "r");
    // Opened only after smaps opens, so a failure there leaves an earlier output file untouched.
    std::FILE* out = in ? std::fopen(path.constData(), "we") : nullptr;
    char buffer[8192];
    size_t n = 0;
    while (out && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) std::fwrite(buffer, 1, n, out);
    if (out) std::fclose(out);
    if (in) std::fclose(in);
}

void startupMark(const char* step) {
    std::FILE* file = traceFile();
    if (!file) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::fprintf(file, "%lld %ld %s\n", ns, residentKb(), step);
    // Flushed at once so the mark survives a later crash.
    std::fflush(file);
}

}  // namespace velmar::embedding
