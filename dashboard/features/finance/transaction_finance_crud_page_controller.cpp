/*
 * Runs the form that creates or edits one finance transaction. Whether a stored record was loaded
 * decides the mode: the form and pickers are filled from it and submit sends an update, otherwise
 * they start blank and submit sends an insert. Setters write into the shared form struct, let the
 * finance rules work out lateness and the received value again where money or dates are touched,
 * and then signal the view. Picker lists are fetched by guarded coroutines, and a flag per list
 * tells whether an edit still holds just the record's own choice. A new form needs an account, so
 * its start can lead through account creation before the form is usable.
 */
#include "dashboard/features/finance/transaction_finance_crud_page_controller.h"

#include "dashboard/features/finance/current_church_id.h"

#include "core/features/apis/api.h"
#include "core/features/finance/domain/rules/transaction_presentation.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/globals.h"

#include <QCoro/QCoroSignal>
#include "core/shared/utils/pause.h"
#include <QTimer>

namespace velmar::finance {

namespace detail_transaction_crud {
// Empty when the store has no current user; the insert request is then built with an empty user
// id.
QString userId() {
    const auto& user = UserSMStore::instance()->current();
    return user ? user->id : QString();
}
// The label/value keys are a contract: containsValue, ownChoiceUnnamed and loadAccounts read them
// back by name.
QVariantMap choice(const QString& label, const QString& value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}
QVariantList choicesOf(const QList<Choice>& list) {
    QVariantList out;
    for (const Choice& c : list) out.append(choice(c.label, c.value));
    return out;
}
// Turns the empty text of a cleared picker into nullopt, so "nothing chosen" has one form for the
// optional fields set through here.
std::optional<QString> idOrNone(const QString& id) {
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}
// The "Erro" dialog every failure of this form shows.
presenter::PageController::RunOptions withOverlay(presenter::PageController* owner) {
    return {.overlay = true, .dialog = {.title = QStringLiteral("Erro"), .owner = owner}};
}
bool containsValue(const QVariantList& items, const QString& value) {
    return std::any_of(items.begin(), items.end(),
                       [&](const QVariant& item) { return item.toMap().value(QStringLiteral("value")) == value; });
}
// The record's own choice still waits for a name: the service sent the reference as a bare id.
bool ownChoiceUnnamed(const QVariantList& items) {
    // The record's own choice is a list of exactly one item, so a longer list is a fetched one and
    // is left alone. {label "", value "c4"} qualifies; {label "Rent", value "c4"} and {label "",
    // value ""} do not, the latter having no id to look up.
    if (items.size() != 1) return false;
    const QVariantMap own = items.first().toMap();
    return own.value(QStringLiteral("label")).toString().isEmpty() && !own.value(QStringLiteral("value")).toString().isEmpty();
}
// Names the record's own choice after the loaded record with its id, when the list holds one.
template <typename T, typename Name>
bool nameOwnChoice(QVariantList& items, const QList<T>& loaded, Name name) {
    // Checked again although the caller checked before its request, because the list can change
    // while the reply is on its way.
    if (!ownChoiceUnnamed(items)) return false;
    const QString id = items.first().toMap().value(QStringLiteral("value")).toString();
    for (const T& record : loaded) {
        // A match without a name is passed over too, so true means that the label really changed
        // and is worth a signal.
        if (record.id != id || name(record).isEmpty()) continue;
        items = {choice(name(record), id)};
        return true;
    }
    // Reached when the id is not on the loaded page, which is limited in size; the item then keeps
    // its id and its empty label.
    return false;
}
}  // namespace detail_transaction_crud

TransactionFinanceCrudPageController::TransactionFinanceCrudPageController(QObject* parent)
    : FinanceFormPage(parent) {}

// The base call goes first because the form below is chosen by m_stored, which load() sets.
void TransactionFinanceCrudPageController::setRecord(const QVariant& record) {
    FinanceFormPage::setRecord(record);
    initLoading();
    // The fields take the record's values from their first binding: a masked money field that
    // starts at "R$ 0,00" and then receives "R$ 3.500,00" reads the jump as typed digits.
    m_form = m_stored ? transactionFormOf(*m_stored) : newTransactionForm(QDate::currentDate());
    changed();
}

// Accepts exactly a TransactionFinanceEntity. Any other variant, an invalid one included, leaves
// m_stored as it was, and an empty m_stored means a new transaction everywhere else in this class.
bool TransactionFinanceCrudPageController::load(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<TransactionFinanceEntity>()) return false;
    m_stored = record.value<TransactionFinanceEntity>();
    return true;
}

