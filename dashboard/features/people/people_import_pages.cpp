/*
 * Runs an import of people over two pages: the first holds the address of an uploaded file and two
 * options and sends them to the people API, the second shows the reply. The typed result travels
 * from importPeople through the navigator as a QVariant into setRecord, which splits it into three
 * row lists, while the totals are read from the stored result. An upload has to reach onUploaded
 * first, since importPeople sends nothing without a file address. The format guide is fixed text
 * and depends on neither page's state.
 */
#include "dashboard/features/people/people_import_pages.h"

#include "dashboard/features/people/people_list_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::people {

namespace detail_people_import_pages {
// The intro is the first element joined, so the separator also stands between it and the first
// form: with the default one, the "UF (Estado)" entry reads "Aceitamos no seguinte formato:", a
// line break, then "XX". The literals hold accented letters, hence the UTF-8 conversion.
QVariantMap guideEntry(const char* heading, const char* intro, std::initializer_list<const char*> forms,
                       const char* separator = "\n") {
    QStringList lines{QString::fromUtf8(intro)};
    for (const char* f : forms) lines << QString::fromUtf8(f);
    return {{QStringLiteral("heading"), QString::fromUtf8(heading)},
            {QStringLiteral("text"), lines.join(QString::fromUtf8(separator))}};
}

QVariantList lineRows(const QList<PeopleImportsResultItemEntity>& items) {
    QVariantList rows;
    for (const PeopleImportsResultItemEntity& item : items)
        rows << QVariantMap{{QStringLiteral("title"), QStringLiteral("Linha ") + QString::number(item.line)},
                            {QStringLiteral("message"), item.message}};
    return rows;
}
}  // namespace detail_people_import_pages

QVariantList ImportPeoplePageController::formatGuide() {
    using detail_people_import_pages::guideEntry;
    const char* any = "Aceitamos qualquer um dos seguintes formatos:";
    // The empty strings are blank lines: joined with line breaks, an empty form between two others
    // leaves one empty line between the schooling levels. The leading one sets the intro apart in
    // the same way.
    QVariantMap schooling = guideEntry(
        "Escolaridade", any,
        {"", "Não informado, Nao informado, Nenhum, Nenhuma, NotProvided", "",
         "Educacao infantil, educação infantil, pré-escola, pre-escola, pre escola, creche, earlychildhoodeducation", "",
         "Ensino fundamental incompleto, ef incompleto, fundamental incompleto, incompleteelementaryschool", "",
         "Ensino fundamental completo, ef completo, fundamental completo, completeelementaryschool", "",
         "Ensino médio incompleto, ensino medio incompleto, em incompleto, medio incompleto, incompletehighschool", "",
         "Ensino médio completo, ensino medio completo, em completo, medio completo, completehighschool", "",
         "Ensino superior incompleto, superior incompleto, incompleteundergraduate", "",
         "Ensino superior completo, superior completo, completeundergraduate", "",
         "Pós-graduação, Pos-graduação, Pos graduacao, Pós graduação, Pos-graduacao, Postgraduate", "",
         "Mestrado, Masters", "", "Doutorado, Doctorate"});
    // Built on the first call and kept for the life of the program; later calls return this same
    // list. The order of the entries is the order of the guide, with schooling last.
    static const QVariantList guide{
        guideEntry("Datas", "Aceitamos datas nos seguintes formatos:", {"DD-MM-AAAA", "DD/MM/AAAA", "AAAA-MM-DD", "AAAA/MM/DD"}),
        guideEntry("CPF (Número do Documento)", "Aceitamos nos seguintes formatos:",
                   {"XXX.XXX.XXX-XX", "XXXXXXXXX-XX", "XXXXXXXXXXX"}),
        guideEntry("Telefones", "Aceitamos nos seguintes formatos:",
                   {"(XX) XXXXX-XXXX", "(XX) XXXXX XXXX", "(XX) XXXXXXXXX", "XXXXXXXXXXX", "XX XXXXX-XXXX", "XX XXXXX XXXX",
                    "+XXX... internacionais"}),
        guideEntry("CEP (Código postal)", "Aceitamos nos seguintes formatos:", {"XX.XXX-XXX", "XXXXX-XXX", "XXXXXXXX"}),
        guideEntry("UF (Estado)", "Aceitamos no seguinte formato:", {"XX"}),
        guideEntry("Sexo", any, {"Masculino, Homem, Male, M", "Feminino, Mulher, Female, F"}),
        guideEntry("Tipo de perfil", any,
                   {"Membro, Member, M", "Visitante, Visitor, V", "Frequentador, Participante, Attendee, F, P, A"}),
        guideEntry("Estado civil", any,
                   {"Solteiro, Solteira, Single, Solteiro(a)", "Casado, Casada, Married, Casado(a)",
                    "Divorciado, Divorciada, Divorced, Divorciado(a)",
                    "Viuvo, Viúvo, Viúva, Viuva, Widower, Viúvo(a), Viuvo(a)", "Separado, Separada, Separated, Separado(a)"}),
        guideEntry("Forma de entrada", any,
                   {"Batismo, Baptism", "Transferência, Transferencia, Transfer", "Aclamação, Aclamacao, Acclamation",
                    "Reconciliação, Reconciliacao, Reconciliation", "Jurisdição, Jurisdicao, Jurisdiction"}),
        guideEntry("Tipo sanguíneo", any, {"A+, A-, B+, B-, O+, O-, AB+, AB-"}),
        schooling};
    return guide;
}

