#pragma once

#include "core/features/church/domain/entities/church_identity.h"
#include "core/shared/data/remote_use_case.h"

#include <QVariantList>
#include <QVariantMap>

namespace velmar {

// The church as the church guard keeps it: who it is, and the whole record as the service sent it.
struct FoundChurch {
    ChurchIdentity identity;
    QVariantMap record;
};

// GET "church/v1/consult" with the query "church" (a username or an id).
class RemoteFindChurchByUsernameOrId {
public:
    explicit RemoteFindChurchByUsernameOrId(RemoteRaw call) : m_call(std::move(call)) {}
    QCoro::Task<FoundChurch> exec() const;
    const QString& url() const { return m_call.url; }

private:
    RemoteRaw m_call;
};
RemoteFindChurchByUsernameOrId makeRemoteFindChurchByUsernameOrId(const QString& church);

// GET "module_section/v1/dashboard": the church home's sections, as the service sent them.
class RemoteListDashboardModuleSection {
public:
    explicit RemoteListDashboardModuleSection(RemoteRaw call) : m_call(std::move(call)) {}
    QCoro::Task<QVariantList> exec() const;

private:
    RemoteRaw m_call;
};
RemoteListDashboardModuleSection makeRemoteListDashboardModuleSection(const QString& church);

// A church record's identity; a record without an id fails as a bad reply.
ChurchIdentity churchIdentityFromMap(const Json& map);

}  // namespace velmar
