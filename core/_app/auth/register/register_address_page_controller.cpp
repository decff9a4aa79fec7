/*
 * Fills an address from a postal code, lets the user correct it, and passes it on to the personal
 * information step. A complete postal code starts an asynchronous look-up whose answer replaces
 * the address fields; the setters then record edits, and the validity getters are computed from
 * the fields on every read. initState() restores earlier values first and may start the same
 * look-up. The look-up function is shared by all instances and can be replaced.
 */
#include "core/_app/auth/register/register_address_page_controller.h"

#include "core/_app/auth/auth_flow.h"
#include "core/features/apis/api.h"
#include "core/shared/presenter/pages/address_form_controller.h"
#include "core/features/apis/address_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::auth {

using presenter::UiFeedback;

namespace {
// The function lives in a local static, so it is created with the default service on first use,
// whichever caller comes first. Returning a reference lets setLookup() replace it in place.
RegisterAddressPageController::Lookup& lookupFn() {
    static RegisterAddressPageController::Lookup fn = &RegisterAddressPageController::lookupByService;
    return fn;
}
bool atLeast2(const QString& text) { return Valid::text(text, 2); }
const QString kNoReference = QStringLiteral("Não tem ponto de referência");
}  // namespace

RegisterAddressPageController::RegisterAddressPageController(QObject* parent) : RegisterStepController(parent) {}

void RegisterAddressPageController::setLookup(Lookup lookup) {
    // An empty function restores the default service. Stored as it is, it would throw
    // std::bad_function_call at the next look-up.
    lookupFn() = lookup ? std::move(lookup) : Lookup(&RegisterAddressPageController::lookupByService);
}

// The digits are taken by value so that the coroutine keeps its own copy while it is suspended.
QCoro::Task<PostalCodeAddress> RegisterAddressPageController::lookupByService(QString digits) {
    auto call = Api::address().consultByPostalCode(digits);
    const Address found = co_await std::move(call);
    auto text = [](const std::optional<QString>& v) { return v.value_or(QString()); };
    // The values are matched to the struct by position and all of them are strings, so this order
    // must follow the field declaration: a swap would compile and mix up the address.
    co_return PostalCodeAddress{found.road,           text(found.neighborhood),   found.city,
                                found.state,          found.country,              text(found.complement),
                                text(found.referencePoint), text(found.latitude), text(found.longitude)};
}

void RegisterAddressPageController::initState() {
    const std::optional<RegisterParams>& state = registerUserState();
    // Each field comes from the wizard state if it is set there, otherwise from the page's record,
    // otherwise it is "". A field that is set but empty in the state still wins over the record.
    auto pick = [&state, this](std::optional<QString> RegisterParams::*field) {
        if (state && (*state).*field) return *((*state).*field);
        return (m_record.*field).value_or(QString());
    };
    m_road = pick(&RegisterParams::road);
    m_number = pick(&RegisterParams::number);
    m_neighborhood = pick(&RegisterParams::neighborhood);
    m_city = pick(&RegisterParams::city);
    m_state = pick(&RegisterParams::state);
    m_country = pick(&RegisterParams::country);
    m_complement = pick(&RegisterParams::complement);
    m_referencePoint = pick(&RegisterParams::referencePoint);
    m_postalCode = pick(&RegisterParams::postalCode);
    emit fieldsChanged();
    // Eight characters are the bare digits and ten the punctuated form, as in 12.345-678. Any
    // other length keeps the restored values without a look-up and leaves the trigger as it was.
    if (m_postalCode.size() == 8 || m_postalCode.size() == 10) {
        m_postalCode = QzFormat::cepNumber(m_postalCode);
        m_trigger = m_postalCode;
        emit fieldsChanged();
        lookUp();
    }
}

void RegisterAddressPageController::lookUp() {
    const QString digits = QzFormat::removeAccentAndPonctuation(m_postalCode, QStringLiteral("./- "));
    // A newer look-up (another postal code) makes this one's answer stale.
    run([this, digits](presenter::RequestGuard guard) -> QCoro::Task<void> {
        // The look-up function is read when the request runs, so a replacement set earlier by
        // setLookup() applies here.
        auto looking = lookupFn()(digits);
        const PostalCodeAddress a = co_await guard(std::move(looking));
        // The answer replaces every address field, also with "" where the service gave nothing.
        // The house number is cleared because the look-up does not supply one.
        m_road = a.road;
        m_number.clear();
        m_neighborhood = a.neighborhood;
        m_city = a.city;
        m_state = a.state;
        m_country = a.country;
        m_complement = a.complement;
        m_referencePoint = a.referencePoint;
        m_latitude = a.latitude;
        m_longitude = a.longitude;
        emit fieldsChanged();
    }, RunOptions{.overlay = true, .lane = 0});
}

