/*
 * Builds registry lookups by binding a GET path and the caller's parameters to a use case type;
 * nothing here awaits a reply.
 */
#include "core/features/cnpj/data/repositories/cnpj_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteConsultCnpj makeRemoteConsultCnpj(const Json& params) {
    return makeUseCase<RemoteConsultCnpj>(kGet, "cnpj/v1/consult", params);
}
RemoteConsultCompany makeRemoteConsultCompany(const Json& params) {
    return makeUseCase<RemoteConsultCompany>(kGet, "cnpj/v1/find", params);
}
// Yields a download link use case rather than one that returns a registry record.
RemoteDownloadLink makeRemoteConsultCertificateCnpj(const Json& params) {
    return makeUseCase<RemoteDownloadLink>(kGet, "cnpj/v1/certificate", params);
}

}  // namespace velmar
