/*
 * Takes a church registration through its first two steps: the welcome step turns the typed
 * document into a fresh record, and the basic step lets the user correct name, e-mail and phone.
 * The welcome step pushes that record with the route itself, while the basic step copies its route
 * record with the edited fields and leaves through continueTo. On the basic step initState has to
 * run first, since it fills the fields and settles whether the starting phone counts as valid.
 * Error texts double as flags: an empty one means the field passed.
 */
#include "dashboard/features/church/register/register_onboarding_church_controllers.h"

#include "core/features/apis/api.h"
#include "core/features/apis/cnpj_api.h"
#include "core/shared/utils/phone.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/church/register/register_church_state.h"
#include "core/shared/configs/globals.h"

#include <stdexcept>

namespace velmar::church {

namespace detail_register_onboarding {
// A missing entry and an unset field both come out as an empty string, so the address of a new
// record is filled with empty texts for a CPF.
QString orEmpty(const std::optional<Cnpj>& entry, std::optional<QString> Cnpj::*field) {
    return entry ? ((*entry).*field).value_or(QString()) : QString();
}
}  // namespace detail_register_onboarding

bool RegisterOnboardingDashboardPageController::isCnpj() const {
    return Valid::cnpj(normalisedDocument(m_document));
}

RegisterChurchParams RegisterOnboardingDashboardPageController::prefilled(const QString& document,
                                                                          const std::optional<Cnpj>& entry) {
    using detail_register_onboarding::orEmpty;
    RegisterChurchParams p;
    p.documentNumber = document;
    p.documentType = Valid::cnpj(normalisedDocument(document)) ? QStringLiteral("cnpj") : QStringLiteral("cpf");
    // Without an entry the name, e-mail and phone keep the record's defaults, unlike the address
    // below, which becomes empty text.
    if (entry) {
        p.name = entry->nomeEmpresarial;
        p.email = entry->email;
        p.phone = entry->telefone1;
    }
    p.postalCode = orEmpty(entry, &Cnpj::cep);
    p.road = orEmpty(entry, &Cnpj::logradouro);
    p.neighborhood = orEmpty(entry, &Cnpj::bairro);
    p.city = orEmpty(entry, &Cnpj::municipio);
    p.state = orEmpty(entry, &Cnpj::uf);
    p.country = QStringLiteral("brasil");
    p.number = orEmpty(entry, &Cnpj::numero);
    p.complement = orEmpty(entry, &Cnpj::complemento);
    return p;
}

void RegisterOnboardingDashboardPageController::onPressed() {
    const QString document = m_document;
    const QString basic = QStringLiteral("/auth/church/basic");
    if (isCnpj()) {
        // The lookup suspends, so the task works on its own copy of the document and an edit made
        // meanwhile cannot mix with the entry being fetched.
        run([document, basic](presenter::RequestGuard guard) -> QCoro::Task<void> {
            Cnpj entry;
            try {
                auto consulting = Api::cnpj().consult(document);
                entry = co_await guard(std::move(consulting));
            } catch (const std::exception&) {
                // A lookup failure is replaced by one fixed text for the dialog. The push stands
                // outside the try, so an error raised there is not reported as a failed lookup.
                throw std::runtime_error("Não foi possível consultar o CNPJ. Por favor, tente novamente.");
            }
            navigatorKey()->push(basic, QVariant::fromValue(prefilled(document, entry)));
        }, dialogOptions());
    } else if (Valid::cpf(normalisedDocument(document))) {
        // A CPF needs no lookup, so the next step opens at once. A document that is neither kind
        // leaves the page as it is.
        navigatorKey()->push(basic, QVariant::fromValue(prefilled(document, std::nullopt)));
    }
}

// --- basic data ------------------------------------------------------------------------------

QString RegisterBasicChurchDashboardPageController::prefillPhoneText(const QString& stored) {
    if (stored.trimmed().size() < 6) return {};
    QString digits;
    for (const QChar c : stored)
        if (c.isDigit()) digits.append(c);
    // With ten digits the third one tells a mobile from a landline: 1187654321 has an 8 there and
    // becomes 11987654321, while 1132654321 stays at ten digits.
    if (digits.size() == 10 && QStringLiteral("6789").contains(digits.at(2))) digits.insert(2, QLatin1Char('9'));
    return QzFormat::partnerPhoneNumber(digits);
}

void RegisterBasicChurchDashboardPageController::setPhoneValid(bool valid) {
    const bool hadError = !m_phoneError.isEmpty();
    m_phoneError.clear();
    // An unchanged flag still signals when an error text was just cleared, or the page would go on
    // showing the old error.
    if (valid == m_phoneValid && !hadError) return;
    m_phoneValid = valid;
    emit changed();
}

void RegisterBasicChurchDashboardPageController::initState() {
    m_name = prefill(&RegisterChurchParams::name);
    m_email = prefill(&RegisterChurchParams::email);
    const QString masked = prefillPhoneText(prefill(&RegisterChurchParams::phone));
    // A prefilled number is Brazilian as written: its first two digits are the area code, never
    // a country code.
    const std::optional<phone::ParsedPhone> parsed =
        masked.isEmpty() ? std::nullopt : phone::parse(masked, QStringLiteral("BR"));
    // A number that does not parse leaves the field empty and invalid, so onPressed refuses the
    // step until the field reports a valid phone.
    m_initialPhone = parsed ? parsed->international : QString();
    m_phone = m_initialPhone;
    m_phoneValid = parsed.has_value();
    emit changed();
}

void RegisterBasicChurchDashboardPageController::onPressed() {
    m_nameError = Valid::churchName(m_name)
                      ? QString()
                      : QStringLiteral("Nome da igreja não é válido. Por favor, tente inserir de outra forma. Existem "
                                       "algumas regras em relação ao uso de números.");
    // The flag and the number reach the controller as separate properties, so both are checked.
    // The tests all run before the return below, which lets the page mark each wrong field at
    // once.
    m_phoneError = m_phoneValid && !m_phone.isEmpty() ? QString() : QStringLiteral("Telefone inválido.");
    m_emailError = Valid::validateEmail(m_email) ? QString() : QStringLiteral("E-mail inválido.");
    emit changed();
    if (!m_nameError.isEmpty() || !m_phoneError.isEmpty() || !m_emailError.isEmpty()) return;
    // Only the three edited fields are named here; the document and address travel on in the
    // copied route record.
    const RegisterChurchParams next = routeRecord().copyWith({.name = m_name, .email = m_email, .phone = m_phone});
    continueTo(QStringLiteral("/auth/church/address"), next);
}

}  // namespace velmar::church

#include "moc_register_onboarding_church_controllers.cpp"