void TransactionFinanceCrudPageController::initState() {
    using detail_transaction_crud::choice;
    if (m_stored) {
        m_form = transactionFormOf(*m_stored);
        // Each field starts with the record's own choice; the first tap loads the full list.
        m_categoryItems = {choice(m_stored->category.name, m_stored->category.id)};
        // The cost centre is optional: without an id in the form the list stays empty rather than
        // holding a blank item.
        m_costCenterItems.clear();
        if (m_form.costCenterId) m_costCenterItems.append(choice(m_stored->costCenter.title, *m_form.costCenterId));
        // A missing account id becomes an empty value, which ownChoiceUnnamed rejects, so no name
        // lookup starts for it.
        m_accountItems = {choice(m_stored->account.nickname, m_stored->account.id.value_or(QString()))};
        // True means the list holds at most the record's own choice. The flags must be set before
        // nameOwnChoices, whose replies are applied only while they are still true.
        m_categoriesNotLoaded = m_costCentersNotLoaded = m_accountsNotLoaded = true;
        nameOwnChoices();
    } else {
        m_form = newTransactionForm(QDate::currentDate());
        m_categoryItems.clear();
        m_costCenterItems.clear();
        m_accountItems.clear();
        // A new form has no own choice to protect, so the flags are down even though the lists are
        // empty.
        m_categoriesNotLoaded = m_costCentersNotLoaded = m_accountsNotLoaded = false;
    }
    emit choicesChanged();
    changed();
    // An edit skips this load because it already shows its own account. For a new form with no
    // accounts, loadAccounts goes on to the account creation page, and closes this form if the
    // user declines.
    if (!m_stored) {
        // The accounts of a new form load at start, without covering the page.
        run([this](presenter::RequestGuard guard) -> QCoro::Task<void> { co_await loadAccounts(guard); },
            {.dialog = {.title = QStringLiteral("Erro"), .owner = this}});
    }
}

// Setters also call this when they refuse a change, so that a bound control reads the kept value
// again instead of showing the rejected input.
void TransactionFinanceCrudPageController::changed() { emit formChanged(); }

// The pickers' own lists give the names; a failure leaves the field as it was, and the tap that
// loads the list shows its own error.
void TransactionFinanceCrudPageController::nameOwnChoices() {
    using namespace detail_transaction_crud;
    // Up to three of these requests can run at once in the background, so they neither report
    // errors nor mark the page busy.
    const RunOptions quiet{.presentation = Presentation::Silent, .setsBusy = false};
    // One picker's list, loaded without a word, names its own choice if the picker is still unread.
    const auto nameFrom = [this, &quiet](QVariantList* items, const bool* notLoaded, auto load, auto name) {
        // No request is made for a choice that already has a name or for an empty list.
        if (!ownChoiceUnnamed(*items)) return;
        run(
            [this, items, notLoaded, load, name](presenter::RequestGuard guard) -> QCoro::Task<void> {
                auto pending = load();
                const auto page = co_await guard(std::move(pending));
                // The flag is read through its pointer after the wait, not before it: if the user
                // opened the picker meanwhile, the fetched list is in place and this late reply
                // must not touch it.
                if (*notLoaded && nameOwnChoice(*items, page.items, name)) emit choicesChanged();
            },
            quiet);
    };
    // Categories are listed for the form's transaction type, so the form has to be filled before
    // this runs.
    nameFrom(&m_categoryItems, &m_categoriesNotLoaded,
             [this] { return Api::finance().listCategories(currentChurchId(), kChoiceLimit, 0, m_form.transactionType); },
             [](const auto& c) { return c.name; });
    nameFrom(&m_costCenterItems, &m_costCentersNotLoaded,
             [this] { return Api::finance().listCostCenter(currentChurchId(), kChoiceLimit, 0); },
             [](const auto& c) { return c.title; });
    nameFrom(&m_accountItems, &m_accountsNotLoaded, [this] { return Api::finance().listAccounts(currentChurchId(), kChoiceLimit, 0); },
             [](const auto& a) { return a.nickname; });
}

