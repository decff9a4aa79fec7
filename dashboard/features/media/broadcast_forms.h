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
    bool editing() const override { return m_radio.has_value(); }
    void save() override;
    void remove() override;

protected:
    void start(const QVariant& record) override;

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
    bool editing() const override { return m_worship.has_value(); }
    void save() override;
    void remove() override;

protected:
    void start(const QVariant& record) override;
    bool clearsOnEdit(const QString& field, const QVariant& value) const override;

private:
    std::optional<OnlineWorship> m_worship;
};

}  // namespace velmar::media
