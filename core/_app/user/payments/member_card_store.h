#pragma once

#include "core/features/payment/domain/entities/credit_card_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace velmar::member {

// The member's cards saved on this device. Each card is one secure-store entry under
// "cards/<userId>/<cardId>" holding the card's map as JSON text: the session's tokens and the
// cards of another account on the same device are never read as this member's cards.
namespace card_store {

// The key prefix of one member's cards ("cards/<userId>/"); the ids are percent-encoded so
// that a "/" in one cannot reach another member's entries.
QString prefixOf(const QString& userId);
QString keyOf(const QString& userId, const QString& cardId);

struct Listing {
    QList<CreditCardEntity> cards;  // in the order they were saved
    int unreadable = 0;             // entries that are not a card; skipped
};

QCoro::Task<Listing> list(QString userId);
// A card without an id cannot be found again and is refused.
QCoro::Task<void> save(QString userId, CreditCardEntity card);
QCoro::Task<void> forget(QString userId, QString cardId);

}  // namespace card_store

}  // namespace velmar::member
