/*
 * Loads a Bible text in the background, shows one chapter at a time and reads it aloud verse by
 * verse. m_book and m_chapter are zero-based indexes into m_bible; the title, the verses and the
 * meaning of the selection depend on them. Navigation and picks move these indexes and save them,
 * and the saved pair is applied once the text is present. For reading aloud, speakVerse hands one
 * verse to m_speech, whose completed signal leads to onSpoken, which starts the next verse or
 * closes the player.
 */
#include "core/_app/bible/bible_page_controller.h"

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/containers/kit_session.h"
#include "core/shared/presenter/state/quiet_run.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/off_thread.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBiblePage, "velmar.bible")

namespace velmar::bible {

namespace detail_bible_page {
// The stored values are zero-based indexes, not names, so their meaning depends on the order of
// books in the loaded text.
const QString kBookKey = QStringLiteral("last_bible_book");
const QString kChapterKey = QStringLiteral("last_bible_chapter");
const QString kAssistantRoute = QStringLiteral("/suporte/ai/biblia");

embedding::MethodChannel* channelOf(const char* name) { return embedding::channel(QLatin1String(name)); }

// Built outside the coroutines: braced maps of literals inside them trip the compiler.
QVariantMap keyArgs(const QString& key, const char* name, const QVariant& value) {
    return {{QStringLiteral("key"), key}, {QString::fromLatin1(name), value}};
}

}  // namespace detail_bible_page

using presenter::quietRun;

BiblePageController::BiblePageController(QObject* parent) : PageController(parent) {
    connect(presenter::KitSession::instance(), &presenter::KitSession::signedInChanged, this,
            &BiblePageController::signedInChanged);
    // This connection keeps the reading going: each finished verse triggers the next one.
    connect(&m_speech, &SpeechClient::completed, this, &BiblePageController::onSpoken);
    // Another reading took the engine, or it broke: this reading is over, nothing to say.
    connect(&m_speech, &SpeechClient::interrupted, this, [this] { setPlayer(false, m_playerOpen); });
    // A failure also closes the player, while an interruption leaves it open or closed as it was.
    connect(&m_speech, &SpeechClient::failed, this, [this] { setPlayer(false, false); });
}

BiblePageController::~BiblePageController() {
    if (m_speech.speaking()) {
        // The stop is started but not awaited, since a destructor cannot suspend.
        auto stopping = m_speech.stop();
        Q_UNUSED(stopping)
    }
}

// Returns null until a text is loaded or when the position lies beyond it. The pointer refers into
// m_bible and must not be kept across setBible. Only the upper bounds are tested, so whatever
// writes m_book or m_chapter must keep them at zero or above.
const ChapterEntity* BiblePageController::shownChapter() const {
    if (!m_bible || m_book >= m_bible->books.size()) return nullptr;
    const BookEntity& book = m_bible->books.at(m_book);
    if (m_chapter >= book.chapters.size()) return nullptr;
    return &book.chapters.at(m_chapter);
}

QString BiblePageController::title() const {
    if (!m_bible || m_book >= m_bible->books.size()) return QStringLiteral("Carregando...");
    // Chapters are counted from zero inside and from one on screen: index 0 of a book named
    // Gênesis gives "Gênesis 1".
    return bookName() + QLatin1Char(' ') + QString::number(m_chapter + 1);
}

QString BiblePageController::bookName() const {
    if (!m_bible || m_book >= m_bible->books.size()) return {};
    return m_bible->books.at(m_book).name;
}

QStringList BiblePageController::verses() const {
    QStringList out;
    if (const ChapterEntity* chapter = shownChapter())
        for (const VerseEntity& v : chapter->verses) out.append(v.text);
    return out;
}

bool BiblePageController::atLastChapter() const {
    if (!m_bible || m_bible->books.isEmpty()) return true;
    // The comparison with >= also covers a last book without chapters: its last index works out as
    // -1, and chapter 0 already counts as the end.
    return m_book == m_bible->books.size() - 1 && m_chapter >= m_bible->books.last().chapters.size() - 1;
}

QVariantList BiblePageController::selectedVerseList() const {
    // The set has no useful order, so the indexes are sorted to make copied text and verse
    // references follow the chapter.
    QList<int> sorted(m_selected.begin(), m_selected.end());
    std::sort(sorted.begin(), sorted.end());
    QVariantList out;
    for (int i : sorted) out.append(i);
    return out;
}

bool BiblePageController::signedIn() const { return presenter::KitSession::instance()->signedIn(); }

QString BiblePageController::assistantChipTitle() const {
    return isSelectionMode() ? QStringLiteral("Estou com dúvida ") : QStringLiteral("Explorar o capítulo ");
}

QVariantList BiblePageController::books() const {
    QVariantList out;
    if (!m_bible) return out;
    for (const BookEntity& b : m_bible->books)
        out.append(QVariantMap{{QStringLiteral("name"), b.name},
                               {QStringLiteral("abbrev"), b.abbrev.toUpper()},
                               {QStringLiteral("chapterCount"), int(b.chapters.size())}});
    return out;
}

// Both signals are needed because the title and verses depend on the text as well as on the
// position. The indexes themselves are left alone here.
void BiblePageController::setBible(BibleEntity bible) {
    m_bible = std::move(bible);
    m_loadError.clear();
    emit textChanged();
    emit positionChanged();
}

// The three calls only start their tasks and do not wait for one another. The position may
// therefore be read before the text is there, which is why readFile asks for it again.
void BiblePageController::initState() {
    readFile();
    initTts();
    loadLastPosition();
}

void BiblePageController::readFile() {
    RunOptions options = quietRun();
    options.onError = [this](const QString& message) {
        // The message is kept for the page to show, and textChanged announces it even though no
        // text arrived.
        m_loadError = message;
        qCWarning(lcBiblePage) << "bible text not loaded:" << message;
        emit textChanged();
    };
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The setting is read before the work moves to another thread, and the worker gets its
            // own copy of the path.
            const QString path = bibleFilePath();
            auto reading = runOffThread([path] { return readBibleFile(path); });
            BibleEntity bible = co_await guard(std::move(reading));
            setBible(std::move(bible));
            // The read started by initState gives up if it finishes while m_bible is still empty,
            // so the position is requested once more now that it can be checked.
            loadLastPosition();
        },
        options);
}

