/*
 * Holds the ticked report columns, grouped in sections, together with a people filter, and
 * requests a report link from them. m_checked and m_open run parallel to exportFieldGroups():
 * section and field indexes mean the same in all three, which the methods rely on when they index
 * one by another. download turns the ticks into field keys, awaits the link, opens it and then
 * emits downloaded. A second, small controller keeps a link and opens it on request.
 */
#include "dashboard/features/people/export_report_list_controller.h"

#include "dashboard/features/people/people_links.h"
#include "dashboard/features/people/people_list_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/presenter/state/modal_answer.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QPointer>

namespace velmar::people {

// The order here sets both the order of the sections shown and that of the keys sent. The list is
// built once and never changes, so callers may keep references into it.
const QList<ExportFieldGroup>& exportFieldGroups() {
    static const QList<ExportFieldGroup> groups{
        {QStringLiteral("Dados da Pessoa"),
         {{"name", "Nome completo"},
          {"email", "Endereço de e-mail"},
          {"phone", "Número de telefone"},
          {"birthday", "Data de aniversário"},
          {"documentType", "Tipo do documento"},
          {"documentNumber", "Número do documento"},
          {"bloodType", "Tipo sanguíneo"},
          {"schooling", "Escolaridade"},
          {"maritalStatus", "Estado civil"},
          {"occupation", "Profissão"},
          {"gender", "Sexo"}}},
        {QStringLiteral("Dados do Vínculo com a Igreja"),
         {{"role", "Perfil na igreja"},
          {"admissionType", "Tipo de entrada"},
          {"registrationNumber", "Número da pessoa"},
          {"tags", "Tags"},
          {"note", "Anotações"},
          {"receptionDate", "Data de recepção"},
          {"acceptedJesus", "Data que aceitou Jesus"},
          {"memberSince", "Data em que começou ser membro"},
          {"shutdownDate", "Data de desligamento"}}},
        {QStringLiteral("Dados do Endereço"),
         {{"postalCode", "CEP (Código postal)"},
          {"road", "Rua (Logradouro)"},
          {"neighborhood", "Bairro"},
          {"city", "Cidade"},
          {"state", "Estado (UF)"},
          {"country", "País"},
          {"latitude", "Latitude"},
          {"longitude", "Longitude"},
          {"number", "Número"},
          {"complement", "Complemento"},
          {"referencePoint", "Ponto de referência"}}}};
    return groups;
}

// Counts criteria, not values: two genders with ages 18 to 120 give 2, one for the genders and one
// for the age range. Ages count only when narrower than 0 to 120, and an empty search name counts
// as none.
int countActiveFilters(const PeopleFilterValues& v) {
    return int(!v.genders.isEmpty()) + int(v.searchName && !v.searchName->isEmpty()) + int(!v.maritalStatuses.isEmpty()) +
           int(!v.admissionTypes.isEmpty()) + int(!v.roles.isEmpty()) + int(!v.schoolings.isEmpty()) +
           int(v.ageStart > 0 || v.ageEnd < 120);
}

// Sizes both lists from the groups, so a field added there needs no change here. Every field
// starts ticked and every section closed.
ExportReportListController::ExportReportListController(QObject* parent) : PageController(parent) {
    for (const ExportFieldGroup& g : exportFieldGroups()) {
        m_checked.append(QList<bool>(g.fields.size(), true));
        m_open.append(false);
    }
}

QVariantList ExportReportListController::sections() const {
    QVariantList out;
    const auto& groups = exportFieldGroups();
    for (qsizetype s = 0; s < groups.size(); ++s) {
        QVariantList fields;
        for (qsizetype f = 0; f < groups[s].fields.size(); ++f)
            fields.append(QVariantMap{{QStringLiteral("key"), groups[s].fields[f].first},
                                      {QStringLiteral("label"), groups[s].fields[f].second},
                                      {QStringLiteral("checked"), m_checked[s][f]}});
        out.append(QVariantMap{{QStringLiteral("title"), groups[s].title},
                               {QStringLiteral("open"), m_open[s]},
                               {QStringLiteral("allSelected"), !m_checked[s].contains(false)},
                               {QStringLiteral("fields"), fields}});
    }
    return out;
}

void ExportReportListController::toggleOpen(int section) {
    if (section < 0 || section >= m_open.size()) return;
    m_open[section] = !m_open[section];
    emit sectionsChanged();
}

void ExportReportListController::toggleAll(int section) {
    if (section < 0 || section >= m_checked.size()) return;
    // One unticked field is enough to tick them all: with 10 of 11 ticked the first call gives 11,
    // the next gives 0.
    const bool value = m_checked[section].contains(false);
    m_checked[section].fill(value);
    emit sectionsChanged();
}

void ExportReportListController::setField(int section, const QString& key, bool checked) {
    if (section < 0 || section >= m_checked.size()) return;
    const auto& fields = exportFieldGroups()[section].fields;
    for (qsizetype f = 0; f < fields.size(); ++f) {
        // A state that is already set emits nothing, so a check box that reports back the value it
        // was just given can't start a loop of signals.
        if (fields[f].first != key || m_checked[section][f] == checked) continue;
        m_checked[section][f] = checked;
        emit sectionsChanged();
    }
}

void ExportReportListController::applyFilters(const QVariant& result) {
    // The sheet's result reaches here from QML as a script value, not as a map.
    const std::optional<QVariantMap> values = presenter::answerMap(result);
    // An answer without a map leaves the present filter as it was; one with a map replaces the
    // filter as a whole.
    if (!values) return;
    m_filters = PeopleFilterValues::fromVariantMap(*values);
    emit filtersChanged();
}

// Keys come out in group and field order, whatever the order of ticking.
QStringList ExportReportListController::selectedFields() const {
    QStringList out;
    const auto& groups = exportFieldGroups();
    for (qsizetype s = 0; s < groups.size(); ++s)
        for (qsizetype f = 0; f < groups[s].fields.size(); ++f)
            if (m_checked[s][f]) out.append(groups[s].fields[f].first);
    return out;
}

void ExportReportListController::download() {
    const QStringList fields = selectedFields();
    if (fields.isEmpty()) {
        presenter::UiFeedback::instance()->showToast(
            QStringLiteral("É necessário selecionar ao menos um campo para o relatório ser gerado"));
        return;
    }
    // Church, fields and filter are copied before the request starts, so edits made while it runs
    // don't alter the report asked for.
    const QString church = currentChurchId();
    const PeopleListFilters filters = m_filters.toFilters();
    run(
        [this, church, fields, filters](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::people().reports(church, fields, filters);
            const QString link = co_await guard(std::move(call));
            // Reached only once the link has arrived; listeners of downloaded are told after the
            // opening was asked for.
            openWebLink(this, link);
            emit downloaded(link);
        },
        RunOptions{.overlay = true});
}

void ResultReportPeoplesController::setLink(const QString& link) {
    // Setting the same link again emits nothing.
    if (link == m_link) return;
    m_link = link;
    emit linkChanged();
}

void ResultReportPeoplesController::openLink() { openWebLink(this, m_link); }

}  // namespace velmar::people

#include "moc_export_report_list_controller.cpp"
