#include "core/features/register/data/repositories/register_factories.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

RemoteRegister makeRemoteRegister() { return {makeHttpAdapter(), makeApiUrl(QStringLiteral("auth/v1/register"))}; }

}  // namespace velmar
