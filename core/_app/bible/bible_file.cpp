/*
 * Turns a JSON Bible text into book, chapter and verse records. readBibleFile reads and parses the
 * bytes, then hands the document to getBible, which checks the shape of each level as it descends.
 * Failures at any of these stages are rethrown with the file's path, so the caller gets one
 * message with both place and cause.
 */
#include "core/_app/bible/bible_file.h"

#include "core/shared/configs/deployment_settings.h"

#include <QFile>

namespace velmar::bible {

namespace detail_bible_file {
using Json = nlohmann::ordered_json;

// A string as it stands, another value as its JSON text, a missing key as "null".
QString textOf(const Json& book, const char* key) {
    const auto it = book.find(key);
    if (it == book.end() || it->is_null()) return QStringLiteral("null");
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// Returns null for a missing or null key, which callers treat as an empty list, and throws for any
// other value that is not an array. The pointer refers into the given object, so that object must
// outlive its use.
const Json* listOf(const Json& object, const char* key, const char* what) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw BibleFileError(std::string("\"") + key + "\" não é uma lista de " + what);
    return &*it;
}
}  // namespace detail_bible_file

BibleEntity getBible(const nlohmann::ordered_json& document) {
    using detail_bible_file::listOf;
    if (!document.is_object()) throw BibleFileError("o documento não é um objeto JSON");
    BibleEntity bible;
    const auto* books = listOf(document, "livros", "livros");
    // A document without books is a valid, empty Bible and not an error.
    if (!books) return bible;
    for (const auto& item : *books) {
        if (!item.is_object()) throw BibleFileError("um livro não é um objeto JSON");
        BookEntity book;
        // A book without a name is kept, with the text "null" as its name.
        book.name = detail_bible_file::textOf(item, "name");
        book.abbrev = detail_bible_file::textOf(item, "abbrev");
        if (const auto* chapters = listOf(item, "chapters", "capítulos")) {
            for (const auto& verses : *chapters) {
                if (!verses.is_array()) throw BibleFileError("um capítulo de " + book.name.toStdString() + " não é uma lista");
                ChapterEntity chapter;
                for (const auto& verse : verses) {
                    // One bad verse rejects the whole document; no partly filled Bible is
                    // returned.
                    if (!verse.is_string())
                        throw BibleFileError("um versículo de " + book.name.toStdString() + " não é um texto");
                    chapter.verses.append(VerseEntity{QString::fromStdString(verse.get<std::string>())});
                }
                book.chapters.append(std::move(chapter));
            }
        }
        bible.books.append(std::move(book));
    }
    return bible;
}

BibleEntity readBibleFile(const QString& path) {
    const auto fail = [&path](const std::string& cause) {
        return BibleFileError("Não foi possível abrir a Bíblia em " + path.toStdString() + ": " + cause);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw fail(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    nlohmann::ordered_json document;
    try {
        // The parser gets the exact byte range, so it does not rely on a terminating zero.
        document = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const nlohmann::json::exception& e) {
        throw fail(std::string("JSON inválido (") + e.what() + ")");
    }
    try {
        return getBible(document);
    } catch (const BibleFileError& e) {
        // getBible does not know the path, so its message is wrapped here to add it.
        throw fail(e.what());
    }
}

QString bibleFilePath() { return DeploymentSettings::value("VELMAR_BIBLE_FILE"); }
QString bibleVersionAbbrev() { return DeploymentSettings::value("VELMAR_BIBLE_VERSION_ABBREV"); }
QString bibleVersionName() { return DeploymentSettings::value("VELMAR_BIBLE_VERSION_NAME"); }

}  // namespace velmar::bible
