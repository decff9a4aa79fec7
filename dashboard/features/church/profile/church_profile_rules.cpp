/*
 * Holds the fixed choices and input checks behind the church profile editors, together with the
 * save they share. The lists pair a stored name with its Portuguese label, and the readers drop
 * stored values that match no entry. The checks touch no UI: they return error texts and a valid
 * flag, and the caller decides what to show. saveChurchChanges() is where a request is sent and
 * feedback appears, while storedAddress() tells an editor whether it must fetch the address first.
 */
#include "dashboard/features/church/profile/church_profile_rules.h"

#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_update.h"

#include <QRegularExpression>

namespace velmar::church_profile {

const QList<ChurchCategory>& churchCategories() {
    // Built once, on the first call, and alive until the program ends, so callers may keep the
    // reference. The first text of a pair is what church records are matched against: renaming it
    // would leave churches already stored with it without a category.
    static const QList<ChurchCategory> all{
        {"baptist", "Batista"},           {"catholic", "Católica"},
        {"presbyterian", "Presbiteriana"}, {"methodist", "Metodista"},
        {"evangelical", "Evangélica"},    {"pentecostal", "Pentecostal"},
        {"adventist", "Adventista"},      {"protestant", "Protestante"},
        {"lutheran", "Luterana"},         {"calvinist", "Calvinista"},
        {"neopentecostal", "Neopentecostal"}, {"nonDenominational", "Não-Denominacional"},
    };
    return all;
}

std::optional<ChurchCategory> readCategory(const std::optional<QString>& stored) {
    // A church without a category and one with an unknown name give the same result, so the caller
    // cannot tell them apart.
    if (!stored) return std::nullopt;
    for (const ChurchCategory& c : churchCategories())
        if (c.name == *stored) return c;
    return std::nullopt;
}

const QList<ChurchFeature>& churchFeatures() {
    // The names work as keys here too: readFeatures() silently drops a stored name that is no
    // longer in this list.
    static const QList<ChurchFeature> all{
        {"airConditioning", "Ar Condicionado"},
        {"parking", "Estacionamento"},
        {"kidsSpace", "Espaço Kids"},
        {"signLanguage", "Libras"},
        {"wheelchairAccessibility", "Acessibilidade para Cadeirantes"},
        {"cafeteria", "Cantina"},
        {"breastfeedingArea", "Área de Amamentação"},
        {"tactileFlooring", "Piso Tátil"},
        {"brailleSigns", "Sinalização em Braille"},
        {"wifi", "Wi-Fi"},
        {"chargingStations", "Estações de Carregamento"},
        {"firstAidKit", "Kit de Primeiros Socorros"},
        {"petFriendly", "Permitido Animais de Estimação"},
        {"elderlyAssistance", "Assistência para Idosos"},
        {"bicycleParking", "Estacionamento para Bicicletas"},
        {"restingArea", "Área de Descanso"},
        {"prayerRoom", "Sala de Oração"},
        {"elevator", "Elevador"},
        {"emergencyExits", "Saídas de Emergência"},
    };
    return all;
}

QStringList readFeatures(const QStringList& stored) {
    QStringList kept;
    for (const QString& name : stored) {
        const bool known = std::any_of(churchFeatures().begin(), churchFeatures().end(),
                                       [&](const ChurchFeature& f) { return f.name == name; });
        // Repeats are kept once, at their first position: "wifi", "parking", "wifi", "pool"
        // becomes "wifi", "parking".
        if (known && !kept.contains(name)) kept << name;
    }
    return kept;
}

const QList<QRgb>& mainColours() {
    // The leading FF is the alpha byte, so these colours are opaque and colourText() gives eight
    // digits for them.
    static const QList<QRgb> all{0xFF673AB7, 0xFF9C27B0, 0xFFFF9800, 0xFFFFC107, 0xFFFFEB3B,
                                 0xFFFF5722, 0xFFF44336, 0xFF4CAF50, 0xFF2196F3, 0xFF607D8B};
    return all;
}

// The value must stay unsigned: orange is 4294940672, which a signed 32-bit number would turn
// negative. An alpha below 0x10 shortens the text, so 0x0AFF9800 gives "aff9800".
QString colourText(QRgb argb) { return QString::number(quint32(argb), 16); }

// Runs through all the checks instead of stopping at the first failure, so that several fields can
// show their errors at once.
DetailsCheck checkDetails(const DetailsInput& in) {
    DetailsCheck out;
    if (in.name.size() < 3) {
        out.nameError = QStringLiteral("Nome da igreja inválido. Deve ter pelo menos 3 caracteres.");
        out.valid = false;
    }
    if (!in.phoneValid) {
        out.phoneError = QStringLiteral("Digite um telefone válido");
        out.valid = false;
    }
    static const QRegularExpression handle(QStringLiteral("^[a-zA-Z0-9_]{3,24}$"));
    if (in.username.isEmpty() || !handle.match(in.username).hasMatch()) {
        // Length decides the message before the characters do: "a!" is told it is too short, while
        // "a.b" has three characters and gets the text about special characters.
        out.usernameError = in.username.size() < 3
            ? QStringLiteral("Nome de usuário inválido. Deve ter pelo menos 3 caracteres.")
            : QStringLiteral("Nome de usuário inválido. Deve conter entre 3 e 24 caracteres e não pode conter "
                             "espaços ou caracteres especiais.");
        out.valid = false;
    }
    // The description is optional, so blank text passes here. Surrounding spaces do not count: "
    // abc  " has three characters and is refused.
    const QString description = in.description.trimmed();
    if (!description.isEmpty() && description.size() < 6) {
        out.descriptionError = QStringLiteral("Descrição inválida. Deve conter entre 6 e 256 caracteres.");
        out.valid = false;
    }
    // Stricter than the check above, since a visible church may not leave the description blank.
    // It sets a flag and no field text, which lets the caller show a dedicated dialog.
    if (in.visible && (description.size() < 6 || in.logo.trimmed().size() < 6)) {
        out.visibilityIncomplete = true;
        out.valid = false;
    }
    return out;
}

QString tagRefusal(const QString& typed, const QStringList& tags) {
    // The trimmed text lives only in this function; a caller that goes on to add the tag has to
    // trim it as well. The first rule broken gives the message.
    const QString tag = typed.trimmed();
    if (tag.isEmpty()) return QStringLiteral("A tag não pode estar vazia.");
    if (tag.size() < 3) return QStringLiteral("Cada tag deve ter no mínimo 3 caracteres.");
    if (tag.size() > kMaxTagLength) return QStringLiteral("Cada tag deve ter no máximo 32 caracteres.");
    // Uses >= because one more tag is about to join: ten present already means no.
    // checkComplementary() counts a finished list, where ten is still allowed, and so uses >.
    if (tags.size() >= kMaxTags) return QStringLiteral("Você pode adicionar no máximo 10 tags.");
    // The comparison is case-sensitive, so "Jovens" and "jovens" count as two tags.
    if (tags.contains(tag)) return QStringLiteral("Esta tag já foi adicionada.");
    return {};
}

bool isVideoLink(const QString& text) {
    // Tests the form only: http or https, a host with at least one dot, then a limited set of
    // characters. A bare host such as localhost or a text with spaces fails; the site itself is
    // not checked.
    static const QRegularExpression link(
        QStringLiteral(R"(^https?:\/\/([\w\d\-_]+(\.[\w\d\-_]+)+)([\w\d\-\.,@?^=%&:\/~\+#]*)$)"));
    return link.match(text).hasMatch();
}

ComplementaryCheck checkComplementary(const QString& video, const QStringList& tags) {
    ComplementaryCheck out;
    if (!video.isEmpty() && !isVideoLink(video)) {
        out.videoError = QStringLiteral("Link de vídeo inválido.");
        out.valid = false;
    }
    if (tags.size() > kMaxTags) {
        out.tagError = QStringLiteral("Você pode adicionar no máximo 10 tags.");
        out.valid = false;
    }
    // Stops at the first tag of a wrong length, and its message replaces the one about the count.
    // Eleven tags with a two-character one among them report the minimum length.
    for (const QString& tag : tags) {
        if (tag.size() < 3) {
            out.tagError = QStringLiteral("Cada tag deve ter no mínimo 3 caracteres.");
        } else if (tag.size() > kMaxTagLength) {
            out.tagError = QStringLiteral("Cada tag deve ter no máximo 32 caracteres.");
        } else {
            continue;
        }
        out.valid = false;
        break;
    }
    return out;
}

void saveChurchChanges(presenter::PageController& page, QString id, ChurchApi::UpdateValues values) {
    // Both values move into the lambda, so nothing refers to the caller's variables while the
    // request runs. It takes no guard: the code after the await does not ask whether the page is
    // still current. The toast comes after removeAll() so that it is not among what gets removed.
    page.run([id = std::move(id), values = std::move(values)]() -> QCoro::Task<void> {
        co_await church_update::updateChurch(id, values);
        presenter::UiFeedback::instance()->removeAll();
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Atualizado com sucesso."));
    }, presenter::PageController::RunOptions{.overlay = true});
}

std::optional<Address> storedAddress(const Church& church) {
    // The presence of "postalCode" separates a whole address from a bare reference; its value is
    // not looked at here.
    if (!church.address || !church.address->is_object() || !church.address->contains("postalCode")) return std::nullopt;
    try {
        return Address::fromMap(*church.address);
    } catch (const std::exception&) {
        return std::nullopt;  // an address the service sent incomplete is fetched again
    }
}

}  // namespace velmar::church_profile
