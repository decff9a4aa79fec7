#pragma once

#include "core/features/_card/domain/entities/card_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QSizeF>
#include <QVariantList>

namespace velmar::empower {

// What the four deck layouts draw of a card, chosen by the deck's type (not the card's own):
// ApplicabilityFlipCardPage, QuestionFlipCardPage, IllustrativeFlipCardPage and, for any other
// type or none, QuickFlipCardPage.
enum class CardLayout { Applicability, Question, Illustrative, Quick };
CardLayout cardLayoutOf(const QString& deckType);

// The two faces of a card at `index` of `total`, as the flip card draws them:
//   badge "1/5"; front {color, textColor, badgeFill, badgeText, label, heading,
//   extras: [{heading: bool, text, lines}]}; back {cardLine, keySentence, tips, sections: [{heading, text}]}
QVariantMap cardFaces(const CardEntity& card, CardLayout layout, int index, int total);

// "/app/empower/cards": one deck as a stack, first card on top, worked through to the end.
class CardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The deck's card type passed with the navigation (a text), or nothing.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // The deck has arrived.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Faces of the cards still in the deck, the top card first; the swiped ones stay out
    // whatever rebuilds the view.
    Q_PROPERTY(QVariantList remaining READ remaining NOTIFY changed)
    // A swipe is animating: the button does nothing meanwhile.
    Q_PROPERTY(bool swiping READ swiping NOTIFY swipingChanged)
public:
    static constexpr qreal kFlingSpeed = 1000;  // px/s
    static constexpr int kSwipeMs = 400;
    static constexpr int kFlipMs = 500;

    explicit CardPageController(QObject* parent = nullptr);

    QVariant record() const { return m_type ? QVariant(*m_type) : QVariant(); }
    void setRecord(const QVariant& record);
    std::optional<QString> type() const { return m_type; }
    bool loaded() const { return m_cards.has_value(); }
    QVariantList remaining() const;
    bool swiping() const { return m_swiping; }
    int swipedCount() const { return m_swiped; }

    Q_INVOKABLE void callApi();
    // The "Próxima carta" button: true when a swipe to the left starts.
    Q_INVOKABLE bool requestSwipe();
    // A drag released: true when the card leaves (the view then animates it out).
    Q_INVOKABLE bool dragReleased(qreal dx, qreal velocityX, qreal windowWidth);
    // The top card's swipe animation ended: it is gone; the last card's going closes the page.
    Q_INVOKABLE void cardLeft();

    Q_INVOKABLE static bool leavesDeck(qreal dx, qreal velocityX, qreal windowWidth);
    // The dragged card's tilt in degrees.
    Q_INVOKABLE static qreal tiltDegrees(qreal dx, qreal windowWidth);
    // 7 : 12, at most 90 % of the width, 70 % of the window's height and 600 wide.
    Q_INVOKABLE static QSizeF cardSize(qreal availableWidth, qreal windowHeight);
    // The width a face's content is laid out at: 48 wider than the card in a landscape window,
    // 48 narrower otherwise (never below zero).
    Q_INVOKABLE static qreal faceContentWidth(qreal cardWidth, qreal windowWidth, qreal windowHeight);
    // The scale that fits content of that size into its share of the face: 1 when it fits,
    // smaller when it does not (never enlarged, 0 for an empty share).
    Q_INVOKABLE static qreal faceContentScale(qreal contentWidth, qreal contentHeight, qreal shareWidth,
                                              qreal shareHeight);

signals:
    void recordChanged();
    void changed();
    void swipingChanged();
    // The view animates the top card out to that side (-1 left, 1 right).
    void swipeRequested(int side);

private:
    QCoro::Task<void> load(presenter::RequestGuard guard);
    void setSwiping(bool on);

    std::optional<QString> m_type;
    std::optional<QList<CardEntity>> m_cards;
    int m_swiped = 0;
    bool m_swiping = false;
};

}  // namespace velmar::empower
