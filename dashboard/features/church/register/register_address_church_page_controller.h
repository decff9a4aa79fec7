#pragma once

#include "core/features/church/domain/entities/register_church_params.h"
#include "core/shared/presenter/pages/address_form_controller.h"

namespace velmar::church {

// "/auth/church/address": the church's address, from its postal-code look-up; the user adds
// the number, complement and reference point and may correct street and district.
class RegisterAddressChurchDashboardPageController : public presenter::AddressFormController {
    Q_OBJECT
    QML_ELEMENT
    // The RegisterChurchParams of the basic-data step.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY formChanged REQUIRED)
    // Street and district shown as fields rather than as the summary (once on, for good).
    Q_PROPERTY(bool editingRoad READ editingRoad NOTIFY formChanged)
    // The complement's help line shows: its trimmed text is one character long.
    Q_PROPERTY(bool complementTooShort READ complementTooShort NOTIFY formChanged)
public:
    explicit RegisterAddressChurchDashboardPageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_record); }
    void setRecord(const QVariant& record);
    bool editingRoad() const { return m_editingRoad; }
    bool complementTooShort() const { return m_complement.trimmed().size() == 1; }
    bool isValid() const override;

    // Prefills from the wizard state, else the record, and looks a stored CEP up again.
    Q_INVOKABLE void initState();
    // An edit of "road", "neighborhood", "number", "complement" or "referencePoint".
    Q_INVOKABLE void edit(const QString& field, const QString& text);
    // "Alterar CEP": the CEP field comes back empty.
    Q_INVOKABLE void changePostalCode();
    Q_INVOKABLE void editRoadByHand();
    void toggleNoNumber() override;
    void toggleNoComplement() override;
    Q_INVOKABLE void onPressed();

    // The record the step moves on with.
    RegisterChurchParams result() const;

protected:
    void onPostalCodeEdited(const QString& text) override;

private:
    RegisterChurchParams m_record;
    QString m_lastEdited;
    bool m_editingRoad = false;
};

}  // namespace velmar::church
