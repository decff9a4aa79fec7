#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/shared/presenter/state/card_form_controller.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::member {

// A saved card as its tile shows it: "id", "title" ("•••• 1111") and "subtitle" ("Cartão (Visa)").
QVariantMap savedCardTile(const CreditCardEntity& card);

// "Meus cartões": the cards this device keeps for the signed-in member. The service is never
// asked for the list; removing a card only makes this device forget it.
class PaymentsUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    // The empty box shows (also while the store is being read).
    Q_PROPERTY(bool cardsIsEmpty READ cardsIsEmpty NOTIFY cardsChanged)
public:
    explicit PaymentsUserPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariantList cards() const;
    bool cardsIsEmpty() const { return m_cards.isEmpty(); }
    const QList<CreditCardEntity>& cardList() const { return m_cards; }

    // Empties the list, then fills it from the store; an entry that is not a card is skipped
    // with a toast. The newest load wins.
    Q_INVOKABLE void carregarCartoes();
    // After "Sim, remover": forgets the card at `index`, while it still is the card with `id`.
    Q_INVOKABLE void removeCard(int index, const QString& id);

signals:
    void cardsChanged();

private:
    QList<CreditCardEntity> m_cards;
};

// "Novo cartão" of the member: the holder, the card, its nickname and a billing address,
// registered with the service and kept on this device. The page clears its fields on closing.
class NewCreditCardPageController : public presenter::CardFormController {
    Q_OBJECT
    QML_ELEMENT
    // The address box's bold line: the chosen address in short, or the prompt to choose one.
    Q_PROPERTY(QString addressText READ addressText NOTIFY addressChanged)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY addressChanged)
public:
    explicit NewCreditCardPageController(QObject* parent = nullptr) : CardFormController(parent) {}

    QString addressText() const;
    bool hasAddress() const { return m_address.has_value(); }

    // What the address picker closed with; anything but an address keeps the choice.
    Q_INVOKABLE void setAddress(const QVariant& result);
    // Sets the five errors at once; true when all pass. Invalid member data behind the holder
    // box opens the two fields with their errors, so the member sees what to correct.
    bool validateFields(const QString& number, const QString& validity, const QString& cvv);
    // "Salvar" with the card fields as shown; `saved` carries the card once it is registered
    // and kept on this device.
    Q_INVOKABLE void save(const QString& number, const QString& validity, const QString& cvv, const QString& nickname);

signals:
    void addressChanged();
    void saved(const QVariant& card);

private:
    std::optional<Address> m_address;
};

}  // namespace velmar::member
