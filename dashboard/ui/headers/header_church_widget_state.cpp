/*
 * Works out which module a church page belongs to, builds the module menu, and turns header
 * presses into navigation. A location change starts a search through the dashboard sections, with
 * church markers in module addresses filled in first; the module found is kept, and the chip
 * properties are read from it. Church name, logo and links are read from the church store on each
 * call instead of being cached. The menu works in two steps: building it stores both the entries
 * and their section records, and a later choice is checked against that stored copy, so
 * menuEntries() must run before chooseMenuEntry().
 */
#include "dashboard/ui/headers/header_church_widget_state.h"

#include "core/shared/utils/json_readers.h"

#include "core/features/module/presenter/module_actions.h"
#include "core/shared/configs/globals.h"
#include "core/shared/utils/valid.h"
#include "dashboard/settings/routers/router.h"

#include <QLoggingCategory>

namespace velmar::headers {

Q_LOGGING_CATEGORY(lcHeaders, "velmar.headers")

namespace {
// Marks the built-in first section; moduleMenuEntries compares against it to decide which section
// without modules gets a "home" entry.
const QString kHomeSectionId = QStringLiteral("000");

// Gives all kinds of entry the same three keys, with empty strings where a kind has no title or
// icon; the "module" key is added afterwards by the caller.
QVariantMap entry(const QString& kind, const QString& title, const QString& icon) {
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("title"), title}, {QStringLiteral("icon"), icon}};
}
}  // namespace

QString parseUrl(const QString& url, const std::optional<QString>& churchId) {
    QString out = Module::replaceMarkers(url, QStringLiteral("#churchId"), churchId);
    return Module::replaceMarkers(out, QStringLiteral(":churchId"), churchId);
}

std::optional<Module> findCurrentModule(const QString& path, const QList<ModuleSection>& sections,
                                        const std::optional<QString>& churchId) {
    // Must come before the loop: an address that resolves to "" is a prefix of these two paths as
    // well.
    if (path == QLatin1String("/") || path == QLatin1String("/home")) return std::nullopt;
    for (const ModuleSection& section : sections) {
        for (const Module& module : section.module) {
            if (!module.url) continue;
            // Compares characters, not path segments, and the first hit wins: with "/a" listed
            // before "/a/b", the path "/a/b/1" gives the module at "/a".
            if (path.startsWith(parseUrl(*module.url, churchId))) return module;
        }
    }
    return std::nullopt;
}

QList<ModuleSection> sectionsFrom(const QVariantList& stored) {
    QList<ModuleSection> out;
    out.reserve(stored.size());
    for (const QVariant& item : stored) {
        // Caught per item, so one unreadable section costs only itself and the rest of the menu
        // survives.
        try {
            out.append(ModuleSection::fromMap(json::fromVariant(item)));
        } catch (const std::exception& e) {
            qCWarning(lcHeaders) << "dashboard section not readable:" << e.what();
        }
    }
    return out;
}

QVariantList moduleMenuEntries(const QList<ModuleSection>& stored) {
    ModuleSection home;
    home.title = QStringLiteral("Início");
    home.id = kHomeSectionId;
    home.icon = QStringLiteral("EvaIcons.homeOutline");
    QList<ModuleSection> sections{home};
    sections.append(stored);
    // Taken after the home section is put in front, so last() has an element even when nothing is
    // stored; in that case the last id is home's own and no divider follows it.
    const std::optional<QString> lastId = sections.last().id;

    QVariantList out;
    for (const ModuleSection& section : sections) {
        out.append(entry(QStringLiteral("title"), section.title.value_or(QString()), QString()));
        // With one stored section "1" holding one module, the entries are title, home, divider,
        // title, module. A stored section without modules adds just its title, unless its id is
        // the home id.
        if (!section.module.isEmpty()) {
            for (const Module& module : section.module) {
                QVariantMap e = entry(QStringLiteral("module"), module.title, module.icon.value_or(QString()));
                e.insert(QStringLiteral("module"), json::toVariant(module.toMap()));
                out.append(e);
            }
        } else if (section.id == kHomeSectionId) {
            out.append(entry(QStringLiteral("home"), QStringLiteral("Início"), section.icon.value_or(QString())));
        }
        // Absent ids compare equal, as the service's menu always did.
        if (section.id != lastId) out.append(entry(QStringLiteral("divider"), QString(), QString()));
    }
    return out;
}

HeaderChurchWidgetState::HeaderChurchWidgetState(QObject* parent) : QObject(parent) {
    connect(churchSM(), &ChurchSMStore::currentChanged, this, [this] {
        emit churchChanged();
        emit currentModuleChanged();  // the church root moves with the church
    });
}

void HeaderChurchWidgetState::setLocation(const QString& location) {
    // An unchanged location neither signals nor repeats the search. The new value is stored before
    // both, since the search reads m_location.
    if (location == m_location) return;
    m_location = location;
    emit locationChanged();
    findCurrentModuleAndSection();
}

