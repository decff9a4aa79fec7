/*
 * Carries a person from a typed CPF to a church record, over four pages. The check page looks the
 * CPF up: a match leads to the invitation page, which creates a link for a chosen role, and a
 * failure whose text is a CPF leads to the new-person form. The form validates its fields and
 * passes a value map to the review page, which rebuilds the person from it, shows it as text lines
 * and inserts it. Requests go through run() with an overlay, and each hides that overlay itself
 * before it checks its guard and navigates.
 */
#include "dashboard/features/people/add_people_flow.h"

#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_rows.h"

#include "core/features/apis/api.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::people {

namespace detail_add_people_flow {
const QString kOnlyCpf = QStringLiteral("Atualmente, o sistema permite adicionar apenas pessoas físicas com CPF.");

QVariantList optionList(std::initializer_list<std::pair<const char*, QString>> options) {
    QVariantList out;
    for (const auto& [value, label] : options)
        out << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)}, {QStringLiteral("label"), label}};
    return out;
}

// Shared by the invitation page and the new-person form, so a role added here is offered in both.
QVariantList chipRoles() {
    return optionList({{"member", roleLabel(QStringLiteral("member"))},
                       {"visitor", roleLabel(QStringLiteral("visitor"))},
                       {"attendee", roleLabel(QStringLiteral("attendee"))}});
}

// A missing key reads as an empty string, the same as an empty field; optionalText() keeps the two
// apart.
QString text(const QVariantMap& values, const char* key) { return values.value(QString::fromLatin1(key)).toString(); }

std::optional<QString> optionalText(const QVariantMap& values, const char* key) {
    const QVariant v = values.value(QString::fromLatin1(key));
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}
}  // namespace detail_add_people_flow

using namespace detail_add_people_flow;

// The text of a failed check also tells its outcome. Text that is itself a valid CPF opens the
// form, a valid CNPJ is refused because only people with a CPF can be added, and other text is
// shown as an ordinary error.
CheckFailure afterCheckFailure(const QString& text) {
    if (Valid::cpf(text)) return CheckFailure::OpenForm;
    if (Valid::cnpj(text)) return CheckFailure::OnlyCpf;
    return CheckFailure::ShowError;
}

// --- CPF check -----------------------------------------------------------------------------

void CheckUserExistsPageController::setDocument(const QString& text) {
    // Setting the same text again must return early, or it would wipe an error that still applies
    // to it.
    if (text == m_document) return;
    m_document = text;
    m_error.clear();
    emit documentChanged();
}

// More than a query: it stores or clears the error and emits documentChanged even though the
// document is the same, because the error may have changed.
bool CheckUserExistsPageController::isValid() {
    m_error = Valid::cpf(m_document) ? QString() : QStringLiteral("Digite um CPF válido");
    emit documentChanged();
    return m_error.isEmpty();
}

void CheckUserExistsPageController::onPressed() {
    if (!isValid()) return;
    // The document and church are copied before the request starts, so later typing cannot change
    // what is being checked.
    const QString document = m_document;
    const QString church = currentChurchId();
    run(
        [church, document](presenter::RequestGuard guard) -> QCoro::Task<void> {
            CheckIfPeopleExistsParams found;
            // The failure is kept as text so that success and failure share the steps after the
            // catch: hiding the overlay and checking the guard. Empty text stands for success.
            QString failure;
            try {
                auto checking = Api::people().checkIfPeopleExists(church, document);
                found = co_await std::move(checking);
            } catch (const std::exception& e) {
                failure = presenter::ErrorSink::messageOf(e);
            }
            // Hidden before the guard is consulted, so the overlay comes down even if the guard
            // ends the request on the next line.
            presenter::UiFeedback::instance()->hideLoading();
            guard.endUnlessCurrent();
            NavigatorKey* navigator = navigatorKey();
            if (failure.isEmpty()) {
                navigator->push(peopleRoute(QStringLiteral("/user-exists")), QVariant::fromValue(found));
                co_return;
            }
            switch (afterCheckFailure(failure)) {
            // The failure text is the CPF here, and it becomes the form's record, which
            // setRecord() formats as the document.
            case CheckFailure::OpenForm: navigator->push(peopleRoute(QStringLiteral("/add")), failure); break;
            case CheckFailure::OnlyCpf: presenter::ErrorSink::instance()->showError(kOnlyCpf); break;
            case CheckFailure::ShowError: presenter::ErrorSink::instance()->showError(failure); break;
            }
        },
        RunOptions{.overlay = true});
}

// --- invitation ----------------------------------------------------------------------------

