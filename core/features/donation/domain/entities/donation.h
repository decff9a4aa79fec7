#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A way of giving that a church offers (tithe, offering, a campaign): what the giver sees and
// the payment methods it accepts. The amount belongs to each donation made, not to the option.
struct Donation {
    QString title;
    QString description;
    std::optional<QString> cover;  // the cover image's address
    Church church;                 // a bare id reads as a church that knows only its id
    QStringList paymentMethods;    // "creditCard", "pix", "boleto"; others pass through
    bool visibility = false;       // published
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // The fields an edit may replace; none keeps the current value.
    struct Changes {
        std::optional<QString> title, description;
        std::optional<std::optional<QString>> cover;
        std::optional<QStringList> paymentMethods;
        std::optional<bool> visibility;
    };

    static Donation fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    Donation copyWith(const Changes& changes) const;
    static auto fieldList() {
        return record::fieldsOf(
            "Donation",
            record::field("title", &Donation::title),
            record::field("description", &Donation::description),
            record::field("cover", &Donation::cover),
            record::field("church", &Donation::church),
            record::field("paymentMethods", &Donation::paymentMethods),
            record::field("visibility", &Donation::visibility),
            record::field("id", &Donation::id),
            record::field("owner", &Donation::owner),
            record::field("createdAt", &Donation::createdAt),
            record::field("updatedAt", &Donation::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Donation& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Donation& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels with a navigation and back as the form's result.
Q_DECLARE_METATYPE(velmar::Donation)
