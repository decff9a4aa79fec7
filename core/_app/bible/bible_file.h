#pragma once

#include "core/features/bible/domain/entities/bible_entity.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <stdexcept>

namespace velmar::bible {

// The bible text could not be used; what() names the file and the cause, in Portuguese.
class BibleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The decoded document → records. "livros" and "chapters" may be missing or null (no books,
// no chapters); a verse that is not a string, or a list that is not an array, throws.
BibleEntity getBible(const nlohmann::ordered_json& document);

// Reads and decodes the file whole (blocking: run it off the UI thread). Throws BibleFileError.
BibleEntity readBibleFile(const QString& path);

// The file the reader loads, and the version it holds (deployment settings).
QString bibleFilePath();
QString bibleVersionAbbrev();
QString bibleVersionName();

}  // namespace velmar::bible
