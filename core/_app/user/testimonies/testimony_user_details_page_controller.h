#pragma once

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// One of the member's testimonies: the category and the text are shown, the public flag can be
// changed and saved, or the testimony removed. Closes with the saved Testimony or true.
class TestimonyUserDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    // [{value: "TestimonyCategory.<name>", label}] in declaration order.
    Q_PROPERTY(QVariantList categories READ categories CONSTANT)
    // The selected category's "TestimonyCategory.<name>"; "" when the stored one names none.
    Q_PROPERTY(QString categoryValue READ categoryValue NOTIFY formChanged)
    Q_PROPERTY(QString description READ description NOTIFY formChanged)
    // "Tornar público?"; nothing is sent until save().
    Q_PROPERTY(bool isPublic READ isPublic WRITE setPublic NOTIFY formChanged)
public:
    explicit TestimonyUserDetailsPageController(QObject* parent = nullptr);

    static QVariantList categories();
    QString categoryValue() const;
    QString description() const { return m_testimony.description; }
    bool isPublic() const { return m_public; }
    void setPublic(bool on);

    // "Salvar testemunho": a known category and a text of 6 characters.
    std::optional<Problem> firstProblem() const override;

protected:
    // The record passed with the navigation is a Testimony.
    bool load(const QVariant& record) override;
    void clear() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool) const override { return QStringLiteral("Testemunho atualizado com sucesso"); }

private:
    Testimony m_testimony;
    bool m_public = false;
};

}  // namespace velmar::member
