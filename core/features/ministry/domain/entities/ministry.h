/*
 * Declares the ministry record, the set of values that may be edited on it, and its registration
 * with Qt's meta-type system. A record comes from fromMap, an edit goes through Edits and copyWith
 * into a new record, and toMap or toJson prepares it for sending. Printing, equality and hash use
 * the shared record helpers through fieldList.
 */
#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One of a church's ministries or departments as the church presents it.
struct Ministry {
    QString title;
    std::optional<QString> subtitle;
    QString content;  // the "about" text
    std::optional<QString> image;
    // Not part of Edits, so copyWith cannot move a ministry to another church.
    QString church;  // the church's id; an object is refused
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<Address> address;
    std::optional<QString> ministerialVideoUrl;
    bool visibility = false;  // published
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // The eight fields the details page edits.
    struct Edits {
        // An unset optional in Edits means "clear this field", not "leave it alone"; start from
        // the record's current values when just one of them changes.
        QString content;
        std::optional<QString> email;
        std::optional<QString> image;
        std::optional<QString> ministerialVideoUrl;
        std::optional<QString> phone;
        std::optional<QString> subtitle;
        QString title;
        // The default is false, so an Edits whose visibility was never set unpublishes the
        // ministry it is applied to.
        bool visibility = false;
    };

    static Ministry fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The edited values over the record's church, address, id, owner and times.
    Ministry copyWith(const Edits& edits) const;
    // Lists the record's own members; Edits has no such list and therefore no comparison or text
    // form through the helpers.
    static auto fieldList() {
        return record::fieldsOf(
            "Ministry",
            record::field("title", &Ministry::title),
            record::field("subtitle", &Ministry::subtitle),
            record::field("content", &Ministry::content),
            record::field("image", &Ministry::image),
            record::field("church", &Ministry::church),
            record::field("email", &Ministry::email),
            record::field("phone", &Ministry::phone),
            record::field("address", &Ministry::address),
            record::field("ministerialVideoUrl", &Ministry::ministerialVideoUrl),
            record::field("visibility", &Ministry::visibility),
            record::field("id", &Ministry::id),
            record::field("owner", &Ministry::owner),
            record::field("createdAt", &Ministry::createdAt),
            record::field("updatedAt", &Ministry::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Ministry& other) const { return record::equal(*this, other); }
};

// Must agree with operator==: if one of them is ever written by hand, change the other too, or
// equal ministries could land in different hash buckets.
inline size_t qHash(const Ministry& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Lets a Ministry travel inside a QVariant. The macro has to stand outside the namespace, with the
// full type name, and after the struct is complete.
Q_DECLARE_METATYPE(velmar::Ministry)