void UserExistsPageController::setRecord(const QVariant& record) {
    // A value of another type resets the check to an empty one, so the token of an earlier person
    // cannot stay behind and be used by invite().
    m_check = record.metaType() == QMetaType::fromType<CheckIfPeopleExistsParams>() ? record.value<CheckIfPeopleExistsParams>()
                                                                                    : CheckIfPeopleExistsParams{};
    emit recordChanged();
}

void UserExistsPageController::setRole(const QString& role) {
    if (role == m_role) return;
    m_role = role;
    emit roleChanged();
}

QVariantList UserExistsPageController::roleOptions() { return chipRoles(); }

// The token and role are copied first, so changing the role while the request runs does not affect
// it. If generateToken() throws, none of the steps after it run here and the exception goes to
// run().
void UserExistsPageController::invite() {
    const QString token = m_check.token;
    const QString role = m_role;
    run(
        [token, role](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto inviting = Api::people().generateToken(token, role);
            const People link = co_await std::move(inviting);
            presenter::UiFeedback::instance()->hideLoading();
            guard.endUnlessCurrent();
            NavigatorKey* navigator = navigatorKey();
            // This page closes; the check page gives way to the pending list, with no result,
            // so the people list beneath does not reload.
            navigator->pop();
            // The replacement is awaited before the push, so the details page ends up above the
            // pending list and going back from it shows that list.
            auto replacing = navigator->replaceTop(peopleRoute(QStringLiteral("/pending")));
            co_await std::move(replacing);
            navigator->push(detailsRoute(link.id), QVariant::fromValue(link));
        },
        RunOptions{.overlay = true});
}

void UserExistsPageController::cancel() { navigatorKey()->pop(); }

// --- new-person form -----------------------------------------------------------------------

AddPeoplePageController::AddPeoplePageController(QObject* parent) : AddressFormController(parent) {}

// Keeps the document twice: as received in m_record, and formatted in m_document, which is the
// copy review() validates and newPeople() sends.
void AddPeoplePageController::setRecord(const QString& document) {
    m_record = document;
    m_document = QzFormat::cpf(document);
    emit recordChanged();
}

// Takes the error field by reference so that one method serves them all, and signals only a real
// change. Empty text clears the error.
void AddPeoplePageController::setError(QString& error, const QString& text) {
    if (error == text) return;
    error = text;
    emit errorsChanged();
}

// Editing clears the field's error at once, and the new text is not judged until review(). The
// birthday and e-mail setters work the same way.
void AddPeoplePageController::setName(const QString& text) {
    if (text == m_name) return;
    m_name = text;
    setError(m_nameError, {});
    emit personChanged();
}

void AddPeoplePageController::setBirthday(const QString& text) {
    if (text == m_birthday) return;
    m_birthday = text;
    setError(m_birthdayError, {});
    emit personChanged();
}

void AddPeoplePageController::setEmail(const QString& text) {
    if (text == m_email) return;
    m_email = text;
    setError(m_emailError, {});
    emit personChanged();
}

void AddPeoplePageController::setRegistrationMode(const QString& mode) {
    if (mode == m_registrationMode) return;
    m_registrationMode = mode;
    // The typed number is dropped on the way to automatic, so returning to manual starts with an
    // empty field.
    if (mode == u"automatic") m_registrationNumber.clear();
    emit personChanged();
}

// Warns at exactly one character: an empty complement is allowed, and two or more are accepted.
// reviewAddress() applies the same limit.
QString AddPeoplePageController::complementHelper() const {
    return m_complement.trimmed().size() == 1 ? QStringLiteral("Mínimo de 2 caracteres.") : QString();
}

QVariantList AddPeoplePageController::maritalOptions() { return optionsOf(QStringLiteral("selectedMaritalStatuses")); }
QVariantList AddPeoplePageController::genderOptions() { return optionsOf(QStringLiteral("selectedGenders")); }
QVariantList AddPeoplePageController::roleOptions() { return chipRoles(); }

// Takes the number and the verdict on it together. An invalid number raises no error here;
// review() reads m_phoneValid and sets it.
void AddPeoplePageController::phoneReported(const QString& international, bool valid) {
    m_phone = international;
    m_phoneValid = valid;
    setError(m_phoneError, {});
}

// The city belonged to the previous postal code. With it cleared, reviewAddress() gives no address
// until a city is filled in again, so a new code is not paired with an old city.
void AddPeoplePageController::onPostalCodeEdited(const QString& text) {
    Q_UNUSED(text);
    m_city.clear();
}

// Clears the five fields tied to the postal code and keeps the number, complement and reference
// point.
void AddPeoplePageController::changeCep() {
    for (QString* t : {&m_postalCode, &m_road, &m_neighborhood, &m_city, &m_state}) t->clear();
    changed();
}

