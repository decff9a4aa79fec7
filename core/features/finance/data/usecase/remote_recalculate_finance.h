#pragma once

#include "core/shared/data/remote_delete.h"

namespace velmar {

// The recalculation of a church's transactions and balances: it answers whether it ran, and
// anything but true is a failure with its own text.
class RemoteRecalculateFinance : public RemoteDelete {
public:
    using RemoteDelete::RemoteDelete;
    static QString refusedText();

    QCoro::Task<bool> exec(Json body = nullptr) const;
};

}  // namespace velmar
