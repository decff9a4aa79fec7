/*
 * Holds the values of the account form, checks them and sends them as a new account or as changes
 * to a stored one, and feeds the picker that gives the account its logo or icon. load keeps the
 * record in m_stored and initState copies it into m_form. After that the setters and
 * chooseResource touch only m_form, and submit reads both, with m_stored deciding between update
 * and insert. The picker's resourceAt returns the very type that chooseResource accepts.
 */
#include "dashboard/features/finance/account_finance_crud_page_controller.h"

#include "dashboard/features/finance/accounts_finance_home_controller.h"
#include "dashboard/features/finance/current_church_id.h"

#include "core/features/apis/api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

#include <QColor>

namespace velmar::finance {

namespace detail_account_crud {
// "#RRGGBB" upper case; none for a text that is no colour.
std::optional<QString> hexOf(const QString& text) {
    // fromString also reads colour names and short forms, so "red" and "#f00" both end as
    // "#FF0000". HexRgb drops an alpha part: "#80FF0000" gives "#FF0000" too.
    const QColor c = QColor::fromString(text.trimmed());
    if (!c.isValid()) return std::nullopt;
    return c.name(QColor::HexRgb).toUpper();
}
// An optional text left blank is sent as no value, not as an empty string.
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
QVariantMap tileOf(const BankResourceEntity& r) {
    return {{"logo", r.logo}, {"name", r.name}, {"isLogo", Valid::isValidImageURL(r.logo)}};
}
}  // namespace detail_account_crud

const QStringList& accountColors() {
    // Written in upper case like the results of hexOf, so a colour of the form can be compared
    // with these entries as plain text.
    static const QStringList colors{"#673AB7", "#9C27B0", "#FF9800", "#FFC107", "#FFEB3B",
                                    "#FF5722", "#F44336", "#4CAF50", "#2196F3", "#607D8B"};
    return colors;
}

AccountForm accountFormOf(const AccountFinanceEntity& a) {
    AccountForm f;
    f.name = a.nickname;
    f.description = a.description.value_or(QString());
    f.resource = a.resource;
    // f.color already holds the default, so a missing or unreadable colour needs no branch of its
    // own. A stored "#ff9800" becomes "#FF9800" and matches its entry in accountColors.
    if (a.color && Valid::text(*a.color))
        if (const auto hex = detail_account_crud::hexOf(*a.color)) f.color = *hex;
    return f;
}

std::optional<std::pair<QString, QString>> accountProblem(const AccountForm& f) {
    if (f.name.size() < 3)
        return std::pair{QStringLiteral("Nome inválido"), QStringLiteral("O nome da conta deve ter pelo menos 3 caracteres.")};
    if (!f.resource || f.resource->isEmpty())
        return std::pair{QStringLiteral("Ícone obrigatório"), QStringLiteral("Por favor, selecione um ícone para a conta.")};
    // The description is optional: length 0 passes, 1 and 2 are refused, 3 passes.
    if (f.description.size() == 1 || f.description.size() == 2)
        return std::pair{QStringLiteral("Descrição inválida"), QStringLiteral("A descrição deve ter pelo menos 3 caracteres.")};
    return std::nullopt;
}

FinanceApi::NewAccount newAccountOf(const AccountForm& f, const QString& church) {
    // The form has no field for an opening balance, so a new account starts at 0. The empty
    // fallback for the resource is reached only by a form that accountProblem refuses.
    return {.church = church,
            .nickname = f.name,
            .resource = f.resource.value_or(QString()),
            .color = f.color,
            .description = detail_account_crud::unlessEmpty(f.description),
            .initialBalance = 0};
}

FinanceApi::AccountChanges accountChangesOf(const AccountForm& f, const AccountFinanceEntity& stored) {
    // The stored values go in first because the four assignments below must win over them.
    FinanceApi::AccountChanges changes = FinanceApi::AccountChanges::heldBy(stored);
    changes.nickname = f.name;
    changes.description = detail_account_crud::unlessEmpty(f.description);
    changes.resource = f.resource;
    changes.color = f.color;
    return changes;
}

AccountFinanceCrudPageController::AccountFinanceCrudPageController(QObject* parent)
    : FinanceFormPage(parent) {}

bool AccountFinanceCrudPageController::load(const QVariant& record) {
    // The type is checked exactly, since value() on another type would return a default entity and
    // the page would edit an empty account.
    if (record.metaType() != QMetaType::fromType<AccountFinanceEntity>()) return false;
    m_stored = record.value<AccountFinanceEntity>();
    return true;
}

void AccountFinanceCrudPageController::initState() {
    initLoading();
    // Built from m_stored, so this has to follow initLoading. Assigning a whole form also drops
    // whatever an earlier use of the page had typed.
    m_form = m_stored ? accountFormOf(*m_stored) : AccountForm{};
    emit formChanged();
}

void AccountFinanceCrudPageController::setName(const QString& text) {
    // Unchanged text emits nothing, which keeps a bound text field from triggering itself.
    if (text == m_form.name) return;
    m_form.name = text;
    emit formChanged();
}

void AccountFinanceCrudPageController::setDescription(const QString& text) {
    if (text == m_form.description) return;
    m_form.description = text;
    emit formChanged();
}

bool AccountFinanceCrudPageController::resourceIsLogo() const {
    return m_form.resource && Valid::isValidImageURL(*m_form.resource);
}

QString AccountFinanceCrudPageController::iconName() const { return accountIconName(m_form.resource); }

void AccountFinanceCrudPageController::setColor(const QString& hex) {
    const auto color = detail_account_crud::hexOf(hex);
    // The comparison uses the normalised text, so "#ff9800" over "#FF9800" counts as no change. A
    // text that is no colour keeps the current one.
    if (!color || *color == m_form.color) return;
    m_form.color = *color;
    emit formChanged();
}

// The chosen resource names the account too, replacing what was typed.
void AccountFinanceCrudPageController::chooseResource(const QVariant& resource) {
    // A picker left without a choice gives no BankResourceEntity, and the typed name must survive
    // that.
    if (resource.metaType() != QMetaType::fromType<BankResourceEntity>()) return;
    const auto chosen = resource.value<BankResourceEntity>();
    m_form.name = chosen.name;
    m_form.resource = chosen.logo;
    emit formChanged();
}

// This is no coroutine itself: the values are read from the form at the moment of the call, and
// the caller awaits the returned task.
QCoro::Task<QVariant> AccountFinanceCrudPageController::submit() const {
    if (m_stored)
        return presenter::storedRecord(Api::finance().updateAccount(m_stored->id.value_or(QString()), accountChangesOf(m_form, *m_stored)));
    return presenter::storedRecord(Api::finance().insertAccount(newAccountOf(m_form, currentChurchId())));
}

QString AccountFinanceCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Conta atualizada") : QStringLiteral("Conta cadastrada");
}

