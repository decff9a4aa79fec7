/*
 * Keeps the holder and the last check's errors for a card form, and passes number, validity and
 * CVV straight on to the card_form rules. initState fills the holder from the user store; after
 * that the setters change the same two strings. checkFields and insertValues each read them
 * afresh, so what is sent matches what was checked only if nothing changes between the two calls.
 */
#include "core/shared/presenter/state/card_form_controller.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::presenter {

void CardFormController::initState() {
    const auto& user = UserSMStore::instance()->current();
    m_holderIsUser = true;
    m_holderName = user ? user->name : QString();
    m_holderDocument = user && user->documentNumber ? QzFormat::document(*user->documentNumber) : QString();
    emit holderChanged();
}

void CardFormController::setHolderName(const QString& name) {
    // Returning on an equal value keeps a field bound both ways from signalling itself again.
    if (name == m_holderName) return;
    m_holderName = name;
    emit holderChanged();
}

void CardFormController::setHolderDocument(const QString& document) {
    if (document == m_holderDocument) return;
    m_holderDocument = document;
    emit holderChanged();
}

void CardFormController::editHolder() {
    // Once the fields are open, a second call must not wipe what has been typed.
    if (!m_holderIsUser) return;
    m_holderIsUser = false;
    m_holderName.clear();
    m_holderDocument.clear();
    emit holderChanged();
    emit errorsChanged();
}

void CardFormController::showHolderFields() {
    if (!m_holderIsUser) return;
    m_holderIsUser = false;
    emit holderChanged();
}

void CardFormController::clearError(int field) {
    // QML can pass any int here, so the range test (Name is 0, Cvv is 4) guards the array index.
    if (field < Name || field > Cvv || m_errors[field].isEmpty()) return;
    m_errors[field].clear();
    emit errorsChanged();
}

bool CardFormController::checkFields(const QString& number, const QString& validity, const QString& cvv) {
    m_errors = card_form::check({m_holderName, m_holderDocument, number, validity, cvv});
    emit errorsChanged();
    return card_form::passes(m_errors);
}

WalletApi::InsertValues CardFormController::insertValues(const QString& number, const QString& validity,
                                                         const QString& cvv, const QString& nickname) const {
    return card_form::insertValues({m_holderName, m_holderDocument, number, validity, cvv}, nickname);
}

void CardFormController::showCheckDialog() {
    ErrorSink::DialogOptions check;
    check.title = QStringLiteral("Verifique todas as informações");
    check.owner = this;
    ErrorSink::instance()->showError(QStringLiteral("Preencha todos os campos obrigatórios."), check);
}

}  // namespace velmar::presenter

#include "moc_card_form_controller.cpp"
