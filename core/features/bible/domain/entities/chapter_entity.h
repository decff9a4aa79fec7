#pragma once

#include "verse_entity.h"

#include <QList>

namespace velmar {

struct ChapterEntity {
    QList<VerseEntity> verses;
};

}  // namespace velmar
