/*
 * Loads a shared library at run time and returns the pointer its C entry function hands out. The
 * directory of the binary containing this code is tried first, then the bare file name; the first
 * non-null pointer wins.
 */
#include "core/shared/utils/on_demand_library.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace velmar {

namespace detail_on_demand_library {
using Entry = const void* (*)();

const void* openAt(const QString& path, const char* entrySymbol) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, entrySymbol));
    // On success the handle stays open on purpose: both backends return a static inside their
    // library, and closing it would leave that pointer dangling.
    if (const void* table = entry ? entry() : nullptr) return table;
    dlclose(handle);
    return nullptr;
}
}  // namespace detail_on_demand_library

const void* openOnDemandLibrary(const char* file, const char* entrySymbol) {
    Dl_info self{};
    // dladdr reports which file contains an address, so this function's own address leads to the
    // binary it was linked into.
    if (dladdr(reinterpret_cast<void*>(&openOnDemandLibrary), &self) && self.dli_fname) {
        const QDir beside = QFileInfo(QFile::decodeName(self.dli_fname)).absoluteDir();
        if (const void* table = detail_on_demand_library::openAt(beside.filePath(QLatin1String(file)), entrySymbol))
            return table;
    }
    // By name: dlopen called from this binary searches its own run path.
    if (const void* table = detail_on_demand_library::openAt(QLatin1String(file), entrySymbol)) return table;
    qWarning("velmar: the library %s could not be loaded: %s", file, dlerror());
    return nullptr;
}

}  // namespace velmar