// The received value is worked out again only if updatePaidLate altered interest or fines, for
// instance fines going from 500 to 0. A date change that alters neither leaves the received value
// as it stood.
void TransactionFinanceCrudPageController::checkDateComparison() {
    const qint64 interest = m_form.interest, fines = m_form.fines;
    updatePaidLate(m_form);
    if (interest != m_form.interest || fines != m_form.fines) updateReceivedValue(m_form);
    changed();
}

void TransactionFinanceCrudPageController::setCompetenceDate(const QString& text) {
    // Equal text returns without a signal, which stops a binding from echoing its own value back.
    // This date takes no part in the lateness check, so changed() is enough.
    if (text == m_form.competenceDate) return;
    m_form.competenceDate = text;
    changed();
}

void TransactionFinanceCrudPageController::setDueDate(const QString& text) {
    if (text == m_form.dueDate) return;
    m_form.dueDate = text;
    checkDateComparison();
}

void TransactionFinanceCrudPageController::setPaymentDate(const QString& text) {
    if (text == m_form.paymentDate) return;
    m_form.paymentDate = text;
    checkDateComparison();
}

void TransactionFinanceCrudPageController::setDescription(const QString& text) {
    if (text == m_form.description) return;
    m_form.description = text;
    changed();
}

// The form keeps money as whole cents and the text is made on reading: 350000 shows as "R$
// 3.500,00".
QString TransactionFinanceCrudPageController::amountText() const { return presenter::masked::money(m_form.amount); }
QString TransactionFinanceCrudPageController::interestText() const { return presenter::masked::money(m_form.interest); }
QString TransactionFinanceCrudPageController::finesText() const { return presenter::masked::money(m_form.fines); }
QString TransactionFinanceCrudPageController::discountText() const { return presenter::masked::money(m_form.discount); }
QString TransactionFinanceCrudPageController::receivedText() const {
    return presenter::masked::money(m_form.receivedValue);
}

// The field is a reference into m_form, so it must be written before updateReceivedValue reads the
// form. Comparing cents rather than text means that two spellings of the same sum are no change,
// which also ends the echo when the field is reformatted.
void TransactionFinanceCrudPageController::setMoney(qint64& field, const QString& text) {
    const qint64 cents = presenter::masked::cents(text);
    if (cents == field) return;
    field = cents;
    updateReceivedValue(m_form);
    changed();
}

void TransactionFinanceCrudPageController::setAmountText(const QString& text) { setMoney(m_form.amount, text); }
// Interest and fines belong to a late payment only.
void TransactionFinanceCrudPageController::setInterestText(const QString& text) {
    // For a payment that is not late the typed text is dropped, and the signal makes the field
    // show the stored sum again.
    if (m_form.isPaidLate) setMoney(m_form.interest, text);
    else changed();
}
void TransactionFinanceCrudPageController::setFinesText(const QString& text) {
    if (m_form.isPaidLate) setMoney(m_form.fines, text);
    else changed();
}
void TransactionFinanceCrudPageController::setDiscountText(const QString& text) { setMoney(m_form.discount, text); }

