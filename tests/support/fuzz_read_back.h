#pragma once

// For the record fuzz targets: a reply read as one record and as a page, then written back and
// read again. Failures must be exceptions a page can show; anything else is a fault.
#include "core/shared/data/remote_use_case.h"

#include <exception>

namespace velmar::test {

template <typename T>
void fuzzReadBack(const Json& reply) {
    try {
        const T record = RecordOf<T>::convert(reply);
        (void)T::fromMap(record.toMap());
        (void)record.toJson();
        (void)record.toString();
    } catch (const std::exception&) {
    }
    try {
        (void)PageOf<T>::convert(reply);
    } catch (const std::exception&) {
    }
}

}  // namespace velmar::test
