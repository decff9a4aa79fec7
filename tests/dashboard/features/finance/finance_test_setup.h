#pragma once

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::test {

// Each finance test starts on the sample church with no error dialog left open.
inline void startOnSampleChurch() {
    presenter::ErrorSink::instance()->resetForTests();
    churchSM()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
}

}  // namespace velmar::test