void ImportPeoplePageController::onUploaded(const QStringList& urls) {
    // The emptiness test must come first, because first() needs an element. An address equal to
    // the one held emits nothing, and addresses after the first are ignored.
    if (urls.isEmpty() || urls.first() == m_fileUrl) return;
    m_fileUrl = urls.first();
    emit fileUrlChanged();
}

void ImportPeoplePageController::importPeople() {
    if (!Valid::text(m_fileUrl)) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Por favor, selecione um arquivo para prosseguir."));
        return;
    }
    // The church, the file and both options are copied before the task is created, so a toggle or
    // a new upload while it is pending changes the members but not the values this import was
    // started with.
    const QString church = currentChurchId();
    const QString file = m_fileUrl;
    const bool allowInvalid = m_allowInvalidData;
    const bool newNumber = m_generateNewMemberNumber;
    run(
        [church, file, allowInvalid, newNumber](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::people().import(church, file, allowInvalid, newNumber);
            // If the awaited request throws, the navigation below is not reached, so this page
            // stays with its file and options and the user can try again.
            const PeopleImportsResultEntity result = co_await guard(std::move(call));
            // Back from the results skips this page.
            co_await navigatorKey()->replaceTop(peopleRoute(QStringLiteral("/import/results")),
                                                             QVariant::fromValue(result));
        },
        RunOptions{.overlay = true});
}

ResultImportPeoplePageController::ResultImportPeoplePageController(QObject* parent) : QObject(parent) {
    // The loop variable is a reference to the pointer, so the assignment fills m_lines itself,
    // whose elements have no value before this. Each model is a child of the controller and is
    // deleted with it. The three pointers never change afterwards, which the CONSTANT properties
    // rely on: new results refill the models.
    for (auto*& model : m_lines) {
        model = new presenter::RecordListModel(this);
        model->setRoleKeys({QStringLiteral("title"), QStringLiteral("message")});
    }
}

void ResultImportPeoplePageController::setRecord(const QVariant& record) {
    using detail_people_import_pages::lineRows;
    // The type must match exactly; an empty QVariant or another type becomes a default result
    // instead of whatever a conversion might yield.
    m_result = record.metaType() == QMetaType::fromType<PeopleImportsResultEntity>() ? record.value<PeopleImportsResultEntity>()
                                                                                      : PeopleImportsResultEntity{};
    // The indexes are fixed by the getters in the header: 0 is success, 1 incomplete, 2 error. All
    // three models are refilled before recordChanged, so a handler of that signal sees the totals
    // and the rows of the same import.
    m_lines[0]->setRecords(lineRows(m_result.successList));
    m_lines[1]->setRecords(lineRows(m_result.incompleteList));
    m_lines[2]->setRecords(lineRows(m_result.errorList));
    emit recordChanged();
}

// The numbers come from the result's own total fields and are not counted from the three lists, so
// the two can differ. They are passed on as plain text.
QVariantList ResultImportPeoplePageController::totals() const {
    auto total = [](const char* title, qint64 value) {
        return QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)}, {QStringLiteral("value"), QString::number(value)}};
    };
    return {total("Linhas", m_result.totalFilledLines), total("Sucesso", m_result.totalSuccess),
            total("Incompletos", m_result.totalIncomplete), total("Erros", m_result.totalError)};
}

}  // namespace velmar::people

#include "moc_people_import_pages.cpp"
