/*
 * Holds an editable copy of the signed-in user's profile, checks it and sends it to the service.
 * initLoading must run first to copy the store's user into the form fields; edits then change only
 * those fields until save. save goes through isValid, changedUser and the update call, and puts
 * the answer into the user store and the local database. Error lines, phone state and form fields
 * share the formChanged signal, while the read-only rows come straight from the store and follow
 * userChanged.
 */
#include "core/_app/user/edit_user_page_controller.h"

#include "core/features/user/data/user_db.h"
#include "core/features/apis/api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/features/apis/user_api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/phone.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

#include <QRegularExpression>


namespace velmar {

namespace {
using presenter::UiFeedback;

// Values and labels are decoded as UTF-8 because the labels contain accented letters.
QVariantList pairs(std::initializer_list<std::pair<const char*, const char*>> list) {
    QVariantList out;
    for (const auto& [value, label] : list)
        out.append(QVariantMap{{"value", QString::fromUtf8(value)}, {"label", QString::fromUtf8(label)}});
    return out;
}
// Exact, case-sensitive search among the option codes; the labels are not looked at.
bool hasValue(const QVariantList& options, const QString& value) {
    for (const QVariant& o : options)
        if (o.toMap().value("value").toString() == value) return true;
    return false;
}
QString text(const std::optional<QString>& v) { return v.value_or(QString()); }
// The form uses an empty string for "none chosen"; it becomes nullopt here so that no empty code
// is written as if it were a choice.
std::optional<QString> selection(const QString& v) { return v.isEmpty() ? std::nullopt : std::optional(v); }
}  // namespace

EditUserPageController::EditUserPageController(QObject* parent) : PageController(parent) {
    // Only the read-only rows follow the store. The form fields are not refilled on this signal,
    // so a change of the current user does not overwrite what has been typed.
    connect(UserSMStore::instance(), &UserSMStore::currentChanged, this, &EditUserPageController::userChanged);
}

QVariantList EditUserPageController::maritalStatusOptions() {
    return pairs({{"single", "Solteiro(a)"},
                  {"married", "Casado(a)"},
                  {"divorced", "Divorciado(a)"},
                  {"widower", "Viúvo(a)"},
                  {"separated", "Separado(a)"}});
}

QVariantList EditUserPageController::schoolingOptions() {
    return pairs({{"notProvided", "Não informado"},
                  {"earlyChildhoodEducation", "Educação Infantil"},
                  {"incompleteElementarySchool", "Ensino Fundamental Incompleto"},
                  {"completeElementarySchool", "Ensino Fundamental Completo"},
                  {"incompleteHighSchool", "Ensino Médio Incompleto"},
                  {"completeHighSchool", "Ensino Médio Completo"},
                  {"incompleteUndergraduate", "Ensino Superior Incompleto"},
                  {"completeUndergraduate", "Ensino Superior Completo"},
                  {"postgraduate", "Pós-graduação"},
                  {"masters", "Mestrado"},
                  {"doctorate", "Doutorado"}});
}

QVariantList EditUserPageController::bloodTypeOptions() {
    return pairs({{"A+", "A+"}, {"A-", "A-"}, {"B+", "B+"}, {"B-", "B-"},
                  {"O+", "O+"}, {"O-", "O-"}, {"AB+", "AB+"}, {"AB-", "AB-"}});
}

QVariantList EditUserPageController::genderOptions() {
    return pairs({{"male", "Masculino"}, {"female", "Feminino"}});
}

QVariantList EditUserPageController::phoneRegions() {
    // Built on the first call and shared afterwards. Region "BR" with calling code 55 gives the
    // value "BR" and the label "BR +55".
    static const QVariantList regions = [] {
        QVariantList out;
        for (const phone::Region& r : phone::regions())
            out.append(QVariantMap{{"value", r.code}, {"label", r.code + QStringLiteral(" +") + QString::number(r.callingCode)}});
        return out;
    }();
    return regions;
}

void EditUserPageController::initLoading() {
    const auto& current = UserSMStore::instance()->current();
    // With nobody signed in, the form is filled from a default User instead of failing.
    const User user = current.value_or(User{});
    m_username = text(user.username);
    // Kept apart from the editable copy so that isValid can tell an edited username from the one
    // that was loaded.
    m_storedUsername = m_username;
    m_nickname = text(user.nickname);
    m_biography = text(user.biography);
    m_occupation = text(user.occupation);
    m_gender = text(user.gender);
    m_avatar = text(user.avatar);
    m_maritalStatus = text(user.maritalStatus);
    m_bloodType = text(user.bloodType);
    m_schooling = text(user.schooling);
    m_visibility = user.visibility.value_or(true);
    // Region and number are reset before parsing, so a missing or unreadable stored phone leaves
    // an empty Brazilian editor and nothing from an earlier fill.
    m_phoneRegion = QStringLiteral("BR");
    m_phoneNumber.clear();
    // Stored phones often lack the "+": read as Brazilian first so "11987654321" is not taken
    // for a number of country 1.
    if (Valid::text(text(user.phone))) {
        if (const auto parsed = phone::parseStored(*user.phone); parsed && !parsed->region.isEmpty()) {
            m_phoneRegion = parsed->region;
            m_phoneNumber = parsed->nationalNumber;
        }
    }
    // The number is now either empty or the result of a successful parse, so it starts as valid
    // without going through checkPhone.
    m_phoneValid = true;
    m_errors.clear();
    emit formChanged();
}

void EditUserPageController::setPhoneNumber(const QString& number) {
    // An unchanged number stops here, which keeps a two-way binding from emitting formChanged in a
    // circle.
    if (number == m_phoneNumber) return;
    m_phoneNumber = number;
    checkPhone();
}

void EditUserPageController::setPhoneRegion(const QString& region) {
    // An empty region is ignored, because the number could not be checked against it.
    if (region == m_phoneRegion || region.isEmpty()) return;
    m_phoneRegion = region;
    checkPhone();
}

void EditUserPageController::checkPhone() {
    // The phone is optional: nothing typed, or only spaces, is valid. Anything else must parse for
    // the selected region, so the same digits can become invalid when the region changes.
    m_phoneValid = m_phoneNumber.trimmed().isEmpty() || phone::parse(m_phoneNumber, m_phoneRegion).has_value();
    // The error line disappears as soon as the phone is edited; isValid sets it again from
    // m_phoneValid if the number is still wrong.
    m_errors.remove(QStringLiteral("phone"));
    emit formChanged();
}

QString EditUserPageController::internationalPhone() const {
    // A typed number that does not parse also gives an empty string, so callers cannot tell it
    // from an empty field; m_phoneValid makes that distinction.
    const auto parsed = phone::parse(m_phoneNumber, m_phoneRegion);
    return parsed ? parsed->international : QString();
}

void EditUserPageController::clearError(const QString& field) {
    if (m_errors.remove(field)) emit formChanged();
}

bool EditUserPageController::isValid() {
    // Starting from no errors lets corrected fields lose their lines; all rules are then checked,
    // so several errors can show together.
    m_errors.clear();
    static const QRegularExpression usernamePattern(QStringLiteral("^[a-zA-Z0-9_]{3,24}$"));
    // Relies on the flag kept by checkPhone instead of parsing again. Both phone setters must
    // therefore go on calling it.
    if (!m_phoneValid) m_errors.insert("phone", QStringLiteral("Digite um telefone válido"));
    // The service may hold usernames our pattern refuses; only a changed one is judged.
    const bool usernameChanged = m_username.isEmpty() || m_username != m_storedUsername;
    if (usernameChanged && !usernamePattern.match(m_username).hasMatch())
        m_errors.insert("username", QStringLiteral("Nome de usuário inválido. Deve conter entre 3 e 24 caracteres e "
                                                   "não pode conter espaços ou caracteres especiais."));
    if (m_nickname.size() < 3)
        m_errors.insert("nickname", QStringLiteral("Apelido inválido. Deve ter pelo menos 3 caracteres."));
    // The biography is optional: empty passes, a single character does not.
    if (!m_biography.isEmpty() && m_biography.size() < 2)
        m_errors.insert("biography", QStringLiteral("Biografia inválida. Deve ter pelo menos 2 caracteres."));
    // Nothing chosen is outside the table too.
    if (!hasValue(maritalStatusOptions(), m_maritalStatus))
        m_errors.insert("maritalStatus", QStringLiteral("Estado civil inválido."));
    // An empty gender fails here as well, so a choice is required.
    if (m_gender != u"male" && m_gender != u"female")
        m_errors.insert("gender", QStringLiteral("Gênero inválido. Deve ser \"masculino\" ou \"feminino\"."));
    // Emitted even when everything is valid, since earlier error lines may just have been cleared.
    emit formChanged();
    return m_errors.isEmpty();
}

// The explicit order is needed because QVariantMap sorts by key: with errors in "biography" and
// "nickname" the map would give "biography" first, though "nickname" stands higher on the page.
QString EditUserPageController::firstInvalidField() const {
    // The order of the fields on the page, top to bottom.
    static const QStringList order{QStringLiteral("nickname"), QStringLiteral("biography"), QStringLiteral("username"),
                                   QStringLiteral("maritalStatus"), QStringLiteral("gender"), QStringLiteral("phone")};
    for (const QString& field : order)
        if (m_errors.contains(field)) return field;
    return {};
}

QVariantMap EditUserPageController::rows() const {
    // Read from the store, not from the form, so unsaved edits do not show in these rows.
    const User user = UserSMStore::instance()->current().value_or(User{});
    return {{"name", user.name},
            {"phone", text(user.phone)},
            {"email", text(user.email)},
            {"document", QzFormat::document(text(user.documentNumber))},
            {"birthday", QzFormat::convertDate(text(user.birthday), QStringLiteral("dd/MM/yyyy"))},
            {"initial", user.name.trimmed().left(1).toUpper()}};
}

// Lays the form over a copy of the given user and leaves that user untouched. Text fields are set
// even when empty, whereas the three code fields go through selection.
User EditUserPageController::changedUser(const User& current) const {
    User::Changes c;
    c.username = m_username;
    c.nickname = m_nickname;
    c.biography = m_biography;
    c.occupation = m_occupation;
    c.gender = m_gender;
    c.avatar = m_avatar;
    c.maritalStatus = selection(m_maritalStatus);
    c.bloodType = selection(m_bloodType);
    c.schooling = selection(m_schooling);
    c.visibility = m_visibility;
    const QString phone = internationalPhone();
    // Without a parsable number no phone is put in the changes, rather than an empty one.
    if (!phone.isEmpty()) c.phone = phone;
    return current.copyWith(c);
}

void EditUserPageController::save() {
    // isValid has already published the error lines when invalidForm is emitted, so a handler can
    // read firstInvalidField at once.
    if (!isValid()) {
        presenter::ErrorSink::instance()->showError(QStringLiteral("Preencha corretamente todos os campos necessários."),
                                                    {.title = QStringLiteral("Informações incompletas")});
        emit invalidForm();
        return;
    }
    const auto& current = UserSMStore::instance()->current();
    if (!current) return;
    // Built before the request starts and captured by value: edits made while the call runs do not
    // alter what is sent, and the coroutine does not depend on the reference into the store.
    const User outgoing = changedUser(*current);
    // Not through the guard: the signed-in user keeps what the service stored even when the page
    // closed meanwhile; only the page's own feedback waits for the page.
    run([this, outgoing](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::user().update(outgoing);
        const User answered = co_await std::move(call);
        // The tokens in force now: a renewal may have replaced them while the call ran.
        const auto& now = UserSMStore::instance()->current();
        const User stored = answered.withTokens(now ? now->accessToken : outgoing.accessToken,
                                                now ? now->refreshToken : outgoing.refreshToken);
        UserSMStore::instance()->setCurrentUser(stored);
        // The write is created before the feedback and awaited after it, so the toast does not
        // wait for the database.
        auto write = UserDB::update(stored);
        // After the first co_await the page may be gone, so this must only be used inside this
        // check.
        if (guard.alive()) {
            UiFeedback::instance()->showToast(QStringLiteral("Atualizado com sucesso."));
            emit saved();
        }
        // Outside the check on purpose: the write is awaited for a closed page too, and it needs
        // only local values.
        co_await std::move(write);
    }, RunOptions{.overlay = true});
}

}  // namespace velmar

#include "moc_edit_user_page_controller.cpp"
