// A full pastoral-care report decoded and every chart model built from it, and the reason chip
// applied to 3,000 loaded meetings.
#include "dashboard/features/pastoralCare/pastoral_care_list_page_controller.h"
#include "dashboard/features/pastoralCare/pastoral_care_report_charts.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace velmar;
namespace charts = velmar::dashboard::care_charts;

namespace {
// Two independent benchmarks, one for decoding a report into chart models and one for filtering a
// long list by reason. The report text is read from disk on the first call and kept for the whole
// run, so later calls return the same string. If the file cannot be opened the text is an empty
// JSON object.
const std::string& reportText() {
    static const std::string text = [] {
        QFile file(QStringLiteral(VELMAR_CARE_REPORT_FIXTURE));
        if (!file.open(QIODevice::ReadOnly)) return std::string("{}");
        return file.readAll().toStdString();
    }();
    return text;
}

void BM_CareReportToChartModels(benchmark::State& state) {
    // Fetched before the loop, so reading the file is not timed; parsing the JSON is inside it and
    // is.
    const std::string& text = reportText();
    for (auto _ : state) {
        const std::optional<ReportPastoralCareEntity> report = ReportPastoralCareEntity::fromMap(Json::parse(text));
        QVariantList models{charts::toVariant(charts::reasonSlices(report)), charts::toVariant(charts::reasonLegend(report)),
                            charts::toVariant(charts::genderSlices(report)), charts::toVariant(charts::genderLegend(report)),
                            charts::toVariant(charts::monthlyBars(report)), charts::toVariant(charts::weekdayBars(report)),
                            charts::toVariant(charts::ageGroupBars(report)), charts::toVariant(charts::trendLine(report))};
        // Keeps the compiler from discarding the models, which nothing else reads.
        benchmark::DoNotOptimize(models);
    }
}

void BM_ReasonChipOver3000Rows(benchmark::State& state) {
    static const QStringList reasons{"family", "work", "marriage", "spiritual", "finances", "health"};
    presenter::RecordListModel rows;
    QVariantList all;
    // The six reasons repeat in order, so each one matches 500 of the 3000 rows; row 7 gets
    // "work".
    for (int i = 0; i < 3000; ++i)
        all.append(QVariantMap{{"id", QString::number(i)}, {"reason", reasons[i % reasons.size()]}});
    rows.setRecords(all);
    dashboard::PastoralCareReasonRows shown;
    shown.setSourceModel(&rows);
    int pick = 0;
    for (auto _ : state) {
        // Moving to the next reason every time means the filter never gets the reason it already
        // holds.
        shown.setReason(reasons[pick++ % reasons.size()]);
        benchmark::DoNotOptimize(shown.rowCount());
    }
}
}  // namespace

BENCHMARK(BM_CareReportToChartModels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReasonChipOver3000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