void BiblePageController::loadLastPosition() {
    RunOptions options = quietRun();
    options.lane = 1;  // a newer read of the position makes this one's answer stale
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto* prefs = detail_bible_page::channelOf(plugins::names::kPreferences);
            auto gettingBook = prefs->invokeMethod(
                QStringLiteral("get"), detail_bible_page::keyArgs(detail_bible_page::kBookKey, "type", QStringLiteral("int")));
            const QVariant book = co_await guard(std::move(gettingBook));
            auto gettingChapter = prefs->invokeMethod(
                QStringLiteral("get"), detail_bible_page::keyArgs(detail_bible_page::kChapterKey, "type", QStringLiteral("int")));
            const QVariant chapter = co_await guard(std::move(gettingChapter));
            // An invalid variant means there is no saved value. m_bible is tested after both waits
            // because the text may have arrived meanwhile.
            if (!m_bible || !book.isValid() || !chapter.isValid()) co_return;
            bool bookOk = false, chapterOk = false;
            const int b = book.toInt(&bookOk);
            const int c = chapter.toInt(&chapterOk);
            // The pair is applied whole or not at all: a saved chapter index 30 in a book of 28
            // chapters leaves the current position alone. The book must be checked first, since
            // the last test uses it as an index.
            if (!bookOk || !chapterOk || b < 0 || c < 0 || b >= m_bible->books.size() ||
                c >= m_bible->books.at(b).chapters.size())
                co_return;
            m_book = b;
            m_chapter = c;
            emit positionChanged();
        },
        options);
}

