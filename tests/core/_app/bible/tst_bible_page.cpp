/*
 * Checks the Bible reader from its JSON format up to its controller: loading, moving between
 * chapters, selecting verses and reading aloud. Documents reach the controller either through
 * setBible(), or through initState(), which reads the file named by VELMAR_BIBLE_FILE or the
 * built-in sample. The platform fakes stand in for preferences and speech, and are replaced before
 * each test function together with the router and feedback state that all of them share. Loading,
 * storing and speech finish later, so their results are polled for rather than compared at once.
 */
#include "tests/support/platform_fakes.h"
#include "tests/support/test_support.h"

#include "core/_app/bible/bible_file.h"
#include "core/_app/bible/bible_page_controller.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/settings/routers/router.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmar;
using bible::BiblePageController;
using Json = nlohmann::ordered_json;

namespace {
// Three books: A (2 chapters of 3 and 2 verses), B (1 chapter of 1 verse), C (2 chapters of 2 verses).
BibleEntity sample() {
    return bible::getBible(Json::parse(R"({"livros":[
        {"name":"Alfa","abbrev":"af","chapters":[["a1","a2","a3"],["a4","a5"]]},
        {"name":"Beta","abbrev":"bt","chapters":[["b1"]]},
        {"name":"Gama","abbrev":"gm","chapters":[["g1","g2"],["g3","g4"]]}]})"));
}
}  // namespace

class TestBiblePage : public QObject {
    Q_OBJECT
    test::PlatformFakes fakes;
    // Holds the files written by the tests and removes them when the test object is destroyed, so
    // the paths stay usable during the whole run.
    QTemporaryDir dir;

    // The static counter gives each file a new name (b1.json, b2.json and so on), so data rows
    // never overwrite each other's file. The QFile closes as it goes out of scope, which flushes
    // the bytes before the caller uses the path.
    QString writeFile(const QByteArray& bytes) {
        static int n = 0;
        const QString path = dir.filePath(QStringLiteral("b%1.json").arg(++n));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    void signIn() {
        User u;
        u.id = "u1";
        userSM()->setCurrentUser(u);
    }

private slots:
    // QtTest calls this before every test function and every data row. The environment variable is
    // cleared here because the tests that set it do not unset it, and the next one would otherwise
    // load their file.
    void init() {
        fakes.installFresh();
        fakes.installSpeech();
        test::PlatformFakes::resetGlobals();
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        presenter::UiFeedback::instance()->resetForTests();
        qunsetenv("VELMAR_BIBLE_FILE");
    }

    void getBibleReadsTheFormat_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("shape");  // book:name/abbrev/chapter verse counts; "!" = refused
        QTest::newRow("no livros") << QByteArray(R"({"outro":1})") << "";
        QTest::newRow("null livros") << QByteArray(R"({"livros":null})") << "";
        QTest::newRow("book without chapters or name") << QByteArray(R"({"livros":[{"abbrev":"x"}]})") << "null/x/";
        // A number is accepted as a name and turned into text, and an empty chapter is kept: the
        // chapters ["v"] and [] give the counts "1,0". A number in the place of a verse is
        // refused, as the next row shows.
        QTest::newRow("number as name") << QByteArray(R"({"livros":[{"name":3,"abbrev":"t","chapters":[["v"],[]]}]})")
                                        << "3/t/1,0";
        QTest::newRow("verse not a string") << QByteArray(R"({"livros":[{"name":"A","chapters":[["v",2]]}]})") << "!";
        QTest::newRow("chapter not a list") << QByteArray(R"({"livros":[{"name":"A","chapters":["v"]}]})") << "!";
        QTest::newRow("document not an object") << QByteArray(R"([1,2])") << "!";
    }
    void getBibleReadsTheFormat() {
        QFETCH(QByteArray, document);
        QFETCH(QString, shape);
        // Both outcomes end in a comparison, so neither can slip through. A document that should
        // be refused but is read compares its real shape with "!" and fails; one that is refused
        // unexpectedly compares its expected shape with "!" and fails too.
        try {
            const BibleEntity b = bible::getBible(Json::parse(document.toStdString()));
            QStringList books;
            for (const BookEntity& book : b.books) {
                QStringList counts;
                for (const ChapterEntity& c : book.chapters) counts.append(QString::number(c.verses.size()));
                books.append(book.name + "/" + book.abbrev + "/" + counts.join(","));
            }
            QCOMPARE(books.join(";"), shape);
        } catch (const bible::BibleFileError&) {
            QCOMPARE(shape, QStringLiteral("!"));
        }
    }

