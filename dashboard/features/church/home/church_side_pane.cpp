/*
 * Builds the strip of churches the user can switch between and carries out the switch. entries()
 * and choose() both work on churches(), which reads the stores anew and skips unreadable entries,
 * so an index from the strip means the same row in both until a store changes. choose() takes the
 * id along with the index to notice such a change.
 */
#include "dashboard/features/church/home/church_side_pane.h"

#include "core/shared/utils/json_readers.h"

#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/presenter/sections/section_states.h"
#include "core/shared/presenter/state/record_list_model.h"
#include "core/shared/utils/valid.h"


namespace velmar::church_home {

// Counts UTF-16 units, so an emoji at the start of a name can fill both places. An empty name
// gives an empty text.
QString churchInitials(const QString& name) { return name.left(2); }

ChurchSidePane::ChurchSidePane(QObject* parent) : QObject(parent) {
    SettingsSMStore* settings = SettingsSMStore::instance();
    connect(settings, &SettingsSMStore::showOtherChurchesChanged, this, &ChurchSidePane::changed);
    connect(settings, &SettingsSMStore::churchesChanged, this, &ChurchSidePane::changed);
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &ChurchSidePane::changed);
}

bool ChurchSidePane::shown() const {
    const SettingsSMStore* settings = SettingsSMStore::instance();
    return settings->showOtherChurches() && settings->churches().size() > 1;
}

// Entries without an id are not matched with the current church, so a record lacking one keeps its
// own data.
QList<Church> ChurchSidePane::churches() const {
    QList<Church> out;
    const auto& current = ChurchSMStore::instance()->current();
    for (const QVariant& entry : SettingsSMStore::instance()->churches()) {
        Church church;
        // An entry holds either a Church or a map of its fields. The exact type is compared as
        // well, because canConvert() also accepts types that merely convert to Church.
        if (entry.canConvert<Church>() && entry.metaType() == QMetaType::fromType<Church>()) {
            church = entry.value<Church>();
        } else {
            try {
                church = Church::fromMap(json::fromVariant(entry));
            } catch (const std::exception&) {
                continue;  // an entry that is no church is left out
            }
        }
        // The store's copy of the open church may be newer than the list's.
        if (current && !church.id.isEmpty() && church.id == current->id) church = *current;
        out.append(church);
    }
    return out;
}

QVariantList ChurchSidePane::entries() const {
    QVariantList out;
    // A hidden strip costs no conversion of the list.
    if (!shown()) return out;
    const auto& current = ChurchSMStore::instance()->current();
    for (const Church& church : churches()) {
        const QString logo = church.logo && Valid::text(*church.logo) ? *church.logo : QString();
        out.append(QVariantMap{{QStringLiteral("id"), church.id},
                               {QStringLiteral("name"), church.name},
                               {QStringLiteral("initials"), churchInitials(church.name)},
                               {QStringLiteral("logo"), logo},
                               {QStringLiteral("selected"), current && church.id == current->id}});
    }
    return out;
}

QVariant ChurchSidePane::choose(int index, const QString& id) {
    // The record is held as a copy before the stores change, so the navigation below still gets
    // the chosen church even if the list is altered meanwhile.
    const std::optional<Church> church = presenter::recordAtRow(churches(), index, id);
    if (!church) return QVariantMap{};
    // No module of the previous church may show while the new church's page loads.
    SettingsSMStore::instance()->setSectionsDashboard({});
    // Comes after the emptying, so code that reacts to the new church finds the old sections
    // already gone.
    ChurchSMStore::instance()->setCurrentChurch(*church);
    return presenter::sections::churchNavigation(*church);
}

}  // namespace velmar::church_home

#include "moc_church_side_pane.cpp"
