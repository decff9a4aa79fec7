#pragma once

#include "core/shared/data/remote_use_case.h"

#include <exception>

namespace velmar::test {

// A fuzzed reply read as one record of T and as a page of them, then written back and read
// again. Failures must be exceptions; anything else is a fault the fuzzer reports.
template <typename T>
void readBack(const Json& reply) {
    try {
        const T record = RecordOf<T>::convert(reply);
        (void)T::fromMap(record.toMap());
        (void)record.toString();
    } catch (const std::exception&) {
    }
    try {
        (void)PageOf<T>::convert(reply);
    } catch (const std::exception&) {
    }
}

}  // namespace velmar::test
