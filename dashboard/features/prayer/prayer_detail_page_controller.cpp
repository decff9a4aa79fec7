#include "dashboard/features/prayer/prayer_detail_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/prayer_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/external_links.h"
#include "core/shared/utils/masks.h"
#include "core/shared/utils/phone.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

namespace velmar::dashboard {

PrayerDetailPageController::PrayerDetailPageController(QObject* parent) : PageController(parent) {}

void PrayerDetailPageController::setRecord(const QVariant& record) {
    m_prayer = record.metaType() == QMetaType::fromType<Prayer>() ? record.value<Prayer>() : Prayer{};
    emit recordChanged();
}

QString PrayerDetailPageController::createdText() const {
    return QzFormat::convertDate(m_prayer.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

bool PrayerDetailPageController::showsPray() const {
    return !m_prayer.validatedBy || m_prayer.validatedBy->isEmpty();
}

QString PrayerDetailPageController::whatsappUrl() const {
    if (!m_prayer.user.phone) return {};
    // A number libphonenumber accepts (Brazil first) goes as its country code and digits; any
    // other stored text as the digits it holds, for WhatsApp to judge.
    const auto number = phone::parseStored(*m_prayer.user.phone);
    const QString digits = number ? number->countryCode + number->nationalNumber : masks::digitsOf(*m_prayer.user.phone);
    const auto church = ChurchSMStore::instance()->current();
    const QString message = QStringLiteral("Olá, %1. Somos da %2.").arg(m_prayer.user.name, church ? church->name : QString());
    return links::whatsapp(digits, message);
}

void PrayerDetailPageController::updatedPrayer() {
    if (!m_prayer.id) return;
    const auto& staff = UserSMStore::instance()->current();
    const QString staffId = staff ? staff->id : QString();
    const QString id = *m_prayer.id;
    const Prayer prayer = m_prayer;
    run(
        [id, staffId, prayer](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto marking = Api::prayer().updateByChurch(id, staffId);
            co_await std::move(marking);
            // Marked: the toast tells so even when the page was closed meanwhile.
            presenter::UiFeedback::instance()->removeAll();
            presenter::UiFeedback::instance()->showToast(QStringLiteral("O pedido de oração foi marcado como concluído."));
            guard.endUnlessCurrent();
            // The reply's user and church may be bare ids: the page's own copy goes back.
            navigatorKey()->popWithResult(QVariant::fromValue(prayer.copyWith(std::nullopt, staffId)));
        },
        RunOptions{.overlay = true});
}

void PrayerDetailPageController::openWhatsapp() {
    const QString url = whatsappUrl();
    if (url.isEmpty()) return;
    // A link that cannot be opened fails silently.
    run(
        [url]() -> QCoro::Task<void> {
            auto call = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), QVariantMap{{QStringLiteral("url"), url}});
            co_await std::move(call);
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

}  // namespace velmar::dashboard

#include "moc_prayer_detail_page_controller.cpp"
