/*
 * Turns a stored or new transaction into the texts and cents a form edits, and the edited form
 * back into an insert or update request. A form starts in newTransactionForm or transactionFormOf,
 * transactionProblem judges it, and insertRequestOf or updateRequestOf builds what is sent. The
 * functions share no state; all of it travels in the TransactionForm. After an edit to a date or
 * an amount, updatePaidLate has to run before updateReceivedValue, because it may clear interest
 * and fines that the received value adds up.
 */
#include "dashboard/features/finance/transaction_form.h"

#include "core/features/finance/domain/rules/transaction_presentation.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/utils/qz_format.h"

#include <QDateTime>
#include <algorithm>
#include <QTimeZone>

namespace velmar::finance {

namespace detail_transaction_form {
// No value means the text did not read as a day: updatePaidLate then takes the payment as not
// late, while transactionProblem refuses such a due or competence date.
std::optional<QDate> dayOf(const QString& text) { return presenter::dates::parseTyped(text.trimmed()); }

// A whole number typed in a digits field; none for anything else.
std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    // Empty text, "1,5" and a number too large for 64 bits all clear ok and give none. Zero and
    // negative numbers pass, so callers check the range themselves.
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString shownDay(const QString& serviceText) {
    return QzFormat::convertDate(serviceText, QStringLiteral("dd/MM/yyyy"));
}

// Only exactly 1 is singular, so 0 reads "0 meses". The words come in as UTF-8 because of accents
// such as in "mês".
QString plural(qint64 n, const char* one, const char* many) {
    return n == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many);
}
}  // namespace detail_transaction_form

TransactionForm newTransactionForm(const QDate& today) {
    TransactionForm f;
    const QString day = presenter::dates::formatDay(today);
    // Equal dates already satisfy the order checks of transactionProblem, so an untouched new form
    // never fails on its dates.
    f.competenceDate = f.dueDate = f.paymentDate = day;
    return f;
}

TransactionForm transactionFormOf(const TransactionFinanceEntity& t) {
    using detail_transaction_form::shownDay;
    TransactionForm f;
    // This flag switches transactionProblem to the rules for edits. isPaidLate keeps its default
    // false here until updatePaidLate runs.
    f.editing = true;
    f.transactionType = t.type;
    f.competenceDate = shownDay(t.competenceDate);
    f.dueDate = shownDay(t.dueDate);
    f.paymentDate = t.paymentDate ? shownDay(*t.paymentDate) : QString();
    // The stored received amount is shown as it is; it is recomputed only when updateReceivedValue
    // runs.
    f.receivedValue = t.transactionAmount.value_or(0);
    f.amount = t.amount;
    f.interest = t.interest.value_or(0);
    f.fines = t.fines.value_or(0);
    f.discount = t.discount.value_or(0);
    f.description = t.description.value_or(QString());
    // Any other status opens as unpaid, and fillHead sends it back as "open" unless the user marks
    // it paid.
    f.isPaid = t.status == QLatin1String("paid");
    f.categoryId = t.category.id;
    if (t.costCenter.id && !t.costCenter.id->isEmpty()) f.costCenterId = t.costCenter.id;
    f.accountId = t.account.id;
    f.isRecurring = t.isRecurring.value_or(false);
    f.recurrenceType = t.recurrenceType;
    f.recurrenceInterval = QString::number(t.recurrenceInterval.value_or(1));
    f.recurrenceEndDate = t.recurrenceEndDate.value_or(QString());
    f.recurrenceCount = t.recurrenceCount ? QString::number(*t.recurrenceCount) : QString();
    // The presence of a stored end date decides which limit the form shows; without one it shows
    // the number of occurrences.
    f.limitByEndDate = t.recurrenceEndDate.has_value();
    if (t.paymentMethod) {
        const auto& methods = paymentMethods();
        const bool known = std::any_of(methods.begin(), methods.end(),
                                       [&](const Choice& c) { return c.value == *t.paymentMethod; });
        f.paymentMethod = known ? *t.paymentMethod : QStringLiteral("other");
    }
    return f;
}

void updatePaidLate(TransactionForm& f) {
    const auto due = detail_transaction_form::dayOf(f.dueDate);
    const auto paid = detail_transaction_form::dayOf(f.paymentDate);
    // With the due date 10/05/2024, a payment on 10/05/2024 is on time and one on 11/05/2024 is
    // late.
    f.isPaidLate = due && paid && *paid > *due;
    if (!f.isPaidLate) f.interest = f.fines = 0;
}