    void unreadableFilesNameThePathAndCause_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << QByteArray() << false << "";
        QTest::newRow("not json") << QByteArray("{livros") << true << "JSON inválido";
        QTest::newRow("bad verse") << QByteArray(R"({"livros":[{"name":"A","chapters":[[1]]}]})") << true
                                   << "um versículo de A não é um texto";
    }
    void unreadableFilesNameThePathAndCause() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(QString, cause);
        // A row marked as not existing gets a path inside the temporary directory that no test
        // writes to.
        const QString path = exists ? writeFile(bytes) : dir.filePath("nada.json");
        qputenv("VELMAR_BIBLE_FILE", path.toUtf8());
        BiblePageController page;
        page.initState();
        QTRY_VERIFY(!page.loadError().isEmpty());
        // After a failed load the page stays in its loading state: the title does not change and
        // no book can be picked. The error text is what tells a failure from a load still under
        // way.
        QVERIFY(page.loading());
        QVERIFY2(page.loadError().contains(path), qPrintable(page.loadError()));
        QVERIFY2(page.loadError().contains(cause), qPrintable(page.loadError()));
        QCOMPARE(page.title(), QStringLiteral("Carregando..."));
        QVERIFY(!page.canPickBook());
    }

    void theBuiltInSampleLoadsAndTheStoredPositionIsRestored() {
        // Stored positions count from 0, so chapter 1 is shown as "João 2". They are put in place
        // before initState(), which starts the restoring.
        fakes.preferences.insert("last_bible_book", 3);
        fakes.preferences.insert("last_bible_chapter", 1);
        BiblePageController page;
        page.initState();
        QTRY_VERIFY(!page.loading());
        QVERIFY(page.loadError().isEmpty());
        QTRY_COMPARE(page.title(), QStringLiteral("João 2"));
        QCOMPARE(page.verses().size(), 3);
    }

    void aStoredPositionOutsideTheTextIsIgnored_data() {
        QTest::addColumn<QVariant>("book");
        QTest::addColumn<QVariant>("chapter");
        QTest::newRow("book past the end") << QVariant(9) << QVariant(0);
        // Book 1 is "B", which has a single chapter, so chapter index 1 is one past its end. In
        // the next row book 2 exists, but without a stored chapter it is not used either.
        QTest::newRow("chapter past the end") << QVariant(1) << QVariant(1);
        QTest::newRow("only the book") << QVariant(2) << QVariant();
    }
    void aStoredPositionOutsideTheTextIsIgnored() {
        QFETCH(QVariant, book);
        QFETCH(QVariant, chapter);
        const QString path = writeFile(R"({"livros":[{"name":"A","chapters":[["a"]]},{"name":"B","chapters":[["b"]]},
            {"name":"C","chapters":[["c"],["d"]]}]})");
        qputenv("VELMAR_BIBLE_FILE", path.toUtf8());
        fakes.preferences.insert("last_bible_book", book);
        // An invalid QVariant stands for a key that was never stored, so nothing is inserted for
        // it.
        if (chapter.isValid()) fakes.preferences.insert("last_bible_chapter", chapter);
        BiblePageController page;
        page.initState();
        QTRY_VERIFY(!page.loading());
        // "A 1" is also the title when nothing has been restored yet, so a polling comparison
        // would pass at once. The pause gives a wrong restore time to show itself before the title
        // is compared.
        QTest::qWait(20);
        QCOMPARE(page.title(), QStringLiteral("A 1"));
    }

    void movesAcrossBooksAndStoresThePosition() {
        BiblePageController page;
        page.setBible(sample());
        QVERIFY(page.atFirstChapter());
        page.navigateToPrevious();  // nothing before the first chapter
        QCOMPARE(page.title(), QStringLiteral("Alfa 1"));
        QStringList visited;
        // The sample has five chapters. Four moves lead from "Alfa 1" to "Gama 2", and the fifth
        // must stay there, hence the repeated last title.
        for (int i = 0; i < 5; ++i) {
            page.navigateToNext();
            visited.append(page.title());
        }
        QCOMPARE(visited, QStringList({"Alfa 2", "Beta 1", "Gama 1", "Gama 2", "Gama 2"}));
        QVERIFY(page.atLastChapter());
        // The position is stored as indices from 0: "Gama 2" is book 2, chapter 1. Storing may
        // finish after the move, so the first value is polled for.
        QTRY_COMPARE(fakes.preferences.value("last_bible_book").toInt(), 2);
        QCOMPARE(fakes.preferences.value("last_bible_chapter").toInt(), 1);
        page.navigateToPrevious();
        page.navigateToPrevious();
        page.navigateToPrevious();
        QCOMPARE(page.title(), QStringLiteral("Alfa 2"));  // back into the last chapter of the book before
    }

    void selectionTextsFollowVerseOrder() {
        signIn();
        BiblePageController page;
        page.setBible(sample());
        QCOMPARE(page.getSelectedVersesForAI(), QStringLiteral("Explique o contexto de Alfa 1"));
        QCOMPARE(page.assistantChipTitle(), QStringLiteral("Explorar o capítulo "));
        // The verses are chosen out of order, as 2, 0, 1, yet both texts must list them as 1, 2,
        // 3. Indices count from 0 while the printed verse numbers count from 1.
        for (int i : {2, 0, 1}) page.toggleVerseSelection(i);
        QVERIFY(page.isSelectionMode());
        QCOMPARE(page.assistantChipTitle(), QStringLiteral("Estou com dúvida "));
        QCOMPARE(page.getSelectedVerses(), QStringLiteral("Alfa 1\n1 a1\n2 a2\n3 a3"));
        QCOMPARE(page.getSelectedVersesForAI(), QStringLiteral("Me explique os seguintes versículos: Alfa 1:1,2,3"));

        QSignalSpy pushed(routers::Router::instance(), &routers::Router::pushed);
        page.askAssistant();
        QTRY_COMPARE(pushed.size(), 1);
        // The first argument of the pushed signal is a map describing the route; its record
        // carries the question to the assistant page.
        QCOMPARE(pushed.at(0).at(0).toMap().value("path").toString(), QStringLiteral("/suporte/ai/biblia"));
        QCOMPARE(pushed.at(0).at(0).toMap().value("record").toString(),
                 QStringLiteral("Me explique os seguintes versículos: Alfa 1:1,2,3"));
        QVERIFY(page.isSelectionMode());  // asking keeps the selection

        // Copying ends the selection, unlike asking the assistant, so the order of these two steps
        // matters here.
        page.copySelectedVerses();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Alfa 1\n1 a1\n2 a2\n3 a3"));
        QVERIFY(!page.isSelectionMode());

        page.toggleVerseSelection(1);
        page.toggleVerseSelection(1);
        QVERIFY(!page.isSelectionMode());
        page.toggleVerseSelection(0);
        page.navigateToNext();  // a new chapter drops the selection
        QVERIFY(!page.isSelectionMode());
    }

    void pickingAChapterClearsTheSelection() {
        BiblePageController page;
        page.setBible(sample());
        page.toggleVerseSelection(0);
        page.applyPick(QVariant());  // closed without a choice
        QVERIFY(page.isSelectionMode());
        // A pick names book and chapter by index from 0, so book 2 and chapter 1 open "Gama 2". An
        // invalid QVariant, as above, leaves both chapter and selection alone.
        page.applyPick(QVariantMap{{"book", 2}, {"chapter", 1}});
        QCOMPARE(page.title(), QStringLiteral("Gama 2"));
        QVERIFY(!page.isSelectionMode());
        QTRY_COMPARE(fakes.preferences.value("last_bible_chapter").toInt(), 1);
        // The sample spells the abbreviation "af"; the list offered for picking shows it in
        // capitals.
        QCOMPARE(page.books().at(0).toMap().value("abbrev").toString(), QStringLiteral("AF"));
    }

    void readsTheChapterAloudToItsEnd() {
        BiblePageController page;
        page.setBible(sample());
        page.initState();  // the voice; the built-in text replaces the sample later
        QTRY_COMPARE(fakes.speech.language, QStringLiteral("pt-BR"));
        // Puts the sample back after initState(), whose own load may have replaced it; the spoken
        // texts below are those of "Alfa 1".
        page.setBible(sample());
        page.togglePlayer();
        QVERIFY(page.isPlayerOpen() && page.navigationShown());
        page.togglePlay();
        QVERIFY(page.fullPlayerShown());
        QVERIFY(!page.navigationShown());
        // Each verse must have reached the fake before finishSpeech() reports its end, so every
        // call is preceded by a wait. The end of one verse starts the next, and the end of the
        // third closes the player and sets the index back to 0.
        QTRY_COMPARE(fakes.speech.spoken, QStringList({"1. a1"}));
        fakes.finishSpeech();
        QTRY_COMPARE(fakes.speech.spoken.size(), 2);
        fakes.finishSpeech();
        QTRY_COMPARE(fakes.speech.spoken, QStringList({"1. a1", "2. a2", "3. a3"}));
        fakes.finishSpeech();
        QTRY_VERIFY(!page.isPlaying());
        QVERIFY(!page.isPlayerOpen());
        QCOMPARE(page.currentVerseIndex(), 0);
    }

    void pauseStepsAndFailures() {
        BiblePageController page;
        page.setBible(sample());
        page.previousVerse();  // first verse: nothing
        QVERIFY(!page.isPlaying());
        // Stepping forward starts playback by itself, even with the player closed. It moves from
        // index 0 to 1 first, so the first verse heard is "2. a2".
        page.nextVerse();
        QVERIFY(page.isPlaying());
        QCOMPARE(page.currentVerseIndex(), 1);
        QTRY_COMPARE(fakes.speech.spoken, QStringList({"2. a2"}));
        page.togglePlay();  // pause: the bar stays open
        QVERIFY(!page.isPlaying());
        QVERIFY(page.isPlayerOpen());
        page.togglePlay();  // the paused verse again from its start
        QTRY_COMPARE(fakes.speech.spoken, QStringList({"2. a2", "2. a2"}));
        page.nextVerse();
        page.nextVerse();  // last verse: nothing more
        QCOMPARE(page.currentVerseIndex(), 2);

        // A rate below the range is raised to its lower end: 0.1 becomes 0.5, both in the page and
        // in the speech engine.
        page.updateSpeechRate(0.1);
        QCOMPARE(page.speechRate(), 0.5);
        QCOMPARE(BiblePageController::rateLabel(page.speechRate()), QStringLiteral("0.5x"));
        QTRY_COMPARE(fakes.speech.rate, 0.5);

        // When the engine refuses to speak, playback stops and the bar closes, but the step itself
        // stands: the index went from 2 to 1.
        fakes.speech.refuseSpeak = true;
        page.previousVerse();
        QTRY_VERIFY(!page.isPlaying());
        QVERIFY(!page.isPlayerOpen());
        QCOMPARE(page.currentVerseIndex(), 1);
    }

    void withoutAPortugueseVoiceTheBarSaysSo() {
        fakes.speech.languages = {"en-US"};
        BiblePageController page;
        page.initState();
        QTRY_VERIFY(!page.speechMessage().isEmpty());
        QVERIFY(fakes.speech.language.isEmpty());
        // The voice is chosen in initState(), so the changed language list needs a second
        // controller. Plain "pt" is accepted where "pt-BR" is not offered, and no message is shown
        // then.
        fakes.speech.languages = {"pt"};
        BiblePageController second;
        second.initState();
        QTRY_COMPARE(fakes.speech.language, QStringLiteral("pt"));
        QVERIFY(second.speechMessage().isEmpty());
    }
};

VELMAR_TEST_MAIN(TestBiblePage)
#include "tst_bible_page.moc"