void HeaderChurchWidgetState::findCurrentModuleAndSection() {
    m_module.reset();
    // Reads the sections from the store on each search, so sections that arrived since the last
    // one are taken into account by calling this again.
    m_module = findCurrentModule(m_location, sectionsFrom(settingsSM()->sectionsDashboard()), churchId());
    emit currentModuleChanged();
}

std::optional<QString> HeaderChurchWidgetState::churchId() const {
    const auto& church = churchSM()->current();
    if (!church) return std::nullopt;
    return church->id;
}

QString HeaderChurchWidgetState::churchRoot() const {
    return QStringLiteral("/igreja/") + churchId().value_or(QString());
}

QVariantMap HeaderChurchWidgetState::currentModule() const {
    return m_module ? json::toVariant(m_module->toMap()).toMap() : QVariantMap();
}

// The church check is needed because churchRoot() without a church is "/igreja/", which a location
// could equal. With church id "7", only "/igreja/7" matches exactly; a page below it does not.
bool HeaderChurchWidgetState::atChurchRoot() const { return churchId() && m_location == churchRoot(); }

bool HeaderChurchWidgetState::showsModuleChip() const {
    return !atChurchRoot() && m_module && Valid::text(m_module->title);
}

QString HeaderChurchWidgetState::moduleTitle() const { return m_module ? m_module->title : QString(); }

QString HeaderChurchWidgetState::moduleIcon() const {
    return m_module ? m_module->icon.value_or(QString()) : QString();
}

QString HeaderChurchWidgetState::churchName() const {
    const auto& church = churchSM()->current();
    return church ? church->name : QString();
}

QString HeaderChurchWidgetState::churchLogo() const {
    const auto& church = churchSM()->current();
    if (!church || !church->logo || !Valid::text(*church->logo)) return QString();
    return *church->logo;
}

QString HeaderChurchWidgetState::churchChipTooltip() const {
    return atChurchRoot() ? QStringLiteral("Recarregar tela") : QStringLiteral("Voltar para o dashboard");
}

bool HeaderChurchWidgetState::showsPublicPage() const {
    const auto& church = churchSM()->current();
    return church && church->visibility;
}

QString HeaderChurchWidgetState::publicPageTooltip() const { return QStringLiteral("Acessar ") + churchName(); }

QString HeaderChurchWidgetState::parseUrl(const QString& url) const { return headers::parseUrl(url, churchId()); }

QString HeaderChurchWidgetState::replaceMarkers(const QString& text, const QString& marker, const QVariant& value) {
    // Passes an absent value on as nullopt, because toString() would turn it into "" and make it
    // look like a real, empty replacement.
    if (!value.isValid() || value.isNull()) return Module::replaceMarkers(text, marker, std::nullopt);
    return Module::replaceMarkers(text, marker, value.toString());
}

QVariantList HeaderChurchWidgetState::menuEntries() {
    // Records and entries come from the same read of the store, which keeps an index into m_menu
    // in step with the records that open() uses.
    m_menuSections.assign(sectionsFrom(settingsSM()->sectionsDashboard()));
    m_menu = moduleMenuEntries(m_menuSections.records());
    return m_menu;
}

bool HeaderChurchWidgetState::chooseMenuEntry(int index, const QString& moduleId) {
    if (index < 0 || index >= m_menu.size()) return false;
    const QVariantMap entry = m_menu.at(index).toMap();
    const QString kind = entry.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("home")) {
        const auto& church = churchSM()->current();
        if (!church) return false;
        navigatorKey()->replaceAll(churchRoot(), QVariant::fromValue(*church));
        return true;
    }
    if (kind != QLatin1String("module")) return false;
    // The id must agree with the entry at that index, so a press made on an earlier menu cannot
    // open a different module that now sits there. The "home" branch above ignores moduleId.
    if (entry.value(QStringLiteral("module")).toMap().value(QStringLiteral("id")).toString() != moduleId) return false;
    return m_menuSections.open(moduleId, this);
}

void HeaderChurchWidgetState::goHome() { navigatorKey()->replaceAll(QStringLiteral("/home")); }

void HeaderChurchWidgetState::openChurchHome() {
    const auto& church = churchSM()->current();
    if (!church) return;
    navigatorKey()->push(churchRoot(), QVariant::fromValue(*church));
}

void HeaderChurchWidgetState::openPublicPage() {
    const auto& church = churchSM()->current();
    if (!church || !church->linkUrl) return;
    // The task runs on after this returns. Passing this as context ties the callback to the
    // object's lifetime, and the outcome is dropped.
    QCoro::connect(modules::openLink(*church->linkUrl), this, [](modules::LinkOutcome) {});
}

}  // namespace velmar::headers

#include "moc_header_church_widget_state.cpp"