void RegisterAddressPageController::setPostalCode(const QString& text) {
    if (text == m_postalCode) return;
    m_postalCode = text;
    // The city belongs to the previous code. Clearing it makes isValidCe() false until a look-up
    // brings a city again.
    m_city.clear();
    m_trigger = text;
    emit fieldsChanged();
    // Only the full punctuated form starts a look-up: "12.345-67" has nine characters and waits,
    // "12.345-678" has ten and goes.
    if (text.size() == 10) lookUp();
}

// Generates setters that differ only in name and member. The equality test stops a binding that
// writes the same text back from emitting again, and the trigger takes the new text, which
// isValid() needs to be non-empty.
#define VELMAR_TYPED_SETTER(Name, member)                                   \
    void RegisterAddressPageController::Name(const QString& text) {         \
        if (text == member) return;                                         \
        member = text;                                                      \
        m_trigger = text;                                                   \
        emit fieldsChanged();                                               \
    }
VELMAR_TYPED_SETTER(setRoad, m_road)
VELMAR_TYPED_SETTER(setNumber, m_number)
VELMAR_TYPED_SETTER(setNeighborhood, m_neighborhood)
VELMAR_TYPED_SETTER(setReferencePoint, m_referencePoint)
#undef VELMAR_TYPED_SETTER

void RegisterAddressPageController::setComplement(const QString& text) {
    if (text == m_complement) return;
    m_complement = text;
    m_trigger = text.isEmpty() ? QStringLiteral("a") : text;
    emit fieldsChanged();
}

void RegisterAddressPageController::setNoNumber(bool on) {
    if (on == m_noNumber) return;
    m_noNumber = on;
    emit fieldsChanged();
}

void RegisterAddressPageController::setNoReference(bool on) {
    if (on == m_noReference) return;
    m_noReference = on;
    // Switching on writes the fixed text into the field itself, so next() sends it like a typed
    // one. Switching off empties the field, and isValid() then asks for a real reference again.
    m_referencePoint = on ? kNoReference : QString();
    emit fieldsChanged();
}

QString RegisterAddressPageController::cityLine() const {
    // A city of blanks counts as unknown. With city "Recife" and state "PE" the line reads "em
    // Recife - PE".
    if (m_city.trimmed().isEmpty()) return {};
    return QStringLiteral("em ") + m_city + QStringLiteral(" - ") + m_state;
}

bool RegisterAddressPageController::isValidCe() const { return m_postalCode.size() == 10 && !m_city.isEmpty(); }

bool RegisterAddressPageController::isValid() const {
    // An empty trigger blocks the step even when every field is filled. The complement may be
    // empty but not too short, while number and reference point are required unless their switches
    // are on.
    return !m_trigger.isEmpty() && atLeast2(m_road) && atLeast2(m_neighborhood) &&
           (m_complement.isEmpty() || atLeast2(m_complement)) && (m_noNumber || !m_number.trimmed().isEmpty()) &&
           atLeast2(m_city) && (m_noReference || atLeast2(m_referencePoint));
}

void RegisterAddressPageController::changePostalCode() {
    // An empty postal code makes isValidCe() false at once. Number, complement and reference point
    // keep their texts until the next look-up replaces them.
    m_postalCode.clear();
    m_road.clear();
    m_neighborhood.clear();
    m_city.clear();
    m_state.clear();
    emit fieldsChanged();
}

void RegisterAddressPageController::next() {
    // The length is tested before isValid(), so that an overlong number gets its own message
    // instead of a silent return. Nine characters pass, ten do not.
    if (m_number.size() > 9) {
        UiFeedback::instance()->showToast(QStringLiteral("Número muito grande. Limite máximo de até 9 caracteres"));
        return;
    }
    if (!isValid()) return;
    const QString complement = m_complement.trimmed();
    // The fixed texts stand in only for blank fields, chip or not.
    // Built on the wizard state, so what later steps wrote (birth date, CPF) survives a visit back.
    const RegisterParams next = base()
                                    .with_postalCode(m_postalCode)
                                    .with_road(m_road)
                                    .with_number(presenter::AddressFormController::numberOrNone(m_number))
                                    .with_neighborhood(m_neighborhood)
                                    .with_city(m_city)
                                    .with_state(m_state)
                                    .with_country(m_country)
                                    .with_complement(complement.size() >= 2 ? complement : QStringLiteral("Sem complemento"))
                                    .with_referencePoint(m_referencePoint)
                                    .with_latitude(m_latitude)
                                    .with_longitude(m_longitude);
    continueTo(QStringLiteral("/auth/user/register/personal-information"), next);
}

}  // namespace velmar::auth

#include "moc_register_address_page_controller.cpp"
