/*
 * Runs the inherited call and turns a false answer into a Failure with a fixed text, so a normal
 * return is true.
 */
#include "core/features/finance/data/usecase/remote_recalculate_finance.h"

#include "core/shared/domain/failure.h"

namespace velmar {

QString RemoteRecalculateFinance::refusedText() {
    return QStringLiteral("Não foi possível recalcular as transações. Tente novamente.");
}

QCoro::Task<bool> RemoteRecalculateFinance::exec(Json body) const {
    auto call = RemoteDelete::exec(std::move(body));
    if (!co_await std::move(call)) throw Failure(refusedText());
    co_return true;
}

}  // namespace velmar
