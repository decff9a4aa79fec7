/*
 * Lists, adds and removes saved cards through use cases run by apis::run. Insert posts a body,
 * while listing and removal give their ids to the factory. Nothing is cached, so a caller
 * refreshes its own list after a change.
 */
#include "core/features/apis/wallet_api.h"

#include "core/features/payment/data/repositories/wallet_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<QList<CreditCardEntity>> WalletApi::listByChurch(QString churchId) {
    return apis::run(makeRemoteListCreditCardByChurch(Json{{"churchId", write(churchId)}}));
}

// Expiry month and year stay texts, and metadata goes in as it is, an empty object by default.
QCoro::Task<CreditCardEntity> WalletApi::insert(InsertValues v) {
    Json body{{"number", write(v.number)},
              {"holderName", write(v.holderName)},
              {"holderDocument", write(v.holderDocument)},
              {"expMonth", write(v.expMonth)},
              {"expYear", write(v.expYear)},
              {"cvv", write(v.cvv)},
              {"metadata", v.metadata},
              {"nickname", write(v.nickname)},
              {"addressId", write(v.addressId)},
              {"churchId", write(v.churchId)}};
    // The body is moved because it is not used again here.
    return apis::run(makeRemoteCreateCard(), std::move(body));
}

QCoro::Task<bool> WalletApi::deleteCard(QString cardId, QString churchId) {
    return apis::run(makeRemoteDeleteCreditCard(Json{{"churchId", write(churchId)}, {"cardId", write(cardId)}}));
}

}  // namespace velmar
