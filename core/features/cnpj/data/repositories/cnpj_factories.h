/*
 * Declares the makers of the registry lookups, so callers need not know the endpoint paths.
 */
#pragma once

#include "core/features/cnpj/data/usecase/cnpj_use_cases.h"

namespace velmar {

RemoteConsultCnpj makeRemoteConsultCnpj(const Json& params);
RemoteConsultCompany makeRemoteConsultCompany(const Json& params);
RemoteDownloadLink makeRemoteConsultCertificateCnpj(const Json& params);

}  // namespace velmar
