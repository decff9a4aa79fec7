/*
 * Holds the outcome of one spreadsheet import as plain value records: a result with its totals and
 * three lists, whose elements are single-line verdicts. Values come in through fromMap and leave
 * through toMap or toJson. Text, equality and hash are handed to the shared record helpers, for
 * which fieldList names the members. A new member therefore needs an entry in fieldList as well as
 * in fromMap and toMap.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// The service's verdict on one spreadsheet line.
struct PeopleImportsResultItemEntity {
    qint64 line = 0;                // the line number in the sheet
    std::optional<QString> status;  // kept as sent; the program never reads it
    QString message;

    // Expects one element of a line list and throws if it cannot be read, which also ends the read
    // of the result around it.
    static PeopleImportsResultItemEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("PeopleImportsResultItemEntity",
                                record::field("line", &PeopleImportsResultItemEntity::line),
                                record::field("status", &PeopleImportsResultItemEntity::status),
                                record::field("message", &PeopleImportsResultItemEntity::message));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PeopleImportsResultItemEntity& other) const { return record::equal(*this, other); }
};

// Qt's hash containers find this overload by the argument's namespace, so it has to stay in
// velmar. Records that compare equal must also hash equal, so both work on the whole record.
inline size_t qHash(const PeopleImportsResultItemEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One import run: the four totals and the lines by outcome. The three lists must be present.
struct PeopleImportsResultEntity {
    bool success = false;
    // The totals are the service's own figures; nothing here derives them from the lists or keeps
    // them in step when a list changes.
    qint64 totalFilledLines = 0;
    qint64 totalSuccess = 0;
    qint64 totalIncomplete = 0;
    qint64 totalError = 0;
    // Which list a line sits in is its outcome; the line's own status text plays no part in the
    // sorting.
    QList<PeopleImportsResultItemEntity> successList;
    QList<PeopleImportsResultItemEntity> incompleteList;
    QList<PeopleImportsResultItemEntity> errorList;

    static PeopleImportsResultEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("PeopleImportsResultEntity",
                                record::field("success", &PeopleImportsResultEntity::success),
                                record::field("totalFilledLines", &PeopleImportsResultEntity::totalFilledLines),
                                record::field("totalSuccess", &PeopleImportsResultEntity::totalSuccess),
                                record::field("totalIncomplete", &PeopleImportsResultEntity::totalIncomplete),
                                record::field("totalError", &PeopleImportsResultEntity::totalError),
                                record::field("successList", &PeopleImportsResultEntity::successList),
                                record::field("incompleteList", &PeopleImportsResultEntity::incompleteList),
                                record::field("errorList", &PeopleImportsResultEntity::errorList));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PeopleImportsResultEntity& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const PeopleImportsResultEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
