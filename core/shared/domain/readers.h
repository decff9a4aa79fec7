#pragma once

// Every reader a record's fromMap uses, in one include: the tolerant JSON readers, the readers of
// values kept absent or as text, the report values (strict integers, number texts, ordered maps,
// nested records and required lists) and the linked and free-form records.
#include "core/shared/domain/free_map.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/record_map.h"
#include "core/shared/domain/record_readers.h"
#include "core/shared/domain/report_values.h"
#include "core/shared/utils/json_readers.h"