void TransactionFinanceCrudPageController::setCategoryId(const QString& id) {
    m_form.categoryId = detail_transaction_crud::idOrNone(id);
    changed();
}
void TransactionFinanceCrudPageController::setCostCenterId(const QString& id) {
    m_form.costCenterId = detail_transaction_crud::idOrNone(id);
    changed();
}
void TransactionFinanceCrudPageController::setAccountId(const QString& id) {
    m_form.accountId = detail_transaction_crud::idOrNone(id);
    changed();
}

// Either way the payment starts over: today, the whole amount, nothing added or taken off.
void TransactionFinanceCrudPageController::setPaid(bool on) {
    // With interest, fines and discount at zero the received value equals the amount, so it is
    // copied directly: an amount of 350000 gives 350000 received. The new payment date must be in
    // place before updatePaidLate settles the late flag.
    m_form.isPaid = on;
    m_form.paymentDate = presenter::dates::formatDay(QDate::currentDate());
    m_form.interest = m_form.fines = m_form.discount = 0;
    m_form.receivedValue = m_form.amount;
    updatePaidLate(m_form);
    changed();
}

// Recurrence can be set on a new transaction only. This and the other recurrence setters refuse
// while editing, yet still signal so that the control falls back to the stored state.
void TransactionFinanceCrudPageController::setRecurring(bool on) {
    if (editing()) return changed();
    m_form.isRecurring = on;
    changed();
}

void TransactionFinanceCrudPageController::setRecurrenceType(const QString& type) {
    if (editing()) return changed();
    m_form.recurrenceType = detail_transaction_crud::idOrNone(type);
    changed();
}

// Kept as typed, like the count below; nothing is parsed or rejected here.
void TransactionFinanceCrudPageController::setRecurrenceInterval(const QString& text) {
    if (editing()) return changed();
    m_form.recurrenceInterval = text;
    changed();
}

void TransactionFinanceCrudPageController::setRecurrenceEndDate(const QString& text) {
    if (editing()) return changed();
    m_form.recurrenceEndDate = text;
    changed();
}

void TransactionFinanceCrudPageController::setRecurrenceCount(const QString& text) {
    if (editing()) return changed();
    m_form.recurrenceCount = text;
    changed();
}

// Flips the flag alone. The end date and count texts both stay in the form, so switching back
// brings the earlier entry into view again.
void TransactionFinanceCrudPageController::setLimitByEndDate(bool on) {
    if (editing()) return changed();
    m_form.limitByEndDate = on;
    changed();
}

void TransactionFinanceCrudPageController::setPaymentMethod(const QString& name) {
    m_form.paymentMethod = detail_transaction_crud::idOrNone(name);
    changed();
}

QVariantList TransactionFinanceCrudPageController::paymentMethodItems() const {
    return detail_transaction_crud::choicesOf(paymentMethods());
}
QVariantList TransactionFinanceCrudPageController::recurrenceTypeItems() const {
    return detail_transaction_crud::choicesOf(recurrenceTypes());
}

void TransactionFinanceCrudPageController::changeType(const QString& type) {
    if (editing()) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Não é possível alterar um tipo de receita"));
        return changed();
    }
    // Tapping the current type must not wipe the form, and a value other than the two known types
    // is ignored, so neither gets past this line.
    if (type == m_form.transactionType || (type != QLatin1String("income") && type != QLatin1String("expense"))) return;
    // Categories belong to one type: they load again on the next tap. The rest of the
    // payment starts over; account, description, method and recurrence stay.
    const QString today = presenter::dates::formatDay(QDate::currentDate());
    m_form.transactionType = type;
    m_form.categoryId.reset();
    m_form.costCenterId.reset();
    // Only the category list is emptied, as it was fetched for the old type. Cost centres are not
    // listed by type, so their list stays and just the selection is cleared.
    m_categoryItems.clear();
    m_form.isPaid = false;
    m_form.competenceDate = m_form.dueDate = m_form.paymentDate = today;
    m_form.amount = m_form.interest = m_form.fines = m_form.discount = m_form.receivedValue = 0;
    m_form.isPaidLate = false;
    emit choicesChanged();
    changed();
}

