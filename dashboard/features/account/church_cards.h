#pragma once

#include "core/features/payment/domain/entities/credit_card_entity.h"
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

// "Novo cartão": the holder (the signed-in user until the box is tapped), the card and its
// nickname, checked here and sent once. The card's number and CVV are only passed through to
// the request; nothing here keeps them.
class NewCreditCardChurchPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The holder box shows instead of the two holder fields.
    Q_PROPERTY(bool holderIsUser READ holderIsUser NOTIFY holderChanged)
    Q_PROPERTY(QString holderName READ holderName WRITE setHolderName NOTIFY holderChanged)
    // The document as the field shows it (masked while typing).
    Q_PROPERTY(QString holderDocument READ holderDocument WRITE setHolderDocument NOTIFY holderChanged)
    // The box's second line: name and the document masked for display.
    Q_PROPERTY(QString holderText READ holderText NOTIFY holderChanged)
    // The errors under the fields; "" when that field is fine.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString documentError READ documentError NOTIFY errorsChanged)
    Q_PROPERTY(QString numberError READ numberError NOTIFY errorsChanged)
    Q_PROPERTY(QString validityError READ validityError NOTIFY errorsChanged)
    Q_PROPERTY(QString cvvError READ cvvError NOTIFY errorsChanged)
    // The holder's errors while the box hides the fields: shown under the box.
    Q_PROPERTY(QString holderBoxError READ holderBoxError NOTIFY errorsChanged)
public:
    enum Field { Name, Document, Number, Validity, Cvv };
    Q_ENUM(Field)

    explicit NewCreditCardChurchPageController(QObject* parent = nullptr) : PageController(parent) {}

    bool holderIsUser() const { return m_holderIsUser; }
    QString holderName() const { return m_holderName; }
    void setHolderName(const QString& name);
    QString holderDocument() const { return m_holderDocument; }
    void setHolderDocument(const QString& document);
    QString holderText() const;
    QString nameError() const { return m_errors[Name]; }
    QString documentError() const { return m_errors[Document]; }
    QString numberError() const { return m_errors[Number]; }
    QString validityError() const { return m_errors[Validity]; }
    QString cvvError() const { return m_errors[Cvv]; }
    QString holderBoxError() const;

    // The signed-in user as holder.
    Q_INVOKABLE void initState();
    // The holder box tapped: two empty fields instead.
    Q_INVOKABLE void editHolder();
    // Typing in a field clears its error.
    Q_INVOKABLE void clearError(int field);
    // Sets the five errors; true when all pass.
    bool validateFields(const QString& number, const QString& validity, const QString& cvv);
    // "Salvar" with the card fields as shown; `saved` carries the new card.
    Q_INVOKABLE void save(const QString& number, const QString& validity, const QString& cvv, const QString& nickname);

signals:
    void holderChanged();
    void errorsChanged();
    void saved(const QVariant& card);

private:
    bool m_holderIsUser = true;
    QString m_holderName;
    QString m_holderDocument;
    QString m_errors[5];
};

}  // namespace velmar::dashboard
