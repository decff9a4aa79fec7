/*
 * Loads the open church's address into the form and sends the edited one to the address service. A
 * stored address and a fetched one both pass through start(), which keeps the full record and
 * marks the form ready. save() checks the form, builds the record with updatedAddress() and
 * publishes the service's answer to the stores. In both requests the shared state is updated
 * before the guard, and the page is touched only after it.
 */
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
    // Without an open church nothing is loaded and m_ready is left unchanged.
    if (!church) return;
    if (const auto stored = storedAddress(*church)) {
        start(*stored);
        return;
    }
    const QString id = church->id;
    beginRequest();  // a look-up still on its way no longer applies
    presenter::ErrorSink::DialogOptions dialog;
    dialog.closesPage = true;
    dialog.owner = this;
    run([this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::address().findByChurchId(id);
        const Address found = co_await std::move(call);
        // The store takes the address even when the page closed meanwhile.
        const std::optional<Church>& now = ChurchSMStore::instance()->current();
        // Another church may have been opened while the request ran; without comparing ids, it
        // would receive this church's address.
        if (now && now->id == id) ChurchSMStore::instance()->setCurrent(now->copyWith(found.toMap()));
        guard.endUnlessCurrent();
        start(found);
    }, RunOptions{.dialog = dialog});
}

void EditAddressPageController::start(const Address& a) {
    // The whole record is kept because updatedAddress() starts from it; what the form does not
    // overwrite goes back as it came.
    m_loaded = a;
    m_postalCode = a.postalCode.isEmpty() ? QString() : QzFormat::cepNumber(a.postalCode);
    m_noNumber = m_noComplement = m_noReferencePoint = false;
    m_ready = true;
    fill(a);
}

// Number, complement and reference point go too, even when typed by hand, since they described the
// old place. The postal code and the three "none" flags are left alone.
void EditAddressPageController::onPostalCodeEdited(const QString&) {
    // Coordinates belong to the old code: only a new look-up brings them back.
    for (QString* t : {&m_road, &m_number, &m_neighborhood, &m_city, &m_state, &m_country, &m_complement,
                       &m_referencePoint, &m_latitude, &m_longitude})
        t->clear();
}

bool EditAddressPageController::isValid() const {
    // Number, complement and reference point each accept their flag in place of a text, so an
    // empty field passes only when the user has said there is none.
    return Valid::text(m_postalCode) && Valid::text(m_road) && Valid::text(m_neighborhood) && Valid::text(m_city) &&
        (Valid::text(m_number) || m_noNumber) && (Valid::text(m_complement) || m_noComplement) &&
        (Valid::text(m_referencePoint) || m_noReferencePoint);
}

Address EditAddressPageController::updatedAddress() const {
    Address a = m_loaded.value_or(Address{});
    copyPlaceInto(a);
    a.number = numberOrNone(m_number);
    a.complement = Valid::text(m_complement) ? m_complement : QStringLiteral("Sem complemento");
    a.referencePoint = m_referencePoint;
    // No coordinates are sent as none, not as empty texts.
    if (m_latitude.isEmpty()) a.latitude.reset();
    // Each coordinate is reset on its own. The record began as a copy of the loaded address, so an
    // empty field has to be turned into none explicitly.
    if (m_longitude.isEmpty()) a.longitude.reset();
    return a;
}

void EditAddressPageController::save() {
    if (!isValid()) {
        presenter::UiFeedback::instance()->showDialog(
            QStringLiteral("Dados incompletos"),
            QStringLiteral("Por favor, preencha todos os campos obrigatórios antes de atualizar o endereço."));
        return;
    }
    // Copied before the request starts, so later edits in the form do not reach what is being
    // sent.
    const Address sending = updatedAddress();
    beginRequest();  // a look-up still on its way no longer applies
    run([sending, this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::address().update(sending);
        const Address stored = co_await std::move(call);
        // The church shows the stored address even when the page closed meanwhile.
        if (const std::optional<Church>& church = ChurchSMStore::instance()->current())
            church_update::publishUpdatedChurch(church->copyWith(stored.toMap()));
        // Stands before the guard so that the loading overlay is taken down even when the page is
        // no longer current.
        presenter::UiFeedback::instance()->removeAll();
        guard.endUnlessCurrent();
        // Hands over the address as the service returned it, not as it was typed.
        emit closeRequested(QVariant::fromValue(stored));
    }, RunOptions{.overlay = true});
}

}  // namespace velmar::church_profile

#include "moc_edit_address_page_controller.cpp"