// Everything after the first wait needs a successful reply, so a failed request leaves the list,
// the flag and the selection untouched.
void TransactionFinanceCrudPageController::fetchCategories() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::finance().listCategories(currentChurchId(), kChoiceLimit, 0, m_form.transactionType);
            const auto page = co_await guard(std::move(pending));
            presenter::UiFeedback::instance()->removeAll();
            // Lowered before the list is replaced; from here on a late reply from nameOwnChoices
            // is ignored.
            m_categoriesNotLoaded = false;
            m_categoryItems.clear();
            for (const CategoryFinanceEntity& c : page.items) m_categoryItems.append(detail_transaction_crud::choice(c.name, c.id));
            // The earlier selection is dropped even if the new list contains it, and the user
            // picks again from the field that gets the focus below.
            m_form.categoryId.reset();
            emit choicesChanged();
            changed();
            // The focus request waits 100 ms after choicesChanged, which gives the view time to
            // take in the new items first.
            auto pending2 = pauseFor(std::chrono::milliseconds(100));
            co_await guard(std::move(pending2));
            emit focusRequested(QStringLiteral("category"));
        },
        detail_transaction_crud::withOverlay(this));
}

// Follows the same steps as fetchCategories, but the list does not depend on the transaction type.
// A cost centre without an id gets an empty value, which setCostCenterId reads as no selection.
void TransactionFinanceCrudPageController::fetchCostCenters() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::finance().listCostCenter(currentChurchId(), kChoiceLimit, 0);
            const auto page = co_await guard(std::move(pending));
            presenter::UiFeedback::instance()->removeAll();
            m_costCentersNotLoaded = false;
            m_costCenterItems.clear();
            for (const CostCenterFinanceEntity& c : page.items)
                m_costCenterItems.append(detail_transaction_crud::choice(c.title, c.id.value_or(QString())));
            m_form.costCenterId.reset();
            emit choicesChanged();
            changed();
            auto pending2 = pauseFor(std::chrono::milliseconds(100));
            co_await guard(std::move(pending2));
            emit focusRequested(QStringLiteral("costCenter"));
        },
        detail_transaction_crud::withOverlay(this));
}

// Shares loadAccounts with the start of a new form, but covers the page while it runs because the
// user is waiting on a tap.
void TransactionFinanceCrudPageController::fetchAccounts() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> { co_await loadAccounts(guard); },
        detail_transaction_crud::withOverlay(this));
}

// Fills the account picker and settles the selection. Past the early return there is at least one
// account, either from the service or just created.
QCoro::Task<void> TransactionFinanceCrudPageController::loadAccounts(presenter::RequestGuard guard) {
    auto pending = Api::finance().listAccounts(currentChurchId(), kChoiceLimit, 0);
    auto page = co_await guard(std::move(pending));
    QList<AccountFinanceEntity> accounts = page.items;
    if (accounts.isEmpty()) {
        const std::optional<AccountFinanceEntity> created = co_await getFirstAccount(guard);
        if (!created) {
            // The user declined to create an account, so the page closes with an invalid variant,
            // meaning no record.
            close(QVariant());
            co_return;
        }
        // The new account is used as returned, which saves a second listing.
        accounts.append(*created);
    }
    presenter::UiFeedback::instance()->removeAll();
    m_accountsNotLoaded = false;
    m_accountItems.clear();
    for (const AccountFinanceEntity& a : accounts)
        m_accountItems.append(detail_transaction_crud::choice(a.nickname, a.id.value_or(QString())));
    // An edit stays on its own account: the first of the list would move the transaction.
    const bool keepOwn = editing() && m_form.accountId && !m_form.accountId->isEmpty();
    // The list is limited, so an edit's account may be missing from it. With own account "a7" and
    // a page of "a1", "a2", the picker becomes "a7", "a1", "a2" and the form stays on "a7".
    if (keepOwn && !detail_transaction_crud::containsValue(m_accountItems, *m_form.accountId))
        m_accountItems.prepend(detail_transaction_crud::choice(m_stored->account.nickname, *m_form.accountId));
    // Otherwise the first account is selected. An edit whose account id is missing or empty takes
    // this path too.
    if (!keepOwn && !m_accountItems.isEmpty())
        m_form.accountId = m_accountItems.first().toMap().value(QStringLiteral("value")).toString();
    emit choicesChanged();
    changed();
}

