/*
 * Copies the open church into editable fields, tracks their errors and sends the changes.
 * initLoading() must run first, since it also sets the id that save() and removeLocation() use.
 * edit() and reportPhone() store new input and drop that field's error; errors come back only when
 * isValid() runs checkDetails(). save() goes through isValid() and leaves the request to
 * saveChurchChanges().
 */
#include "dashboard/features/church/profile/edit_church_details_page_controller.h"

#include "dashboard/features/church/profile/church_profile_rules.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/phone.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::church_profile {

namespace detail_edit_church_details {
const QString kIncomplete = QStringLiteral("Informações incompletas");

void putError(QVariantMap& errors, const char* field, const QString& text) {
    // Empty text removes the entry, so a key in the map means that the field has an error.
    if (text.isEmpty()) errors.remove(QString::fromLatin1(field));
    else errors.insert(QString::fromLatin1(field), text);
}
}  // namespace detail_edit_church_details

EditChurchDetailsPageController::EditChurchDetailsPageController(QObject* parent) : PageController(parent) {}

void EditChurchDetailsPageController::setVisible(bool on) {
    // Setting the same value again emits nothing, which keeps a two-way binding from looping.
    if (on == m_visible) return;
    m_visible = on;
    emit formChanged();
}

QString EditChurchDetailsPageController::removeLocation() const {
    return QStringLiteral("/igreja/") + m_id + QStringLiteral("/remove");
}

void EditChurchDetailsPageController::initLoading() {
    const std::optional<Church>& church = ChurchSMStore::instance()->current();
    if (!church) return;
    // The fields are copies, so typing does not alter the church in the store before a save
    // succeeds.
    m_id = church->id;
    m_name = church->name;
    m_description = church->description.value_or(QString());
    m_username = church->username;
    m_cover = church->cover.value_or(QString());
    m_logo = church->logo.value_or(QString());
    m_visible = church->visibility;
    m_email = church->email;
    m_document = church->documentNumber.isEmpty() ? QString() : QzFormat::document(church->documentNumber);
    m_storedPhone = church->phone;
    // A stored national number is read as Brazilian before any "+" is put in front of it.
    const auto parsed = phone::parseStored(church->phone);
    // A stored phone that cannot be read leaves m_phone empty, and save() then leaves the phone
    // out of the update.
    m_phone = parsed ? parsed->international : QString();
    emit formChanged();
}

void EditChurchDetailsPageController::edit(const QString& field, const QString& text) {
    QString* target = field == u"name"          ? &m_name
                      : field == u"description" ? &m_description
                      : field == u"username"    ? &m_username
                                                : nullptr;
    // Names other than the three above are ignored. Unchanged text returns early as well, so its
    // error stays visible.
    if (!target || *target == text) return;
    *target = text;
    m_errors.remove(field);
    emit formChanged();
}

void EditChurchDetailsPageController::reportPhone(const QString& international, bool valid,
                                                  const QString& callingCode, const QString& typed) {
    QString digits;
    for (QChar c : typed)
        if (c.isDigit()) digits += c;
    // An invalid number is kept in a plain form: "(11) 987" with calling code 55 becomes
    // "+5511987". It is not sent, because m_phoneValid makes isValid() fail.
    m_phone = valid ? international : u'+' + callingCode + digits;
    m_phoneValid = valid;
    m_errors.remove(QStringLiteral("phone"));
    emit formChanged();
}

void EditChurchDetailsPageController::logoDelivered(const QString& url) {
    // An empty delivery is ignored, so the logo can be replaced this way but not cleared.
    if (url.isEmpty() || url == m_logo) return;
    m_logo = url;
    emit formChanged();
}

bool EditChurchDetailsPageController::isValid() {
    using detail_edit_church_details::putError;
    const DetailsCheck check = checkDetails(
        {.name = m_name, .description = m_description, .username = m_username, .logo = m_logo,
         .visible = m_visible, .phoneValid = m_phoneValid});
    putError(m_errors, "name", check.nameError);
    putError(m_errors, "description", check.descriptionError);
    putError(m_errors, "username", check.usernameError);
    // The other three errors are rewritten on each check, but the phone's is only added here;
    // reportPhone() is what removes it.
    if (!check.phoneError.isEmpty()) putError(m_errors, "phone", check.phoneError);
    // Emitted before the dialogs, so the field errors are already up to date when one opens.
    emit formChanged();
    // At most one dialog appears, and the one about visibility wins. If the name is wrong too, its
    // error still shows at the field.
    if (check.visibilityIncomplete) {
        presenter::UiFeedback::instance()->showDialog(
            detail_edit_church_details::kIncomplete,
            QStringLiteral("Para tornar a igreja visível, é necessário fornecer a descrição e adicionar o logotipo da "
                           "igreja."));
    } else if (!check.valid) {
        presenter::UiFeedback::instance()->showDialog(detail_edit_church_details::kIncomplete,
                                                      QStringLiteral("Preencha corretamente todos os campos necessários."));
    }
    return check.valid;
}

void EditChurchDetailsPageController::save() {
    if (!isValid()) return;
    ChurchApi::UpdateValues values;
    values.name = m_name;
    // Sent even when empty, unlike the cover and logo below, which are left out of the update when
    // they have no text.
    values.description = m_description;
    values.username = m_username;
    // No number ever entered: the church keeps the phone it has.
    if (!m_phone.isEmpty()) values.phone = m_phone;
    if (!m_cover.isEmpty()) values.cover = m_cover;
    if (!m_logo.isEmpty()) values.logo = m_logo;
    values.visibility = m_visible;
    saveChurchChanges(*this, m_id, std::move(values));
}

}  // namespace velmar::church_profile

#include "moc_edit_church_details_page_controller.cpp"
