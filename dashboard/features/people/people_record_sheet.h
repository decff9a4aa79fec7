#pragma once

#include "dashboard/features/people/person_link_pages.h"

#include "core/features/address/domain/entities/address.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QVariantList>
#include <QVariantMap>

namespace velmar::people {

// Opens an outside link (mailto:, tel:, http(s)) through the link opener; a desktop that
// refuses shows nothing.
void openOutsideQuietly(presenter::PageController* owner, const QString& url);

// The rows of the record sheet: [{title, rows: [{label, value}]}], sections in screen order.
// `forSharing` leaves out the link's security code.
QVariantList recordSheetSections(const People& link, bool forSharing);
// One address card's lines: {id, nickname (blank when none), basic, complementar, postalCode}.
QVariantMap addressCardRow(const Address& address);
// The twelve rows of the address sheet: [{label, value, hasValue}]; "Não Informado" when empty.
QVariantList addressDetailRows(const Address& address);
// The web map for an address: its point when both coordinates are filled, else a search of its
// full text. Empty when the map setting is no web address.
QString mapLinkFor(const Address& address);

// What the address list and the record sheet share: the person's addresses, one page of 60.
class PersonAddressesController : public PersonRecordController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the pages with a person's addresses")
    // One card row per address (addressCardRow).
    Q_PROPERTY(velmar::presenter::RecordListModel* addresses READ addresses CONSTANT)
    // The first answer has arrived.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString personName READ personName NOTIFY recordChanged)
public:
    explicit PersonAddressesController(QObject* parent = nullptr);

    presenter::RecordListModel* addresses() const { return m_addresses; }
    bool loaded() const { return m_loaded; }
    QString personName() const { return m_link.user.name; }
    // The address of a card, for the detail sheet.
    Q_INVOKABLE QVariant addressAt(int row) const;

    // Loads the addresses; a failure shows the dialog and closes the page.
    Q_INVOKABLE void callApi();

signals:
    void loadedChanged();

private:
    presenter::RecordListModel* m_addresses;
    QList<Address> m_list;
    bool m_loaded = false;
};

// "Endereços": the person's addresses; a card opens its sheet.
class AddressByPeopleInChurchPageController : public PersonAddressesController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PersonAddressesController::PersonAddressesController;
    Q_INVOKABLE void initState() { callApi(); }
};

// "Detalhes da Pessoa": the whole record on one sheet, each value copied on a tap; the sheet
// is shared as an image.
class PeopleDetailsPageController : public PersonAddressesController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sections READ sections NOTIFY recordChanged)
    // The same sections without the security code, for the shared image.
    Q_PROPERTY(QVariantList shareSections READ shareSections NOTIFY recordChanged)
    // The photo when it has text, else "".
    Q_PROPERTY(QString photo READ photo NOTIFY recordChanged)
    // First letter of the name (upper case), "" for no name.
    Q_PROPERTY(QString initial READ initial NOTIFY recordChanged)
public:
    static constexpr int kCopiedMs = 2000;
    static constexpr int kShareWidth = 360;

    using PersonAddressesController::PersonAddressesController;

    QVariantList sections() const { return recordSheetSections(m_link, false); }
    QVariantList shareSections() const { return recordSheetSections(m_link, true); }
    QString photo() const;
    QString initial() const;

    Q_INVOKABLE void initState() { callApi(); }
    // The row's value to the clipboard, with "<label> copiado para a área de transferência".
    Q_INVOKABLE void copyRow(const QString& label, const QString& value);
    // The capture or the share sheet failed.
    Q_INVOKABLE void shareFailed(const QString& message);
};

// The address sheet: twelve copyable rows and the web map.
class ViewInfoAddressPeopleController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The Address to show.
    Q_PROPERTY(QVariant address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY addressChanged)
public:
    explicit ViewInfoAddressPeopleController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant address() const { return QVariant::fromValue(m_address); }
    void setAddress(const QVariant& address);
    QVariantList rows() const { return addressDetailRows(m_address); }

    // A row with a value: to the clipboard, toast "Informação copiada".
    Q_INVOKABLE void copyValue(const QString& value);
    Q_INVOKABLE void openMap();

signals:
    void addressChanged();

private:
    Address m_address;
};

// "Carteirinha de membro": the card of one link of the current church and its QR code.
class MembershipPageController : public PersonRecordController {
    Q_OBJECT
    QML_ELEMENT
    // {churchName, churchLogo, churchInitial, photo, initial, role, name, birthday, document,
    //  memberSince, registration}
    Q_PROPERTY(QVariantMap card READ card NOTIFY recordChanged)
    // linkUrl + "/verificacao/pessoa/" + the link's id.
    Q_PROPERTY(QString verificationUrl READ verificationUrl NOTIFY recordChanged)
public:
    using PersonRecordController::PersonRecordController;

    QVariantMap card() const;
    QString verificationUrl() const;
};

}  // namespace velmar::people
