#pragma once

#include "core/features/cnpj/domain/entities/company_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>

#include <optional>

namespace velmar::church {

// The company card's rows as {label, value}, in display order, leaving out every row whose
// value is blank.
QVariantList companyCardRows(const CompanyEntity& company);
// "Endereço": street, number, district, city and state; an absent number or district is left
// out with its separator.
QString companyAddressText(const AddressCompanyEntity& address);
// The payment status as the administrator reads it; the service's words match exactly.
QString paymentStatusLabel(const QString& status);
// "Atualizado em " and the date and time, or the words alone when the date cannot be read.
QString updatedAtText(const QString& date);

// A page that opens the open church's registry certificate in the document viewer.
class CnpjCertificateController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the company-registry pages")
public:
    using PageController::PageController;

    // Asks for the certificate's link under the loading overlay; certificateReady carries it.
    // A failure shows the error dialog and the page stays.
    Q_INVOKABLE void viewPdf();
    // The viewer's actions on that link.
    Q_INVOKABLE void shareDocument(const QString& link);
    Q_INVOKABLE void openDocument(const QString& link);

signals:
    void certificateReady(const QString& link);

protected:
    // The open church's id; empty without one.
    static QString churchId();
    // Loads the open church's registry entry; a failure closes the page once its dialog closes.
    void loadCompany(std::function<void(CompanyEntity)> apply);
};

// "/igreja/:churchId/cnpj": the registry data of the open church, one row per value.
class CnpjHomePageState : public CnpjCertificateController {
    Q_OBJECT
    QML_ELEMENT
    // The entry arrived; until then the placeholder shows and there is no PDF action.
    Q_PROPERTY(bool loaded READ loaded NOTIFY companyChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY companyChanged)
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY companyChanged)
public:
    using CnpjCertificateController::CnpjCertificateController;

    bool loaded() const { return m_company.has_value(); }
    QVariantList rows() const { return m_rows; }
    QString updatedText() const;

    Q_INVOKABLE void callApi();
    // Copies the row's value and names it in a toast.
    Q_INVOKABLE void copyRow(int index);

signals:
    void companyChanged();

private:
    std::optional<CompanyEntity> m_company;
    QVariantList m_rows;
};

// "/igreja/:churchId/cadastral-situation": the payment account, the account and, for a CNPJ, the
// revenue service's standing of the open church.
class CadastralSituationPageState : public CnpjCertificateController {
    Q_OBJECT
    QML_ELEMENT
    // True until the registry entry arrived; false at once for a church without CNPJ.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString churchUpdatedText READ churchUpdatedText NOTIFY changed)
    Q_PROPERTY(QString paymentStatus READ paymentStatus NOTIFY changed)
    Q_PROPERTY(QString paymentReason READ paymentReason NOTIFY changed)
    Q_PROPERTY(QString accountStatus READ accountStatus NOTIFY changed)
    // The church is registered with a CNPJ: the revenue service's box shows.
    Q_PROPERTY(bool hasCnpj READ hasCnpj NOTIFY changed)
    Q_PROPERTY(QString registryUpdatedText READ registryUpdatedText NOTIFY changed)
    // Empty when the entry carries no registration status.
    Q_PROPERTY(QString registrySituation READ registrySituation NOTIFY changed)
    Q_PROPERTY(QString corporateName READ corporateName NOTIFY changed)
public:
    explicit CadastralSituationPageState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString churchUpdatedText() const;
    QString paymentStatus() const;
    QString paymentReason() const;
    QString accountStatus() const;
    bool hasCnpj() const;
    QString registryUpdatedText() const;
    QString registrySituation() const;
    QString corporateName() const;

    Q_INVOKABLE void callApi();

signals:
    void changed();

private:
    bool m_loading = true;
    std::optional<CompanyEntity> m_company;
};

}  // namespace velmar::church
