/*
 * Runs a deck of cards as a stack that is swiped away one by one, and builds what each card shows
 * on its two faces. callApi() loads the deck for the stored type; remaining() then turns the cards
 * from m_swiped onwards into faces through cardLayoutOf() and cardFaces(). A swipe starts in
 * requestSwipe() or dragReleased(), which set m_swiping, and ends when the view calls cardLeft(),
 * which clears it and moves on. The static functions at the end hold the geometry and depend on
 * their arguments alone.
 */
#include "dashboard/features/empower/card_page_controller.h"

#include "core/commons/theme/colors.h"
#include "core/features/apis/api.h"
#include "core/features/apis/card_api.h"
#include "core/shared/utils/valid.h"
#include "core/shared/presenter/kit_state.h"

#include <algorithm>
#include <cmath>

namespace velmar::empower {

namespace detail_card_page {

QVariantMap extra(const QString& text, int lines, bool heading = false) {
    return {{QStringLiteral("heading"), heading}, {QStringLiteral("text"), text}, {QStringLiteral("lines"), lines}};
}
// A missing text becomes an empty one and the section stays in the list, unlike the front extras,
// which are left out.
QVariantMap section(const QString& heading, const std::optional<QString>& text) {
    return {{QStringLiteral("heading"), heading}, {QStringLiteral("text"), text.value_or(QString())}};
}
// A front extra shows only with a real text.
void addIfText(QVariantList& extras, const std::optional<QString>& text, int lines) {
    if (text && Valid::text(*text)) extras.append(extra(*text, lines));
}

}  // namespace detail_card_page

using namespace detail_card_page;

// The comparison is exact and case-sensitive. "QUICK_DIAGNOSTIC" has no branch of its own: it
// reaches Quick through the last line, as an empty or unknown type does.
CardLayout cardLayoutOf(const QString& deckType) {
    if (deckType == QLatin1String("APPLICABILITY_DIRECT")) return CardLayout::Applicability;
    if (deckType == QLatin1String("QUESTION_ANSWER")) return CardLayout::Question;
    if (deckType == QLatin1String("ILLUSTRATIVE_STORIES")) return CardLayout::Illustrative;
    return CardLayout::Quick;
}

QVariantMap cardFaces(const CardEntity& card, CardLayout layout, int index, int total) {
    const CardFrontEntity& f = card.front;
    const CardBackEntity& b = card.back;
    const QColor color = colorConvert(card.color);
    const QColor contrast = getContrastingColor(card.color);
    QString label;
    QString keySentence;
    QVariantList extras;
    QVariantList sections;
    switch (layout) {
    case CardLayout::Applicability:
        label = QStringLiteral("Aplicações");
        addIfText(extras, f.description, 3);
        // Heading and text are added under one condition, so the heading cannot appear with
        // nothing beneath it.
        if (f.phraseInspiration && Valid::text(*f.phraseInspiration)) {
            extras.append(extra(QStringLiteral("Inspiração"), 3, true));
            extras.append(extra(*f.phraseInspiration, 3));
        }
        keySentence = b.objective.value_or(QString());
        sections = {section(QStringLiteral("Exemplo prático"), b.examplePractical),
                    section(QStringLiteral("Resultado esperado"), b.expectedResult)};
        break;
    case CardLayout::Question:
        label = QStringLiteral("Perguntas e respostas");
        addIfText(extras, f.description, 3);
        // In this layout the conclusion is used twice: here on the front, when it has a text, and
        // as a section on the back.
        if (b.conclusion && Valid::text(*b.conclusion)) {
            extras.append(extra(QStringLiteral("Conclusão"), 1, true));
            extras.append(extra(*b.conclusion, 3));
        }
        keySentence = b.answerBrief.value_or(QString());
        sections = {section(QStringLiteral("Exemplo prático"), b.examplePractical),
                    section(QStringLiteral("Conclusão"), b.conclusion)};
        break;
    case CardLayout::Illustrative:
        label = QStringLiteral("Histórias Ilustrativas");
        addIfText(extras, f.story, 3);
        keySentence = b.moral.value_or(QString());
        sections = {section(QStringLiteral("Aplicação"), b.application)};
        break;
    case CardLayout::Quick:
        label = QStringLiteral("Diagnóstico rápido");
        // Checklist items are added without the text check of addIfText(), so a blank item still
        // takes a row.
        for (const QString& item : f.checklist.value_or(QStringList{})) extras.append(extra(item, 2));
        keySentence = b.interpretation.value_or(QString());
        // whyUse closes this deck; its conclusion is never shown.
        sections = {section(QStringLiteral("Exemplo prático"), b.examplePractical),
                    section(QStringLiteral("Conclusão"), b.whyUse)};
        break;
    }
    // The other layouts invert the card's colours for the badge: contrast colour as fill, card
    // colour as text. This one has a fixed black badge with white text.
    const bool applicability = layout == CardLayout::Applicability;
    const QVariantMap front{
        {QStringLiteral("color"), color},
        {QStringLiteral("textColor"), contrast},
        {QStringLiteral("badgeFill"), applicability ? QColor(Qt::black) : contrast},
        {QStringLiteral("badgeText"), applicability ? QColor(Qt::white) : color},
        {QStringLiteral("label"), label},
        {QStringLiteral("heading"), f.title ? *f.title : f.question.value_or(QString())},
        {QStringLiteral("extras"), extras}};
    const QVariantMap back{{QStringLiteral("cardLine"), QStringLiteral("Carta %1").arg(index + 1)},
                           {QStringLiteral("keySentence"), keySentence},
                           {QStringLiteral("tips"), QVariant(b.tips.value_or(QStringList{}))},
                           {QStringLiteral("sections"), sections}};
    // index counts from 0 and the shown number from 1: index 0 of 5 gives "1/5" here and "Carta 1"
    // on the back.
    return {{QStringLiteral("badge"), QStringLiteral("%1/%2").arg(index + 1).arg(total)},
            {QStringLiteral("front"), front},
            {QStringLiteral("back"), back}};
}

CardPageController::CardPageController(QObject* parent) : PageController(parent) {}

void CardPageController::setRecord(const QVariant& record) {
    // Only a text names a deck; anything else opens the quick-diagnosis layout without a type.
    m_type = record.typeId() == QMetaType::QString ? std::optional<QString>(record.toString()) : std::nullopt;
    emit recordChanged();
}

QVariantList CardPageController::remaining() const {
    QVariantList out;
    if (!m_cards) return out;
    const CardLayout layout = cardLayoutOf(m_type.value_or(QString()));
    const int total = int(m_cards->size());
    // Each card keeps its place in the whole deck: with two of five swiped, the top card has i = 2
    // and still reads "3/5", not "1/3".
    for (int i = m_swiped; i < total; ++i) out.append(cardFaces(m_cards->at(i), layout, i, total));
    return out;
}

void CardPageController::callApi() {
    // A deck that cannot load closes once its dialog has closed.
    run([this](presenter::RequestGuard guard) { return load(guard); }, RunOptions{.dialog = {.closesPage = true}, .lane = 0});
}

QCoro::Task<void> CardPageController::load(presenter::RequestGuard guard) {
    auto call = Api::card().list(m_type);
    ListResponse<CardEntity> deck = co_await guard(std::move(call));
    m_cards = std::move(deck.items);
    // Reset together with the new list, since a count left from a previous deck could lie beyond
    // its end.
    m_swiped = 0;
    emit changed();
}

void CardPageController::setSwiping(bool on) {
    if (m_swiping == on) return;
    m_swiping = on;
    emit swipingChanged();
}

bool CardPageController::requestSwipe() {
    if (m_swiping || !m_cards || m_swiped >= m_cards->size()) return false;
    // Set before the signal, so a second press or a drag released during the animation is refused.
    // It stays set until cardLeft(), so the view must call that after every swipe, or no further
    // one can start.
    setSwiping(true);
    emit swipeRequested(-1);
    return true;
}

bool CardPageController::dragReleased(qreal dx, qreal velocityX, qreal windowWidth) {
    // No swipeRequested here: the return value tells the view to animate the card out itself, to
    // the side it was dragged.
    if (m_swiping || !leavesDeck(dx, velocityX, windowWidth)) return false;
    setSwiping(true);
    return true;
}

void CardPageController::cardLeft() {
    // Cleared before the check below, so the flag is released even when there is no card to count.
    setSwiping(false);
    if (!m_cards || m_swiped >= m_cards->size()) return;
    ++m_swiped;
    emit changed();
    // Reached only after a card was counted, so an empty deck does not close the page here, and
    // calls after the last card do not go back twice.
    if (m_swiped == m_cards->size()) presenter::KitState::instance()->goBack();
}

bool CardPageController::leavesDeck(qreal dx, qreal velocityX, qreal windowWidth) {
    // Distance or speed is enough, in either direction. In a window 400 wide, a drag of 100 leaves
    // the deck, and so does a shorter one released at 1000 px/s.
    return std::abs(dx) >= windowWidth / 4 || std::abs(velocityX) >= kFlingSpeed;
}

qreal CardPageController::tiltDegrees(qreal dx, qreal windowWidth) {
    if (windowWidth <= 0) return 0;
    // Proportional to the drag and with its sign: a drag across the full window width gives about
    // 14.6 degrees, half of it to the left about -7.3.
    return 0.8 / 3.14 * dx / windowWidth * 180.0 / M_PI;
}

QSizeF CardPageController::cardSize(qreal availableWidth, qreal windowHeight) {
    // For 400 available and a window 800 high the limits are 360, 326.7 and 600, so the card is
    // 326.7 wide and 560 high, which is 70 % of 800. The factors are multiplied from left to right
    // in qreal; a bracketed 7 / 12 would be an integer division and give 0.
    const qreal width = std::max<qreal>(0, std::min({availableWidth * 0.9, windowHeight * 0.7 * 7 / 12, qreal(600)}));
    return {width, width * 12 / 7};
}

qreal CardPageController::faceContentWidth(qreal cardWidth, qreal windowWidth, qreal windowHeight) {
    constexpr qreal kAside = 48;
    // A card 300 wide gives 348 in a landscape window and 252 otherwise. A square window counts as
    // not landscape.
    return std::max<qreal>(0, windowWidth > windowHeight ? cardWidth + kAside : cardWidth - kAside);
}

qreal CardPageController::faceContentScale(qreal contentWidth, qreal contentHeight, qreal shareWidth,
                                           qreal shareHeight) {
    if (shareWidth <= 0 || shareHeight <= 0) return 0;
    qreal scale = 1;
    // The tighter side wins, so the proportions are kept: 400 x 300 in a share of 200 x 100 gives
    // 0.5 for the width, then 0.33 for the height, and 0.33 is returned. A content size of 0 is
    // never divided by, as it cannot exceed a positive share.
    if (contentWidth > shareWidth) scale = std::min(scale, shareWidth / contentWidth);
    if (contentHeight > shareHeight) scale = std::min(scale, shareHeight / contentHeight);
    return scale;
}

}  // namespace velmar::empower

#include "moc_card_page_controller.cpp"
