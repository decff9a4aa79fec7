#pragma once

#include "core/features/people/domain/entities/people_imports_result.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::people {

// "Importar Pessoas": one uploaded spreadsheet and two options; the service judges the lines.
class ImportPeoplePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowInvalidData MEMBER m_allowInvalidData NOTIFY optionsChanged)
    Q_PROPERTY(bool generateNewMemberNumber MEMBER m_generateNewMemberNumber NOTIFY optionsChanged)
    // The stored file's address; set only by a successful upload, never cleared here.
    Q_PROPERTY(QString fileUrl READ fileUrl NOTIFY fileUrlChanged)
    // The format guide: [{heading, text}] in the order shown.
    Q_PROPERTY(QVariantList formatGuide READ formatGuide CONSTANT)
public:
    explicit ImportPeoplePageController(QObject* parent = nullptr) : PageController(parent) {}

    QString fileUrl() const { return m_fileUrl; }
    static QVariantList formatGuide();

    // The uploader's addresses: the first one becomes the file (an empty list changes nothing).
    Q_INVOKABLE void onUploaded(const QStringList& urls);
    // "Adicionar pessoas": refuses without a file; on success the results replace this page.
    Q_INVOKABLE void importPeople();

signals:
    void optionsChanged();
    void fileUrlChanged();

private:
    bool m_allowInvalidData = true;
    bool m_generateNewMemberNumber = true;
    QString m_fileUrl;
};

// "Resultados": the four totals and the three line lists of one import.
class ResultImportPeoplePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The PeopleImportsResultEntity passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // [{title, value}]: "Linhas", "Sucesso", "Incompletos", "Erros", as sent.
    Q_PROPERTY(QVariantList totals READ totals NOTIFY recordChanged)
    // Rows {title: "Linha <n>", message} of each list.
    Q_PROPERTY(velmar::presenter::RecordListModel* successLines READ successLines CONSTANT)
    Q_PROPERTY(velmar::presenter::RecordListModel* incompleteLines READ incompleteLines CONSTANT)
    Q_PROPERTY(velmar::presenter::RecordListModel* errorLines READ errorLines CONSTANT)
public:
    explicit ResultImportPeoplePageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_result); }
    void setRecord(const QVariant& record);
    QVariantList totals() const;
    presenter::RecordListModel* successLines() const { return m_lines[0]; }
    presenter::RecordListModel* incompleteLines() const { return m_lines[1]; }
    presenter::RecordListModel* errorLines() const { return m_lines[2]; }

signals:
    void recordChanged();

private:
    PeopleImportsResultEntity m_result;
    presenter::RecordListModel* m_lines[3];
};

}  // namespace velmar::people