void BiblePageController::saveLastPosition() {
    // Both indexes are copied before the task starts. The two writes are separated by a wait, and
    // reading the members late could pair one book with a chapter reached afterwards.
    const int book = m_book;
    const int chapter = m_chapter;
    run(
        [book, chapter]() -> QCoro::Task<void> {
            auto* prefs = detail_bible_page::channelOf(plugins::names::kPreferences);
            auto settingBook =
                prefs->invokeMethod(QStringLiteral("set"), detail_bible_page::keyArgs(detail_bible_page::kBookKey, "value", book));
            co_await std::move(settingBook);
            auto settingChapter = prefs->invokeMethod(
                QStringLiteral("set"), detail_bible_page::keyArgs(detail_bible_page::kChapterKey, "value", chapter));
            co_await std::move(settingChapter);
        },
        quietRun());
}

// Moves on by one chapter and crosses into the next book at the end of the current one: in a book
// of 50 chapters, index 49 leads to chapter 0 of the following book. At the end of the last book
// the position stays, but the page still scrolls to the top and the position is saved again.
void BiblePageController::navigateToNext() {
    if (m_bible && !m_bible->books.isEmpty()) {
        const int lastChapter = int(m_bible->books.at(m_book).chapters.size()) - 1;
        if (m_chapter < lastChapter) {
            ++m_chapter;
            // The selection holds bare verse indexes, which would point at other verses once the
            // chapter changes.
            clearSelection();
        } else if (m_book < m_bible->books.size() - 1) {
            ++m_book;
            m_chapter = 0;
            clearSelection();
        }
        emit positionChanged();
    }
    emit scrollToTopRequested();
    saveLastPosition();
}

void BiblePageController::navigateToPrevious() {
    if (m_bible && !m_bible->books.isEmpty()) {
        if (m_chapter > 0) {
            --m_chapter;
            clearSelection();
        } else if (m_book > 0) {
            --m_book;
            // Going back lands on the previous book's last chapter. For a book without chapters
            // the sum gives -1, and max turns it into 0 so the index never becomes negative.
            m_chapter = std::max(0, int(m_bible->books.at(m_book).chapters.size()) - 1);
            clearSelection();
        }
        emit positionChanged();
    }
    emit scrollToTopRequested();
    saveLastPosition();
}

void BiblePageController::toggleVerseSelection(int index) {
    // remove reports whether the index was present, so one call both deselects and tells when to
    // insert.
    if (!m_selected.remove(index)) m_selected.insert(index);
    emit selectionChanged();
}

void BiblePageController::clearSelection() {
    if (m_selected.isEmpty()) return;
    m_selected.clear();
    emit selectionChanged();
}

// Puts the title first, then one numbered line per verse in ascending order. With indexes 0 and 2
// selected in Gênesis 1, the lines are "Gênesis 1", "1 ..." and "3 ...".
QString BiblePageController::getSelectedVerses() const {
    const ChapterEntity* chapter = shownChapter();
    if (m_selected.isEmpty() || !chapter) return {};
    QStringList lines{title()};
    for (const QVariant& v : selectedVerseList()) {
        const int i = v.toInt();
        // An index outside the shown chapter is skipped, since toggleVerseSelection stores
        // whatever it is given.
        if (i < 0 || i >= chapter->verses.size()) continue;
        lines.append(QString::number(i + 1) + QLatin1Char(' ') + chapter->verses.at(i).text);
    }
    return lines.join(QLatin1Char('\n'));
}

// Without a selection the question covers the whole chapter. With indexes 0 and 2 selected in
// Gênesis 1, it ends in "Gênesis 1:1,3".
QString BiblePageController::getSelectedVersesForAI() const {
    if (!shownChapter()) return {};
    if (m_selected.isEmpty()) return QStringLiteral("Explique o contexto de ") + title();
    QStringList numbers;
    for (const QVariant& v : selectedVerseList()) numbers.append(QString::number(v.toInt() + 1));
    return QStringLiteral("Me explique os seguintes versículos: ") + title() + QLatin1Char(':') +
        numbers.join(QLatin1Char(','));
}