SelectResourceScreenState::SelectResourceScreenState(QObject* parent) : PageController(parent) {}

void SelectResourceScreenState::setSegment(const QString& segment) {
    // Other names are ignored, so m_segment is "bank" or "icons" and shownResources can treat
    // whatever is not "icons" as the bank list.
    if (segment == m_segment || (segment != QLatin1String("bank") && segment != QLatin1String("icons"))) return;
    m_segment = segment;
    emit changed();
}

void SelectResourceScreenState::initState() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::finance().listBankResource(currentChurchId());
            // Assigned only when the reply is in, and loaded() reads just this. After a failed
            // first load it stays without a value.
            m_banks = co_await guard(std::move(pending));
            emit changed();
        },
        // Nothing to pick from: the picker goes once the dialog is closed.
        RunOptions{.dialog = {.onClosed = [this] { emit closeRequested(); }, .owner = this}});
}

QList<BankResourceEntity> SelectResourceScreenState::shownResources() const {
    // The built-in icons need no request, so this segment has tiles even while the banks are
    // loading; the bank segment is empty until then.
    if (m_segment == QLatin1String("icons")) return BankResourceEntity::builtIn();
    return m_banks.value_or(QList<BankResourceEntity>());
}

QVariantList SelectResourceScreenState::tiles() const {
    QVariantList out;
    for (const BankResourceEntity& r : shownResources()) out.append(detail_account_crud::tileOf(r));
    return out;
}

QVariant SelectResourceScreenState::resourceAt(int index) const {
    // The index counts within the segment shown now, in the same order as tiles(). An index
    // outside it gives an invalid QVariant, which chooseResource ignores.
    const QList<BankResourceEntity> shown = shownResources();
    if (index < 0 || index >= shown.size()) return {};
    return QVariant::fromValue(shown.at(index));
}

}  // namespace velmar::finance

#include "moc_account_finance_crud_page_controller.cpp"
