/*
 * Drives the welcome carousel: a 16 ms tick reports progress and ends each card after 8 seconds,
 * while taps, drags and buttons change the same few flags that the view animates towards. Gestures
 * stop the timer; tapUp, settled, pageChanged or animateCards start it again, from zero. A card's
 * video is requested on the first visit and restarted on later ones. The view calls start() once
 * its window size is known, because the layout fraction is fixed there.
 */
#include "core/_app/auth/onboarding/onboarding_page_controller.h"

#include "core/_app/auth/check_email_page_controller.h"
#include "core/shared/utils/valid.h"

#include <QtMath>

namespace velmar::auth {

OnboardingPageController::OnboardingPageController(QObject* parent) : PageController(parent) {
    m_tick.setInterval(16);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        emit progressChanged();
        // The time is the sum of the stored part and the running clock, the same sum that
        // progress() shows.
        if (m_running && m_elapsedBefore + m_clock.elapsed() >= kCardMs) timerCompleted();
    });
}

QVariantList OnboardingPageController::cards() const {
    auto card = [](const char* title, int n, const char* color) {
        return QVariantMap{{QStringLiteral("title"), QString::fromUtf8(title)},
                           {QStringLiteral("video"), QStringLiteral("qrc:/Velmar/App/Auth/videos/slide_%1_final.mp4").arg(n)},
                           {QStringLiteral("color"), QString::fromLatin1(color)}};
    };
    // The list has to keep kCardCount entries, since paging and the video flags count with that
    // constant.
    return {card("Conecte sua igreja com amor e tecnologia", 1, "#FF655BDC"),
            card("Gestão simplificada para líderes inspirados", 2, "#FF0086F8"),
            card("Transforme dados em decisões para o reino", 3, "#FFFF2920"),
            card("Relatórios que revelam o impacto da sua missão", 4, "#FF278C65")};
}

qreal OnboardingPageController::progress() const {
    const qint64 ms = m_elapsedBefore + (m_running ? m_clock.elapsed() : 0);
    // With 4000 ms elapsed this gives 0.5; the bound holds it at 1 when a tick comes late.
    return qBound(0.0, qreal(ms) / kCardMs, 1.0);
}

qreal OnboardingPageController::raisedOffset() const {
    if (m_bottomContentHeight <= 0 || m_height <= 0) return -0.3;
    // A stored height of 400 in a window 800 high gives -0.5, so the cards rise by half the
    // window.
    return -(m_bottomContentHeight / m_height);
}

void OnboardingPageController::setWindowWidth(qreal w) {
    if (qFuzzyCompare(w, m_width)) return;
    m_width = w;
    emit windowChanged();
}

void OnboardingPageController::setWindowHeight(qreal h) {
    if (qFuzzyCompare(h, m_height)) return;
    m_height = h;
    emit windowChanged();
}

QVariantList OnboardingPageController::videoLoaded() const {
    QVariantList out;
    for (bool b : m_videoLoaded) out << b;
    return out;
}

void OnboardingPageController::setEmail(const QString& text) {
    if (text == m_email) return;
    m_email = text;
    m_emailError.clear();
    emit emailChanged();
}

void OnboardingPageController::start() {
    // loops() asks for more width than landscape(): a window of 560 by 500 is landscape, yet keeps
    // 1.0 and does not loop.
    m_viewportFraction = loops() ? 0.6 : 1.0;  // not revisited on later resizes
    emit viewportFractionChanged();
    loadVideoForPage(0);
    restartTimer();
}

void OnboardingPageController::restartTimer() {
    // Nothing resumes a paused card: the stored time is dropped and the full 8 seconds begin
    // again.
    m_elapsedBefore = 0;
    m_clock.start();
    m_running = true;
    m_tick.start();
    emit progressChanged();
}

void OnboardingPageController::stopTimer() {
    // Without this check a second stop would add the clock's time twice, since the clock itself
    // keeps counting.
    if (!m_running) return;
    m_elapsedBefore += m_clock.elapsed();
    m_running = false;
    m_tick.stop();
    emit progressChanged();
}

void OnboardingPageController::loadVideoForPage(int index) {
    if (index < 0 || index >= kCardCount) return;
    if (!m_videoLoaded[index]) {
        m_videoLoaded[index] = true;
        emit videoLoadedChanged();
    } else {
        emit videoRestart(index);
    }
}

void OnboardingPageController::animateCards(bool raise) {
    m_cardsRaised = raise;
    // The raised flag alone now gives the resting position; a leftover drag offset would shift the
    // cards away from it.
    m_dragOffset = 0;
    m_settleCurve = QStringLiteral("inOut");
    emit flagsChanged();
    if (!m_running) restartTimer();
}

void OnboardingPageController::mainButton() {
    // Both flags are needed: if the cards were dragged down with the entry still shown, the button
    // raises them again instead of submitting.
    if (m_showEmailEntry && m_cardsRaised) {
        submit();
        return;
    }
    m_showEmailEntry = true;
    // With paging off, horizontal swipes are ignored until the entry is closed or a vertical drag
    // ends with the cards lowered.
    m_pagingEnabled = false;
    animateCards(true);
}

