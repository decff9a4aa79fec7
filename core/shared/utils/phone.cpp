#include "core/shared/utils/phone.h"

#include "core/shared/utils/phone_backend.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace velmar::phone {

namespace detail_phone {

// Kept loaded for the life of the process: the answers' region list lives in it.
const Backend* openBackend(const QString& path) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    const auto entry = reinterpret_cast<BackendEntry>(dlsym(handle, kBackendEntrySymbol));
    const Backend* backend = entry ? entry() : nullptr;
    if (backend && backend->abi == kBackendAbi) return backend;
    dlclose(handle);
    return nullptr;
}

// Beside the binary that holds this code (App beside the program), else where the dynamic loader
// looks for this binary's own libraries (a test in the build tree).
const Backend* loadBackend() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&loadBackend), &self) && self.dli_fname) {
        const QDir beside = QFileInfo(QFile::decodeName(self.dli_fname)).absoluteDir();
        if (const Backend* backend = openBackend(beside.filePath(QLatin1String(kBackendLibraryFile)))) return backend;
    }
    if (const Backend* backend = openBackend(QLatin1String(kBackendLibraryFile))) return backend;
    qWarning("velmar: the phone library %s could not be loaded: %s", kBackendLibraryFile, dlerror());
    return nullptr;
}

// Without the library no phone is valid and nothing is laid out: forms refuse the number
// instead of storing one that was never checked.
const QList<Region>& noRegions() {
    static const QList<Region> none;
    return none;
}
const Backend kUnavailable{
    kBackendAbi,
    [](const QString&, const QString&) -> std::optional<ParsedPhone> { return std::nullopt; },
    [](const QString&) -> std::optional<ParsedPhone> { return std::nullopt; },
    [](const QString&, const QString& digits) { return digits; },
    [](const QString&, const QString&) { return false; },
    noRegions,
    [](const QString&) { return 0; },
};

const Backend& backend() {
    static const Backend* loaded = loadBackend();
    return loaded ? *loaded : kUnavailable;
}
}  // namespace detail_phone

std::optional<ParsedPhone> parse(const QString& text, const QString& region) {
    return detail_phone::backend().parse(text, region);
}

std::optional<ParsedPhone> parseStored(const QString& text) { return detail_phone::backend().parseStored(text); }

QString formatTyping(const QString& region, const QString& digits) {
    return detail_phone::backend().formatTyping(region, digits);
}

bool tooLong(const QString& region, const QString& digits) { return detail_phone::backend().tooLong(region, digits); }

const QList<Region>& regions() { return detail_phone::backend().regions(); }

int callingCode(const QString& region) { return detail_phone::backend().callingCode(region); }

}  // namespace velmar::phone
