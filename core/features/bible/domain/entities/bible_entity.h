#pragma once

#include "core/features/bible/domain/entities/book_entity.h"

#include <QList>

namespace velmar {

// The bible text as the reader shows it; built only from the data file.
struct BibleEntity {
    QList<BookEntity> books;
};

}  // namespace velmar
