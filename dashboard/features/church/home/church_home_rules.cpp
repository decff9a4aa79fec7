/*
 * Holds the church home's rules as free functions: building paths, checking features, measuring
 * profile progress and choosing what the tour, the quick links, the favourites and the menu show.
 * Apart from churchPath, which asks the church store for the open church, the results depend on
 * the arguments and on fixed tables. Those tables hold path templates with ":churchId" still in
 * them, and churchPath fills them in when a path is needed. This keeps the tables valid when
 * another church is opened.
 */
#include "dashboard/features/church/home/church_home_rules.h"

#include "core/shared/utils/json_readers.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/moduleSection/domain/entities/module_section.h"

namespace velmar::church_home {

// Without an open church, or with an empty id, the word "null" fills the placeholder, so
// "/igreja/:churchId/donation" becomes "/igreja/null/donation" and keeps its number of segments. A
// path without the placeholder comes back unchanged.
QString churchPath(const QString& path) {
    const auto& church = ChurchSMStore::instance()->current();
    const QString id = church && !church->id.isEmpty() ? church->id : QStringLiteral("null");
    // replace edits the string in place, so it works on a copy of the constant argument.
    QString out = path;
    return out.replace(QStringLiteral(":churchId"), id);
}

// This is a case-sensitive text search, not a comparison of links: a fragment also matches inside
// a longer one. No sections means not available.
bool featureAvailable(const QVariantList& sections, const QString& fragment) {
    for (const QVariant& value : sections) {
        const Json map = json::fromVariant(value);
        QString text;
        // The try sits inside the loop so that one unreadable section does not keep the later ones
        // from being searched.
        try {
            text = ModuleSection::fromMap(map).toString();
        } catch (const std::exception&) {
            // A section the record cannot read still names its links.
            text = json::toQString(map.dump());
        }
        if (text.contains(fragment)) return true;
    }
    return false;
}

// Blank and unreadable dates count as not recent.
bool isRecentlyCreated(const QString& createdAt, const QDateTime& now) {
    if (createdAt.trimmed().isEmpty()) return false;
    QDateTime created = QDateTime::fromString(createdAt.trimmed(), Qt::ISODateWithMs);
    if (!created.isValid()) created = QDateTime::fromString(createdAt.trimmed(), Qt::ISODate);
    if (!created.isValid()) return false;
    // Both times go to UTC, so differing offsets do not distort the age. The limit itself is
    // excluded: 59,999 ms is recent, 60,000 ms is not. A creation time ahead of now gives a
    // negative age and counts as recent.
    return created.toUTC().msecsTo(now.toUTC()) < 60 * 1000;
}

double homeProfileProgress(const std::optional<Church>& church) {
    if (!church) return 0;
    // An empty text counts as missing, just like an absent one.
    const auto present = [](const std::optional<QString>& t) { return t && !t->isEmpty(); };
    const int facts = int(present(church->description)) + int(present(church->logo)) + int(present(church->color)) +
                      int(present(church->category)) + int(!church->characteristics.isEmpty()) +
                      int(present(church->institutionalVideo));
    // The divisor is the number of facts summed above and must change with them. Being a double,
    // it avoids integer division: 3 facts give 50.0, where 3 / 6 would give 0.
    return facts / 6.0 * 100.0;
}

// The order of the list is the order of the tour. "addApps" is also the last value of the first
// quick link, so the two have to be renamed together.
QList<TourStep> tourSteps(bool hasSections) {
    QList<TourStep> steps{
        {QStringLiteral("churchCard"), QStringLiteral("Este card mostra a igreja atual. Clique para editar os dados da igreja."), 16},
        {QStringLiteral("progressCard"), QStringLiteral("Este card exibe a porcentagem de progresso da sua igreja na plataforma."), 16},
        {QStringLiteral("addApps"), QStringLiteral("Clique aqui para adicionar novas funcionalidades à sua igreja."), 50},
    };
    // The menu step is left out without sections, as there would be no features for it to present;
    // the tour then has three steps instead of four.
    if (hasSections)
        steps.append({QStringLiteral("menu"),
                      QStringLiteral("Clique aqui para ver o menu simplificado com todas as funcionalidades cadastradas."), 16});
    return steps;
}

const QList<QuickLink>& quickLinks() {
    // The third value names the feature a link depends on; the last two links leave it empty
    // because they depend on none.
    static const QList<QuickLink> links{
        {QStringLiteral("Adicionar apps "), QStringLiteral("/igreja/:churchId/manager/apps"), QString::fromLatin1(kModuleStoreFeature),
         QStringLiteral("EvaIcons.plusCircle"), true, QStringLiteral("addApps")},
        {QStringLiteral("Convidar colaboradores "), QStringLiteral("/igreja/:churchId/manager/permissions"),
         QString::fromLatin1(kPermissionsFeature), QStringLiteral("EvaIcons.personAdd"), false, {}},
        {QStringLiteral("Convidar membros "), QStringLiteral("/igreja/:churchId/compartilhar"), {}, QStringLiteral("EvaIcons.share"), false, {}},
        {QStringLiteral("Preciso de ajuda "), QStringLiteral("/suporte/home"), {}, QStringLiteral("EvaIcons.questionMarkCircle"), false, {}},
    };
    return links;
}

// The keys are the ones kept in the user's stored favourites. Renaming one here makes the home
// page drop the favourites saved under the old key, since its load skips keys without a
// destination.
std::optional<FavoriteDestination> favoriteDestination(const QString& key) {
    static const QList<FavoriteDestination> table{
        {QStringLiteral("peoples_home_page"), QStringLiteral("Pessoas"), QStringLiteral("EvaIcons.people"), QStringLiteral("/igreja/:churchId/manager/peoples")},
        {QStringLiteral("donation_home_page"), QStringLiteral("Doações"), QStringLiteral("Icons.volunteer_activism_outlined"), QStringLiteral("/igreja/:churchId/donation")},
        {QStringLiteral("cloud_home_page"), QStringLiteral("Arquivos"), QStringLiteral("EvaIcons.folder"), QStringLiteral("/igreja/:churchId/cloud/home")},
        {QStringLiteral("apps_home_page"), QStringLiteral("Aplicativos"), QStringLiteral("EvaIcons.grid"), QStringLiteral("/igreja/:churchId/manager/apps")},
        {QStringLiteral("prayer_home_page"), QStringLiteral("Orações"), QStringLiteral("EvaIcons.heart"), QStringLiteral("/igreja/:churchId/prayers")},
        {QStringLiteral("album_dashboard_page"), QStringLiteral("Álbuns de Fotos"), QStringLiteral("EvaIcons.image"), QStringLiteral("/igreja/:churchId/albums")},
        {QStringLiteral("document_dashboard_page"), QStringLiteral("Documentos"), QStringLiteral("EvaIcons.fileText"), QStringLiteral("/igreja/:churchId/documents")},
        {QStringLiteral("pastoral_care_home_page"), QStringLiteral("Atendimento Pastoral"), QStringLiteral("EvaIcons.messageCircle"), QStringLiteral("/igreja/:churchId/pastoral-care")},
        {QStringLiteral("testimony_home_page"), QStringLiteral("Testemunhos"), QStringLiteral("EvaIcons.messageSquare"), QStringLiteral("/igreja/:churchId/testimonials")},
        {QStringLiteral("finances_home_page"), QStringLiteral("Financeiro"), QStringLiteral("Icons.wallet_outlined"), QStringLiteral("/igreja/:churchId/manager/finance")},
    };
    // Keys are compared exactly, and the entry is returned as a copy.
    for (const FavoriteDestination& d : table)
        if (d.key == key) return d;
    return std::nullopt;
}

// A positive delta hides the menu and a negative one brings it back, whatever the distance: shown
// with 12 gives false, hidden with -3 gives true. A delta of 0 leaves the state as it was.
bool menuShownAfterScroll(bool shown, double delta) {
    if (delta > 0 && shown) return false;
    if (delta < 0 && !shown) return true;
    return shown;
}

}  // namespace velmar::church_home
