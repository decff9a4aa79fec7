/*
 * Holds the form of one ministry as plain members that QML edits directly. load copies a Ministry
 * into them, firstProblem checks them in a fixed order, accepts turns the first problem into a
 * toast, and submit sends an update or an insert depending on whether load kept a ministry. The
 * phone travels in pieces: the stored number only seeds the field through m_initialPhone, while
 * checking and sending use what the field reports back in m_phone, m_phoneTyped and m_phoneValid.
 */
#include "dashboard/features/ministry/ministry_details_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/ministry_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"

namespace velmar::ministry {

namespace detail_ministry_details {
// Lets optional fields go out as absent rather than as empty text. It does not trim, so a single
// space still counts as a value.
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
// Length without the surrounding blanks, so padding cannot satisfy a minimum: "  ab " counts as 2.
// Text that Valid::text rejects counts as 0.
qsizetype trimmedLength(const QString& text) { return Valid::text(text) ? text.trimmed().size() : 0; }
}  // namespace detail_ministry_details

MinistryDetailsPageController::MinistryDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

QString MinistryDetailsPageController::storedPhoneForField(const std::optional<QString>& phone) {
    if (!phone || !Valid::text(*phone)) return {};
    // Trimmed before the prefix test, otherwise a leading space would hide an existing plus sign:
    // " +55119" stays "+55119", and "55119" becomes "+55119".
    const QString text = phone->trimmed();
    return text.startsWith(u'+') ? text : QStringLiteral("+") + text;
}

bool MinistryDetailsPageController::load(const QVariant& record) {
    // Anything but a Ministry leaves m_ministry empty and the members at their defaults, so submit
    // will insert a new one.
    if (record.metaType() != QMetaType::fromType<Ministry>()) return false;
    const Ministry m = record.value<Ministry>();
    m_ministry = m;
    m_title = m.title;
    m_subtitle = m.subtitle.value_or(QString());
    m_content = m.content;
    m_image = m.image.value_or(QString());
    m_email = m.email.value_or(QString());
    m_initialPhone = storedPhoneForField(m.phone);
    // The header declares no property for this value; it is kept so that submit can send the
    // stored address back with an update.
    m_videoUrl = m.ministerialVideoUrl.value_or(QString());
    m_visibility = m.visibility;
    return true;
}

// Stops at the first failure, so the order of these lines decides which message the user meets
// first.
std::optional<presenter::RecordFormPage::Problem> MinistryDetailsPageController::firstProblem() const {
    using detail_ministry_details::trimmedLength;
    const auto problem = [](const char* text) { return Problem{QString(), QString::fromUtf8(text)}; };
    if (trimmedLength(m_title) < 3) return problem("Informe um nome com pelo menos 3 caracteres.");
    if (trimmedLength(m_content) < 6) return problem("Descreva o ministério em ao menos 6 caracteres.");
    // The subtitle is optional: a trimmed length of 0 passes, 1 to 5 fails, and 6 or more passes.
    const qsizetype subtitle = trimmedLength(m_subtitle);
    if (subtitle > 0 && subtitle < 6) return problem("Informe um subtítulo com no mínimo 6 caracteres.");
    if (Valid::text(m_email) && !Valid::email(m_email.trimmed())) return problem("Insira um endereço de e-mail válido.");
    // Judged only when something was typed, so an empty field passes whatever m_phoneValid says.
    if (!m_phoneTyped.trimmed().isEmpty() && !m_phoneValid) return problem("Insira um número de telefone válido.");
    return std::nullopt;
}

QString MinistryDetailsPageController::problemText() const {
    const auto problem = firstProblem();
    return problem ? problem->message : QString();
}

bool MinistryDetailsPageController::accepts() {
    // An empty text means no problem, so each message in firstProblem must be non-empty to block
    // sending.
    const QString problem = problemText();
    if (problem.isEmpty()) return true;
    presenter::UiFeedback::instance()->showToast(problem);
    return false;
}

QCoro::Task<QVariant> MinistryDetailsPageController::submit() const {
    using detail_ministry_details::unlessEmpty;
    // The number the field holds, in international form; none when nothing was typed.
    const std::optional<QString> phone = m_phoneTyped.trimmed().isEmpty() ? std::nullopt : unlessEmpty(m_phone);
    // update takes no separate id, so the edited copy has to be made from the loaded ministry,
    // which carries it.
    if (m_ministry)
        return presenter::storedRecord(Api::ministries().update(m_ministry->copyWith({.content = m_content,
                                                                                      .email = unlessEmpty(m_email),
                                                                                      .image = unlessEmpty(m_image),
                                                                                      .ministerialVideoUrl = unlessEmpty(m_videoUrl),
                                                                                      .phone = phone,
                                                                                      .subtitle = unlessEmpty(m_subtitle),
                                                                                      .title = m_title,
                                                                                      .visibility = m_visibility})));
    // A new ministry has no loaded record to build on, so its church comes from the store at the
    // moment of sending.
    return presenter::storedRecord(Api::ministries().insert({.church = ChurchSMStore::instance()->currentId(),
                                                             .content = m_content,
                                                             .email = m_email,
                                                             .image = unlessEmpty(m_image),
                                                             .ministerialVideoUrl = unlessEmpty(m_videoUrl),
                                                             .phone = phone,
                                                             .subtitle = unlessEmpty(m_subtitle),
                                                             .title = m_title,
                                                             .visibility = m_visibility}));
}

// Dereferences both the ministry and its id unchecked, so removable() must hold before this runs.
QCoro::Task<bool> MinistryDetailsPageController::removeRecord() const { return Api::ministries().remove(*m_ministry->id); }

QString MinistryDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Ministério atualizado com sucesso") : QStringLiteral("Ministério criado com sucesso");
}

}  // namespace velmar::ministry

#include "moc_ministry_details_page_controller.cpp"
