#pragma once

#include "dashboard/features/finance/finance_form_page.h"
#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/kind_chip_model.h"

#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::finance {

// A category as its list row: the record's map plus colorHex (an empty colour reads as orange),
// contrastColor, hasDescription and descriptionText ("Nenhuma descrição" when it has none).
QVariantMap categoryRow(const CategoryFinanceEntity& category);
// A cost centre as its list row: the record's map plus hasDescription and descriptionText.
QVariantMap costCenterRow(const CostCenterFinanceEntity& costCenter);
// The categories list's empty text for a chip label.
QString categoriesEmptyText(const QString& label);

// What the categories and the cost-centres lists share: the kit's record list on the finance
// routes, whose rows keep their typed record for the form; a saved record takes its place (a new
// one goes first), true removes it.
class CatalogListController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the categories and cost-centres lists")

public:
    // Pull to refresh: the first page again, the rows shown stay until it answers.
    Q_INVOKABLE virtual void refresh();
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

protected:
    CatalogListController(int pageSize, presenter::PagedListController::Fetch fetch, QString routeSegment,
                          QStringList emptyTexts, QObject* parent);

    QVariant recordOf(const QVariantMap& row) const override;
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
    // The saved record as a list row; none when `result` is not this list's record.
    virtual std::optional<presenter::ListRecord> listRecordOf(const QVariant& result) const = 0;
};

// "Categorias": income and expense categories, 75 a page, "Receitas" at start.
class CategoriesFinanceHomeController : public CatalogListController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::finance::KindChipModel* shown READ shown CONSTANT)
    // "Receitas", "Despesas", or "Todas" after a refresh (no chip selected then).
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)

public:
    static constexpr int kPageSize = 75;
    explicit CategoriesFinanceHomeController(QObject* parent = nullptr);
    KindChipModel* shown() const { return m_shown; }
    QString selectedFilter() const { return KindChipModel::labelOfKind(m_shown->kind()); }
    void setSelectedFilter(const QString& label);
    // The text follows the kind shown.
    QString emptyText() const override { return categoriesEmptyText(selectedFilter()); }

    // Every kind again, no chip selected.
    void refresh() override;
    // Opens shown row `row` (a system category opens nothing).
    Q_INVOKABLE void openShown(int row);

signals:
    void selectedFilterChanged();

protected:
    std::optional<presenter::ListRecord> listRecordOf(const QVariant& result) const override;

private:
    KindChipModel* m_shown;
};

// "Centro de Custos": the church's cost centres, 30 a page.
class CostCenterFinanceHomeController : public CatalogListController {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int kPageSize = 30;
    explicit CostCenterFinanceHomeController(QObject* parent = nullptr);

protected:
    std::optional<presenter::ListRecord> listRecordOf(const QVariant& result) const override;
};

// --- the forms ---

// The first check a name/description form fails, as {title, message}.
std::optional<std::pair<QString, QString>> nameAndDescriptionProblem(const QString& name, const QString& description,
                                                                     const QString& nameMessage);
// An edited description: the field's text, except that an empty field leaves a record without
// one as it was (clearing one sends the empty text).
std::optional<QString> editedDescription(const QString& field, const std::optional<QString>& stored);

struct CategoryForm {
    QString name, description;
    QString icon = QStringLiteral("Icons.savings_outlined");
    QString color = QStringLiteral("#673AB7");
    QString kind = QStringLiteral("income");
};
CategoryForm categoryFormOf(const CategoryFinanceEntity& category);
std::optional<std::pair<QString, QString>> categoryProblem(const CategoryForm& form);
FinanceApi::NewCategory newCategoryOf(const CategoryForm& form, const QString& church);
CategoryFinanceEntity editedCategory(const CategoryForm& form, const CategoryFinanceEntity& stored);

class CategoryFinanceCrudPageController : public FinanceFormPage {
    Q_OBJECT
    QML_ELEMENT
    // A system category keeps its name and description.
    Q_PROPERTY(bool isSystem READ isSystem NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY formChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY formChanged)
    // "income" or "expense"; fixed on edit.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY formChanged)
    Q_PROPERTY(QStringList colors READ colors CONSTANT)

public:
    explicit CategoryFinanceCrudPageController(QObject* parent = nullptr);
    bool isSystem() const { return m_stored && m_stored->system; }
    QString name() const { return m_form.name; }
    void setName(const QString& text);
    QString description() const { return m_form.description; }
    void setDescription(const QString& text);
    QString icon() const { return m_form.icon; }
    QString color() const { return m_form.color; }
    void setColor(const QString& hex);
    QString kind() const { return m_form.kind; }
    void setKind(const QString& kind);
    QStringList colors() const;
    const CategoryForm& form() const { return m_form; }

    // Fills the form from the record (a CategoryFinanceEntity); anything else opens a new one.
    Q_INVOKABLE void initState();
    // The icon sheet's answer: a name replaces the icon, nothing else changes nothing.
    Q_INVOKABLE void chooseIcon(const QVariant& name);

protected:
    bool load(const QVariant& record) override;
    void clear() override { m_stored.reset(); }
    TitledProblem titledProblem() const override { return categoryProblem(m_form); }
    QCoro::Task<QVariant> submit() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<CategoryFinanceEntity> m_stored;
    CategoryForm m_form;
};

class CostCenterFinanceCrudPageController : public FinanceFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)

public:
    explicit CostCenterFinanceCrudPageController(QObject* parent = nullptr);
    QString name() const { return m_name; }
    void setName(const QString& text);
    QString description() const { return m_description; }
    void setDescription(const QString& text);

    // Fills the form from the record (a CostCenterFinanceEntity); anything else opens a new one.
    Q_INVOKABLE void initState();

protected:
    bool load(const QVariant& record) override;
    void clear() override { m_stored.reset(); }
    TitledProblem titledProblem() const override;
    QCoro::Task<QVariant> submit() const override;
    // After "Sim, remover": a removal closes with true; a failure (false included) closes with
    // nothing once its dialog is closed.
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<CostCenterFinanceEntity> m_stored;
    QString m_name, m_description;
};

}  // namespace velmar::finance