// The length is tested besides the parse so that short forms are refused: "01/02/1990" has ten
// characters, "1/2/1990" has eight.
bool AddPeoplePageController::isValidBirthday(const QString& text) {
    return text.size() == 10 && presenter::dates::parseTyped(text).has_value();
}

// An address counts only with a latitude, a city and a road. Without one of them the result is
// empty, which does not block the review: the person goes on without an address.
std::optional<Address> AddPeoplePageController::reviewAddress() const {
    if (!Valid::text(m_latitude) || !Valid::text(m_city) || !Valid::text(m_road)) return std::nullopt;
    Address a;
    copyPlaceInto(a);
    a.number = numberOrNone(m_number);
    a.type = QStringLiteral("user");
    a.value = QString();
    const QString complement = m_complement.trimmed();
    // The complement is trimmed before it is measured, so " A " becomes "Sem complemento" while "
    // Ap 12 " is kept as "Ap 12".
    a.complement = complement.size() >= 2 ? complement : QStringLiteral("Sem complemento");
    a.referencePoint = m_referencePoint;
    return a;
}

// The church is not set here; the review page adds it in people(). A registration number is passed
// on in manual mode only, and its absence is shown later as "Automático".
NewPeople AddPeoplePageController::newPeople() const {
    NewPeople p;
    p.address = reviewAddress();
    p.avatar = m_photo;
    p.birthday = m_birthday;
    p.documentNumber = m_document;
    p.email = m_email;
    p.gender = m_gender;
    p.maritalStatus = m_maritalStatus;
    p.name = m_name;
    p.note = m_note;
    p.phone = m_phone;
    if (m_registrationMode == u"manual") p.registrationNumber = m_registrationNumber;
    p.role = m_role;
    return p;
}

void AddPeoplePageController::review() {
    // The document has no field: a document that is no CPF blocks the review without an error shown.
    const bool documentInvalid = !Valid::cpf(m_document);
    // The birthday error is set or cleared on each review. The other errors are only set here and
    // are cleared by their own setters, so the test further down can rely on the stored texts.
    setError(m_birthdayError, isValidBirthday(m_birthday) ? QString() : QStringLiteral("Data de nascimento inválida"));
    if (!Valid::name(m_name)) setError(m_nameError, QStringLiteral("Nome inválido."));
    if (!Valid::email(m_email)) setError(m_emailError, QStringLiteral("Endereço de e-mail inválido."));
    if (!m_phoneValid) setError(m_phoneError, QStringLiteral("Digite um telefone válido"));
    auto* feedback = presenter::UiFeedback::instance();
    // Tested after the field errors are set, so the fields are already marked when this toast
    // takes the place of the general one.
    if (m_registrationMode == u"manual" && !Valid::text(m_registrationNumber)) {
        feedback->showToast(QStringLiteral("Digite um número de matrícula válido"));
        return;
    }
    if (documentInvalid || !m_nameError.isEmpty() || !m_birthdayError.isEmpty() || !m_emailError.isEmpty() ||
        !m_phoneError.isEmpty()) {
        feedback->showToast(QStringLiteral("Preencha os campos inválidos."));
        return;
    }
    emit reviewReady(ReviewAddPeoplePageController::valuesOf(newPeople()));
}

// --- review --------------------------------------------------------------------------------

QVariantMap ReviewAddPeoplePageController::valuesOf(const NewPeople& p) {
    // An absent value is stored as an invalid QVariant and not as an empty string, which lets
    // people() read a missing registration number back as missing.
    auto put = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
    return {{QStringLiteral("name"), put(p.name)},
            {QStringLiteral("birthday"), put(p.birthday)},
            {QStringLiteral("documentNumber"), put(p.documentNumber)},
            {QStringLiteral("documentType"), QStringLiteral("cpf")},
            {QStringLiteral("maritalStatus"), put(p.maritalStatus)},
            {QStringLiteral("gender"), put(p.gender)},
            {QStringLiteral("email"), put(p.email)},
            {QStringLiteral("phone"), put(p.phone)},
            {QStringLiteral("role"), put(p.role)},
            {QStringLiteral("avatar"), put(p.avatar)},
            {QStringLiteral("note"), put(p.note)},
            {QStringLiteral("address"), p.address ? QVariant::fromValue(*p.address) : QVariant()},
            {QStringLiteral("registrationNumber"), put(p.registrationNumber)}};
}

