#pragma once

#include "core/features/album/domain/entities/album.h"
#include "core/shared/presenter/state/record_form_page.h"

namespace velmar::album {

// "Detalhes do Álbum": a new album or one to edit or delete. The title and description show
// their errors under the fields; a missing cover only stops the save.
class AlbumDetailsCrudPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString cover MEMBER m_cover NOTIFY formChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY formChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY formChanged)
public:
    explicit AlbumDetailsCrudPageController(QObject* parent = nullptr) : presenter::RecordFormPage(parent) {}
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
    bool closesAfterFailedRemoval() const override { return false; }

private:
    std::optional<Album> m_album;
    QString m_title, m_description, m_cover, m_titleError, m_descriptionError;
};

// "Divulgação": the album's public link, its QR code, share and copy.
class AlbumPromotionPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant album READ album WRITE setAlbum NOTIFY albumChanged)
    // Unsaved or unpublished: the draft notice instead of the link.
    Q_PROPERTY(bool draft READ draft NOTIFY albumChanged)
    // The public address; "" when the church has no web address (a notice, no QR code).
    Q_PROPERTY(QString link READ link NOTIFY albumChanged)
public:
    explicit AlbumPromotionPageController(QObject* parent = nullptr) : PageController(parent) {}
    QVariant album() const { return m_album ? QVariant::fromValue(*m_album) : QVariant(); }
    void setAlbum(const QVariant& album);
    bool draft() const { return !m_album || !m_album->id || !m_album->visibility; }
    QString link() const;
    QString shareText() const;

    Q_INVOKABLE void share();
    Q_INVOKABLE void copyLink();

signals:
    void albumChanged();

private:
    std::optional<Album> m_album;
};

// The church's public web address without a trailing slash; "" unless it is http(s).
QString churchSiteAddress();
// Opens the platform share sheet with the text and subject; a failure becomes a toast.
void shareText(presenter::PageController* page, const QString& text, const QString& subject);

}  // namespace velmar::album
