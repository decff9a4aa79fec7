#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QString>

namespace velmar::presenter {

// The texts of an address form and its postal-code look-up, shared by the kit's local address
// form and the member's address details page. A look-up starts only from an edit of the postal
// code that makes it complete (10 characters, "00.000-000"), never from a reply.
class AddressFormController : public PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the address forms")
    // The code as shown, masked "00.000-000".
    Q_PROPERTY(QString postalCode READ postalCode NOTIFY formChanged)
    Q_PROPERTY(QString road READ road NOTIFY formChanged)
    Q_PROPERTY(QString neighborhood READ neighborhood NOTIFY formChanged)
    Q_PROPERTY(QString number READ number NOTIFY formChanged)
    Q_PROPERTY(QString complement READ complement NOTIFY formChanged)
    Q_PROPERTY(QString referencePoint READ referencePoint NOTIFY formChanged)
    Q_PROPERTY(QString nickname READ nickname NOTIFY formChanged)
    // Filled by the look-up only.
    Q_PROPERTY(QString city READ city NOTIFY formChanged)
    Q_PROPERTY(QString state READ state NOTIFY formChanged)
    Q_PROPERTY(bool noNumber READ noNumber NOTIFY formChanged)
    Q_PROPERTY(bool noComplement READ noComplement NOTIFY formChanged)
    Q_PROPERTY(bool noReferencePoint READ noReferencePoint NOTIFY formChanged)
    // Postal-code step passed: a complete code and a city from the look-up.
    Q_PROPERTY(bool isValidCep READ isValidCep NOTIFY formChanged)
    // The form may be submitted (each form has its own rule).
    Q_PROPERTY(bool isValid READ isValid NOTIFY formChanged)
    // Look-ups started so far (tests and the page's busy look).
    Q_PROPERTY(int lookups READ lookups NOTIFY formChanged)
public:
    explicit AddressFormController(QObject* parent = nullptr);

    QString postalCode() const { return m_postalCode; }
    QString road() const { return m_road; }
    QString neighborhood() const { return m_neighborhood; }
    QString number() const { return m_number; }
    QString complement() const { return m_complement; }
    QString referencePoint() const { return m_referencePoint; }
    QString nickname() const { return m_nickname; }
    QString city() const { return m_city; }
    QString state() const { return m_state; }
    bool noNumber() const { return m_noNumber; }
    bool noComplement() const { return m_noComplement; }
    bool noReferencePoint() const { return m_noReferencePoint; }
    bool isValidCep() const;
    virtual bool isValid() const { return false; }
    int lookups() const { return m_lookups; }

    // Whether a required field ("road", "neighborhood", "city", "state", "number", "complement",
    // "referencePoint") is shown with "Campo obrigatório"; a chip stands for its field.
    Q_INVOKABLE bool missing(const QString& field) const;

    // The member typed into the postal-code field.
    Q_INVOKABLE void editPostalCode(const QString& text);
    // The member typed into one of "road", "neighborhood", "number", "complement",
    // "referencePoint", "nickname".
    Q_INVOKABLE void editField(const QString& field, const QString& text);
    Q_INVOKABLE virtual void toggleNoNumber();
    Q_INVOKABLE virtual void toggleNoComplement();
    Q_INVOKABLE virtual void toggleNoReferencePoint();

    // The code reduced to its digits, as the look-up sends it.
    static QString digitsOf(const QString& postalCode);
    // The number as sent: what the member typed, "S/N" only when nothing was typed. The
    // "Não tem" chip alone does not discard a typed number.
    static QString numberOrNone(const QString& typed);

signals:
    void formChanged();
    // The form is done: the page (or sheet) closes with this result (an Address, true, or
    // nothing).
    void closeRequested(const QVariant& result);

protected:
    // What an edit of the postal code clears before a look-up may run.
    virtual void onPostalCodeEdited(const QString& text) { Q_UNUSED(text); }
    virtual void onFieldEdited(const QString& text) { Q_UNUSED(text); }
    void lookUp();
    void fill(const Address& found);
    // Copies the postal code and the looked-up parts into an outgoing record.
    template <typename Record>
    void copyPlaceInto(Record& out) const {
        out.postalCode = m_postalCode;
        out.road = m_road;
        out.neighborhood = m_neighborhood;
        out.city = m_city;
        out.state = m_state;
        out.country = m_country;
        out.latitude = m_latitude;
        out.longitude = m_longitude;
    }
    void changed() { emit formChanged(); }

    QString m_postalCode, m_road, m_neighborhood, m_number, m_complement, m_referencePoint, m_nickname, m_city,
        m_state, m_country, m_latitude, m_longitude;
    bool m_noNumber = false;
    bool m_noComplement = false;
    bool m_noReferencePoint = false;
    int m_lookups = 0;
};

// The kit's form for a place's address (an event venue): it looks the code up and returns a new
// Address of type "event"; it stores nothing.
class AddAddressLocalPageController : public AddressFormController {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AddAddressLocalPageController(QObject* parent = nullptr) : AddressFormController(parent) {}

    bool isValid() const override;
    void toggleNoNumber() override;
    void toggleNoComplement() override;

    // Closes with the address when complete; else the "Dados incompletos" dialog.
    Q_INVOKABLE void confirm();
    // The record confirm returns.
    Address result() const;

signals:
    void incomplete();

protected:
    void onPostalCodeEdited(const QString& text) override;
};

}  // namespace velmar::presenter
