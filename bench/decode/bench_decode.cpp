// Decoding a page of 10,000 users against parsing the same text with the JSON library alone.
#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/features/media/domain/entities/sermon.h"
#include "core/features/people/domain/entities/people.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/data/list_response.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmar;

namespace {
// Built once, on the first call, and kept as text for the benchmarks that share it. The library
// may run a benchmark function several times to settle its iteration count, and the static spares
// a rebuild each time.
const std::string& pageText() {
    static const std::string text = [] {
        Json items = Json::array();
        for (int i = 0; i < 10000; ++i) {
            const std::string n = std::to_string(i);
            // A braced list becomes a JSON object when each of its elements is a pair that starts
            // with a string, as here; any other list becomes an array. One field written without
            // its own braces would turn the whole user into an array.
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
        // All 10,000 users go into this one reply, whatever totalPages says. Only the dumped text
        // is kept; the Json tree is freed when the lambda returns.
        return Json{{"items", items}, {"totalCount", 10000}, {"totalPages", 334}}.dump();
    }();
    return text;
}

// The baseline for BM_DecodeUserPage: the same text parsed into a Json tree and dropped, so the
// difference between the two is what decoding costs on top.
void BM_BareParse(benchmark::State& state) {
    // Fetched before the loop, so a first call that has to build the text is not timed.
    const std::string& text = pageText();
    for (auto _ : state) {
        Json value = Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    // Reported as items per second. The factor repeats the item count of pageText(), so the two
    // must change together; iterations() has its final value once the loop is over.
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_DecodeUserPage(benchmark::State& state) {
    const std::string& text = pageText();
    for (auto _ : state) {
        // The parse is inside the timing, as it is in BM_BareParse. The tree is a temporary, freed
        // at the end of this statement, while the page is freed at the end of the pass; both
        // count.
        const auto page = ListResponse<User>::fromMap(Json::parse(text));
        benchmark::DoNotOptimize(page.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

// donations: a page of 30 donations made, every snapshot and the gateway transaction whole.
const std::string& donationPageText() {
    static const std::string text = [] {
        Json items = Json::array();
        for (int i = 0; i < 30; ++i) {
            const std::string n = std::to_string(i);
            // Brace depth decides the shape: {{"origin", "app"}} for extra is a list of one pair
            // and gives an object, while {"creditCard", "pix", "boleto"} is a list of plain
            // strings and gives an array. With single braces extra would become the array
            // ["origin", "app"].
            items.push_back(
                {{"_id", "dd-" + n}, {"paymentStatus", "paid"}, {"paymentMethod", "creditCard"}, {"paymentType", "online"},
                 {"observation", "Com gratidão"}, {"donation", "don-1"},
                 {"donationSaved", {{"_id", "don-1"}, {"title", "Dízimo"}, {"description", "Devolva com alegria"},
                                    {"church", "ibe-001"}, {"paymentMethods", {"creditCard", "pix", "boleto"}}, {"visibility", true}}},
                 {"church", "ibe-001"},
                 {"churchSaved", {{"_id", "ibe-001"}, {"name", "Igreja Batista Esperança"}, {"username", "ibe"}, {"color", "#3B6939"}}},
                 {"user", "u" + n}, {"userSaved", {{"_id", "u" + n}, {"name", "Pessoa " + n}, {"email", "p" + n + "@example.org"}}},
                 {"amount", 10000 + i}, {"feePercentage", 1.99}, {"feeAmount", 199}, {"orderId", "or_" + n},
                 {"orderCode", "PED" + n}, {"chargeId", "ch_" + n}, {"lastTransactionId", "tran_" + n}, {"customerId", "cus_1"},
                 {"currency", "BRL"}, {"closed", true}, {"extra", {{"origin", "app"}}},
                 {"lastTransaction", {{"id", "tran_" + n}, {"status", "captured"}, {"transactionType", "credit_card"},
                                      {"installments", 3}, {"gatewayId", "gw_" + n}, {"statementDescriptor", "IGREJA"},
                                      {"card", {{"lastFourDigits", "1234"}, {"brand", "Visa"}, {"holderName", "PESSOA"}}},
                                      {"payer", {{"name", "Pessoa " + n}, {"document", "123.456.789-09"}}},
                                      {"createdAt", "2026-12-01T10:00:00Z"}, {"updatedAt", "2026-12-01T10:01:00Z"}}},
                 {"_createdDate", "2026-12-01T10:00:00Z"}, {"_updatedDate", "2026-12-01T10:01:00Z"}});
        }
        // The counts agree with the page: 90 in total over 3 pages is 30 a page, the number of
        // items built above.
        return Json{{"items", items}, {"totalCount", 90}, {"totalPages", 3}}.dump();
    }();
    return text;
}

// Has no bare-parse partner, so its time is parse and decode together. One iteration is 30
// donations.
void BM_DecodeDonationDetailPage(benchmark::State& state) {
    const std::string& text = donationPageText();
    for (auto _ : state) {
        const auto page = ListResponse<DonationDetail>::fromMap(Json::parse(text));
        benchmark::DoNotOptimize(page.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 30);
}

// sermons: a page of 30 with every link whole (channel, speakers with their church and user,
// playlists, topics, downloads), as the sermon list receives it.
const std::string& sermonPageText() {
    static const std::string text = [] {
        // Copied whole into the sermon, its channel and both speakers: four copies a sermon, 120
        // in the page's text. Playlists and downloads carry only the church's id, so both forms of
        // the link are in the text.
        const Json church{{"_id", "ibe-001"}, {"name", "Igreja Batista Esperança"}, {"username", "ibe"}, {"color", "#3B6939"}};
        Json items = Json::array();
        for (int i = 0; i < 30; ++i) {
            const std::string n = std::to_string(i);
            Json speakers = Json::array();
            // Two speakers a sermon, told apart by the last part of the id: sermon 3 has sp-3-0
            // and sp-3-1.
            for (int k = 0; k < 2; ++k)
                speakers.push_back({{"_id", "sp-" + n + "-" + std::to_string(k)}, {"name", "Pr. Pessoa " + n}, {"church", church},
                                    {"email", "pr" + n + "@example.org"}, {"phone", "5511999990001"},
                                    {"avatar", "https://static.example.org/sp/" + n + ".png"},
                                    {"user", {{"_id", "u" + n}, {"name", "Pessoa " + n}, {"email", "p" + n + "@example.org"}}},
                                    {"owner", "u-ana"}, {"createdAt", "2026-01-01T00:00:00Z"}});
            // Starts as an array so that the single playlist ends up as a list of one; the object
            // on its own would give the field no list at all.
            Json playlists = Json::array();
            playlists.push_back({{"_id", "pl-" + n}, {"title", "Série " + n}, {"description", "Estudo em série"},
                                 {"church", "ibe-001"}, {"visibility", true}, {"cover", "https://static.example.org/pl.png"}});
            Json topics = Json::array({Json{{"_id", "tp-1"}, {"title", "Fé"}}, Json{{"_id", "tp-2"}, {"title", "Esperança"}}});
            Json downloads = Json::array();
            downloads.push_back({{"_id", "dl-" + n}, {"title", "Esboço " + n}, {"church", "ibe-001"}, {"visibility", true},
                                 {"file", "https://static.example.org/dl/" + n + ".pdf"}});
            // visibility alternates, true for 15 sermons and false for 15. The lists of plain
            // strings, scripture and tags, become arrays, even tags with its one string.
            items.push_back({{"_id", "se-" + n}, {"church", church}, {"title", "Mensagem " + n},
                             {"description", "Uma mensagem sobre a fé que persevera."}, {"visibility", i % 2 == 0},
                             {"imgSquare", "https://static.example.org/se/" + n + ".png"},
                             {"imgWide", "https://static.example.org/se/" + n + ".png"},
                             {"imgBanner", "https://static.example.org/se/" + n + ".png"}, {"subtitle", "Hebreus 11"},
                             {"startTime", "2026-11-02T00:00:00.000Z"}, {"video", "https://videos.example.org/" + n},
                             {"audio", "https://static.example.org/se/" + n + ".mp3"},
                             {"channel", {{"_id", "ch-001"}, {"title", "Culto de Domingo"}, {"description", "Mensagens dos cultos"},
                                          {"church", church}, {"visibility", true}}},
                             {"speaker", speakers}, {"playlist", playlists}, {"topic", topics}, {"download", downloads},
                             {"scripture", {"Hebreus 11:1", "Romanos 5:1"}}, {"tags", {"fé"}}, {"owner", "u-ana"},
                             {"createdAt", "2026-11-01T00:00:00Z"}, {"updatedAt", "2026-11-02T00:00:00Z"}});
        }
        return Json{{"items", items}, {"totalCount", 300}, {"totalPages", 10}}.dump();
    }();
    return text;
}

void BM_DecodeSermonPage(benchmark::State& state) {
    const std::string& text = sermonPageText();
    for (auto _ : state) {
        const auto page = ListResponse<Sermon>::fromMap(Json::parse(text));
        // A page that lost sermons would decode faster and look like a gain, so a count other than
        // 30 is reported as an error instead of a time.
        if (page.items.size() != 30) state.SkipWithError("the sermon page did not decode");
        benchmark::DoNotOptimize(page.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 30);
}

// people: 1,000 links, each with its whole church and person; the decode should stay within
// twice the bare parse of the same text.
const std::string& peoplePageText() {
    static const std::string text = [] {
        Json items = Json::array();
        for (int i = 0; i < 1000; ++i) {
            const std::string n = std::to_string(i);
            // The two strings of tags form an array, not a key with its value: a list turns into
            // an object only if its elements are pairs themselves.
            items.push_back(
                {{"_id", "ppl-" + n}, {"status", "accepted"}, {"role", "member"}, {"admissionType", "baptism"},
                 {"registrationNumber", i}, {"tags", {"coral", "jovens"}}, {"note", "Participa às quartas"},
                 {"memberSince", "2010-01-15T12:00:00Z"}, {"receptionDate", "2010-01-15T12:00:00Z"},
                 {"user", {{"_id", "u" + n}, {"name", "Pessoa Número " + n}, {"email", "pessoa" + n + "@example.org"},
                           {"phone", "+551198000" + n}, {"birthday", "1990-01-02T12:00:00Z"}, {"gender", "female"},
                           {"maritalStatus", "married"}, {"schooling", "completeHighSchool"}, {"documentNumber", "52998224725"},
                           {"avatar", "https://static.example.org/avatars/" + n + ".jpg"},
                           {"_createdDate", "2024-01-02T10:00:00Z"}, {"_updatedDate", "2024-03-04T11:00:00Z"}}},
                 {"church", {{"_id", "ibe-001"}, {"name", "Igreja Batista Esperança"}, {"username", "ibe"},
                             {"category", "baptist"}, {"visibility", true}, {"color", "#1E88E5"}}},
                 {"_owner", "o" + n}, {"_createdDate", "2024-01-02T10:00:00Z"}, {"_updatedDate", "2024-03-04T11:00:00Z"}});
        }
        return Json{{"items", items}, {"totalCount", 1000}, {"totalPages", 34}}.dump();
    }();
    return text;
}

// Sets the measure for BM_DecodePeoplePage: if this takes 10 ms, the decode may take 20 ms, its
// own parse included, which leaves 10 ms for building the entities.
void BM_BarePeopleParse(benchmark::State& state) {
    const std::string& text = peoplePageText();
    for (auto _ : state) {
        Json value = Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_DecodePeoplePage(benchmark::State& state) {
    const std::string& text = peoplePageText();
    for (auto _ : state) {
        const auto page = ListResponse<People>::fromMap(Json::parse(text));
        benchmark::DoNotOptimize(page.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// ledger: 10,000 transactions with their account, category, cost centre and user whole, the
// recurrence metadata and tags; the decode should stay within twice the bare parse.
const std::string& ledgerPageText() {
    static const std::string text = [] {
        // These four are built once and copied into every transaction, so the text spells them out
        // 10,000 times and the decoder has to read each copy. account and costCenter name their
        // church by id only, while the transaction holds the whole church.
        const Json church{{"_id", "ibe-001"}, {"name", "Igreja Batista Esperança"}, {"username", "ibe"}};
        const Json account{{"_id", "acc-1"}, {"nickname", "Conta principal"}, {"resource", "Icons.account_balance_outlined"},
                           {"type", "bankAccount"}, {"church", "ibe-001"}, {"balance", 1523490}, {"color", "#1E6F5C"},
                           {"isArchived", false}, {"showBalanceStart", true}};
        const Json category{{"_id", "cat-1"}, {"name", "Dízimos"}, {"type", "income"}, {"icon", "Icons.volunteer_activism"},
                            {"color", "#2E7D32"}, {"system", false}};
        const Json costCenter{{"_id", "cc-1"}, {"title", "Ministério infantil"}, {"church", "ibe-001"}};
        Json items = Json::array();
        for (int i = 0; i < 10000; ++i) {
            const std::string n = std::to_string(i);
            // The remainders mix the cases: transaction 15 is an expense (odd), open (divisible by
            // 3) and recurring (divisible by 5), with current at 1 + 15 % 12 = 4. The recurrence
            // metadata is in every item, also where isRecurring is false.
            items.push_back({{"_id", "tx-" + n}, {"type", i % 2 ? "expense" : "income"}, {"status", i % 3 ? "paid" : "open"},
                             {"dueDate", "2026-12-10T03:00:00.000Z"}, {"competenceDate", "2026-12-01T03:00:00.000Z"},
                             {"paymentDate", "2026-12-10T03:00:00.000Z"}, {"amount", 10000 + i}, {"transactionAmount", 10000 + i},
                             {"interest", 0}, {"fines", 0}, {"discount", 0}, {"church", church}, {"account", account},
                             {"costCenter", costCenter}, {"category", category},
                             {"user", {{"_id", "u-admin"}, {"name", "Administração"}, {"email", "admin@example.org"}}},
                             {"paymentMethod", "pix"}, {"description", "Lançamento " + n}, {"isRecurring", i % 5 == 0},
                             {"isReconciled", false}, {"recurrenceType", "monthly"}, {"recurrenceInterval", 1},
                             {"recurrenceCount", 12}, {"metadata", {{"recurrence", {{"current", 1 + i % 12}, {"total", 12}}}}},
                             {"tags", {"culto", "dezembro"}}, {"currency", "BRL"}, {"owner", "u-admin"},
                             {"createdAt", "2026-12-01T12:00:00.000Z"}, {"updatedAt", "2026-12-01T12:00:00.000Z"}});
        }
        // Putting items into the outer object copies the whole list, so two trees exist until the
        // dump is done; it happens once per process.
        return Json{{"items", items}, {"totalCount", 10000}, {"totalPages", 134}}.dump();
    }();
    return text;
}

// Parses the text that BM_DecodeLedgerPage decodes; the two must keep using the same text and item
// count, or their ratio says nothing about the decoder.
void BM_BareLedgerParse(benchmark::State& state) {
    const std::string& text = ledgerPageText();
    for (auto _ : state) {
        Json value = Json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_DecodeLedgerPage(benchmark::State& state) {
    const std::string& text = ledgerPageText();
    for (auto _ : state) {
        const auto page = ListResponse<TransactionFinanceEntity>::fromMap(Json::parse(text));
        benchmark::DoNotOptimize(page.items.size());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
}  // namespace

// Run and reported in this order: each bare parse stands right above the decode of the same text,
// while sermons and donations stand alone.
BENCHMARK(BM_DecodeSermonPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePeopleParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePeoplePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeDonationDetailPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeUserPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLedgerParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLedgerPage)->Unit(benchmark::kMillisecond);
// Supplies main(), which reads the library's flags; with --benchmark_filter=Ledger only the two
// ledger benchmarks run, and only their text is built.
BENCHMARK_MAIN();
