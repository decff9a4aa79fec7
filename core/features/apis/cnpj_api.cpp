/*
 * Looks up company-registry data, by CNPJ in consult and by id in find and certificate, each as a
 * single read through run.
 */
#include "core/features/apis/cnpj_api.h"

#include "core/features/cnpj/data/repositories/cnpj_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

QCoro::Task<Cnpj> CnpjApi::consult(QString cnpj) { return run(makeRemoteConsultCnpj(Json{{"cnpj", json::write(cnpj)}})); }

QCoro::Task<CompanyEntity> CnpjApi::find(QString id) {
    return run(makeRemoteConsultCompany(Json{{"id", json::write(id)}, {"refresh", false}}));
}

QCoro::Task<QString> CnpjApi::certificate(QString id) {
    // The type is fixed to "cnpj", so the caller chooses whose certificate to fetch but not which
    // kind.
    return run(makeRemoteConsultCertificateCnpj(Json{{"id", json::write(id)}, {"type", "cnpj"}}));
}

}  // namespace velmar
