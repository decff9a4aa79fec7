#pragma once

#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/features/billboard/domain/entities/billboard.h"
#include "core/features/download/domain/entities/download.h"
#include "core/features/news/domain/entities/news.h"
#include "core/shared/presenter/state/record_form_page.h"

namespace velmar::publishing {

// "Detalhes da Notícia".
class NewsDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY formChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY formChanged)
    // The cover's address; "" without one (also while a new upload runs).
    Q_PROPERTY(QString image MEMBER m_image NOTIFY formChanged)
public:
    explicit NewsDetailsPageController(QObject* parent = nullptr) : presenter::RecordFormPage(parent) {}
    std::optional<Problem> firstProblem() const override;

protected:
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<News> m_news;
    QString m_title, m_subtitle, m_content, m_image;
};

// "Detalhes do Banner". The link is not checked.
class BannerDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString link MEMBER m_link NOTIFY formChanged)
    Q_PROPERTY(QString image MEMBER m_image NOTIFY formChanged)
public:
    explicit BannerDetailsPageController(QObject* parent = nullptr) : presenter::RecordFormPage(parent) {}
    std::optional<Problem> firstProblem() const override;

protected:
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<BannerHighlight> m_banner;
    QString m_title, m_link, m_image;
};

// "Detalhes do Aviso": both checks run at once and show under their fields; typing in a field
// clears its error.
class BillboardDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    // "" while the field has no error.
    Q_PROPERTY(QString titleError READ titleError NOTIFY formChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY formChanged)
public:
    explicit BillboardDetailsPageController(QObject* parent = nullptr) : presenter::RecordFormPage(parent) {}
    QString title() const { return m_title; }
    void setTitle(const QString& text);
    QString description() const { return m_description; }
    void setDescription(const QString& text);
    QString titleError() const { return m_titleError; }
    QString descriptionError() const { return m_descriptionError; }
    std::optional<Problem> firstProblem() const override;

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<Billboard> m_billboard;
    QString m_title, m_description, m_titleError, m_descriptionError;
};

// "Download": a file upload or an external link, both kept in one value.
class DownloadDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // "file", "link", or what the record held (no chip selected, the uploader shown).
    Q_PROPERTY(QString type MEMBER m_type NOTIFY formChanged)
    Q_PROPERTY(QString value MEMBER m_value NOTIFY formChanged)
    Q_PROPERTY(QString cover MEMBER m_cover NOTIFY formChanged)
    // The stored value the page opened with ("Visualizar arquivo").
    Q_PROPERTY(QString storedValue READ storedValue NOTIFY formChanged)
public:
    explicit DownloadDetailsPageController(QObject* parent = nullptr) : presenter::RecordFormPage(parent) {}
    QString storedValue() const { return m_download ? m_download->value : QString(); }
    std::optional<Problem> firstProblem() const override;

    // The uploader's stored addresses: the first becomes the value; none keeps it.
    Q_INVOKABLE void takeUploads(const QStringList& addresses);
    // Opens the stored file or link outside the program (web addresses only).
    Q_INVOKABLE void openStored();

protected:
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    std::optional<Download> m_download;
    QString m_title, m_description, m_type = QStringLiteral("file"), m_value, m_cover;
};

}  // namespace velmar::publishing
