/*
 * Fills an address form from a record, decides whether it may be submitted and turns it back into
 * a record for the address API. start() copies the stored address, if there is one, into the
 * fields; from then on that copy decides between update and insert. Edits leave their text in
 * m_marker, which start() empties and isValid() requires, so an untouched form cannot be
 * submitted. submit() and remove() run their requests through run() and report by closeRequested:
 * the stored Address after a save, true after a removal, an empty value once a failed removal's
 * dialog is closed.
 */
#include "core/_app/user/address_details_page_controller.h"

#include "core/features/apis/api.h"
#include "core/shared/domain/failure.h"
#include "core/features/apis/address_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar {

namespace {
const QString kNoComplement = QStringLiteral("Sem complemento");
const QString kNotRemoved = QStringLiteral("Não foi possível remover o endereço. Tente novamente.");
bool valid(const QString& text) { return Valid::text(text); }
}  // namespace

void AddressDetailsPageController::setAddress(const QVariant& address) {
    m_passed = address;
    emit addressChanged();
}

void AddressDetailsPageController::start(const QVariant& address) {
    // Only a variant that holds exactly an Address starts an edit; anything else, a map of the
    // same fields included, starts an empty form for a new address.
    start(address.canConvert<Address>() && address.userType() == qMetaTypeId<Address>()
              ? std::optional<Address>(address.value<Address>())
              : std::nullopt);
}

void AddressDetailsPageController::start(const std::optional<Address>& address) {
    m_address = address;
    // An empty Address stands in when there is no record, so one set of assignments both fills the
    // form and blanks it.
    const Address a = address.value_or(Address{});
    m_postalCode = valid(a.postalCode) ? QzFormat::cepNumber(a.postalCode) : QString();
    m_road = a.road;
    m_neighborhood = a.neighborhood.value_or(QString());
    m_number = a.number.value_or(QString());
    m_complement = a.complement.value_or(QString());
    m_referencePoint = a.referencePoint.value_or(QString());
    m_nickname = a.nickname.value_or(QString());
    m_city = a.city;
    m_state = a.state;
    m_country = a.country;
    m_latitude = a.latitude.value_or(QString());
    m_longitude = a.longitude.value_or(QString());
    // A record without the flag counts as visible, the same default a new address gets.
    m_visibleToChurch = a.isAddressVisibleToChurch.value_or(true);
    // Must be emptied on every start: a marker left from earlier edits would let isValid() pass
    // for a freshly loaded record.
    m_marker.clear();
    changed();
}

bool AddressDetailsPageController::showRoadTile() const {
    // Needs both values: with a road but no neighbourhood the tile stays hidden, so the missing
    // one can be typed.
    return !m_editRoadByHand && valid(m_road) && valid(m_neighborhood);
}

void AddressDetailsPageController::setVisibleToChurch(bool on) {
    // Both positions write a non-empty text, so moving the switch counts as an edit even when it
    // ends where it began.
    m_marker = on ? QStringLiteral("true") : QStringLiteral("false");
    m_visibleToChurch = on;
    changed();
}

bool AddressDetailsPageController::isValid() const {
    // Each of the three "no ..." flags excuses only its own blank field; road, neighbourhood and
    // city have no such way out. With m_noNumber set and an empty number the form can still pass,
    // but an empty city blocks it.
    return !m_marker.isEmpty() && valid(m_road) && valid(m_neighborhood) && (m_noNumber || valid(m_number)) &&
        (m_noComplement || valid(m_complement)) && valid(m_city) && (m_noReferencePoint || valid(m_referencePoint));
}

void AddressDetailsPageController::tapRoadTile() {
    if (editing()) return;
    m_editRoadByHand = true;
    changed();
}

void AddressDetailsPageController::onPostalCodeEdited(const QString& text) {
    // The city belonged to the previous postal code. Since isValid() needs a city, the form cannot
    // be submitted until one is filled in again.
    m_city.clear();
    m_marker = text;
}

NewAddress AddressDetailsPageController::newAddress() const {
    NewAddress a;
    copyPlaceInto(a);
    // The fixed texts stand in only for blank fields, chip or not.
    a.number = numberOrNone(m_number);
    // A blank complement is sent as "Sem complemento", while the reference point and nickname
    // below go out exactly as typed, even when empty.
    a.complement = valid(m_complement) ? m_complement : kNoComplement;
    a.referencePoint = m_referencePoint;
    a.nickname = m_nickname;
    a.isAddressVisibleToChurch = m_visibleToChurch;
    return a;
}

Address AddressDetailsPageController::updatedAddress() const {
    const NewAddress n = newAddress();
    // Starting from the stored record keeps what the form does not edit, above all the id the
    // service needs to find it. Without a stored record the base is an empty Address, so submit()
    // may call this for a new address too.
    return m_address.value_or(Address{}).copyWith({.postalCode = n.postalCode,
                                                   .road = n.road,
                                                   .neighborhood = n.neighborhood,
                                                   .city = n.city,
                                                   .state = n.state,
                                                   .country = n.country,
                                                   .number = n.number,
                                                   .nickname = n.nickname,
                                                   .complement = n.complement,
                                                   .referencePoint = n.referencePoint,
                                                   .latitude = n.latitude,
                                                   .longitude = n.longitude,
                                                   .isAddressVisibleToChurch = n.isAddressVisibleToChurch});
}

void AddressDetailsPageController::submit() {
    if (!isValid()) return;
    const bool isUpdate = editing();
    // Both records are built before the request starts, so what is sent does not depend on later
    // changes to the fields.
    const NewAddress fresh = newAddress();
    const Address changedRecord = updatedAddress();
    run([this, isUpdate, fresh, changedRecord](presenter::RequestGuard guard) -> QCoro::Task<void> {
        Address stored;
        if (isUpdate) {
            auto call = Api::address().update(changedRecord);
            stored = co_await guard(std::move(call));
        } else {
            auto call = Api::address().insert(fresh);
            stored = co_await guard(std::move(call));
        }
        emit closeRequested(QVariant::fromValue(stored));
    }, RunOptions{.overlay = true});
}

void AddressDetailsPageController::remove() {
    if (!m_address) return;
    const QString id = m_address->id.value_or(QString());
    RunOptions options;
    options.overlay = true;
    // The failure dialog closes the page once it is dismissed.
    options.dialog.onClosed = [this] { emit closeRequested(QVariant()); };
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::address().remove(id);
            const bool removed = co_await guard(std::move(call));
            // A "false" answer kept the address: it is a failure, not a removal.
            if (!removed) throw Failure(kNotRemoved);
            // The plain true is what tells a removal from a save, which closes with an Address,
            // and from a failure, which closes with an empty value.
            emit closeRequested(true);
        },
        options);
}

}  // namespace velmar

#include "moc_address_details_page_controller.cpp"
