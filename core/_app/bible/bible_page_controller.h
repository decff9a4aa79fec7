#pragma once

#include "core/_app/bible/bible_file.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/services/speech_client.h"

#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::bible {

// The bible reader: the text loaded off the UI thread, the stored position, moving across
// books, the verse selection with its copy, share and assistant texts, and reading aloud.
class BiblePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // No text yet: still loading, or the load failed (then loadError says why).
    Q_PROPERTY(bool loading READ loading NOTIFY textChanged)
    // Names the file and the cause when the text could not be loaded; empty otherwise.
    Q_PROPERTY(QString loadError READ loadError NOTIFY textChanged)
    // "Carregando..." until loaded, then the book's name and the chapter number.
    Q_PROPERTY(QString title READ title NOTIFY positionChanged)
    Q_PROPERTY(QString versionAbbrev READ versionAbbrev CONSTANT)
    Q_PROPERTY(QString bookName READ bookName NOTIFY positionChanged)
    // Texts of the shown chapter's verses, in order; empty while loading.
    Q_PROPERTY(QStringList verses READ verses NOTIFY positionChanged)
    Q_PROPERTY(int currentBook READ currentBook NOTIFY positionChanged)
    Q_PROPERTY(int currentChapter READ currentChapter NOTIFY positionChanged)
    // First chapter of the first book / last chapter of the last book: that arrow is transparent.
    Q_PROPERTY(bool atFirstChapter READ atFirstChapter NOTIFY positionChanged)
    Q_PROPERTY(bool atLastChapter READ atLastChapter NOTIFY positionChanged)
    // Selected verse indexes, ascending.
    Q_PROPERTY(QVariantList selectedVerses READ selectedVerseList NOTIFY selectionChanged)
    Q_PROPERTY(bool isSelectionMode READ isSelectionMode NOTIFY selectionChanged)
    // A user with a real id is signed in: the assistant chip is shown.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    // "Explorar o capítulo " without a selection, "Estou com dúvida " with one.
    Q_PROPERTY(QString assistantChipTitle READ assistantChipTitle NOTIFY selectionChanged)
    // The books for the picker: {name, abbrev, chapterCount}.
    Q_PROPERTY(QVariantList books READ books NOTIFY textChanged)

    // Reading aloud.
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY playerChanged)
    Q_PROPERTY(bool isPlayerOpen READ isPlayerOpen NOTIFY playerChanged)
    // 0-based verse being read or read next, in the shown chapter.
    Q_PROPERTY(int currentVerseIndex READ currentVerseIndex NOTIFY playerChanged)
    Q_PROPERTY(double speechRate READ speechRate NOTIFY playerChanged)
    Q_PROPERTY(double pitch READ pitch NOTIFY playerChanged)
    // The bar shows while open or playing; the sliders only while both.
    Q_PROPERTY(bool playerShown READ playerShown NOTIFY playerChanged)
    Q_PROPERTY(bool fullPlayerShown READ fullPlayerShown NOTIFY playerChanged)
    // The arrows and the chip hide while reading with the bar open.
    Q_PROPERTY(bool navigationShown READ navigationShown NOTIFY playerChanged)
    // Why reading aloud cannot work here (no Portuguese voice, no engine); empty when it can.
    Q_PROPERTY(QString speechMessage READ speechMessage NOTIFY playerChanged)

public:
    static constexpr double kMinSpeech = 0.5;
    static constexpr double kMaxSpeech = 2.0;

    explicit BiblePageController(QObject* parent = nullptr);
    ~BiblePageController() override;

    bool loading() const { return !m_bible; }
    QString loadError() const { return m_loadError; }
    QString title() const;
    QString versionAbbrev() const { return bibleVersionAbbrev(); }
    QString bookName() const;
    QStringList verses() const;
    int currentBook() const { return m_book; }
    int currentChapter() const { return m_chapter; }
    bool atFirstChapter() const { return m_book == 0 && m_chapter == 0; }
    bool atLastChapter() const;
    QVariantList selectedVerseList() const;
    bool isSelectionMode() const { return !m_selected.isEmpty(); }
    bool signedIn() const;
    QString assistantChipTitle() const;
    QVariantList books() const;

    bool isPlaying() const { return m_playing; }
    bool isPlayerOpen() const { return m_playerOpen; }
    int currentVerseIndex() const { return m_verseIndex; }
    double speechRate() const { return m_rate; }
    double pitch() const { return m_pitch; }
    bool playerShown() const { return m_playerOpen || m_playing; }
    bool fullPlayerShown() const { return m_playerOpen && m_playing; }
    bool navigationShown() const { return !fullPlayerShown(); }
    QString speechMessage() const { return m_speechMessage; }

    // Loads the text, sets up the voice and restores the stored position.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void navigateToNext();
    Q_INVOKABLE void navigateToPrevious();
    Q_INVOKABLE void toggleVerseSelection(int index);
    Q_INVOKABLE bool isVerseSelected(int index) const { return m_selected.contains(index); }
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE QString getSelectedVerses() const;
    Q_INVOKABLE QString getSelectedVersesForAI() const;
    Q_INVOKABLE void copySelectedVerses();
    Q_INVOKABLE void shareSelectedVerses();
    // Opens the bible assistant with the question of getSelectedVersesForAI.
    Q_INVOKABLE void askAssistant();
    // The picker may open only once the text is loaded; otherwise shows the toast.
    Q_INVOKABLE bool canPickBook();
    // The picker's result {"book", "chapter"}; anything else (closed without a choice) does nothing.
    Q_INVOKABLE void applyPick(const QVariant& result);

    Q_INVOKABLE void togglePlayer();
    Q_INVOKABLE void togglePlay();
    Q_INVOKABLE void previousVerse();
    Q_INVOKABLE void nextVerse();
    Q_INVOKABLE void updateSpeechRate(double rate);
    Q_INVOKABLE void updatePitch(double pitch);
    // Speed label: one decimal and "x".
    Q_INVOKABLE static QString rateLabel(double rate);

    // Tests: the text as if read from the file.
    void setBible(BibleEntity bible);

signals:
    void textChanged();
    void positionChanged();
    void selectionChanged();
    void playerChanged();
    void signedInChanged();
    // The view goes back to the top of the chapter.
    void scrollToTopRequested();

private:
    const ChapterEntity* shownChapter() const;
    void readFile();
    void initTts();
    void loadLastPosition();
    void saveLastPosition();
    void speakVerse(int index);
    void onSpoken();
    void setPlayer(bool playing, bool open);
    void setVerseIndex(int index);
    void stepVerse(int delta);

    std::optional<BibleEntity> m_bible;
    QString m_loadError;
    int m_book = 0;
    int m_chapter = 0;
    QSet<int> m_selected;

    SpeechClient m_speech;
    bool m_playing = false;
    bool m_playerOpen = false;
    int m_verseIndex = 0;
    double m_rate = 1.0;
    double m_pitch = 1.0;
    QString m_speechMessage;
};

}  // namespace velmar::bible

namespace velmar::bible {

// The versions the reader offers: the one in the configured file.
class BibleVersions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {abbrev, name, language} per version.
    Q_PROPERTY(QVariantList list READ list CONSTANT)
public:
    using QObject::QObject;
    QVariantList list() const {
        return {QVariantMap{{QStringLiteral("abbrev"), bibleVersionAbbrev()},
                            {QStringLiteral("name"), bibleVersionName()},
                            {QStringLiteral("language"), QStringLiteral("Pt-BR")}}};
    }
};

}  // namespace velmar::bible
