// Reading a synthetic full bible (66 books, 31,000 verses) from a file, as the reader does
// on the thread pool; the target is under 300 ms.
#include "core/_app/bible/bible_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

using namespace velmar;

namespace {
// Times bible::readBibleFile on a generated JSON file. The writer nests verses in chapters and
// chapters in books under one root key, saves the text in the given temporary folder and returns
// its path; the file is flushed and closed as the function returns. The benchmark writes it once
// and then reads it in each iteration.
QString writeSyntheticBible(const QTemporaryDir& dir) {
    nlohmann::ordered_json books = nlohmann::ordered_json::array();
    int verses = 0;
    for (int b = 0; b < 66; ++b) {
        nlohmann::ordered_json chapters = nlohmann::ordered_json::array();
        for (int c = 0; c < 18; ++c) {
            nlohmann::ordered_json chapter = nlohmann::ordered_json::array();
            // 66 books of 18 chapters of 26 verses make 30,888, so the 31,000 cap is not reached
            // and every chapter is full.
            for (int v = 0; v < 26 && verses < 31000; ++v, ++verses)
                chapter.push_back("E aconteceu que naqueles dias o povo se reuniu junto ao rio para ouvir a palavra " +
                                  std::to_string(verses) + ", e todos ficaram admirados com o que ouviram.");
            chapters.push_back(chapter);
        }
        books.push_back({{"name", "Livro " + std::to_string(b + 1)}, {"abbrev", "l" + std::to_string(b + 1)}, {"chapters", chapters}});
    }
    const QString path = dir.filePath(QStringLiteral("biblia.json"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(nlohmann::ordered_json{{"livros", books}}.dump()));
    return path;
}
}  // namespace

static void BM_ReadBibleFile(benchmark::State& state) {
    // Must outlive the loop: its destructor removes the folder and the file in it.
    QTemporaryDir dir;
    const QString path = writeSyntheticBible(dir);
    for (auto _ : state) {
        BibleEntity bible = bible::readBibleFile(path);
        benchmark::DoNotOptimize(bible.books.size());
    }
}
BENCHMARK(BM_ReadBibleFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
