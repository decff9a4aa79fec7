#pragma once

#include "core/features/cnpj/domain/entities/cnpj.h"
#include "core/features/cnpj/domain/entities/company_entity.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The company-registry look-ups: any CNPJ, the current church's own entry and its certificate.
class CnpjApi {
public:
    // The CNPJ as the caller has it, mask included.
    QCoro::Task<Cnpj> consult(QString cnpj);
    // The church's own entry, never asking the service to refresh it.
    QCoro::Task<CompanyEntity> find(QString id);
    // The download link of the church's registry certificate (a PDF).
    QCoro::Task<QString> certificate(QString id);
};

}  // namespace velmar
