#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QList>
#include <QVariantList>

#include <optional>

namespace velmar {

// The signed-in member's addresses, for the address list and the address picker. The list is
// loaded once; the details sheet's results are merged into it without asking again.
class AddressUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // False while the first load runs (placeholder, no actions).
    Q_PROPERTY(bool loaded READ loaded NOTIFY addressesChanged)
    // One map per address (Address::toVariantMap plus "current": outlined as the current one).
    Q_PROPERTY(QVariantList addresses READ addresses NOTIFY addressesChanged)
    // Whether a current address is chosen (the picker's "Desmarcar endereço" bar).
    Q_PROPERTY(bool hasCurrentAddress READ hasCurrentAddress NOTIFY addressesChanged)
public:
    explicit AddressUserPageController(QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    QVariantList addresses() const;
    const QList<Address>& list() const { return m_list; }
    bool hasCurrentAddress() const;

    // Loads the list of the user store's current user (its id written as text: "null" without
    // a user). A failure shows its dialog; the page then closes.
    Q_INVOKABLE void load();
    // The record of a card, to open the details sheet with.
    Q_INVOKABLE QVariant addressAt(int index) const;
    // The details sheet of the card at index closed with result (an Address: replaced by id;
    // true: removed; anything else: nothing).
    Q_INVOKABLE void mergeEdited(int index, const QVariant& result);
    // The details sheet for a new address closed with result (an Address: appended).
    Q_INVOKABLE void mergeAdded(const QVariant& result);
    // "Desmarcar endereço": the settings store's current address becomes absent.
    Q_INVOKABLE void clearCurrentAddress();

    // The id of the settings store's current address (an Address or its map); none when there
    // is no current address or it has no id.
    static std::optional<QString> currentAddressId();

signals:
    void addressesChanged();
    // The list failed and its dialog was closed: the page leaves.
    void closeRequested();

private:
    bool m_loaded = false;
    QList<Address> m_list;
};

}  // namespace velmar
