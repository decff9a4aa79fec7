#pragma once

#include "core/features/media/domain/entities/podcast.h"
#include "dashboard/features/media/media_form_page.h"

#include <QDate>

namespace velmar::media {

// A podcast's form (title, description, cover, visibility): field messages, nothing sent
// while one is shown.
class PodcastDetailsCrudPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PodcastDetailsCrudPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    bool removable() const override { return m_podcast && m_podcast->id; }
    bool clearsOnEdit(const QString& field, const QVariant& value) const override;

private:
    std::optional<Podcast> m_podcast;
};

// An episode's form: a new one for the podcast it was opened with, or the episode to edit.
class EpisodeDetailsPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
    // The date picker's range and where it opens.
    Q_PROPERTY(QDate firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDate lastDay READ lastDay CONSTANT)
public:
    explicit EpisodeDetailsPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}

    QDate firstDay() const;
    QDate lastDay() const { return m_today; }
    Q_INVOKABLE QDate pickerOpeningDay() const;
    // A day chosen in the picker.
    Q_INVOKABLE void pickDay(const QDate& day);
    // Today's date as the checks see it (tests fix it).
    void setToday(const QDate& today) { m_today = today; }
    // What the duration field sends: its whole number, or 1 when empty or unreadable.
    static qint64 durationOf(const QString& typed);

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    bool removable() const override { return m_episode && m_episode->id; }
    bool clearsOnEdit(const QString& field, const QVariant& value) const override;

private:
    std::optional<Episode> m_episode;
    std::optional<Podcast> m_podcast;
    QDate m_today = QDate::currentDate();
};

}  // namespace velmar::media
