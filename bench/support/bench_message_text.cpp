// cleanContent then removeMarkdown over a 50 kB markdown answer with citation markers; the
// target is under 10 ms.
#include "core/_app/support/message_text.h"

#include <benchmark/benchmark.h>

namespace {
// Mixes a citation marker with headings, bold, lists, links, a quote and code, so both cleaning
// passes meet varied markup all through the text.
QString longAnswer() {
    const QString block = QString::fromUtf8(
        "## Como organizar os **eventos** da igreja\n\n"
        "Para começar\u30104:0\u2020source\u3011, abra o _painel_ e siga os passos:\n\n"
        "1. Crie o evento com `título` e data.\n2. Defina ~~ingressos~~ as inscrições.\n"
        "- Veja o [guia](https://velmar.app/ajuda) e a ![imagem](https://a/b.png).\n"
        "> Dica: revise antes de publicar.\n\n---\n\n```\ncodigo de exemplo\n```\n\n");
    // size() counts UTF-16 code units, not bytes, and whole blocks are appended, so the text ends
    // at 51,200 units or less than one block beyond.
    QString out;
    while (out.size() < 50 * 1024) out += block;
    return out;
}
}  // namespace

static void BM_CleanAndStripAnswer(benchmark::State& state) {
    // Built outside the loop, so the timing covers the two passes alone.
    const QString answer = longAnswer();
    for (auto _ : state) {
        const QString spoken = velmar::support::removeMarkdown(velmar::support::cleanContent(answer));
        benchmark::DoNotOptimize(spoken.size());
    }
}
BENCHMARK(BM_CleanAndStripAnswer)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
