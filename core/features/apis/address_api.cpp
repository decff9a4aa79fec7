/*
 * Turns each address operation into a JSON query or body, builds the matching use case and hands
 * it to apis::run, whose task goes straight back to the caller. No state is kept between calls.
 * Reads put their map into the use case itself, while insert and update pass theirs to run as a
 * separate body.
 */
#include "core/features/apis/address_api.h"

#include "core/features/address/data/repositories/address_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
// Shared by the look-ups that need nothing but an id; listByPeople builds its own map because it
// adds a page window.
Json addressIdQuery(const QString& id) { return Json{{"id", json::write(id)}}; }
}  // namespace

QCoro::Task<Address> AddressApi::findById(QString id) { return run(makeRemoteFindAddress(addressIdQuery(id))); }

QCoro::Task<Address> AddressApi::findByChurchId(QString id) {
    return run(makeRemoteFindAddressByChurchId(addressIdQuery(id)));
}

// The query key is "cep", whereas the same value is stored under "postalCode" when an address is
// inserted.
QCoro::Task<Address> AddressApi::consultByPostalCode(QString cep) {
    return run(makeRemoteGetAddressByPostalCode(Json{{"cep", json::write(cep)}}));
}

QCoro::Task<QList<Address>> AddressApi::listByPeople(QString id) {
    return run(makeRemoteListAddressByPeople(Json{{"id", json::write(id)}, {"skip", 0}, {"limit", 60}}));
}

QCoro::Task<QList<Address>> AddressApi::listByUser(QString id) {
    return run(makeRemoteListAddressByUser(addressIdQuery(id)));
}

QCoro::Task<Address> AddressApi::insert(NewAddress a) {
    const Json body{{"postalCode", json::write(a.postalCode)},
                    {"road", json::write(a.road)},
                    {"neighborhood", json::write(a.neighborhood)},
                    {"city", json::write(a.city)},
                    {"state", json::write(a.state)},
                    {"country", json::write(a.country)},
                    {"number", json::write(a.number)},
                    {"complement", json::write(a.complement)},
                    {"referencePoint", json::write(a.referencePoint)},
                    {"latitude", json::write(a.latitude)},
                    {"longitude", json::write(a.longitude)},
                    {"nickname", json::write(a.nickname)},
                    {"isAddressVisibleToChurch", a.isAddressVisibleToChurch}};
    return run(makeRemoteInsertAddress(), body);
}

// Sends the whole record, so start from a loaded address and change it, not from a blank one.
QCoro::Task<Address> AddressApi::update(Address address) { return run(makeRemoteUpdateAddress(), address.toMap()); }

QCoro::Task<bool> AddressApi::remove(QString id) { return run(makeRemoteDeleteAddress(id)); }

}  // namespace velmar
