#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

namespace account {
// The card-fee slider over the church's limits: positions rounded up, whole steps between.
struct FeeSlider {
    int from = 0, to = 0, value = 0, steps = 0;
};
FeeSlider feeSlider(double chosen, double minimum, double maximum);
// A fee as the service sends it, then "%": 12.5%, 10%; "–%" without one.
QString percentText(const std::optional<double>& fee);
}  // namespace account

// "Taxas e Prazos": the church's fees, and the one it may choose for card receipts within its
// limits (10 %, 7 % and 16 % when the church has none).
class FeesAndTermsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The fee being chosen; whole once the slider moves.
    Q_PROPERTY(double creditCardFee READ creditCardFee NOTIFY feeChanged)
    Q_PROPERTY(double minCreditCardFee READ minCreditCardFee NOTIFY feeChanged)
    Q_PROPERTY(double maxCreditCardFee READ maxCreditCardFee NOTIFY feeChanged)
    // Slider bounds and position; a stored fee outside the limits sits at the nearer end.
    Q_PROPERTY(int sliderFrom READ sliderFrom NOTIFY feeChanged)
    Q_PROPERTY(int sliderTo READ sliderTo NOTIFY feeChanged)
    Q_PROPERTY(int sliderValue READ sliderValue NOTIFY feeChanged)
    Q_PROPERTY(int sliderSteps READ sliderSteps NOTIFY feeChanged)
    // "  N%  " over the handle.
    Q_PROPERTY(QString sliderLabel READ sliderLabel NOTIFY feeChanged)
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY panelOpenChanged)
    // The fees of the church in the store, as the rows show them.
    Q_PROPERTY(QString storedFeeText READ storedFeeText NOTIFY storeChanged)
    Q_PROPERTY(QString pixFeeText READ pixFeeText NOTIFY storeChanged)
    Q_PROPERTY(QString boletoFeeText READ boletoFeeText NOTIFY storeChanged)
    Q_PROPERTY(QString withdrawalFeeText READ withdrawalFeeText NOTIFY storeChanged)
    // While the stored fee differs from the chosen one: "Deseja alterar a taxa de …%?".
    Q_PROPERTY(bool showsConfirmation READ showsConfirmation NOTIFY confirmationChanged)
    Q_PROPERTY(QString confirmationText READ confirmationText NOTIFY confirmationChanged)
public:
    explicit FeesAndTermsPageController(QObject* parent = nullptr);

    double creditCardFee() const { return m_fee; }
    double minCreditCardFee() const { return m_min; }
    double maxCreditCardFee() const { return m_max; }
    int sliderFrom() const { return account::feeSlider(m_fee, m_min, m_max).from; }
    int sliderTo() const { return account::feeSlider(m_fee, m_min, m_max).to; }
    int sliderValue() const { return account::feeSlider(m_fee, m_min, m_max).value; }
    int sliderSteps() const { return account::feeSlider(m_fee, m_min, m_max).steps; }
    QString sliderLabel() const;
    bool panelOpen() const { return m_panelOpen; }
    QString storedFeeText() const;
    QString pixFeeText() const;
    QString boletoFeeText() const;
    QString withdrawalFeeText() const;
    bool showsConfirmation() const;
    QString confirmationText() const;

    // The start values from the current church.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void togglePanel();
    // The slider moved to `value` (kept whole).
    Q_INVOKABLE void choose(double value);
    // "Atualizar taxa": the chosen fee saved; a failure closes the page after its dialog.
    Q_INVOKABLE void save();

signals:
    void feeChanged();
    void panelOpenChanged();
    void storeChanged();
    void confirmationChanged();

private:
    double m_fee = 10;
    double m_min = 7;
    double m_max = 16;
    bool m_panelOpen = false;
};

}  // namespace velmar::dashboard