void BiblePageController::copySelectedVerses() {
    const QString text = getSelectedVerses();
    if (text.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Versículos copiados!"), 4000);
    clearSelection();
}

void BiblePageController::shareSelectedVerses() {
    const QString text = getSelectedVerses();
    if (text.isEmpty()) return;
    // The task holds its own copy of the text, so the selection can be cleared at once while
    // sharing is still under way.
    run([text] { return presenter::shareText(text); }, quietRun());
    clearSelection();
}

void BiblePageController::askAssistant() {
    const QString question = getSelectedVersesForAI();
    if (question.isEmpty()) return;
    navigatorKey()->push(detail_bible_page::kAssistantRoute, question);
}

bool BiblePageController::canPickBook() {
    if (m_bible) return true;
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Não é possível prosseguir no momento"));
    return false;
}

// Accepts a map with a book, a chapter or both; an empty result, as from a dismissed picker,
// changes nothing. An invalid book rejects the whole choice.
void BiblePageController::applyPick(const QVariant& result) {
    const QVariantMap choice = result.toMap();
    if (!m_bible || choice.isEmpty()) return;
    if (choice.contains(QStringLiteral("book"))) {
        const int book = choice.value(QStringLiteral("book")).toInt();
        if (book < 0 || book >= m_bible->books.size()) return;
        m_book = book;
        // Reset before the chapter is looked at, because that one is checked against the new book.
        // If it does not fit, the new book opens at its first chapter.
        m_chapter = 0;
    }
    if (choice.contains(QStringLiteral("chapter"))) {
        const int chapter = choice.value(QStringLiteral("chapter")).toInt();
        if (chapter >= 0 && chapter < m_bible->books.at(m_book).chapters.size()) m_chapter = chapter;
    }
    emit positionChanged();
    clearSelection();
    saveLastPosition();
}

// Reading aloud.

void BiblePageController::initTts() {
    RunOptions options = quietRun();
    options.onError = [this](const QString& message) {
        m_speechMessage = QStringLiteral("Leitura em voz alta indisponível: ") + message;
        emit playerChanged();
    };
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QString language;
            // Tried in order of preference: the general "pt" is asked for only when "pt-BR" is
            // unavailable.
            for (const QString candidate : {QStringLiteral("pt-BR"), QStringLiteral("pt")}) {
                auto asking = m_speech.isLanguageAvailable(candidate);
                if (co_await guard(std::move(asking))) {
                    language = candidate;
                    break;
                }
            }
            // Without a Portuguese voice the setup ends here, leaving a message and no language,
            // rate or pitch set.
            if (language.isEmpty()) {
                m_speechMessage = QStringLiteral("Nenhuma voz em português está instalada neste computador.");
                emit playerChanged();
                co_return;
            }
            auto setting = m_speech.setLanguage(language);
            co_await guard(std::move(setting));
            auto rating = m_speech.setRate(m_rate);
            co_await guard(std::move(rating));
            auto pitching = m_speech.setPitch(m_pitch);
            co_await guard(std::move(pitching));
        },
        options);
}

// Emits once for both flags and stays silent when neither changes, so repeated calls cause no
// extra updates.
void BiblePageController::setPlayer(bool playing, bool open) {
    if (m_playing == playing && m_playerOpen == open) return;
    m_playing = playing;
    m_playerOpen = open;
    emit playerChanged();
}

void BiblePageController::setVerseIndex(int index) {
    if (m_verseIndex == index) return;
    m_verseIndex = index;
    emit playerChanged();
}