void updateReceivedValue(TransactionForm& f) {
    // The cut changes the form itself, so the field shows it too. Amount 10000, interest 200 and
    // discount 12000 become discount 10000 and received 200.
    if (f.discount > f.amount) f.discount = f.amount;
    f.receivedValue = std::max<qint64>(0, f.amount + f.interest + f.fines - f.discount);
}

QString recurrenceSummary(const TransactionForm& f) {
    using detail_transaction_form::plural;
    const auto typed = detail_transaction_form::wholeNumber(f.recurrenceInterval);
    // An interval that does not read counts as 1, so the sentence stays complete while the user is
    // still typing.
    const qint64 n = typed.value_or(1);
    const QString type = f.recurrenceType.value_or(QString());
    QString unit = QStringLiteral("período");
    if (type == QLatin1String("monthly")) unit = plural(n, "mês", "meses");
    else if (type == QLatin1String("weekly")) unit = plural(n, "semana", "semanas");
    else if (type == QLatin1String("yearly")) unit = plural(n, "ano", "anos");
    QString text = QStringLiteral("A transação será repetida a cada %1 %2").arg(n).arg(unit);
    if (f.limitByEndDate) {
        text += f.recurrenceEndDate.isEmpty() ? QStringLiteral(", com data de término não definida")
                                              : QStringLiteral(", até ") + f.recurrenceEndDate;
    } else {
        // An unreadable count becomes 0 and shares the text for counts below 2, the same counts
        // transactionProblem refuses. 12 gives ", por 12 vezes".
        const qint64 c = detail_transaction_form::wholeNumber(f.recurrenceCount).value_or(0);
        text += c < 2 ? QStringLiteral(", com quantidade de ocorrências indefinida")
                      : QStringLiteral(", por %1 vezes").arg(c);
    }
    return text;
}

std::optional<QString> transactionProblem(const TransactionForm& f, const QDate& today) {
    using detail_transaction_form::dayOf;
    using detail_transaction_form::wholeNumber;
    const QString description = f.description.trimmed();
    // A blank description is allowed. The length is taken after trimming, so " ab " counts as 2
    // and is refused.
    if (!description.isEmpty() && description.size() < 3)
        return QStringLiteral("A descrição deve ter pelo menos 3 caracteres.");
    // An edit sends the stored recurrence back unchanged, so it is not judged again.
    if (f.isRecurring && !f.editing) {
        if (!f.recurrenceType || f.recurrenceType->isEmpty()) return QStringLiteral("Selecione o tipo de recorrência");
        const auto interval = wholeNumber(f.recurrenceInterval);
        if (!interval || *interval < 1) return QStringLiteral("Intervalo deve ser maior que zero");
        // Only the chosen kind of limit is checked, since insertRequestOf sends only that one.
        if (!f.limitByEndDate) {
            const auto count = wholeNumber(f.recurrenceCount);
            if (!count || *count <= 1) return QStringLiteral("Quantidade de ocorrências deve ser maior que 1");
        } else if (f.recurrenceEndDate.trimmed().isEmpty()) {
            return QStringLiteral("Informe a data fim da recorrência");
        }
    }
    for (const qint64 value : {f.amount, f.interest, f.fines, f.discount, f.receivedValue})
        if (value < 0) return QStringLiteral("Os valores monetários não podem ser negativos.");
    if (!f.categoryId || f.categoryId->trimmed().isEmpty())
        return QStringLiteral("É necessário informar uma categoria para o lançamento.");
    const auto competence = dayOf(f.competenceDate);
    const auto due = dayOf(f.dueDate);
    // Tells a blank payment date, which is allowed, from one that was typed but does not read,
    // which is refused even on an unpaid transaction.
    const bool paymentTyped = !f.paymentDate.trimmed().isEmpty();
    const auto payment = dayOf(f.paymentDate);
    if (!competence || !due || (paymentTyped && !payment))
        return QStringLiteral("Data(s) inválida(s). Verifique as datas informadas.");
    // Both dates hold a value here because the check above has returned otherwise. The same day
    // passes.
    if (*due < *competence) return QStringLiteral("A data de vencimento não pode ser anterior à data de competência.");
    // The payment date only counts for a paid transaction: an unpaid one sends none.
    if (f.isPaid && payment) {
        // A new entry is checked against the competence date, an edit against today; a payment on
        // the boundary day itself passes.
        if (!f.editing && *payment < *competence)
            return QStringLiteral("A data de pagamento/recebimento não pode ser anterior à data de competência.");
        if (f.editing && *payment > today)
            return QStringLiteral("A data de pagamento/recebimento não pode ser uma data futura.");
    }
    return std::nullopt;
}

