/*
 * Collects the church's address and passes it to the review step. setRecord supplies the previous
 * step's record, and initState then fills the fields from the wizard state or that record and
 * repeats the postal-code look-up. Edits and switches change the inherited address fields, with
 * m_lastEdited remembering the latest text because isValid depends on it. onPressed moves on only
 * when isValid agrees, handing over what result() builds.
 */
#include "dashboard/features/church/register/register_address_church_page_controller.h"

#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/church/register/register_church_state.h"
#include "dashboard/features/church/register/register_church_step_controller.h"

namespace velmar::church {

namespace detail_register_address_church {
// Surrounding spaces do not count: "Sé" passes, while " a " has one character left and fails.
bool atLeastTwo(const QString& text) { return text.trimmed().size() >= 2; }
}  // namespace detail_register_address_church

RegisterAddressChurchDashboardPageController::RegisterAddressChurchDashboardPageController(QObject* parent)
    : AddressFormController(parent) {}

void RegisterAddressChurchDashboardPageController::setRecord(const QVariant& record) {
    // A variant of another type leaves the present record in place, though the notice still goes
    // out.
    if (record.canConvert<RegisterChurchParams>()) m_record = record.value<RegisterChurchParams>();
    changed();
}

void RegisterAddressChurchDashboardPageController::initState() {
    const std::optional<RegisterChurchParams>& state = registerChurchState();
    // The member pointer lets one lambda serve every restored field. The wizard state wins over
    // the record, even where its value is set but empty.
    const auto value = [&](std::optional<QString> RegisterChurchParams::*field) {
        return RegisterChurchStepController::prefill(state ? (*state).*field : std::nullopt, m_record.*field);
    };
    m_postalCode = value(&RegisterChurchParams::postalCode);
    // The company register writes its codes in more than one form ("13010-111"): any text with
    // the eight digits of a code is complete, and the field shows it masked.
    const bool lookUpAgain =
        m_postalCode.size() == 8 || m_postalCode.size() == 10 || digitsOf(m_postalCode).size() == 8;
    // "13010-111" has nine characters and gets here by its eight digits; "13.010-111" has ten and
    // gets here by its length as well.
    if (lookUpAgain) {
        m_postalCode = QzFormat::cepNumber(m_postalCode);
        // isValid refuses while m_lastEdited is empty, so without this a restored form would need
        // an edit before it could go on.
        m_lastEdited = m_postalCode;
    }
    m_road = value(&RegisterChurchParams::road);
    m_number = value(&RegisterChurchParams::number);
    m_neighborhood = value(&RegisterChurchParams::neighborhood);
    m_city = value(&RegisterChurchParams::city);
    m_state = value(&RegisterChurchParams::state);
    m_country = value(&RegisterChurchParams::country);
    m_complement = value(&RegisterChurchParams::complement);
    m_referencePoint = value(&RegisterChurchParams::referencePoint);
    // The coordinates start empty instead of being restored, so those of an earlier address do not
    // reach result().
    m_latitude.clear();
    m_longitude.clear();
    changed();
    // Its answer replaces what was restored, number and complement included.
    if (lookUpAgain) lookUp();
}

void RegisterAddressChurchDashboardPageController::onPostalCodeEdited(const QString& text) {
    // isValid needs a city, so dropping it here stops the user from going on with the previous
    // code's address until a city is filled in again.
    m_city.clear();
    m_lastEdited = text;
}

void RegisterAddressChurchDashboardPageController::edit(const QString& field, const QString& text) {
    // A field echoes each value the page gives it; only a change is the user's edit, and
    // answering an echo with another change notice loops the fields' bindings.
    const QString* current = field == u"road"             ? &m_road
                             : field == u"neighborhood"   ? &m_neighborhood
                             : field == u"number"         ? &m_number
                             : field == u"complement"     ? &m_complement
                             : field == u"referencePoint" ? &m_referencePoint
                                                          : nullptr;
    // An unknown field name ends here too, as a null pointer.
    if (!current || *current == text) return;
    // Emptying the complement is a valid edit, so "a" takes the place of the empty text that
    // isValid would refuse. Emptying another field does leave m_lastEdited empty and holds the
    // form back until a later edit sets it.
    m_lastEdited = field == u"complement" && text.isEmpty() ? QStringLiteral("a") : text;
    editField(field, text);
    changed();
}

// Street, district and the other fields stay in the form; the missing city is what holds isValid
// back.
void RegisterAddressChurchDashboardPageController::changePostalCode() {
    m_postalCode.clear();
    m_city.clear();
    changed();
}

void RegisterAddressChurchDashboardPageController::editRoadByHand() {
    m_editingRoad = true;
    changed();
}

void RegisterAddressChurchDashboardPageController::toggleNoNumber() {
    m_noNumber = !m_noNumber;
    // Switching back off empties the number; what was typed before is not brought back.
    m_number = m_noNumber ? QStringLiteral("S/N") : QString();
    changed();
}

void RegisterAddressChurchDashboardPageController::toggleNoComplement() {
    m_noComplement = !m_noComplement;
    // The phrase is stored as the complement itself and goes out with result(). Switching off
    // leaves it empty, which isValid also accepts.
    m_complement = m_noComplement ? QStringLiteral("Não tem complemento") : QString();
    changed();
}

bool RegisterAddressChurchDashboardPageController::isValid() const {
    using detail_register_address_church::atLeastTwo;
    // The complement may be empty but not too short: "B" or blanks alone fail unless its switch is
    // on. A number needs just one visible character, so "5" passes. State, country and coordinates
    // are not checked.
    return !m_lastEdited.isEmpty() && atLeastTwo(m_road) && atLeastTwo(m_neighborhood) &&
           (m_noComplement || m_complement.isEmpty() || atLeastTwo(m_complement)) &&
           (m_noNumber || !m_number.trimmed().isEmpty()) && atLeastTwo(m_city) &&
           (m_noReferencePoint || atLeastTwo(m_referencePoint));
}

RegisterChurchParams RegisterAddressChurchDashboardPageController::result() const {
    // Starts from the earlier step's record, so what that step collected travels on with the
    // address. isValid lets a blank number through only with the no-number switch on, and it then
    // goes out as "S/N".
    return m_record.copyWith({.postalCode = m_postalCode,
                              .road = m_road,
                              .neighborhood = m_neighborhood,
                              .city = m_city,
                              .state = m_state,
                              .country = m_country,
                              .number = m_number.trimmed().isEmpty() ? QStringLiteral("S/N") : m_number,
                              .complement = m_complement,
                              .referencePoint = m_referencePoint,
                              .latitude = m_latitude,
                              .longitude = m_longitude});
}

void RegisterAddressChurchDashboardPageController::onPressed() {
    if (!isValid()) return;
    RegisterChurchStepController::continueTo(QStringLiteral("/auth/church/review"), result());
}

}  // namespace velmar::church

#include "moc_register_address_church_page_controller.cpp"
