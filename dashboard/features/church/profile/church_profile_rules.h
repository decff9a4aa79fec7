#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/apis/church_api.h"
#include "core/features/church/domain/entities/church.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmar::presenter {
class PageController;
}

namespace velmar::church_profile {

// The church's category: the record stores the member's name.
struct ChurchCategory {
    QString name;   // "baptist"
    QString label;  // "Batista"
};
const QList<ChurchCategory>& churchCategories();
// Exact (case-sensitive) match of a stored text; nothing for no match.
std::optional<ChurchCategory> readCategory(const std::optional<QString>& stored);

// One of the church's characteristics, stored by its member name.
struct ChurchFeature {
    QString name;
    QString label;
};
const QList<ChurchFeature>& churchFeatures();
// The stored names that match a member, in stored order; the rest are dropped.
QStringList readFeatures(const QStringList& stored);

// The ten main colours offered, in order.
const QList<QRgb>& mainColours();
// The 32-bit ARGB value in lower-case hex, no "#", no leading zeros: orange is "ffff9800".
QString colourText(QRgb argb);

// --- details -----------------------------------------------------------------------------

struct DetailsInput {
    QString name, description, username, logo;
    bool visible = false;
    bool phoneValid = true;
};
struct DetailsCheck {
    QString nameError, descriptionError, usernameError, phoneError;
    // The visibility needs a description and a logo: its own dialog instead of the general one.
    bool visibilityIncomplete = false;
    bool valid = true;
};
DetailsCheck checkDetails(const DetailsInput& input);

// --- complementary data --------------------------------------------------------------------

inline constexpr int kMaxTags = 10;
inline constexpr int kMaxTagLength = 32;
// The error for adding `typed` (trimmed first) to `tags`; empty when it may be added.
QString tagRefusal(const QString& typed, const QStringList& tags);
bool isVideoLink(const QString& text);
struct ComplementaryCheck {
    QString videoError, tagError;
    bool valid = true;
};
ComplementaryCheck checkComplementary(const QString& video, const QStringList& tags);

// Sends the changes of one editor under the loading overlay; on success the stores hold the
// answer and the toast "Atualizado com sucesso." shows; a failure goes to the error dialog.
void saveChurchChanges(presenter::PageController& page, QString id, ChurchApi::UpdateValues values);

// --- address --------------------------------------------------------------------------------

// The church's address when the store holds a whole one (not just its id).
std::optional<Address> storedAddress(const Church& church);

}  // namespace velmar::church_profile
