#pragma once

namespace velmar {

// Opens one of the program's libraries that are loaded when first needed (libphonenumber's,
// OpenSSL's) and returns what its C entry gives, or nullptr with a warning when it cannot.
// Looked for beside the binary that holds this code (App beside the program), then where the
// dynamic loader looks for that binary's own libraries (a test in the build tree). The
// library stays loaded for the life of the process.
const void* openOnDemandLibrary(const char* file, const char* entrySymbol);

// The same for a table of functions whose first member is its `int abi`: a library built from
// other sources than this binary is refused.
template <typename Table>
const Table* openOnDemandTable(const char* file, const char* entrySymbol, int abi) {
    const auto* table = static_cast<const Table*>(openOnDemandLibrary(file, entrySymbol));
    return table && table->abi == abi ? table : nullptr;
}

}  // namespace velmar
