#pragma once

#include "core/features/media/domain/entities/online_broadcast.h"
#include "dashboard/features/media/media_form_page.h"

namespace velmar::media {

// An online radio's form: title and link must be there, else the check dialog.
class RadioDetailsPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RadioDetailsPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    bool removable() const override { return m_radio && m_radio->id; }

private:
    std::optional<OnlineRadio> m_radio;
};

// An online worship service's form: field messages and the check dialog; the link must be a
// YouTube live transmission; a switch publishes it or keeps it as a draft.
class WorshipDetailsPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WorshipDetailsPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    bool removable() const override { return m_worship && m_worship->id; }
    bool clearsOnEdit(const QString& field, const QVariant& value) const override;

private:
    std::optional<OnlineWorship> m_worship;
};

}  // namespace velmar::media
