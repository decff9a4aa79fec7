#pragma once

#include "core/shared/domain/failure.h"
#include "core/shared/presenter/state/error_sink.h"

#include <QCoro/QCoroTask>

namespace velmar::journey {

// The call's failure with the page's prefix before its text ("Erro ao carregar etapas: ...").
template <typename T>
QCoro::Task<T> withPrefix(QString prefix, QCoro::Task<T> call) {
    try {
        co_return co_await std::move(call);
    } catch (const std::exception& e) {
        throw Failure(prefix + presenter::ErrorSink::messageOf(e));
    }
}

}  // namespace velmar::journey
