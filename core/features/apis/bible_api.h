/*
 * Declares the facade for the verse of the day, an awaitable read.
 */
#pragma once

#include "core/features/bible/domain/entities/verse_of_day_entity.h"

#include <QCoro/QCoroTask>

namespace velmar {

class BibleApi {
public:
    QCoro::Task<VerseOfDayEntity> verseOfDay();
};

}  // namespace velmar
