// Converting a 10,000-node document (target under 50 ms) and laying out the rows of a
// 500-paragraph article that the view draws on its first frame.
#include "dashboard/features/explore/api_to_contentful_converter.h"
#include "core/shared/presenter/components/rich_document.h"

#include <benchmark/benchmark.h>

namespace {
// Paragraphs of a heading-free body, each with three decorated runs: 4 nodes a paragraph.
velmar::Json benchDocument(int paragraphs) {
    velmar::Json nodes = velmar::Json::array();
    for (int i = 0; i < paragraphs; ++i) {
        velmar::Json runs = velmar::Json::array();
        runs.push_back({{"type", "TEXT"}, {"textData", {{"text", "Liderar é "}, {"decorations", velmar::Json::array()}}}});
        runs.push_back({{"type", "TEXT"}, {"textData", {{"text", "cuidar"}, {"decorations", {{{"type", "BOLD"}}}}}}});
        runs.push_back({{"type", "TEXT"}, {"textData", {{"text", " de cada pessoa da equipe."}, {"decorations", {{{"type", "ITALIC"}}}}}}});
        nodes.push_back({{"type", "PARAGRAPH"}, {"paragraphData", {{"indentation", 0}}}, {"nodes", runs}});
    }
    return {{"nodes", nodes}};
}
}  // namespace

static void BM_ConvertTenThousandNodes(benchmark::State& state) {
    const velmar::Json document = benchDocument(2500);
    for (auto _ : state) benchmark::DoNotOptimize(velmar::explore::ApiToContentfulConverter::convertDocument(document));
}
BENCHMARK(BM_ConvertTenThousandNodes)->Unit(benchmark::kMillisecond);

static void BM_RowsOfFiveHundredParagraphs(benchmark::State& state) {
    const QVariantMap converted =
        velmar::json::toVariant(velmar::explore::ApiToContentfulConverter::convertDocument(benchDocument(500))).toMap();
    for (auto _ : state) benchmark::DoNotOptimize(velmar::presenter::richdoc::layoutRows(converted).size());
}
BENCHMARK(BM_RowsOfFiveHundredParagraphs)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
