/*
 * Turns the typed card fields into error texts, or into the values for the wallet registration.
 * check fills one text per field and passes accepts only when all are empty; insertValues strips
 * the masks without testing anything, so it relies on an earlier check.
 */
#include "core/shared/presenter/state/card_form_rules.h"

#include "core/shared/utils/json_readers.h"
#include "core/shared/utils/mask_cpf_cnpj.h"
#include "core/shared/utils/masks.h"
#include "core/shared/utils/valid.h"

namespace velmar::presenter::card_form {

Errors check(const Typed& t) {
    const auto error = [](bool ok, const char* message) { return ok ? QString() : QString::fromUtf8(message); };
    Errors e;
    e[Name] = error(Valid::name(t.holderName), "Nome do titular inválido");
    e[Document] = error(Valid::cpf(t.holderDocument) || Valid::cnpj(t.holderDocument), "Número do documento inválido");
    e[Number] = error(Valid::cardNumber(t.number), "Número do cartão inválido");
    e[Validity] = error(t.validity.size() == 7 && Valid::cardValidity(t.validity), "Data de validade inválida");
    e[Cvv] = error(Valid::cardCvv(t.cvv), "CVV inválido");
    return e;
}

bool passes(const Errors& errors) {
    for (const QString& e : errors)
        if (!e.isEmpty()) return false;
    return true;
}

WalletApi::InsertValues insertValues(const Typed& t, const QString& nickname) {
    WalletApi::InsertValues v;
    v.number = QString(t.number).remove(QLatin1Char(' '));
    v.holderName = t.holderName;
    v.holderDocument = masks::digitsOf(t.holderDocument);
    v.expMonth = t.validity.left(2);
    // For "08/2027", left(2) gives "08" and mid(3, 4) skips the slash and gives "2027"; the seven
    // characters demanded by check keep these positions right.
    v.expYear = t.validity.mid(3, 4);
    v.cvv = t.cvv;
    v.metadata = Json{{"nickname", json::write(nickname)}};
    return v;
}

QString holderLine(const QString& name, const QString& document) {
    // Reduced to digits first, so a document that already carries its mask is not masked twice.
    return name + QStringLiteral(" (") + maskCpfCnpj(masks::digitsOf(document)) + QLatin1Char(')');
}

}  // namespace velmar::presenter::card_form
