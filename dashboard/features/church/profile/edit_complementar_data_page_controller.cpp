/*
 * Keeps an editable copy of the open church's video, colour, category, characteristics and tags,
 * and sends it back as one update. initState fills the copy from the store; the editing methods
 * change only this copy and emit formChanged, on which the lists and counters are built anew. save
 * goes through isValid first and addresses the church by the id taken at load time, so initState
 * has to run before it.
 */
#include "dashboard/features/church/profile/edit_complementar_data_page_controller.h"

#include "dashboard/features/church/profile/church_profile_rules.h"
#include "core/commons/theme/colors.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::church_profile {

EditComplementarDataPageController::EditComplementarDataPageController(QObject* parent) : PageController(parent) {}

void EditComplementarDataPageController::initState() {
    const std::optional<Church>& church = ChurchSMStore::instance()->current();
    // With no church open the form keeps its defaults and sends no notice.
    if (!church) return;
    m_id = church->id;
    m_video = church->institutionalVideo.value_or(QString());
    // An absent or unreadable colour reads as orange.
    m_colour = colorConvert(church->color.value_or(QString()));
    // A stored category that readCategory does not recognise shows as none, and save then leaves
    // the category out of the update.
    const auto category = readCategory(church->category);
    m_category = category ? category->name : QString();
    m_features = readFeatures(church->characteristics);
    m_tags = church->tags;
    emit formChanged();
}

QVariantList EditComplementarDataPageController::colours() const {
    QVariantList out;
    for (QRgb argb : mainColours())
        out << QVariantMap{{QStringLiteral("colour"), QColor::fromRgba(argb)},
                           {QStringLiteral("selected"), m_colour.rgba() == argb}};
    return out;
}

void EditComplementarDataPageController::setCategory(const QString& name) {
    // Names unknown to readCategory are ignored, so m_category holds a recognised member name or
    // nothing.
    if (name == m_category || !readCategory(name)) return;
    m_category = name;
    emit formChanged();
}

QVariantList EditComplementarDataPageController::categoryOptions() {
    QVariantList out;
    for (const ChurchCategory& c : churchCategories())
        out << QVariantMap{{QStringLiteral("value"), c.name}, {QStringLiteral("label"), c.label}};
    return out;
}

QVariantList EditComplementarDataPageController::featureChips() const {
    QVariantList out;
    for (const ChurchFeature& f : churchFeatures())
        out << QVariantMap{{QStringLiteral("name"), f.name},
                           {QStringLiteral("label"), f.label},
                           {QStringLiteral("selected"), m_features.contains(f.name)}};
    return out;
}

QString EditComplementarDataPageController::tagCounter() const {
    // size() counts UTF-16 units, the measure editTag cuts by, so an emoji outside the basic plane
    // uses up two places.
    return QString::number(m_tagInput.size()) + u'/' + QString::number(kMaxTagLength);
}
QString EditComplementarDataPageController::tagsCounter() const {
    return QString::number(m_tags.size()) + QStringLiteral("/10 tags");
}
// Not an equality test: initState copies the stored tags uncut, so the list may start above the
// limit.
bool EditComplementarDataPageController::tagsFull() const { return m_tags.size() >= kMaxTags; }

void EditComplementarDataPageController::editVideo(const QString& text) {
    if (text == m_video) return;
    m_video = text;
    m_videoError.clear();
    emit formChanged();
}

void EditComplementarDataPageController::chooseColour(int index) {
    // The index follows mainColours, the order in which colours() lists the discs.
    if (index < 0 || index >= mainColours().size()) return;
    m_colour = QColor::fromRgba(mainColours().at(index));
    emit formChanged();
}

void EditComplementarDataPageController::toggleFeature(const QString& name) {
    // The removal doubles as the test: a count of zero means the name was not chosen, so it is
    // added if readFeatures knows it.
    if (m_features.removeAll(name) == 0) {
        if (readFeatures({name}).isEmpty()) return;
        m_features << name;
    }
    emit formChanged();
}

void EditComplementarDataPageController::editTag(const QString& text) {
    if (text == m_tagInput) return;
    // Text past the limit differs from the cut text already held, so the notice still goes out and
    // the field can take the cut text back.
    m_tagInput = text.left(kMaxTagLength);
    emit formChanged();
}

void EditComplementarDataPageController::addTag() {
    // An empty refusal means the tag is accepted and stored trimmed. Otherwise the typed text
    // stays for correction, and the notice below shows the error.
    m_tagError = tagRefusal(m_tagInput, m_tags);
    if (m_tagError.isEmpty()) {
        m_tags << m_tagInput.trimmed();
        m_tagInput.clear();
    }
    emit formChanged();
}

void EditComplementarDataPageController::removeTag(int index) {
    if (index < 0 || index >= m_tags.size()) return;
    m_tags.removeAt(index);
    emit formChanged();
}

bool EditComplementarDataPageController::isValid() {
    const ComplementaryCheck check = checkComplementary(m_video, m_tags);
    // Both error lines are overwritten on each run, so messages from an earlier run do not linger.
    m_videoError = check.videoError;
    m_tagError = check.tagError;
    emit formChanged();
    if (!check.valid)
        presenter::UiFeedback::instance()->showDialog(QStringLiteral("Informações incorretas"),
                                                      QStringLiteral("Preencha corretamente todos os campos com erros."));
    return check.valid;
}

void EditComplementarDataPageController::save() {
    if (!isValid()) return;
    ChurchApi::UpdateValues values;
    values.institutionalVideo = m_video;
    // An empty category stays unset in the update, while an emptied video or tag list is sent as
    // empty.
    if (!m_category.isEmpty()) values.category = m_category;
    values.color = colourText(m_colour.rgba());
    values.characteristics = m_features;
    values.tags = m_tags;
    saveChurchChanges(*this, m_id, std::move(values));
}

}  // namespace velmar::church_profile

#include "moc_edit_complementar_data_page_controller.cpp"
