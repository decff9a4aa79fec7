#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteListChurch = RemoteUseCase<ListOrItemsOf<Church>>;
using RemoteFindChurch = RemoteRecord<Church>;
using RemoteUpdateChurch = RemoteRecord<Church>;
// Whether a church holds a document: only a "message" of true says so; an empty reply or any
// other payload is a no, never a failure and never a yes.
struct ChurchExistsAnswer {
    using Result = bool;
    static bool convert(const Json& reply) {
        if (!reply.is_object()) return false;
        const auto message = reply.find("message");
        return message != reply.end() && message->is_boolean() && message->get<bool>();
    }
};
using RemoteExistsChurch = RemoteUseCase<ChurchExistsAnswer>;

// Posts RegisterChurchParams::toMap and reads the new church.
using RemoteInsertChurch = RemoteRecord<Church>;

// Posts the payment-account registration and reads the updated church.
class RemoteRegisterPayments : public RemoteRecord<Church> {
public:
    using RemoteRecord<Church>::RemoteRecord;
    QCoro::Task<Church> exec(const RegisterPaymentChurch& params) const { return RemoteRecord<Church>::exec(params.toMap()); }
};
// Posts {"id"} and reads the verification state of the payment account.
using RemoteGetKycDetails = RemoteRecord<KycDetails>;

}  // namespace velmar
