#pragma once

#include "core/features/address/domain/entities/address.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace velmar {

// The thirteen values a new address is sent with; the service assigns id, owner and kind.
struct NewAddress {
    QString postalCode, road, neighborhood, city, state, country, number, complement, referencePoint, latitude,
        longitude, nickname;
    bool isAddressVisibleToChurch = true;
};

// Postal addresses: look-up by postal code, reads, lists, insert, update and delete.
class AddressApi {
public:
    QCoro::Task<Address> findById(QString id);
    QCoro::Task<Address> findByChurchId(QString id);
    // cep: the postal code's eight digits.
    QCoro::Task<Address> consultByPostalCode(QString cep);
    // The first 60 only: the service is never asked for a further page.
    QCoro::Task<QList<Address>> listByPeople(QString id);
    QCoro::Task<QList<Address>> listByUser(QString id);
    QCoro::Task<Address> insert(NewAddress address);
    QCoro::Task<Address> update(Address address);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