void OnboardingPageController::closeEmailEntry() {
    m_showEmailEntry = false;
    m_pagingEnabled = true;
    animateCards(false);
}

void OnboardingPageController::submit() {
    if (!Valid::validateEmail(m_email)) {
        m_emailError = QStringLiteral("Digite um e-mail válido.");
        emit emailChanged();
        return;
    }
    const presenter::RequestGuard guard = beginRequest();
    const QString email = m_email;
    // The welcome page has no redirect to carry, hence the empty suffix.
    run([guard, email]() { return checkEmailAndContinue(guard, email, QString()); }, RunOptions{.overlay = true});
}

void OnboardingPageController::measured(qreal panelHeight) {
    if (landscape() || panelHeight <= 0) return;  // the landscape panel is not measured
    // The stored height includes 50 extra pixels, so a panel of 350 is kept as 400. A repeated
    // measurement stops here and sends no further signal.
    if (qFuzzyCompare(m_bottomContentHeight, panelHeight + 50)) return;
    m_bottomContentHeight = panelHeight + 50;
    emit flagsChanged();
}

void OnboardingPageController::pageChanged(int index) {
    // Index 4 is the empty page behind the last card; settling there sends the pager back to the
    // first card.
    if (landscape() && index == kCardCount) {
        m_currentIndex = 0;
        emit currentIndexChanged();
        emit pageRequested(0, 300);
        loadVideoForPage(0);
    } else if (index >= 0 && index < kCardCount) {
        if (index != m_currentIndex) {
            m_currentIndex = index;
            emit currentIndexChanged();
        }
        loadVideoForPage(index);
    }
    // Runs for an index outside both branches too, so a settled page always starts a fresh 8
    // seconds.
    restartTimer();
}

void OnboardingPageController::timerCompleted() {
    stopTimer();
    // Sets the indicator to exactly 1, also when this is called before the time is up.
    m_elapsedBefore = kCardMs;
    emit progressChanged();
    if (m_currentIndex + 1 < kCardCount) {
        m_currentIndex += 1;
        emit currentIndexChanged();
        emit pageRequested(m_currentIndex, 500);
        loadVideoForPage(m_currentIndex);
        restartTimer();
    } else if (loops()) {
        m_currentIndex = 0;
        emit currentIndexChanged();
        emit pageRequested(0, 500);
        loadVideoForPage(0);
        restartTimer();
    } else {
        // Last card without looping: the index stays at 3, paging is locked and the cards rise.
        m_pagingEnabled = false;
        animateCards(true);
    }
}

void OnboardingPageController::tapDown() { stopTimer(); }

void OnboardingPageController::tapUp() {
    if (!m_running) restartTimer();
}

void OnboardingPageController::verticalDragStart() { stopTimer(); }

void OnboardingPageController::verticalDragUpdate(qreal dy) {
    if (m_height <= 0) return;
    // While the cards are lowered both bounds are 0, so the offset stays 0 and only a fast upward
    // release raises them.
    const qreal lower = m_cardsRaised ? raisedOffset() : 0.0;  // the slide's current value
    // Dragging turns pixels into a fraction of the window: 80 pixels in a height of 800 change the
    // offset by 0.1.
    m_dragOffset = qBound(lower, m_dragOffset + dy / m_height, 0.0);
    emit flagsChanged();
}

void OnboardingPageController::verticalDragEnd(qreal velocity) {
    const qreal half = m_height > 0 ? m_bottomContentHeight / (2 * m_height) : 0;
    bool raise;
    if (velocity > 500) raise = false;
    else if (velocity < -500 && !m_cardsRaised) raise = true;
    else raise = !(m_dragOffset >= -half);
    m_cardsRaised = raise;
    // The timer is left stopped here; settled() starts it once the view's animation has ended.
    m_pagingEnabled = !raise;
    // The cards settle exactly at the raised or lowered position, never twice the distance up.
    m_dragOffset = 0;
    m_settleCurve = QStringLiteral("out");
    emit flagsChanged();
}

void OnboardingPageController::settled() {
    if (!m_running) restartTimer();
}

void OnboardingPageController::horizontalDragStart() {
    // With paging locked the swipe has no effect, so the timer is left running.
    if (m_pagingEnabled) stopTimer();
}

void OnboardingPageController::horizontalDragUpdate(qreal dx) {
    if (!m_pagingEnabled) return;
    // The entry flag makes each direction act once: further updates beyond -50 do nothing until
    // the entry is hidden again.
    if (dx < -50 && !m_showEmailEntry) {
        m_showEmailEntry = true;
        // Unlike the main button, a swipe leaves paging on, so that a swipe back past 50 can still
        // close the entry.
        m_pagingEnabled = true;
        animateCards(true);
    } else if (dx > 50 && m_showEmailEntry) {
        m_showEmailEntry = false;
        m_pagingEnabled = true;
        animateCards(false);
    }
}

}  // namespace velmar::auth

#include "moc_onboarding_page_controller.cpp"
