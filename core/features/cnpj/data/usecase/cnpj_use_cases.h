#pragma once

#include "core/features/cnpj/domain/entities/cnpj.h"
#include "core/features/cnpj/domain/entities/company_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

using RemoteConsultCnpj = RemoteRecord<Cnpj>;
using RemoteConsultCompany = RemoteRecord<CompanyEntity>;

}  // namespace velmar
