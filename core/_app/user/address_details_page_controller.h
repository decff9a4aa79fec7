#pragma once

#include "core/features/apis/address_api.h"
#include "core/shared/presenter/pages/address_form_controller.h"

#include <optional>

namespace velmar {

// The member's address form: adds a new address or edits / removes a stored one.
class AddressDetailsPageController : public presenter::AddressFormController {
    Q_OBJECT
    QML_ELEMENT
    // An address is being edited (false: a new one).
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    // The road and neighbourhood show as a summary tile instead of two fields.
    Q_PROPERTY(bool showRoadTile READ showRoadTile NOTIFY formChanged)
    Q_PROPERTY(bool visibleToChurch READ visibleToChurch WRITE setVisibleToChurch NOTIFY formChanged)
    // The last edited text; empty: nothing to submit.
    Q_PROPERTY(QString changeMarker READ changeMarker NOTIFY formChanged)
    // The address passed with the navigation: an Address, or nothing for a new one.
    Q_PROPERTY(QVariant address READ address WRITE setAddress NOTIFY addressChanged REQUIRED)
public:
    explicit AddressDetailsPageController(QObject* parent = nullptr) : AddressFormController(parent) {}

    QVariant address() const { return m_passed; }
    void setAddress(const QVariant& address);
    // Fills the form from `address`.
    Q_INVOKABLE void start() { start(m_passed); }
    void start(const QVariant& address);
    void start(const std::optional<Address>& address);

    bool editing() const { return m_address.has_value(); }
    bool showRoadTile() const;
    bool visibleToChurch() const { return m_visibleToChurch; }
    void setVisibleToChurch(bool on);
    QString changeMarker() const { return m_marker; }
    bool isValid() const override;

    // A tap on the summary tile: the two fields for a new address, nothing when editing.
    Q_INVOKABLE void tapRoadTile();
    // Inserts or updates; closes with the stored address.
    Q_INVOKABLE void submit();
    // After the member confirmed: removes the address and closes with true; a failure (a "false"
    // answer included) is shown and then the page closes without a result.
    Q_INVOKABLE void remove();

    // The values submit sends for a new address.
    NewAddress newAddress() const;
    // The record submit sends when editing.
    Address updatedAddress() const;

signals:
    void addressChanged();

protected:
    void onPostalCodeEdited(const QString& text) override;
    void onFieldEdited(const QString& text) override { m_marker = text; }

private:
    std::optional<Address> m_address;
    QVariant m_passed;
    QString m_marker;
    bool m_visibleToChurch = true;
    bool m_editRoadByHand = false;
};

}  // namespace velmar
