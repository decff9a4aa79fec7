#pragma once

#include "core/features/canteen/domain/entities/canteen.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::canteen {

// A new canteen, or the one the navigation carried to change or remove. It closes with the
// stored Canteen after a save, true after a removal. The payment, availability and scheduling
// choices are the page's own: they start the same at every opening and are sent nowhere.
class CanteenDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The image's address; "" without one (and while an upload runs).
    Q_PROPERTY(QString logo MEMBER m_logo NOTIFY formChanged)
    Q_PROPERTY(bool acceptingOrder MEMBER m_acceptingOrder NOTIFY formChanged)
    Q_PROPERTY(bool creditCard MEMBER m_creditCard NOTIFY formChanged)
    Q_PROPERTY(bool pix MEMBER m_pix NOTIFY formChanged)
    Q_PROPERTY(bool delivery MEMBER m_delivery NOTIFY formChanged)
    Q_PROPERTY(bool pickUp MEMBER m_pickUp NOTIFY formChanged)
    // "ASAP" or "PRE_ORDER".
    Q_PROPERTY(QString orderMode MEMBER m_orderMode NOTIFY formChanged)
    Q_PROPERTY(int readyFrom MEMBER m_readyFrom NOTIFY formChanged)
    Q_PROPERTY(int readyTo MEMBER m_readyTo NOTIFY formChanged)
    Q_PROPERTY(int advanceMin MEMBER m_advanceMin NOTIFY formChanged)
    Q_PROPERTY(int advanceMax MEMBER m_advanceMax NOTIFY formChanged)
    // "hours" or "days", shared by both advance rows.
    Q_PROPERTY(QString advanceUnit MEMBER m_advanceUnit NOTIFY formChanged)
    // [{label, value}]: 1 to 60 as "n minutes", and as plain numbers.
    Q_PROPERTY(QVariantList minuteOptions READ minuteOptions CONSTANT)
    Q_PROPERTY(QVariantList numberOptions READ numberOptions CONSTANT)

public:
    explicit CanteenDetailsPageController(QObject* parent = nullptr);

    bool isNew() const { return !editing(); }
    QVariantList minuteOptions() const;
    QVariantList numberOptions() const;

    // The record an update sends: the opened record with the form's five values.
    Canteen editedCanteen() const;

    // "Salvar": title and description must be given.
    std::optional<Problem> firstProblem() const override;

signals:
    // After a save (the stored Canteen) or a removal (true); the page pops with it.
    void closed(const QVariant& result);

protected:
    // The Canteen to change; anything else (the "new" route) starts an empty canteen.
    bool load(const QVariant& record) override;
    void clear() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    // A refused or failed removal: the dialog, then the page closes and the list keeps the canteen.
    bool removable() const override { return m_opened && m_opened->id; }
    void finish(const QVariant& result, const QString& toast) override;

private:
    std::optional<Canteen> m_opened;
    QString m_title, m_description, m_logo;
    bool m_acceptingOrder = true;
    bool m_creditCard = true;
    bool m_pix = true;
    bool m_delivery = false;
    bool m_pickUp = true;
    QString m_orderMode = QStringLiteral("ASAP");
    int m_readyFrom = 20;
    int m_readyTo = 40;
    int m_advanceMin = 1;
    int m_advanceMax = 60;
    QString m_advanceUnit = QStringLiteral("hours");
};

}  // namespace velmar::canteen
