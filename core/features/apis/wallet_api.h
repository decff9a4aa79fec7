#pragma once

#include "core/features/payment/domain/entities/credit_card_entity.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

namespace velmar {

// Cards saved in the service's wallets; the service tokenizes them.
class WalletApi {
public:
    // A new card as the form took it. The number and the CVV only travel in the body.
    struct InsertValues {
        QString cvv;
        QString expMonth;
        QString expYear;
        QString holderDocument;
        QString holderName;
        Json metadata = Json::object();
        QString number;
        std::optional<QString> addressId;
        std::optional<QString> churchId;
        std::optional<QString> nickname;
    };

    QCoro::Task<QList<CreditCardEntity>> listByChurch(QString churchId);
    QCoro::Task<CreditCardEntity> insert(InsertValues values);
    // A removal the service answers with anything but true is refused.
    QCoro::Task<bool> deleteCard(QString cardId, QString churchId);
};

}  // namespace velmar
