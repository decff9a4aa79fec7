/*
 * Keeps one user's addresses in memory and keeps them in step with what the details sheet returns.
 * load() fetches the list once; afterwards mergeEdited() and mergeAdded() change it locally, and
 * addressesChanged tells the views to read it again. Which address is current is not stored here:
 * it is read from SettingsSMStore each time. The file also hooks the registration of the account
 * routes into application start-up.
 */
#include "core/_app/user/address_user_page_controller.h"

#include "core/_app/user/account_routes.h"

#include "core/shared/stores/settings_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/address_api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"

#include <QCoreApplication>

namespace velmar {

namespace {
// Tests the exact type and attempts no conversion, so a bool or a map yields nothing and the
// callers can go on to their other cases.
std::optional<Address> addressOf(const QVariant& v) {
    if (v.userType() == qMetaTypeId<Address>()) return v.value<Address>();
    return std::nullopt;
}
}  // namespace

AddressUserPageController::AddressUserPageController(QObject* parent) : PageController(parent) {
    // The outline and the picker's bar follow the current address wherever it changes.
    connect(SettingsSMStore::instance(), &SettingsSMStore::addressCurrentChanged, this,
            &AddressUserPageController::addressesChanged);
}

std::optional<QString> AddressUserPageController::currentAddressId() {
    const QVariant& current = SettingsSMStore::instance()->addressCurrent();
    // An Address settles the answer even when it has no id: the result is then empty and the map
    // branch is not tried.
    if (const auto address = addressOf(current)) return address->id;
    if (current.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = current.toMap();
        // "id" wins over "_id", and a missing or null value moves on to the next key: {"id": null,
        // "_id": "a1"} gives "a1".
        for (const char* key : {"id", "_id"}) {
            const QVariant id = map.value(QLatin1String(key));
            if (id.isValid() && !id.isNull()) return id.toString();
        }
    }
    return std::nullopt;
}

void AddressUserPageController::clearCurrentAddress() { SettingsSMStore::instance()->setAddressCurrent({}); }

bool AddressUserPageController::hasCurrentAddress() const {
    const auto id = currentAddressId();
    return id && Valid::text(*id);
}

QVariantList AddressUserPageController::addresses() const {
    const auto current = currentAddressId();
    QVariantList out;
    for (const Address& a : m_list) {
        QVariantMap map = a.toVariantMap();
        // Worked out on every read, so a change of the current address needs only the signal, not
        // an update of m_list.
        map.insert(QStringLiteral("current"), a.id == current);
        out.append(map);
    }
    return out;
}

void AddressUserPageController::load() {
    const auto& user = UserSMStore::instance()->current();
    const QString id = user ? user->id : QStringLiteral("null");
    RunOptions options;
    options.lane = 0;
    // Without its list the page has nothing to offer: it closes with the failure dialog.
    options.dialog.onClosed = [this] { emit closeRequested(); };
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::address().listByUser(id);
            QList<Address> list = co_await guard(std::move(call));
            // Assigned only after the request succeeded; both members are set before the signal
            // because loaded and addresses are read again on it.
            m_list = std::move(list);
            m_loaded = true;
            emit addressesChanged();
        },
        options);
}

QVariant AddressUserPageController::addressAt(int index) const {
    if (index < 0 || index >= m_list.size()) return {};
    return QVariant::fromValue(m_list.at(index));
}

void AddressUserPageController::mergeEdited(int index, const QVariant& result) {
    if (index < 0 || index >= m_list.size()) return;
    if (const auto edited = addressOf(result)) {
        // The record is looked up by id, not by index, so it lands on the right card even if the
        // order differs. When no id matches, the list stays as it is.
        for (Address& a : m_list) {
            if (a.id == edited->id) {
                a = *edited;
                break;
            }
        }
    } else if (result.typeId() == QMetaType::Bool && result.toBool()) {
        // Copied out first, since removeIf shifts and destroys elements while it still compares
        // against this id.
        const auto removedId = m_list.at(index).id;
        m_list.removeIf([&](const Address& a) { return a.id == removedId; });
    } else {
        return;
    }
    emit addressesChanged();
}

void AddressUserPageController::mergeAdded(const QVariant& result) {
    if (const auto added = addressOf(result)) {
        // Goes to the end without a search for the same id, so call it once per added address.
        m_list.append(*added);
        emit addressesChanged();
    }
}

}  // namespace velmar

// This file is always linked with the module (its type is registered with QML), so the account
// routes' records and loaders are registered wherever the pages are.
namespace {
// The start-up macro builds another function name from its argument, so it needs a plain name;
// velmar::registerAccountRoutes would not compile there.
void registerAccountRoutesAtStart() { velmar::registerAccountRoutes(); }
}  // namespace
// Qt calls the function when the QCoreApplication object is constructed, or at once if that
// already exists.
Q_COREAPP_STARTUP_FUNCTION(registerAccountRoutesAtStart)

#include "moc_address_user_page_controller.cpp"
