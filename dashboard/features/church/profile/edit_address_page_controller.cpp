#include "dashboard/features/church/profile/edit_address_page_controller.h"

#include "dashboard/features/church/profile/church_profile_rules.h"
#include "core/features/apis/address_api.h"
#include "core/features/apis/api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/church_update.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::church_profile {

void EditAddressPageController::initializeFields() {
    const std::optional<Church>& church = ChurchSMStore::instance()->current();
    if (!church) return;
    if (const auto stored = storedAddress(*church)) {
        start(*stored);
        return;
    }
    const QString id = church->id;
    const presenter::RequestGuard guard = beginRequest();
    presenter::ErrorSink::DialogOptions dialog;
    dialog.closesPage = true;
    dialog.owner = this;
    run([this, guard, id]() -> QCoro::Task<void> {
        auto call = Api::address().findByChurchId(id);
        const Address found = co_await std::move(call);
        const std::optional<Church>& now = ChurchSMStore::instance()->current();
        if (now && now->id == id) ChurchSMStore::instance()->setCurrent(now->copyWith(found.toMap()));
        if (guard.alive()) start(found);
    }, RunOptions{.dialog = dialog});
}

void EditAddressPageController::start(const Address& a) {
    m_loaded = a;
    m_postalCode = a.postalCode.isEmpty() ? QString() : QzFormat::cepNumber(a.postalCode);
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
    m_noNumber = m_noComplement = m_noReferencePoint = false;
    m_ready = true;
    changed();
}

void EditAddressPageController::onPostalCodeEdited(const QString&) {
    // Coordinates belong to the old code: only a new look-up brings them back.
    for (QString* t : {&m_road, &m_number, &m_neighborhood, &m_city, &m_state, &m_country, &m_complement,
                       &m_referencePoint, &m_latitude, &m_longitude})
        t->clear();
}

bool EditAddressPageController::missing(const QString& field) const {
    if (field == u"road") return m_road.isEmpty();
    if (field == u"neighborhood") return m_neighborhood.isEmpty();
    if (field == u"city") return m_city.isEmpty();
    if (field == u"state") return m_state.isEmpty();
    if (field == u"number") return m_number.isEmpty() && !m_noNumber;
    if (field == u"complement") return m_complement.isEmpty() && !m_noComplement;
    if (field == u"referencePoint") return m_referencePoint.isEmpty() && !m_noReferencePoint;
    return false;
}

bool EditAddressPageController::isValid() const {
    return Valid::text(m_postalCode) && Valid::text(m_road) && Valid::text(m_neighborhood) && Valid::text(m_city) &&
        (Valid::text(m_number) || m_noNumber) && (Valid::text(m_complement) || m_noComplement) &&
        (Valid::text(m_referencePoint) || m_noReferencePoint);
}

Address EditAddressPageController::updatedAddress() const {
    Address a = m_loaded.value_or(Address{});
    a.postalCode = m_postalCode;
    a.road = m_road;
    a.neighborhood = m_neighborhood;
    a.city = m_city;
    a.state = m_state;
    a.country = m_country;
    a.number = numberOrNone(m_number);
    a.complement = Valid::text(m_complement) ? m_complement : QStringLiteral("Sem complemento");
    a.referencePoint = m_referencePoint;
    a.latitude = m_latitude.isEmpty() ? std::nullopt : std::optional<QString>(m_latitude);
    a.longitude = m_longitude.isEmpty() ? std::nullopt : std::optional<QString>(m_longitude);
    return a;
}

void EditAddressPageController::save() {
    if (!isValid()) {
        presenter::UiFeedback::instance()->showDialog(
            QStringLiteral("Dados incompletos"),
            QStringLiteral("Por favor, preencha todos os campos obrigatórios antes de atualizar o endereço."));
        return;
    }
    const Address sending = updatedAddress();
    const presenter::RequestGuard guard = beginRequest();
    run([this, guard, sending]() -> QCoro::Task<void> {
        auto call = Api::address().update(sending);
        const Address stored = co_await std::move(call);
        if (const std::optional<Church>& church = ChurchSMStore::instance()->current())
            church_update::publishUpdatedChurch(church->copyWith(stored.toMap()));
        presenter::UiFeedback::instance()->removeAll();
        if (guard.alive()) emit closeRequested(QVariant::fromValue(stored));
    }, RunOptions{.overlay = true});
}

}  // namespace velmar::church_profile

#include "moc_edit_address_page_controller.cpp"