QString serviceDay(const QDate& day) {
    const QDateTime local(day, QTime(0, 0), QTimeZone::systemTimeZone());
    // The conversion to UTC must come before the "Z" is added, since the format writes no zone. At
    // UTC+2, 10/05/2024 becomes "2024-05-09T22:00:00.000Z", the day before in UTC but still the
    // same local day.
    return local.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

namespace detail_transaction_form {
QString serviceDayOf(const QString& text) {
    const auto day = dayOf(text);
    // An unreadable day becomes an empty string, so transactionProblem has to pass before a
    // request is built.
    return day ? serviceDay(*day) : QString();
}
std::optional<QString> paymentDateOf(const TransactionForm& f) {
    const auto day = dayOf(f.paymentDate);
    // The form may keep a payment date while unpaid; it is dropped here and not sent.
    if (!f.isPaid || !day) return std::nullopt;
    return serviceDay(*day);
}
// What both requests carry alike: type, status, the two dates, amount, church and account.
template <typename Request>
void fillHead(Request& t, const TransactionForm& f, const QString& church) {
    t.type = f.transactionType;
    t.status = f.isPaid ? QStringLiteral("paid") : QStringLiteral("open");
    t.dueDate = serviceDayOf(f.dueDate);
    t.competenceDate = serviceDayOf(f.competenceDate);
    t.amount = f.amount;
    t.church = church;
    // A missing account goes out as an empty string, while category and cost center go through
    // nonBlank and stay unset.
    t.account = f.accountId.value_or(QString());
}
std::optional<QString> nonBlank(const std::optional<QString>& id) {
    // Trimming serves only the test; an id that passes is returned unchanged.
    if (!id || id->trimmed().isEmpty()) return std::nullopt;
    return id;
}
}  // namespace detail_transaction_form

FinanceApi::NewTransaction insertRequestOf(const TransactionForm& f, const QString& church, const QString& user) {
    using namespace detail_transaction_form;
    FinanceApi::NewTransaction t;
    fillHead(t, f, church);
    t.category = nonBlank(f.categoryId);
    t.user = user;
    // An unpaid insert leaves these four values at the request's defaults, where updateRequestOf
    // writes them out.
    if (f.isPaid) {
        t.transactionAmount = f.receivedValue;
        t.interest = f.interest;
        t.fines = f.fines;
        t.discount = f.discount;
    }
    t.description = f.description;
    t.costCenter = nonBlank(f.costCenterId);
    t.paymentDate = paymentDateOf(f);
    t.paymentMethod = f.paymentMethod;
    t.isRecurring = f.isRecurring;
    if (f.isRecurring) {
        t.recurrenceType = f.recurrenceType;
        t.recurrenceInterval = wholeNumber(f.recurrenceInterval);
        if (f.limitByEndDate) t.recurrenceEndDate = f.recurrenceEndDate;
        else t.recurrenceCount = wholeNumber(f.recurrenceCount);
    }
    return t;
}

FinanceApi::TransactionChanges updateRequestOf(const TransactionForm& f, const TransactionFinanceEntity& stored,
                                               const QString& church) {
    using namespace detail_transaction_form;
    FinanceApi::TransactionChanges t;
    t.id = stored.id;
    fillHead(t, f, church);
    t.costCenter = nonBlank(f.costCenterId);
    t.category = nonBlank(f.categoryId);
    t.paymentDate = paymentDateOf(f);
    t.paymentMethod = f.paymentMethod;
    t.description = f.description;
    // The recurrence comes from the stored record, not from the form's texts, so nothing shown in
    // those fields can alter it.
    t.isRecurring = stored.isRecurring;
    t.recurrenceType = stored.recurrenceType;
    t.recurrenceInterval = stored.recurrenceInterval;
    t.recurrenceCount = stored.recurrenceCount;
    t.recurrenceEndDate = stored.recurrenceEndDate;
    // Back to unpaid, the transaction loses its payment figures: amount 10000 with interest 200 is
    // sent as 10000 with interest, fines and discount 0.
    t.transactionAmount = f.isPaid ? f.receivedValue : f.amount;
    t.interest = f.isPaid ? f.interest : 0;
    t.fines = f.isPaid ? f.fines : 0;
    t.discount = f.isPaid ? f.discount : 0;
    // The form has no fields for these values, so they are copied from the stored record to keep
    // the update from leaving them out.
    t.fileUrl = stored.fileUrl;
    t.observation = stored.observation;
    t.isReconciled = stored.isReconciled;
    t.exchangeRate = stored.exchangeRate;
    t.taxAmount = stored.taxAmount;
    return t;
}

}  // namespace velmar::finance