// Repeats until an account is created or the user gives up, which returns nullopt.
QCoro::Task<std::optional<AccountFinanceEntity>> TransactionFinanceCrudPageController::getFirstAccount(presenter::RequestGuard guard) {
    for (;;) {
        presenter::UiFeedback::instance()->showToast(
            QStringLiteral("É necessário cadastrar uma conta bancária antes de prosseguir"));
        const QString location = QStringLiteral("/igreja/") + currentChurchId() +
                                 QStringLiteral("/manager/finance/accounts/new");
        auto pending2 = navigatorKey()->pushForResult(location, QVariant());
        const QVariant result = co_await guard(std::move(pending2));
        // Only a returned account entity counts as success; leaving the page in any other way
        // leads to the question below.
        if (result.metaType() == QMetaType::fromType<AccountFinanceEntity>()) co_return result.value<AccountFinanceEntity>();
        emit firstAccountDialogRequested();
        // answerFirstAccount resumes this wait through the signal. The answer has to come after
        // the wait has begun, since a signal emitted earlier is not caught.
        const bool again = co_await qCoro(this, &TransactionFinanceCrudPageController::firstAccountAnswered);
        // The signal wait does not go through the guard, so the guard is consulted by hand before
        // the loop acts on the answer.
        guard.endUnlessCurrent();
        if (!again) break;
    }
    co_return std::nullopt;
}

void TransactionFinanceCrudPageController::answerFirstAccount(bool createAccount) { emit firstAccountAnswered(createAccount); }

// Nullopt means the rules found nothing to object to. Today's date is passed in, so the verdict
// can depend on the day of saving.
FinanceFormPage::TitledProblem TransactionFinanceCrudPageController::titledProblem() const {
    const std::optional<QString> problem = transactionProblem(m_form, QDate::currentDate());
    if (!problem) return std::nullopt;
    return std::pair{QStringLiteral("Erro"), *problem};
}

// An update is built from the form together with the stored record, an insert from the form and
// the current user's id. Both yield the stored record as a variant.
QCoro::Task<QVariant> TransactionFinanceCrudPageController::submit() const {
    const QString church = currentChurchId();
    if (m_stored) return presenter::storedRecord(Api::finance().updateTransaction(updateRequestOf(m_form, *m_stored, church)));
    return presenter::storedRecord(Api::finance().insertTransaction(insertRequestOf(m_form, church, detail_transaction_crud::userId())));
}

// Needs a loaded record: m_stored is dereferenced without a check, so this must not be called for
// a new transaction.
QCoro::Task<bool> TransactionFinanceCrudPageController::removeRecord() const {
    return Api::finance().deleteTransaction(m_stored->id);
}

QString TransactionFinanceCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Item atualizado") : QStringLiteral("Item salvo");
}

presenter::ErrorSink::DialogOptions TransactionFinanceCrudPageController::saveFailureDialog() const {
    return {.title = QStringLiteral("Erro")};
}

}  // namespace velmar::finance

#include "moc_transaction_finance_crud_page_controller.cpp"
