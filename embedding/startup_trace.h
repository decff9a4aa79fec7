#pragma once

#include "embedding/embedding_export.h"

namespace velmar::embedding {

// Timing marks of a start, for the start-up benchmark and for looking at one start by hand.
// With VELMAR_STARTUP_TRACE=file each mark appends one line "<steady clock ns> <resident KiB>
// <step>" to that file; without it a mark costs one test of a flag.
VELMAR_EMBEDDING_EXPORT void startupMark(const char* step);
// Whether marks are written (VELMAR_STARTUP_TRACE is set).
VELMAR_EMBEDDING_EXPORT bool startupTraced();
// With VELMAR_STARTUP_SMAPS=file, writes the process's memory map (/proc/self/smaps) there, to
// see what is resident at a moment of the start.
VELMAR_EMBEDDING_EXPORT void saveMemoryMap();

}  // namespace velmar::embedding
