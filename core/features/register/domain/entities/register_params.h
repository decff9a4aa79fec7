#pragma once

#include "core/shared/utils/json_readers.h"

#include <QMap>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// The registration wizard's record: filled step by step, posted by the review step.
// The fields in their order (constructor, map form, text form): kind, name.
#define VELMAR_REGISTER_FIELDS(X) \
    X(REQ, documentNumber)        \
    X(REQ, documentType)          \
    X(REQ, name)                  \
    X(REQ, email)                 \
    X(REQ, password)              \
    X(REQ, birthday)              \
    X(REQ, phone)                 \
    X(MAP, phoneNumber)           \
    X(REQ, did)                   \
    X(REQ, userAgent)             \
    X(OPT, postalCode)            \
    X(OPT, road)                  \
    X(OPT, neighborhood)          \
    X(OPT, city)                  \
    X(OPT, state)                 \
    X(OPT, country)               \
    X(OPT, number)                \
    X(OPT, complement)            \
    X(OPT, referencePoint)        \
    X(OPT, latitude)              \
    X(OPT, longitude)

namespace register_detail {
template <int Kind> struct FieldType;
enum { REQ, OPT, MAP };
template <> struct FieldType<REQ> { using type = QString; };
template <> struct FieldType<OPT> { using type = std::optional<QString>; };
template <> struct FieldType<MAP> { using type = QMap<QString, QString>; };
}  // namespace register_detail

struct RegisterParams {
#define VELMAR_DECLARE(kind, field) register_detail::FieldType<register_detail::kind>::type field{};
    VELMAR_REGISTER_FIELDS(VELMAR_DECLARE)
#undef VELMAR_DECLARE

    // Missing or null required texts read as "", a missing "phoneNumber" as an empty map.
    static RegisterParams fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The password prints as "***".
    QString toString() const;
    bool operator==(const RegisterParams&) const = default;

    // copyWith: a copy with some fields replaced, one setter per field.
#define VELMAR_WITH(kind, field)                                                                          \
    RegisterParams with_##field(register_detail::FieldType<register_detail::kind>::type value) const {    \
        RegisterParams copy = *this;                                                                      \
        copy.field = std::move(value);                                                                    \
        return copy;                                                                                      \
    }
    VELMAR_REGISTER_FIELDS(VELMAR_WITH)
#undef VELMAR_WITH
};

size_t qHash(const RegisterParams& params, size_t seed = 0);

// The wizard's process-wide holder: the record between the steps, never written to disk.
const std::optional<RegisterParams>& registerUserState();
void updateRegisterUserState(const RegisterParams& params);
void clearRegisterUserState();

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::RegisterParams)
