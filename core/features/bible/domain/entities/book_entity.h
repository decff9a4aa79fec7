#pragma once

#include "core/features/bible/domain/entities/chapter_entity.h"

#include <QList>
#include <QString>

namespace velmar {

struct BookEntity {
    QString name;
    // Shown upper-cased in the book picker.
    QString abbrev;
    QList<ChapterEntity> chapters;
};

}  // namespace velmar
