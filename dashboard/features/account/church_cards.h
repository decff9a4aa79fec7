#pragma once

#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/shared/presenter/state/card_form_controller.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

namespace account {
// "Ativo", "Deletado", "Expirado", else the status itself.
QString cardStatusLabel(const QString& status);
// A card as its tile shows it: "title" ("•••• 4242 (Visa)"), "subtitle" (the status label)
// and "id".
QVariantMap cardTile(const CreditCardEntity& card);
}  // namespace account

// "Cartões da igreja": the church's saved cards, removed after a confirmation, added through
// the new-card sheet (the list loads again whenever the sheet closes).
class MyCreditCardChurchPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // False until the first answer: the page shows its spinner.
    Q_PROPERTY(bool loaded READ loaded NOTIFY cardsChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    // "Visualize e gerencie … à <church>. …"
    Q_PROPERTY(QString introText READ introText NOTIFY introTextChanged)
public:
    explicit MyCreditCardChurchPageController(QObject* parent = nullptr);

    bool loaded() const { return m_cards.has_value(); }
    QVariantList cards() const;
    QString introText() const;

    Q_INVOKABLE void initState() { callApi(); }
    // Loads the list; the cards shown stay until the answer replaces them. A failed first load
    // closes the page after its dialog.
    Q_INVOKABLE void callApi();
    // After "Sim, remover": the card at `index`, while it still is the card with `id`.
    Q_INVOKABLE void removeCard(int index, const QString& id);

signals:
    void cardsChanged();
    void introTextChanged();

private:
    std::optional<QList<CreditCardEntity>> m_cards;
};

// "Novo cartão" of the church: the holder, the card and its nickname, checked here and sent once.
class NewCreditCardChurchPageController : public presenter::CardFormController {
    Q_OBJECT
    QML_ELEMENT
    // The holder's errors while the box hides the fields: shown under the box.
    Q_PROPERTY(QString holderBoxError READ holderBoxError NOTIFY errorsChanged)
public:
    explicit NewCreditCardChurchPageController(QObject* parent = nullptr) : CardFormController(parent) {}

    QString holderBoxError() const;

    // Sets the five errors; true when all pass.
    bool validateFields(const QString& number, const QString& validity, const QString& cvv) {
        return checkFields(number, validity, cvv);
    }
    // "Salvar" with the card fields as shown; `saved` carries the new card.
    Q_INVOKABLE void save(const QString& number, const QString& validity, const QString& cvv, const QString& nickname);

signals:
    void saved(const QVariant& card);
};

}  // namespace velmar::dashboard
