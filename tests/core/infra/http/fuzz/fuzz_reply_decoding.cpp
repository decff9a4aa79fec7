// Arbitrary reply bytes through what a use case does with them: the charset rule, the JSON
// parse, the envelope, a page of users and a single user. Failures must be exceptions the
// page can show; anything else (crash, sanitizer report) is a fault.
#include "core/features/user/domain/entities/user.h"
#include "core/infra/http/http_adapter.h"
#include "core/shared/data/list_response.h"
#include "core/shared/data/remote_use_case.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const QByteArray types[] = {"application/json", "application/json; charset=utf-8",
                                       "text/plain; charset=iso-8859-1", "text/html", "application/json; charset=x"};
    const QByteArray type = types[data[0] % 5];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString text = HttpAdapter::decodeText(body, type);
    const Json reply = Json::parse(text.toStdString(), nullptr, false);
    if (reply.is_discarded()) return 0;
    try {
        envelope::throwIfError(reply);
    } catch (const std::exception&) {
    }
    try {
        (void)PageOf<User>::convert(reply);
    } catch (const std::exception&) {
    }
    try {
        (void)RecordOf<User>::convert(reply);
    } catch (const std::exception&) {
    }
    try {
        const User user = User::fromMap(reply);
        (void)user.toJson();
        (void)user.toString();
        (void)User::fromMap(user.toMap());
    } catch (const std::exception&) {
    }
    return 0;
}
