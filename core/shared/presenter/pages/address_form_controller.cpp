/*
 * Holds the texts of an address form and signals one shared change after each edit, so the page
 * rereads its properties together. A postal code edited to full length starts a look-up in the
 * base class, and its reply overwrites the place fields through fill. The local form hooks into
 * that path to clear older values before the look-up, and its chips write fixed texts into the
 * fields. Confirming checks the fields and hands them out as one Address.
 */
#include "core/shared/presenter/pages/address_form_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/address_api.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/presenter/ui_feedback.h"

namespace velmar::presenter {

namespace {
// Counts the mask as well, so eight bare digits do not start a look-up.
constexpr int kFullCode = 10;
const QString kNoNumber = QStringLiteral("S/N");
const QString kNoComplementLocal = QStringLiteral("Não tem complemento");
const QString kNoReferencePoint = QStringLiteral("Não tem ponto de referência");
}  // namespace

AddressFormController::AddressFormController(QObject* parent) : PageController(parent) {}

// Length alone is not enough: the city arrives with the reply. The local form clears it on each
// non-empty edit, so an earlier code's city cannot pass for the new one.
bool AddressFormController::isValidCep() const { return m_postalCode.size() == kFullCode && !m_city.isEmpty(); }

QString AddressFormController::digitsOf(const QString& postalCode) {
    return QzFormat::removeAccentAndPonctuation(postalCode, QStringLiteral("./- "));
}

QString AddressFormController::numberOrNone(const QString& typed) { return Valid::text(typed) ? typed : kNoNumber; }

void AddressFormController::editPostalCode(const QString& text) {
    // Setting the same text again must not start a second look-up.
    if (text == m_postalCode) return;
    m_postalCode = text;
    // Runs before lookUp so that what it clears cannot include the reply's values.
    onPostalCodeEdited(text);
    changed();
    if (text.size() == kFullCode) lookUp();
}

void AddressFormController::editField(const QString& field, const QString& text) {
    // City, state and country are not in this list, so they cannot be typed. An unknown name gives
    // null and the edit is ignored.
    QString* target = field == u"road"             ? &m_road
                      : field == u"neighborhood"   ? &m_neighborhood
                      : field == u"number"         ? &m_number
                      : field == u"complement"     ? &m_complement
                      : field == u"referencePoint" ? &m_referencePoint
                      : field == u"nickname"       ? &m_nickname
                                                   : nullptr;
    if (!target || *target == text) return;
    *target = text;
    onFieldEdited(text);
    changed();
}

void AddressFormController::toggleNoNumber() {
    m_noNumber = !m_noNumber;
    changed();
}
void AddressFormController::toggleNoComplement() {
    m_noComplement = !m_noComplement;
    changed();
}
void AddressFormController::toggleNoReferencePoint() {
    m_noReferencePoint = !m_noReferencePoint;
    // Unlike the base's other two toggles, this one writes the field too: switching off empties
    // it, and a typed text does not come back.
    m_referencePoint = m_noReferencePoint ? kNoReferencePoint : QString();
    changed();
}

void AddressFormController::lookUp() {
    // Counted at the start, so a look-up that fails is included.
    ++m_lookups;
    // Taken before the request starts, so later typing cannot alter the code being asked for.
    const QString cep = digitsOf(m_postalCode);
    // A newer code or a closed page ends the lookup, its failure included.
    run([this, cep](RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::address().consultByPostalCode(cep);
        const Address found = co_await guard(std::move(call));
        fill(found);
    }, RunOptions{.overlay = true, .lane = 0});
}

// Replaces typed texts as well: a part absent from the reply becomes empty, and missing then
// reports it unless its chip is on. The postal code, the nickname and the chips stay as they were.
void AddressFormController::fill(const Address& a) {
    m_road = a.road;
    m_number = a.number.value_or(QString());
    m_neighborhood = a.neighborhood.value_or(QString());
    m_city = a.city;
    m_state = a.state;
    m_country = a.country;
    m_complement = a.complement.value_or(QString());
    m_referencePoint = a.referencePoint.value_or(QString());
    m_latitude = a.latitude.value_or(QString());
    m_longitude = a.longitude.value_or(QString());
    changed();
}

bool AddressFormController::missing(const QString& field) const {
    if (field == u"road") return m_road.isEmpty();
    if (field == u"neighborhood") return m_neighborhood.isEmpty();
    if (field == u"city") return m_city.isEmpty();
    if (field == u"state") return m_state.isEmpty();
    if (field == u"number") return m_number.isEmpty() && !m_noNumber;
    if (field == u"complement") return m_complement.isEmpty() && !m_noComplement;
    if (field == u"referencePoint") return m_referencePoint.isEmpty() && !m_noReferencePoint;
    // An unknown name counts as present, so a misspelt field never blocks a form.
    return false;
}

// --- local form --------------------------------------------------------------------------

void AddAddressLocalPageController::onPostalCodeEdited(const QString& text) {
    // Emptying the code keeps the other fields; isValid still fails because the code itself is
    // required.
    if (text.isEmpty()) return;
    // The loop goes over addresses because a list of strings would clear only copies.
    for (QString* t : {&m_road, &m_number, &m_neighborhood, &m_city, &m_state, &m_country, &m_complement,
                       &m_referencePoint})
        t->clear();
}

void AddAddressLocalPageController::toggleNoNumber() {
    m_noNumber = !m_noNumber;
    // In this form the chip does replace a typed number: on gives "S/N", off gives an empty field,
    // which missing reports again.
    m_number = m_noNumber ? kNoNumber : QString();
    changed();
}
void AddAddressLocalPageController::toggleNoComplement() {
    m_noComplement = !m_noComplement;
    m_complement = m_noComplement ? kNoComplementLocal : QString();
    changed();
}

bool AddAddressLocalPageController::isValid() const {
    // The code need only be non-empty here, since the city already depends on a look-up. The state
    // is not required.
    return !m_postalCode.isEmpty() && !missing(QStringLiteral("road")) && !missing(QStringLiteral("neighborhood")) &&
        !missing(QStringLiteral("number")) && !missing(QStringLiteral("complement")) &&
        !missing(QStringLiteral("city")) && !missing(QStringLiteral("referencePoint"));
}

Address AddAddressLocalPageController::result() const {
    Address a;
    copyPlaceInto(a);
    // The chips write their texts into the fields, so the fields hold what is sent.
    a.number = numberOrNone(m_number);
    a.complement = m_complement;
    a.referencePoint = m_referencePoint;
    a.type = QStringLiteral("event");
    a.value = QStringLiteral("uuid");
    // A nickname typed into the form is not passed on.
    a.nickname.reset();
    a.owner.reset();
    a.createdAt.reset();
    a.updatedAt.reset();
    return a;
}

void AddAddressLocalPageController::confirm() {
    if (!isValid()) {
        emit incomplete();
        return;
    }
    emit closeRequested(QVariant::fromValue(result()));
}

}  // namespace velmar::presenter

#include "moc_address_form_controller.cpp"
