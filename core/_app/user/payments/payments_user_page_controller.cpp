/*
 * Runs the member's list of saved cards and the form that adds one. Loading and removing go
 * through card_store under the signed-in member's id, and the list in memory follows the store.
 * Saving runs in a fixed order: field check, registration with the service, storage on the device,
 * then the toast and the saved signal. The two controllers share no state in memory, so a new card
 * reaches the list when carregarCartoes next reads the store.
 */
#include "core/_app/user/payments/payments_user_page_controller.h"

#include "core/_app/user/payments/member_card_store.h"

#include "core/features/apis/api.h"
#include "core/features/apis/wallet_api.h"
#include "core/shared/domain/failure.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"


namespace velmar::member {

namespace {
// Cards are kept per signed-in member, whatever user the route names.
QString signedInUserId() {
    // With nobody signed in the id is empty, and callers pass it on as it is.
    const auto& user = UserSMStore::instance()->current();
    return user ? user->id : QString();
}
}  // namespace

QVariantMap savedCardTile(const CreditCardEntity& card) {
    return {{QStringLiteral("id"), card.id},
            {QStringLiteral("title"), QStringLiteral("•••• ") + card.lastFourDigits},
            {QStringLiteral("subtitle"), QStringLiteral("Cartão (") + card.brand + QLatin1Char(')')}};
}

QVariantList PaymentsUserPageController::cards() const {
    QVariantList out;
    for (const CreditCardEntity& card : m_cards) out.append(savedCardTile(card));
    return out;
}

void PaymentsUserPageController::carregarCartoes() {
    // Emptied and announced before the read starts, so earlier cards do not stay on show
    // meanwhile; if the read fails the list stays empty.
    m_cards.clear();
    emit cardsChanged();
    // Read once here and captured by value, so the whole load keeps to one member even if the
    // session changes.
    const QString userId = signedInUserId();
    // A newer load makes this one's cards stale.
    run([this, userId](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = card_store::list(userId);
        card_store::Listing listing = co_await guard(std::move(call));
        // Only the cards are moved out; the unreadable count is still good for the test below.
        m_cards = std::move(listing.cards);
        emit cardsChanged();
        if (listing.unreadable > 0)
            presenter::ErrorSink::instance()->toast(QStringLiteral("Um cartão salvo não pôde ser lido."));
    }, {.lane = 0});
}

void PaymentsUserPageController::removeCard(int index, const QString& id) {
    // The list may have been reloaded while the member was confirming, so index 1 can now hold
    // another card; then nothing is removed. The range test must come before at().
    if (index < 0 || index >= m_cards.size() || m_cards.at(index).id != id) return;
    const QString userId = signedInUserId();
    run([this, userId, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        // The store goes first: if forgetting fails, the card stays in the list on show.
        auto call = card_store::forget(userId, id);
        co_await guard(std::move(call));
        // A reload may have run meanwhile: remove by id.
        m_cards.removeIf([&id](const CreditCardEntity& c) { return c.id == id; });
        emit cardsChanged();
    });
}

QString NewCreditCardPageController::addressText() const {
    return m_address ? m_address->toBasic() : QStringLiteral("Selecione um endereço para continuar");
}

void NewCreditCardPageController::setAddress(const QVariant& result) {
    // The type must match exactly, with no conversion tried, so a picker closed without a choice
    // leaves the address alone.
    if (result.userType() != qMetaTypeId<Address>()) return;
    m_address = result.value<Address>();
    emit addressChanged();
}

bool NewCreditCardPageController::validateFields(const QString& number, const QString& validity, const QString& cvv) {
    // Must run before the test below, which reads the name and document errors this check sets.
    const bool passes = checkFields(number, validity, cvv);
    if (!nameError().isEmpty() || !documentError().isEmpty()) showHolderFields();
    return passes;
}

void NewCreditCardPageController::save(const QString& number, const QString& validity, const QString& cvv,
                                       const QString& nickname) {
    // A second tap during a save would register the card twice.
    if (busy()) return;
    // The fields are checked before the address is looked at, so their errors show even when the
    // address is missing too.
    if (!validateFields(number, validity, cvv) || !m_address) {
        showCheckDialog();
        return;
    }
    WalletApi::InsertValues values = insertValues(number, validity, cvv, nickname);
    if (Valid::text(nickname)) values.nickname = nickname;
    // The return above guarantees an address here.
    values.addressId = m_address->id;
    RunOptions options;
    options.overlay = true;
    options.dialog.owner = this;
    const QString userId = signedInUserId();
    // Not through the guard: a card the service took is stored on this device even when the page
    // closed meanwhile.
    run(
        [this, userId, values = std::move(values)](presenter::RequestGuard guard) mutable -> QCoro::Task<void> {
            auto call = Api::wallet().insert(std::move(values));
            const CreditCardEntity card = co_await std::move(call);
            bool stored = true;
            QString storeFailure;
            try {
                auto write = card_store::save(userId, card);
                // By now the service has the card, so a failure to store it is caught and reported
                // in its own words; let through as it is, it would read as a failed registration.
                co_await std::move(write);
            } catch (const std::exception& e) {
                stored = false;
                storeFailure = presenter::ErrorSink::messageOf(e);
            }
            if (!stored)
                throw Failure(QStringLiteral("O cartão foi cadastrado, mas não pôde ser salvo neste dispositivo. ") +
                              storeFailure);
            // Registration and storage stand above this check and the toast and signal below it;
            // keep that order, because a closed page must not cost the member the stored card.
            guard.endUnlessCurrent();
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Cartão adicionado com sucesso."));
            emit saved(QVariant::fromValue(card));
        },
        options);
}

}  // namespace velmar::member

#include "moc_payments_user_page_controller.cpp"
