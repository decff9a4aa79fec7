/*
 * Rates how complete the current church's profile is from eight yes-or-no facts. profileCriteria()
 * is the single source: calculateProgress() counts its facts for the score, and criteria() turns
 * the same list into rows for the page. The tier and the score text use the truncated score, while
 * showCard() compares the exact one. ChurchProfileScore keeps no data of its own: its getters read
 * the stores on each call, and changed tells the page to ask again.
 */
#include "dashboard/features/church/home/church_profile_score.h"

#include "dashboard/features/church/home/church_home_rules.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

#include <cmath>

namespace velmar::church_home {

namespace {
// The looser test, used for the score: a text of blanks passes here but fails validText().
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }
bool validText(const std::optional<QString>& text) { return text && Valid::text(*text); }

// The routes keep ":churchId", because these constants are shared by all churches; criteria()
// fills in the id through churchPath() when the rows are read.
const QString kEdit = QStringLiteral("/igreja/:churchId/profile/edit");
const QString kComplementar = QStringLiteral("/igreja/:churchId/profile/complementar");
const QString kTaxDetails = QStringLiteral("/igreja/:churchId/financial/tax-details");
}  // namespace

// The last two values of each row are counted and done, in that order. They can differ for a text:
// a description of blanks adds to the score while its row stays open, so a score of 100 does not
// prove that each row is done. Category, characteristics and visibility use one test for both
// values.
QList<ProfileCriterion> profileCriteria(const Church& c) {
    const bool hasCharacteristics = !c.characteristics.isEmpty();
    return {
        {QStringLiteral("Descrição"), QStringLiteral("A descrição ajuda as pessoas a conhecerem sua igreja."), kEdit,
         present(c.description), validText(c.description)},
        {QStringLiteral("Logo"), QStringLiteral("A logo representa a identidade visual da sua igreja."), kEdit,
         present(c.logo), validText(c.logo)},
        {QStringLiteral("Cor"), QStringLiteral("A cor reflete a personalidade e os valores da sua igreja."),
         kComplementar, present(c.color), validText(c.color)},
        {QStringLiteral("Categoria"), QStringLiteral("A categoria define o foco principal das atividades da sua igreja."),
         kComplementar, present(c.category), present(c.category)},
        {QStringLiteral("Características"),
         QStringLiteral("As características destacam os diferenciais e pontos fortes da sua igreja."), kComplementar,
         hasCharacteristics, hasCharacteristics},
        {QStringLiteral("Visibilidade"),
         QStringLiteral("A visibilidade determina quem pode ver as informações da sua igreja."), kEdit, c.visibility,
         c.visibility},
        {QStringLiteral("Pagamento online"),
         QStringLiteral("O pagamento online facilita as doações e contribuições para sua igreja de forma rápida e segura."),
         kTaxDetails, present(c.recipientId), validText(c.recipientId)},
        {QStringLiteral("Vídeo Institucional"),
         QStringLiteral("O vídeo institucional apresenta a missão e os valores da sua igreja de maneira envolvente e visual."),
         kComplementar, present(c.institutionalVideo), validText(c.institutionalVideo)},
    };
}

double calculateProgress(const std::optional<Church>& church) {
    if (!church) return 0;
    const QList<ProfileCriterion> items = profileCriteria(*church);
    int met = 0;
    for (const ProfileCriterion& item : items) met += item.counted ? 1 : 0;
    // Five facts met give 5 * 100.0 / 8 = 62.5. The 100.0 keeps the division out of whole numbers,
    // and the list has eight fixed rows, so the divisor is not zero.
    return met * 100.0 / double(items.size());
}

int wholeScore(double score) { return int(std::trunc(score)); }

QString scoreTier(double score) {
    // The tier is taken from the whole score, so it agrees with the number shown. Four facts give
    // 50 and the lowest tier, five give 62 and the middle one, six give 75 and the top one.
    const int whole = wholeScore(score);
    if (whole < 51) return QStringLiteral("Score baixo");
    if (whole < 75) return QStringLiteral("Score bom");
    return QStringLiteral("Score ótimo");
}

ChurchProfileScore::ChurchProfileScore(QObject* parent) : QObject(parent) {
    // The church affects each property, the sections only showCard(); one shared signal serves
    // both.
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &ChurchProfileScore::changed);
    connect(SettingsSMStore::instance(), &SettingsSMStore::sectionsDashboardChanged, this, &ChurchProfileScore::changed);
}

double ChurchProfileScore::score() const { return calculateProgress(ChurchSMStore::instance()->current()); }

bool ChurchProfileScore::showCard() const {
    // Without a church the score is 0, so the sections alone decide. All eight facts give exactly
    // 100, which hides the card.
    return !SettingsSMStore::instance()->sectionsDashboard().isEmpty() && score() < 100;
}

QVariantList ChurchProfileScore::criteria() const {
    QVariantList out;
    const auto& church = ChurchSMStore::instance()->current();
    if (!church) return out;
    for (const ProfileCriterion& item : profileCriteria(*church)) {
        out.append(QVariantMap{{QStringLiteral("title"), item.title},
                               {QStringLiteral("description"), item.description},
                               {QStringLiteral("done"), item.done},
                               {QStringLiteral("route"), churchPath(item.route)}});
    }
    return out;
}

QString ChurchProfileScore::lastUpdateText() const {
    const auto& church = ChurchSMStore::instance()->current();
    // Without a church the date stays empty and the label stands alone.
    const QString date = church ? QzFormat::convertDate(church->updatedAt, QStringLiteral("dd/MM/yyyy - HH:mm")) : QString();
    return QStringLiteral("Última atualização em ") + date;
}

}  // namespace velmar::church_home

#include "moc_church_profile_score.cpp"
