// Arbitrary JSON through the finance readers, as an envelope and as its message: the ledger's
// transactions (with their installment text), accounts, categories, cost centres and bank
// resources, the balance and filters, the dashboard and the reports, each read, written and read
// back. Failures must be exceptions the page can show; anything else (crash, sanitizer report)
// is a fault.
#include "core/features/finance/domain/entities/balance_records.h"
#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/features/finance/domain/entities/overview_records.h"
#include "core/features/finance/domain/entities/report_records.h"
#include "tests/support/fuzz_read_back.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

namespace {
template <typename T>
void asReplyAndMessage(const Json& reply, const Json& wrapped) {
    test::readBack<T>(reply);
    test::readBack<T>(wrapped);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    const Json wrapped{{"error", false}, {"message", reply}};
    asReplyAndMessage<TransactionFinanceEntity>(reply, wrapped);
    asReplyAndMessage<AccountFinanceEntity>(reply, wrapped);
    asReplyAndMessage<CategoryFinanceEntity>(reply, wrapped);
    asReplyAndMessage<CostCenterFinanceEntity>(reply, wrapped);
    asReplyAndMessage<BankResourceEntity>(reply, wrapped);
    asReplyAndMessage<BalanceFinanceEntity>(reply, wrapped);
    asReplyAndMessage<FiltersFinanceEntity>(reply, wrapped);
    asReplyAndMessage<DashboardFinanceEntity>(reply, wrapped);
    asReplyAndMessage<ReportFinanceEntity>(reply, wrapped);
    try {
        for (const TransactionFinanceEntity& t : PageOf<TransactionFinanceEntity>::convert(wrapped).items)
            (void)t.installmentText();
    } catch (const std::exception&) {
    }
    return 0;
}
