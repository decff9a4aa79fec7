#include "core/features/apis/address_api.h"

#include "core/features/address/data/repositories/address_factories.h"

namespace velmar {

namespace {
Json idQuery(const QString& id) { return Json{{"id", id.toStdString()}}; }

QCoro::Task<Address> getOne(RemoteGetAddress useCase) {
    auto call = useCase.exec();
    co_return co_await std::move(call);
}
QCoro::Task<QList<Address>> getList(RemoteListAddress useCase) {
    auto call = useCase.exec();
    co_return co_await std::move(call);
}
}  // namespace

QCoro::Task<Address> AddressApi::findById(QString id) { return getOne(makeRemoteFindAddress(idQuery(id))); }

QCoro::Task<Address> AddressApi::findByChurchId(QString id) {
    return getOne(makeRemoteFindAddressByChurchId(idQuery(id)));
}

QCoro::Task<Address> AddressApi::consultByPostalCode(QString cep) {
    return getOne(makeRemoteGetAddressByPostalCode(Json{{"cep", cep.toStdString()}}));
}

QCoro::Task<QList<Address>> AddressApi::listByPeople(QString id) {
    return getList(makeRemoteListAddressByPeople(Json{{"id", id.toStdString()}, {"skip", 0}, {"limit", 60}}));
}

QCoro::Task<QList<Address>> AddressApi::listByUser(QString id) {
    return getList(makeRemoteListAddressByUser(idQuery(id)));
}

QCoro::Task<Address> AddressApi::insert(NewAddress a) {
    const RemoteInsertAddress useCase = makeRemoteInsertAddress();
    const auto s = [](const QString& v) { return v.toStdString(); };
    Json body = Json::object();
    body["postalCode"] = s(a.postalCode);
    body["road"] = s(a.road);
    body["neighborhood"] = s(a.neighborhood);
    body["city"] = s(a.city);
    body["state"] = s(a.state);
    body["country"] = s(a.country);
    body["number"] = s(a.number);
    body["complement"] = s(a.complement);
    body["referencePoint"] = s(a.referencePoint);
    body["latitude"] = s(a.latitude);
    body["longitude"] = s(a.longitude);
    body["nickname"] = s(a.nickname);
    body["isAddressVisibleToChurch"] = a.isAddressVisibleToChurch;
    auto call = useCase.exec(std::move(body));
    co_return co_await std::move(call);
}

QCoro::Task<Address> AddressApi::update(Address address) {
    const RemoteUpdateAddress useCase = makeRemoteUpdateAddress();
    auto call = useCase.exec(address.toMap());
    co_return co_await std::move(call);
}

QCoro::Task<bool> AddressApi::remove(QString id) {
    const RemoteDelete useCase = makeRemoteDeleteAddress(id);
    auto call = useCase.exec();
    co_return co_await std::move(call);
}

}  // namespace velmar
