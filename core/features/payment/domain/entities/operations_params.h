#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

namespace velmar {

// What the account home hands to the operations and receivables lists: a balance status
// ("available", "waiting_funds", ...) and the amount the home showed for it, in cents.
struct OperationsParams {
    QString status;
    qint64 amount = 0;

    static OperationsParams fromMap(const Json& map) {
        return {json::readText(map, {"status"}), json::readOptTruncatedInt(map, {"amount"}).value_or(0)};
    }
    Json toMap() const { return Json{{"status", json::write(status)}, {"amount", amount}}; }
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("OperationsParams", record::field("status", &OperationsParams::status),
                                record::field("amount", &OperationsParams::amount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const OperationsParams& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const OperationsParams& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::OperationsParams)
