/*
 * Keeps two periods, the one asked for and the one the report on screen counts. initState and
 * choosePeriod set the first, announce it and call load, which fetches through the subclass,
 * applies the answer and then makes the two periods equal. If a fetch fails after a report has
 * loaded, the asked period goes back to the shown one, so the period text and the figures keep
 * agreeing.
 */
#include "dashboard/ui/shell/church_report_page.h"

#include "dashboard/ui/shell/report_period.h"

#include "core/shared/presenter/ui_feedback.h"

namespace velmar::dashboard {

QString ChurchReportPage::periodText() const {
    const QString pattern = QStringLiteral("dd/MM/yyyy");
    return m_start.toString(pattern) + QStringLiteral(" - ") + m_end.toString(pattern);
}

QVariantMap ChurchReportPage::countCard(const char* label, const QString& value, const char* icon, const char* tone) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("tone"), QString::fromLatin1(tone)}};
}

std::pair<QDateTime, QDateTime> ChurchReportPage::defaultPeriod(const QDateTime& now) const {
    return {defaultReportStart(now), now};
}

void ChurchReportPage::initState() {
    std::tie(m_start, m_end) = defaultPeriod(m_clock ? m_clock() : QDateTime::currentDateTime());
    emit periodChanged();
    load(false);
}

void ChurchReportPage::choosePeriod(const QDate& start, const QDate& end) {
    // One invalid date is enough to leave the period and the report untouched.
    if (!start.isValid() || !end.isValid()) return;
    m_start = start.startOfDay();
    m_end = end.startOfDay();
    emit periodChanged();
    load(true);
}

void ChurchReportPage::restoreShownPeriod() {
    if (m_start == m_shownStart && m_end == m_shownEnd) return;
    m_start = m_shownStart;
    m_end = m_shownEnd;
    emit periodChanged();
}

void ChurchReportPage::load(bool overlay) {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto fetching = fetch(m_start, m_end);
            Apply keep;
            try {
                keep = co_await guard(std::move(fetching));
            } catch (const presenter::RequestEnded&) {
                // An ended request is not a failed report: m_start and m_end may already belong to
                // a newer one, so nothing is restored.
                throw;
            } catch (...) {
                // The figures on screen stay: so does the period they count.
                if (m_loaded) restoreShownPeriod();
                // Rethrown so that run still learns of the failure and can handle it with the
                // dialog options below.
                throw;
            }
            presenter::UiFeedback::instance()->removeAll();
            // The report is stored before reportChanged is emitted, so whoever reads on that
            // signal finds the new figures.
            keep();
            m_loaded = true;
            // These are still the dates that were fetched, because choosePeriod changes them just
            // before starting a newer load, which ends this one.
            m_shownStart = m_start;
            m_shownEnd = m_end;
            emit reportChanged();
        },
        // After the dialog the page leaves, also when a report was on screen.
        RunOptions{.overlay = overlay, .dialog = m_ownRoute.leavingDialog(this), .lane = 0});
}

}  // namespace velmar::dashboard

#include "moc_church_report_page.cpp"
