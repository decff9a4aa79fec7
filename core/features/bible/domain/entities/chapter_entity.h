/*
 * Holds a chapter as its verses in reading order; index 0 is verse 1.
 */
#pragma once

#include "core/features/bible/domain/entities/verse_entity.h"

#include <QList>

namespace velmar {

struct ChapterEntity {
    QList<VerseEntity> verses;
};

}  // namespace velmar
