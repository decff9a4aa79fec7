#pragma once

#include "core/_app/auth/register/register_step_controller.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace velmar::auth {

// What the postal-code look-up gives (the address fields, each "" when absent).
struct PostalCodeAddress {
    QString road, neighborhood, city, state, country, complement, referencePoint, latitude, longitude;
};

// Step 2: postal code and address.
class RegisterAddressPageController : public RegisterStepController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode NOTIFY fieldsChanged)
    Q_PROPERTY(QString road READ road WRITE setRoad NOTIFY fieldsChanged)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY fieldsChanged)
    Q_PROPERTY(QString neighborhood READ neighborhood WRITE setNeighborhood NOTIFY fieldsChanged)
    Q_PROPERTY(QString complement READ complement WRITE setComplement NOTIFY fieldsChanged)
    Q_PROPERTY(QString referencePoint READ referencePoint WRITE setReferencePoint NOTIFY fieldsChanged)
    Q_PROPERTY(QString city READ city NOTIFY fieldsChanged)
    Q_PROPERTY(QString federalUnit READ federalUnit NOTIFY fieldsChanged)
    // "em <city> - <state>" when a city is known, else "".
    Q_PROPERTY(QString cityLine READ cityLine NOTIFY fieldsChanged)
    // The postal code is complete and its look-up gave a city: the form shows.
    Q_PROPERTY(bool isValidCe READ isValidCe NOTIFY fieldsChanged)
    // "Continuar" may be pressed.
    Q_PROPERTY(bool isValid READ isValid NOTIFY fieldsChanged)
    Q_PROPERTY(bool editingStreet MEMBER m_editingStreet NOTIFY fieldsChanged)
    Q_PROPERTY(bool noNumber READ noNumber WRITE setNoNumber NOTIFY fieldsChanged)
    Q_PROPERTY(bool noReference READ noReference WRITE setNoReference NOTIFY fieldsChanged)
    // The complement's help line shows (its trimmed text has one character).
    Q_PROPERTY(bool complementTooShort READ complementTooShort NOTIFY fieldsChanged)

public:
    using Lookup = std::function<QCoro::Task<PostalCodeAddress>(QString digits)>;

    explicit RegisterAddressPageController(QObject* parent = nullptr);

    // The look-up the step uses (tests and the address facade may replace it).
    static void setLookup(Lookup lookup);
    static QCoro::Task<PostalCodeAddress> lookupByService(QString digits);

    QString postalCode() const { return m_postalCode; }
    void setPostalCode(const QString& text);
    QString road() const { return m_road; }
    void setRoad(const QString& text);
    QString number() const { return m_number; }
    void setNumber(const QString& text);
    QString neighborhood() const { return m_neighborhood; }
    void setNeighborhood(const QString& text);
    QString complement() const { return m_complement; }
    void setComplement(const QString& text);
    QString referencePoint() const { return m_referencePoint; }
    void setReferencePoint(const QString& text);
    QString city() const { return m_city; }
    QString federalUnit() const { return m_state; }
    QString cityLine() const;
    bool isValidCe() const;
    bool isValid() const;
    bool noNumber() const { return m_noNumber; }
    void setNoNumber(bool on);
    bool noReference() const { return m_noReference; }
    void setNoReference(bool on);
    bool complementTooShort() const { return m_complement.trimmed().size() == 1; }

    Q_INVOKABLE void initState();
    Q_INVOKABLE void changePostalCode();
    Q_INVOKABLE void next();

signals:
    void fieldsChanged();

private:
    void lookUp();
    QString m_postalCode, m_road, m_number, m_neighborhood, m_city, m_state, m_country, m_complement,
        m_referencePoint, m_latitude, m_longitude;
    QString m_trigger;
    bool m_editingStreet = false;
    bool m_noNumber = false;
    bool m_noReference = false;
};

}  // namespace velmar::auth
