// The account home's receivables: decoding 10,000 of them and turning them into the rows the
// list shows, for the first page of 200 and for all of them (the first page must be on screen
// within 100 ms).
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/shared/presenter/state/record_list_model.h"
#include "dashboard/features/account/payables_list.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmar;

namespace {
// Built on the first call and shared by both benchmarks afterwards; rowsOf() asks for it ahead of
// its loop, so the building stays out of the timing.
const Json& receivablesReply() {
    static const Json list = [] {
        Json items = Json::array();
        for (int i = 0; i < 10000; ++i)
            items.push_back({{"payableId", i}, {"status", i % 3 ? "paid" : "waiting_funds"}, {"amount", 1000 + i},
                             {"fee", 30}, {"anticipationFee", 0}, {"fraudCoverageFee", 5}, {"chargeId", "ch_" + std::to_string(i)},
                             {"paymentDate", "2026-12-16T03:00:00.000Z"}, {"paymentType", i % 7 ? "credit" : "refund"},
                             {"paymentMethod", "credit_card"}, {"createdAt", "2026-12-" + std::to_string(1 + i % 28) + "T12:00:00.000Z"},
                             {"installment", 1}, {"transactionId", 700000 + i}});
        return items;
    }();
    return list;
}

// count may be at most 10,000, the size of the reply, as reply[i] is read with no bounds check
// here.
void rowsOf(benchmark::State& state, size_t count) {
    const Json& reply = receivablesReply();
    for (auto _ : state) {
        // Rows and model are new in each pass, so setRecords() fills an empty model every time,
        // and freeing both is part of the time.
        QVariantList rows;
        rows.reserve(qsizetype(count));
        QString previous;
        for (size_t i = 0; i < count; ++i) {
            // Each row needs the date text of the one before it, so rows are built in order; the
            // first gets an empty text and the i == 0 flag.
            const QVariantMap row =
                dashboard::account::payableRow(PayablePaymentEntity::fromMap(reply[i]), {}, previous, i == 0);
            previous = row.value(QStringLiteral("dateText")).toString();
            rows << row;
        }
        presenter::RecordListModel model;
        model.setRecords(rows);
        benchmark::DoNotOptimize(model.count());
    }
}

void BM_FirstPageOfReceivables(benchmark::State& state) { rowsOf(state, 200); }
void BM_TenThousandReceivables(benchmark::State& state) { rowsOf(state, 10000); }
}  // namespace

BENCHMARK(BM_FirstPageOfReceivables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandReceivables)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
