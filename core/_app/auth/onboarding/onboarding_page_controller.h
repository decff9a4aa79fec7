#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QVariantList>

namespace velmar::auth {

// The welcome carousel's state machine: four cards that advance every 8 seconds, the cards
// raised or lowered over the bottom panel, the e-mail entry and its submission. The view
// animates towards `raisedTarget` and pages to `currentIndex`; every decision is here.
class OnboardingPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The four cards: {title, video (asset URL), color}.
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    // The auto-advance timer's value, 0 to 1 (the current card's indicator).
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY progressChanged)
    Q_PROPERTY(bool cardsRaised READ cardsRaised NOTIFY flagsChanged)
    Q_PROPERTY(bool pagingEnabled READ pagingEnabled NOTIFY flagsChanged)
    Q_PROPERTY(bool showEmailEntry READ showEmailEntry NOTIFY flagsChanged)
    // Vertical drag offset of the cards, a fraction of the window height (up is negative).
    Q_PROPERTY(qreal dragOffset READ dragOffset NOTIFY flagsChanged)
    // The raised offset: −(measured panel height ÷ window height), −0.3 before a measurement.
    Q_PROPERTY(qreal raisedOffset READ raisedOffset NOTIFY flagsChanged)
    // How the settling animation runs: "inOut" (buttons, swipes) or "out" (after a drag).
    Q_PROPERTY(QString settleCurve READ settleCurve NOTIFY flagsChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowChanged)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowChanged)
    // Wider than 550 and wider than tall.
    Q_PROPERTY(bool landscape READ landscape NOTIFY windowChanged)
    // Cards per viewport: 0.6 in a landscape window wider than 580 at the first frame, else 1.
    Q_PROPERTY(qreal viewportFraction READ viewportFraction NOTIFY viewportFractionChanged)
    // Cards whose video was asked for (lazy: once the card was current).
    Q_PROPERTY(QVariantList videoLoaded READ videoLoaded NOTIFY videoLoadedChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY emailChanged)

public:
    static constexpr int kCardCount = 4;
    static constexpr int kCardMs = 8000;

    explicit OnboardingPageController(QObject* parent = nullptr);

    QVariantList cards() const;
    int currentIndex() const { return m_currentIndex; }
    qreal progress() const;
    bool timerRunning() const { return m_running; }
    bool cardsRaised() const { return m_cardsRaised; }
    bool pagingEnabled() const { return m_pagingEnabled; }
    bool showEmailEntry() const { return m_showEmailEntry; }
    qreal dragOffset() const { return m_dragOffset; }
    qreal raisedOffset() const;
    QString settleCurve() const { return m_settleCurve; }
    qreal windowWidth() const { return m_width; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return m_height; }
    void setWindowHeight(qreal h);
    bool landscape() const { return m_width > 550 && m_width > m_height; }
    qreal viewportFraction() const { return m_viewportFraction; }
    QVariantList videoLoaded() const;
    QString email() const { return m_email; }
    void setEmail(const QString& text);
    QString emailError() const { return m_emailError; }

    // After the first frame: fixes the viewport fraction, loads the first video, starts the timer.
    Q_INVOKABLE void start();
    Q_INVOKABLE void mainButton();
    Q_INVOKABLE void closeEmailEntry();
    Q_INVOKABLE void submit();
    // The shown panel's height (logical pixels), measured by the portrait view.
    Q_INVOKABLE void measured(qreal panelHeight);
    // The pager settled on a page (landscape has one empty page after the last card).
    Q_INVOKABLE void pageChanged(int index);
    Q_INVOKABLE void tapDown();
    Q_INVOKABLE void tapUp();
    Q_INVOKABLE void verticalDragStart();
    Q_INVOKABLE void verticalDragUpdate(qreal dy);
    Q_INVOKABLE void verticalDragEnd(qreal velocity);
    Q_INVOKABLE void horizontalDragStart();
    Q_INVOKABLE void horizontalDragUpdate(qreal dx);
    // The view's settling animation ended.
    Q_INVOKABLE void settled();
    // The 8 s of the current card are up (the timer calls it; tests may too).
    Q_INVOKABLE void timerCompleted();

signals:
    void currentIndexChanged();
    void progressChanged();
    void flagsChanged();
    void windowChanged();
    void viewportFractionChanged();
    void videoLoadedChanged();
    void emailChanged();
    // The pager should animate to a page in the given time.
    void pageRequested(int index, int durationMs);
    // A card's video should start from its beginning.
    void videoRestart(int index);

private:
    void animateCards(bool raise);
    void restartTimer();
    void stopTimer();
    void loadVideoForPage(int index);
    bool loops() const { return m_width > 580 && m_width > m_height; }

    int m_currentIndex = 0;
    bool m_cardsRaised = false;
    bool m_pagingEnabled = true;
    bool m_showEmailEntry = false;
    qreal m_dragOffset = 0;
    qreal m_bottomContentHeight = 0;
    QString m_settleCurve = QStringLiteral("inOut");
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_viewportFraction = 1.0;
    QList<bool> m_videoLoaded = QList<bool>(kCardCount, false);
    QString m_email;
    QString m_emailError;

    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_elapsedBefore = 0;  // ms run before the last pause
    bool m_running = false;
};

}  // namespace velmar::auth
