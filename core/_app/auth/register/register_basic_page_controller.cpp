/*
 * Collects the name and phone that open a registration and hands them, with the e-mail, to the
 * address step. The phone arrives either as text that is parsed here or as a report that already
 * holds its verdict, and both ways set the same number, region and validity flag. initState()
 * resets the shared wizard state, next() adds to it, and the destructor clears it.
 */
#include "core/_app/auth/register/register_basic_page_controller.h"

#include "core/shared/utils/phone.h"
#include "core/shared/utils/valid.h"

#include <QStringList>

namespace velmar::auth {

namespace detail_register_basic {
// The wizard's phoneNumber map: countryCode, number, areaCode "0", type.
QMap<QString, QString> phoneNumberMap(const phone::ParsedPhone& phone) {
    // Anything not marked as mobile is sent as a home phone; there is no third type.
    return {{QStringLiteral("countryCode"), phone.countryCode},
            {QStringLiteral("number"), phone.nationalNumber},
            {QStringLiteral("areaCode"), QStringLiteral("0")},
            {QStringLiteral("type"), phone.mobile ? QStringLiteral("mobile_phone") : QStringLiteral("home_phone")}};
}
}  // namespace detail_register_basic

RegisterBasicPageController::RegisterBasicPageController(QObject* parent) : RegisterStepController(parent) {}

// Step 1 is the wizard's first page: when it closes, the wizard is left and the typed
// password (held by the wizard state) goes with it.
RegisterBasicPageController::~RegisterBasicPageController() { clearRegisterUserState(); }

QString RegisterBasicPageController::capitalizeWords(const QString& text) {
    // Two blanks in a row give an empty piece, which is skipped but kept, so joining restores the
    // same spacing: "maria  DA silva" becomes "Maria  Da Silva".
    QStringList pieces = text.split(QLatin1Char(' '));
    for (QString& piece : pieces) {
        if (piece.isEmpty()) continue;
        piece = piece.left(1).toUpper() + piece.mid(1).toLower();
    }
    return pieces.join(QLatin1Char(' '));
}

void RegisterBasicPageController::setName(const QString& text) {
    const QString capitalised = capitalizeWords(text);
    if (!m_nameError.isEmpty()) {
        m_nameError.clear();
        emit errorsChanged();
    }
    if (capitalised == m_name) {
        // With "Maria" stored and "MARIA" typed, the stored value does not change, yet the field
        // still shows the typed text. The signal makes it read the property again.
        if (capitalised != text) emit nameChanged();  // the field shows the capitalised text
        return;
    }
    m_name = capitalised;
    emit nameChanged();
}

void RegisterBasicPageController::setPhone(const QString& text) {
    if (text == m_phone) return;
    m_phone = text;
    judgePhone();
}

void RegisterBasicPageController::setRegion(const QString& region) {
    // An empty region is ignored, so the last known country stays in force. A real change judges
    // the same number again, since validity depends on the region.
    if (region == m_region || region.isEmpty()) return;
    m_region = region;
    judgePhone();
}

void RegisterBasicPageController::judgePhone() {
    // The verdict is stored before phoneChanged is emitted, so listeners read a number and a flag
    // that match.
    m_phoneValid = phone::parse(m_phone, m_region).has_value();
    clearPhoneError();
    emit phoneChanged();
}

// The entry reports each key, also while the number stays invalid and its international form
// stays "": the error goes with the first key after it showed.
void RegisterBasicPageController::reportPhone(const QString& region, const QString& international, bool valid) {
    clearPhoneError();
    if (region == m_region && international == m_phone && valid == m_phoneValid) return;
    // An empty region in the report keeps the earlier one, while number and verdict are taken as
    // reported, without parsing.
    if (!region.isEmpty()) m_region = region;
    m_phone = international;
    m_phoneValid = valid;
    emit phoneChanged();
}

void RegisterBasicPageController::clearPhoneError() {
    if (m_phoneError.isEmpty()) return;
    m_phoneError.clear();
    emit errorsChanged();
}

void RegisterBasicPageController::initState() {
    // The old state is dropped before a blank one is stored, so no value from an earlier
    // registration carries over.
    clearRegisterUserState();
    updateRegisterUserState(RegisterParams::fromMap(Json::object()));
}

void RegisterBasicPageController::next() {
    // Both fields are judged before the return, so both messages can show at once.
    if (!Valid::name(m_name)) m_nameError = QStringLiteral("Nome inválido. Preencha com seu nome completo.");
    if (!m_phoneValid) m_phoneError = QStringLiteral("Digite um telefone válido");
    emit errorsChanged();
    if (!m_nameError.isEmpty() || !m_phoneError.isEmpty()) return;
    // Only the validity flag was kept, so the number is parsed again for its international form
    // and its parts.
    const std::optional<phone::ParsedPhone> parsed = phone::parse(m_phone, m_region);
    if (!parsed) return;
    const RegisterParams next = base()
                                    .with_name(m_name)
                                    .with_email(m_email)
                                    .with_phone(parsed->international)
                                    .with_phoneNumber(detail_register_basic::phoneNumberMap(*parsed));
    continueTo(QStringLiteral("/auth/user/register/address"), next);
}

}  // namespace velmar::auth

#include "moc_register_basic_page_controller.cpp"
