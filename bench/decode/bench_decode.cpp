// Decoding a page of 10,000 users against parsing the same text with the JSON library alone.
#include "core/features/user/domain/entities/user.h"
#include "core/shared/data/list_response.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmar;

namespace {
const std::string& pageText() {
    static const std::string text = [] {
        Json items = Json::array();
        for (int i = 0; i < 10000; ++i) {
            const std::string n = std::to_string(i);
            items.push_back({{"_id", "u" + n},
                             {"name", "Pessoa Número " + n},
                             {"status", "active"},
                             {"email", "pessoa" + n + "@example.org"},
                             {"phone", "+55119" + n},
                             {"nickname", "p" + n},
                             {"username", "pessoa" + n},
                             {"birthday", "1990-01-02"},
                             {"documentNumber", "12345678901"},
                             {"documentType", "cpf"},
                             {"gender", "F"},
                             {"biography", "Membro desde 2010, participa do coral e do grupo de jovens."},
                             {"avatar", "https://static.example.org/avatars/" + n + ".jpg"},
                             {"_owner", "o" + n},
                             {"_createdDate", "2024-01-02T10:00:00Z"},
                             {"_updatedDate", "2024-03-04T11:00:00Z"},
                             {"visibility", true},
                             {"permission", "-1"},
                             {"isEmailVerified", i % 2 == 0}});
        }
        return Json{{"items", items}, {"totalCount", 10000}, {"totalPages", 334}}.dump();
    }();
    return text;
}

void BM_BareParse(benchmark::State& state) {
    const std::string& text = pageText();
    for (auto _ : state) {
        Json value = Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_DecodeUserPage(benchmark::State& state) {
    const std::string& text = pageText();
    for (auto _ : state) {
        const auto page = ListResponse<User>::fromMap(Json::parse(text));
        benchmark::DoNotOptimize(page.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUserPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
