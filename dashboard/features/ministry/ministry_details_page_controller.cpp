#include "dashboard/features/ministry/ministry_details_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/ministry_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::ministry {

namespace detail_ministry_details {
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
qsizetype trimmedLength(const QString& text) { return Valid::text(text) ? text.trimmed().size() : 0; }
}  // namespace detail_ministry_details

MinistryDetailsPageController::MinistryDetailsPageController(QObject* parent) : PageController(parent) {}

QString MinistryDetailsPageController::storedPhoneForField(const std::optional<QString>& phone) {
    if (!phone || !Valid::text(*phone)) return {};
    const QString text = phone->trimmed();
    return text.startsWith(u'+') ? text : QStringLiteral("+") + text;
}

void MinistryDetailsPageController::initLoading(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<Ministry>()) return;
    const Ministry m = record.value<Ministry>();
    m_ministry = m;
    m_title = m.title;
    m_subtitle = m.subtitle.value_or(QString());
    m_content = m.content;
    m_image = m.image.value_or(QString());
    m_email = m.email.value_or(QString());
    m_initialPhone = storedPhoneForField(m.phone);
    m_videoUrl = m.ministerialVideoUrl.value_or(QString());
    m_visibility = m.visibility;
    emit formChanged();
}

QString MinistryDetailsPageController::firstProblem() const {
    using detail_ministry_details::trimmedLength;
    if (trimmedLength(m_title) < 3) return QStringLiteral("Informe um nome com pelo menos 3 caracteres.");
    if (trimmedLength(m_content) < 6) return QStringLiteral("Descreva o ministério em ao menos 6 caracteres.");
    const qsizetype subtitle = trimmedLength(m_subtitle);
    if (subtitle > 0 && subtitle < 6) return QStringLiteral("Informe um subtítulo com no mínimo 6 caracteres.");
    if (Valid::text(m_email) && !Valid::email(m_email.trimmed())) return QStringLiteral("Insira um endereço de e-mail válido.");
    if (!m_phoneTyped.trimmed().isEmpty() && !m_phoneValid) return QStringLiteral("Insira um número de telefone válido.");
    return {};
}

void MinistryDetailsPageController::save() {
    using detail_ministry_details::unlessEmpty;
    if (const QString problem = firstProblem(); !problem.isEmpty()) {
        presenter::UiFeedback::instance()->showToast(problem);
        return;
    }
    // The number the field holds, in international form; none when nothing was typed.
    const std::optional<QString> phone = m_phoneTyped.trimmed().isEmpty() ? std::nullopt : unlessEmpty(m_phone);
    const bool editing = m_ministry.has_value();
    std::optional<Ministry> edited;
    MinistryFields fields;
    if (editing) {
        edited = m_ministry->copyWith({.content = m_content,
                                       .email = unlessEmpty(m_email),
                                       .image = unlessEmpty(m_image),
                                       .ministerialVideoUrl = unlessEmpty(m_videoUrl),
                                       .phone = phone,
                                       .subtitle = unlessEmpty(m_subtitle),
                                       .title = m_title,
                                       .visibility = m_visibility});
    } else {
        fields = MinistryFields{.church = ChurchSMStore::instance()->currentId(),
                                .content = m_content,
                                .email = m_email,
                                .image = unlessEmpty(m_image),
                                .ministerialVideoUrl = unlessEmpty(m_videoUrl),
                                .phone = phone,
                                .subtitle = unlessEmpty(m_subtitle),
                                .title = m_title,
                                .visibility = m_visibility};
    }
    const presenter::RequestGuard guard = beginRequest();
    run(
        [guard, editing, edited, fields]() -> QCoro::Task<void> {
            auto saving = editing ? Api::ministries().update(*edited) : Api::ministries().insert(fields);
            const Ministry stored = co_await std::move(saving);
            if (!guard.alive()) co_return;
            presenter::UiFeedback::instance()->showToast(editing ? QStringLiteral("Ministério atualizado com sucesso")
                                                                 : QStringLiteral("Ministério criado com sucesso"));
            navigatorKey()->popWithResult(QVariant::fromValue(stored));
        },
        RunOptions{.overlay = true});
}

void MinistryDetailsPageController::remove() {
    if (!m_ministry || !m_ministry->id) return;
    const QString id = *m_ministry->id;
    const presenter::RequestGuard guard = beginRequest();
    run(
        [guard, id]() -> QCoro::Task<void> {
            auto removing = Api::ministries().remove(id);
            co_await std::move(removing);
            if (!guard.alive()) co_return;
            navigatorKey()->popWithResult(true);
        },
        // A failed delete closes the page without a result once its dialog is closed.
        RunOptions{.overlay = true, .dialog = {.closesPage = true}});
}

}  // namespace velmar::ministry

#include "moc_ministry_details_page_controller.cpp"