// Starts one verse, spoken with its number, as in "1. ...". Callers set m_verseIndex and m_playing
// beforehand; this method changes the player only to close it, on a bad index or a failed call.
void BiblePageController::speakVerse(int index) {
    if (!m_bible) return;
    const ChapterEntity* chapter = shownChapter();
    if (!chapter || index < 0 || index >= chapter->verses.size()) {
        setPlayer(false, false);
        return;
    }
    // The text is built before the task starts, so a later change of chapter does not alter what
    // is spoken.
    const QString text = QString::number(index + 1) + QStringLiteral(". ") + chapter->verses.at(index).text;
    RunOptions options = quietRun();
    options.onError = [this](const QString&) { setPlayer(false, false); };
    run(
        [this, text]() -> QCoro::Task<void> {
            auto speaking = m_speech.speak(text);
            co_await std::move(speaking);
        },
        options);
}

void BiblePageController::onSpoken() {
    const ChapterEntity* chapter = shownChapter();
    if (!m_bible) return;
    // In a chapter of three verses, finishing index 1 moves on to index 2, and finishing index 2
    // falls through to the reset below. A missing chapter ends there too.
    if (chapter && m_verseIndex < chapter->verses.size() - 1) {
        setVerseIndex(m_verseIndex + 1);
        speakVerse(m_verseIndex);
        return;
    }
    // The fields are written directly so that the reset to the first verse and the closing cause a
    // single signal.
    m_verseIndex = 0;
    m_playing = false;
    m_playerOpen = false;
    emit playerChanged();
}

// Opens or closes the player without affecting the reading.
void BiblePageController::togglePlayer() { setPlayer(m_playing, !m_playerOpen); }

// Pausing keeps m_verseIndex, and playing again speaks that verse from its start, because
// speakVerse sends the whole text each time.
void BiblePageController::togglePlay() {
    if (!m_bible) return;
    if (m_playing) {
        run([this]() -> QCoro::Task<void> { co_await m_speech.pause(); }, quietRun());
        setPlayer(false, true);
        return;
    }
    setPlayer(true, m_playerOpen);
    speakVerse(m_verseIndex);
}

void BiblePageController::stepVerse(int delta) {
    const ChapterEntity* chapter = shownChapter();
    if (!m_bible || !chapter) return;
    const int target = m_verseIndex + delta;
    // A step past either end is ignored, so going back from the first verse leaves the reading as
    // it is.
    if (target < 0 || target >= chapter->verses.size()) return;
    if (m_playing) {
        // The current verse is paused before another one is started.
        run([this]() -> QCoro::Task<void> { co_await m_speech.pause(); }, quietRun());
        m_playing = false;
    }
    // Stepping always leads to reading, even when the player was paused.
    m_playing = true;
    m_verseIndex = target;
    emit playerChanged();
    speakVerse(target);
}

void BiblePageController::previousVerse() { stepVerse(-1); }
void BiblePageController::nextVerse() { stepVerse(1); }

void BiblePageController::updateSpeechRate(double rate) {
    // The rate is limited before it is stored, so the label and the engine work from the same
    // value.
    m_rate = std::clamp(rate, kMinSpeech, kMaxSpeech);
    emit playerChanged();
    // Copied so that the task sends the rate of this call, even if m_rate changes again before it
    // runs.
    const double value = m_rate;
    run([this, value]() -> QCoro::Task<void> { co_await m_speech.setRate(value); }, quietRun());
}

void BiblePageController::updatePitch(double pitch) {
    m_pitch = std::clamp(pitch, kMinSpeech, kMaxSpeech);
    emit playerChanged();
    const double value = m_pitch;
    run([this, value]() -> QCoro::Task<void> { co_await m_speech.setPitch(value); }, quietRun());
}

// Keeps one decimal, so 1 is shown as "1.0x" and 1.5 as "1.5x".
QString BiblePageController::rateLabel(double rate) { return QString::number(rate, 'f', 1) + QLatin1Char('x'); }

}  // namespace velmar::bible

#include "moc_bible_page_controller.cpp"
