/*
 * Reads the outcome of a spreadsheet import from the service's JSON and writes it back in the same
 * shape. The result's fromMap reads the flag and the totals first, then the three line lists
 * through requiredLines, which insists on each key. Totals are taken as sent and are not compared
 * with the lengths of the lists.
 */
#include "core/features/people/domain/entities/people_imports_result.h"

#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

namespace detail_people_imports_result {
QList<PeopleImportsResultItemEntity> requiredLines(const Json& map, const char* key) {
    // This check tells a missing list from an empty one: without the key the read fails, and the
    // error carries the key's name, for example "errorList".
    if (!find(map, {key})) throw DataFormatError(QString::fromLatin1(key));
    return readList<PeopleImportsResultItemEntity>(map, {key});
}
}  // namespace detail_people_imports_result

PeopleImportsResultItemEntity PeopleImportsResultItemEntity::fromMap(const Json& map) {
    requireObject(map, "line");
    PeopleImportsResultItemEntity item;
    item.line = readTruncatedInt(map, {"line"});
    // Status is the only optional field of a line; the number and the message go through the plain
    // readers.
    item.status = readOptText(map, {"status"});
    item.message = readText(map, {"message"});
    return item;
}

Json PeopleImportsResultItemEntity::toMap() const {
    return Json{{"line", write(line)}, {"status", write(status)}, {"message", write(message)}};
}

QString PeopleImportsResultItemEntity::toJson() const { return toQString(toMap().dump()); }

// The first part that cannot be read ends the whole read by exception, so a caller gets a complete
// result or none.
PeopleImportsResultEntity PeopleImportsResultEntity::fromMap(const Json& map) {
    using detail_people_imports_result::requiredLines;
    requireObject(map, "message");
    PeopleImportsResultEntity r;
    r.success = readBool(map, {"success"});
    r.totalFilledLines = readTruncatedInt(map, {"totalFilledLines"});
    r.totalSuccess = readTruncatedInt(map, {"totalSuccess"});
    r.totalIncomplete = readTruncatedInt(map, {"totalIncomplete"});
    r.totalError = readTruncatedInt(map, {"totalError"});
    r.successList = requiredLines(map, "successList");
    r.incompleteList = requiredLines(map, "incompleteList");
    r.errorList = requiredLines(map, "errorList");
    return r;
}

// Uses the same eight keys that fromMap reads, so a key renamed in one has to be renamed in the
// other.
Json PeopleImportsResultEntity::toMap() const {
    return Json{{"success", write(success)},
                {"totalFilledLines", write(totalFilledLines)},
                {"totalSuccess", write(totalSuccess)},
                {"totalIncomplete", write(totalIncomplete)},
                {"totalError", write(totalError)},
                {"successList", write(successList)},
                {"incompleteList", write(incompleteList)},
                {"errorList", write(errorList)}};
}

QString PeopleImportsResultEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
