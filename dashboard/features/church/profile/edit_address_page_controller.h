#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/shared/presenter/pages/address_form_controller.h"

#include <optional>

namespace velmar::church_profile {

// "Endereço" of the church profile: the open church's postal address, looked up by its CEP and
// stored through the address service; on success the page closes with the stored Address.
class EditAddressPageController : public presenter::AddressFormController {
    Q_OBJECT
    QML_ELEMENT
    // The form shows (the church's address is at hand); false: the progress indicator.
    Q_PROPERTY(bool ready READ ready NOTIFY formChanged)
public:
    explicit EditAddressPageController(QObject* parent = nullptr) : AddressFormController(parent) {}

    bool ready() const { return m_ready; }
    bool isValid() const override;

    // Fills the form from the open church's address, fetching it first when the store holds
    // only its id; a failed fetch shows its error and closes the page.
    Q_INVOKABLE void initializeFields();
    // "Atualizar endereço": the "Dados incompletos" dialog, or the update.
    Q_INVOKABLE void save();

    // The record save sends.
    Address updatedAddress() const;

protected:
    void onPostalCodeEdited(const QString& text) override;

private:
    void start(const Address& address);

    std::optional<Address> m_loaded;
    bool m_ready = false;
};

}  // namespace velmar::church_profile