// The reverse of valuesOf(). Fields read with text() always hold a value, empty if the key is
// missing, and personalLines() dereferences them on that promise. The registration number is the
// exception and may be absent. The church is the current one at the time of the call.
NewPeople ReviewAddPeoplePageController::people() const {
    NewPeople p;
    const QVariant address = m_values.value(QStringLiteral("address"));
    // The type is checked first, so an invalid or foreign value leaves the person without an
    // address instead of with a blank one.
    if (address.metaType() == QMetaType::fromType<Address>()) p.address = address.value<Address>();
    p.avatar = text(m_values, "avatar");
    p.birthday = text(m_values, "birthday");
    p.church = currentChurchId();
    p.documentNumber = text(m_values, "documentNumber");
    p.email = text(m_values, "email");
    p.gender = text(m_values, "gender");
    p.maritalStatus = text(m_values, "maritalStatus");
    p.name = text(m_values, "name");
    p.note = text(m_values, "note");
    p.phone = text(m_values, "phone");
    p.registrationNumber = optionalText(m_values, "registrationNumber");
    p.role = text(m_values, "role");
    return p;
}

void ReviewAddPeoplePageController::setValues(const QVariantMap& values) {
    m_values = values;
    emit valuesChanged();
}

QStringList ReviewAddPeoplePageController::personalLines() const {
    const NewPeople p = people();
    // The number is dereferenced only once Valid::text has accepted it, a missing one being tested
    // as empty text.
    const QString number = Valid::text(p.registrationNumber.value_or(QString())) ? *p.registrationNumber
                                                                                 : QStringLiteral("Automático");
    // A code without a known label is shown as it is, and the gender below follows the same rule.
    const QString marital = optionLabel(QStringLiteral("selectedMaritalStatuses"), *p.maritalStatus).value_or(*p.maritalStatus);
    const QString gender = optionLabel(QStringLiteral("selectedGenders"), *p.gender).value_or(*p.gender);
    return {QStringLiteral("Nome: ") + *p.name,
            QStringLiteral("CPF: ") + QzFormat::cpfCnpj(*p.documentNumber),
            QStringLiteral("Email: ") + *p.email,
            QStringLiteral("Telefone: ") + *p.phone,
            QStringLiteral("Nascimento: ") + *p.birthday,
            QStringLiteral("Estado civil: ") + marital,
            QStringLiteral("Sexo: ") + gender,
            QStringLiteral("Perfil: ") + roleLabel(*p.role),
            QStringLiteral("Número de matrícula: ") + number};
}

// Without an address there are no lines at all. With one, the number, complement and reference
// point fall back to a "Sem ..." text, while a missing neighbourhood leaves its line with an empty
// value.
QStringList ReviewAddPeoplePageController::addressLines() const {
    const std::optional<Address> a = people().address;
    if (!a) return {};
    auto orElse = [](const std::optional<QString>& v, const char* none) {
        return Valid::text(v.value_or(QString())) ? *v : QString::fromUtf8(none);
    };
    return {QStringLiteral("CEP: ") + a->postalCode,
            QStringLiteral("Rua: ") + a->road,
            QStringLiteral("Número: ") + orElse(a->number, "Sem número"),
            QStringLiteral("Bairro: ") + a->neighborhood.value_or(QString()),
            QStringLiteral("Cidade: ") + a->city,
            QStringLiteral("Complemento: ") + orElse(a->complement, "Sem complemento"),
            QStringLiteral("Ponto de referência: ") + orElse(a->referencePoint, "Sem referência")};
}

// Sends a copy of the person taken before the request. If the insert throws, no success toast is
// shown and no page is closed here.
void ReviewAddPeoplePageController::submit() {
    const NewPeople person = people();
    run(
        [this, person](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto inserting = Api::people().insert(person);
            const People link = co_await std::move(inserting);
            auto* feedback = presenter::UiFeedback::instance();
            feedback->hideLoading();
            // Shown before the guard check, because the person is already saved even if the guard
            // then ends the rest.
            feedback->showToast(QStringLiteral("Pessoa cadastrada com sucesso"));
            guard.endUnlessCurrent();
            // The list gets the person as the form knew it (the reply may carry a bare id).
            const Json user{{"id", json::write(link.user.id)},
                            {"name", json::write(person.name)},
                            {"birthday", json::write(person.birthday)},
                            {"documentNumber", json::write(person.documentNumber)},
                            {"documentType", "cpf"},
                            {"maritalStatus", json::write(person.maritalStatus)},
                            {"gender", json::write(person.gender)},
                            {"email", json::write(person.email)},
                            {"phone", json::write(person.phone)}};
            // The reply's link is kept and only its user is replaced, built from the id the
            // service returned and the values typed in the form.
            const People added = link.copyWith({.user = User::fromMap(user)});
            emit closeSheet();
            NavigatorKey* navigator = navigatorKey();
            // Two pages are closed and only the second pop carries the result, so the new person
            // goes to the page that opened that one.
            navigator->pop();
            navigator->popWithResult(QVariant::fromValue(added));
        },
        RunOptions{.overlay = true});
}

}  // namespace velmar::people

#include "moc_add_people_flow.cpp"
