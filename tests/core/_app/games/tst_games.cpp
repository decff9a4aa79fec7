/*
 * Checks the rules of the games: 2048, tic-tac-toe, the word-guessing game, the letter-wheel quiz,
 * the word search and the fill-in-the-verse puzzles, along with the hub that lists them. Models
 * that use chance take a random source. Most tests hand them a ScriptedRandom, so a queued number
 * settles which tile, word or question comes next, while a few use real chance and check
 * properties that must hold for any draw. A queue has to be filled just before the call meant to
 * use it, since constructors draw from it too. The quiz and puzzle tests also reset the shared
 * user store, router or feedback state they touch.
 */
#include "tests/support/test_support.h"
#include "tests/core/_app/games/scripted_random.h"

#include "core/_app/games/2048/game_2048_data.h"
#include "core/_app/games/games_home_controller.h"
#include "core/_app/games/tic-tac-toe/tic_tac_toe_game.h"
#include "core/_app/games/word-game/word_game_state_data.h"
#include "core/_app/games/wordle/wordle_game_controller.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/_app/games/word-puzzle/game_screen_word_puzzle_controller.h"
#include "core/_app/games/who_am_i/who_am_i_home_controller.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>

using namespace velmar;
using games::Game2048Data;
using games::GamesHomeController;
using games::TicTacToeGame;
using games::WordGameStateData;

Q_DECLARE_METATYPE(Game2048Data::Board)

namespace {
// Keeps the order of the list, so comparisons check the order of the cards as well as which ones
// are shown. An entry without a title still adds an empty string and does not vanish unnoticed.
QStringList titles(const QVariantList& games) {
    QStringList out;
    for (const QVariant& g : games) out.append(g.toMap().value("title").toString());
    return out;
}
int tiles(const Game2048Data& game) {
    int n = 0;
    for (const auto& row : game.board())
        for (int v : row) n += v != 0;
    return n;
}
// Builds a board from nine characters, row by row, with cell 0 at the top left and cell 8 at the
// bottom right. For example "X...O...X" puts X in 0 and 8 and O in 4; any other character means an
// empty cell. Nine characters are read without checking the length, so a shorter string must not
// be passed.
TicTacToeGame::Board boardOf(const char* marks) {
    TicTacToeGame::Board b;
    for (int i = 0; i < 9; ++i)
        b[i] = marks[i] == 'X' ? TicTacToeGame::Player::X : marks[i] == 'O' ? TicTacToeGame::Player::O : TicTacToeGame::Player::None;
    return b;
}
}  // namespace

class TestGames : public QObject {
    Q_OBJECT
private slots:
    void hubFiltersByAnySelectedTag_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("highlighted");
        QTest::addColumn<QString>("large");
        const QStringList six{"Quem sou eu?", "Descubra a palavra", "Complete os versículos", "Caça Palavra", "2048", "Jogo da Velha"};
        QTest::newRow("none") << QStringList() << six << six.mid(0, 4) << "Quem sou eu?";
        QTest::newRow("Clássico") << QStringList{"Clássico"} << QStringList{"Jogo da Velha"} << QStringList() << "";
        // Two games carry this tag, but "2048" is fifth in the list, outside the first four that
        // can be highlighted, so only "Quem sou eu?" remains there. In the last row a game needs
        // just one of the two chosen tags, which lets all six through.
        QTest::newRow("Puzzle") << QStringList{"Puzzle"} << QStringList{"Quem sou eu?", "2048"} << QStringList{"Quem sou eu?"} << "";
        QTest::newRow("Solo and Multiplayer") << QStringList{"Solo", "Multiplayer"} << six << six.mid(0, 4) << "";
    }
    void hubFiltersByAnySelectedTag() {
        QFETCH(QStringList, selected);
        QFETCH(QStringList, all);
        QFETCH(QStringList, highlighted);
        QFETCH(QString, large);
        GamesHomeController hub;
        for (const QString& t : selected) hub.setTagSelected(t, true);
        QCOMPARE(titles(hub.filteredGames()), all);
        QCOMPARE(titles(hub.highlightedGames()), highlighted);
        QCOMPARE(hub.largeCardGame().toMap().value("title").toString(), large);
        // Clearing the tags one by one must bring back the unfiltered hub, so no trace of the
        // selection may stay behind.
        for (const QString& t : selected) hub.setTagSelected(t, false);
        QCOMPARE(hub.largeCardGame().toMap().value("title").toString(), QStringLiteral("Quem sou eu?"));
        QCOMPARE(hub.filteredGames().size(), 6);
    }

    void rowsSlideAndMerge_data() {
        QTest::addColumn<QList<int>>("row");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<int>("points");
        // Tiles are taken from the wall outwards, and a merged tile may merge again with the next
        // one: 2+2 gives 4, which joins the 4 to make 8, for 4+8 = 12 points.
        QTest::newRow("2 2 4 _") << QList<int>{2, 2, 4, 0} << QList<int>{8, 0, 0, 0} << 12;
        QTest::newRow("2 _ 2 4") << QList<int>{2, 0, 2, 4} << QList<int>{8, 0, 0, 0} << 12;
        // The first pair becomes 4, the third 2 does not match it and stays, and the fourth joins
        // the third to make another 4. That new 4 is not merged back into the one before it, so
        // the row ends as 4 4 with 4+4 = 8 points. The next row shows the same rule with a 4 that
        // was there from the start.
        QTest::newRow("2 2 2 2") << QList<int>{2, 2, 2, 2} << QList<int>{4, 4, 0, 0} << 8;
        QTest::newRow("4 2 2 _") << QList<int>{4, 2, 2, 0} << QList<int>{4, 4, 0, 0} << 4;
        QTest::newRow("_ _ _ 2") << QList<int>{0, 0, 0, 2} << QList<int>{2, 0, 0, 0} << 0;
    }
    void rowsSlideAndMerge() {
        QFETCH(QList<int>, row);
        QFETCH(QList<int>, after);
        QFETCH(int, points);
        // Every direction sees the same row laid along it.
        for (const QString& dir : {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("up"), QStringLiteral("down")}) {
            auto random = std::make_shared<test::ScriptedRandom>();
            Game2048Data game(random);
            Game2048Data::Board b(4, QList<int>(4, 0));
            // Maps the distance from the wall the tiles slide towards to a row and column. For
            // "right", i = 1 is row 0, column 2; for "down" it is row 2, column 0. The same table
            // row can thus be laid out and read back in every direction.
            const auto at = [&dir](int i) -> QPair<int, int> {
                if (dir == u"left") return {0, i};
                if (dir == u"right") return {0, 3 - i};
                if (dir == u"up") return {i, 0};
                return {3 - i, 0};
            };
            for (int i = 0; i < 4; ++i) b[at(i).first][at(i).second] = row[i];
            game.setBoard(b);
            // The new tile goes to the last empty cell, so it never lands inside the row.
            random->ints = {99};
            // The script is filled only after the constructor, which draws for its own two tiles
            // and would use it up. ScriptedRandom cuts 99 down to the last allowed index, which
            // picks the last empty cell, the bottom right one in all four directions.
            random->units = {0.5};
            game.move(dir);
            QList<int> got;
            for (int i = 0; i < 4; ++i) got.append(game.board()[at(i).first][at(i).second]);
            QCOMPARE(got, after);
            QCOMPARE(game.score(), points);
            // Counts what is left of the row and adds the one new tile: after 2 2 2 2 there are
            // two merged tiles and a third somewhere else.
            QCOMPARE(tiles(game), int(std::count_if(after.begin(), after.end(), [](int v) { return v; })) + 1);
        }
    }

    void aMoveThatChangesNothingAddsNoTile() {
        auto random = std::make_shared<test::ScriptedRandom>();
        Game2048Data game(random);
        game.setBoard({{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
        // The spy is created after setBoard(), so only the two moves are watched. The tiles
        // already lie against the left wall, and "sideways" is no direction, so neither call may
        // report a change or add a tile.
        QSignalSpy changed(&game, &Game2048Data::changed);
        game.move("left");
        game.move("sideways");
        QCOMPARE(changed.size(), 0);
        QCOMPARE(tiles(game), 2);
    }

    void newGamesHoldTwoTilesAndTheBoardEnds() {
        auto random = std::make_shared<test::ScriptedRandom>();
        // The constructor places two tiles and takes one value for each: 0.95 gives a 4 and 0.2 a
        // 2. The queue of cell choices is empty, so each draw is 0, the first cell still free.
        random->units = {0.95, 0.2};
        Game2048Data game(random);
        QCOMPARE(game.board()[0][0], 4);  // 0.95 draws a 4, at the first empty cell
        QCOMPARE(game.board()[0][1], 2);
        // Changing the size starts a new game, so the tile count and the score are checked again
        // on the smaller board.
        game.setGridSize(3);
        QCOMPARE(game.gridSize(), 3);
        QCOMPARE(tiles(game), 2);
        QCOMPARE(game.score(), 0);

        // One empty cell; filling it leaves no equal neighbours.
        game.setBoard({{2, 4, 2}, {4, 2, 4}, {8, 16, 0}});
        // Moving right turns the bottom row 8 16 _ into _ 8 16, and the only free cell gets a 2.
        // The rows are then 2 4 2, 4 2 4 and 2 8 16, where no two neighbours are equal, so no move
        // is left.
        random->ints = {0};
        random->units = {0.5};
        game.move("right");  // the bottom row slides; the new 2 fills the board
        QVERIFY(game.isGameOver());
        game.resetGame();
        QVERIFY(!game.isGameOver());
    }

    void swipesAndColours_data() {
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<QString>("direction");
        QTest::newRow("right") << 300.0 << 100.0 << "right";
        QTest::newRow("left") << -51.0 << 0.0 << "left";
        QTest::newRow("up") << 10.0 << -80.0 << "up";
        QTest::newRow("down") << 0.0 << 200.0 << "down";
        // The speed has to exceed 50: exactly 50 is no swipe, while -51 in the row for "left" is
        // one. The larger of the two speeds decides the axis, equal speeds count as vertical, and
        // a negative vy means up.
        QTest::newRow("exactly 50") << 50.0 << 0.0 << "";
        QTest::newRow("diagonal tie goes vertical") << 100.0 << -100.0 << "up";
    }
    void swipesAndColours() {
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(QString, direction);
        QCOMPARE(Game2048Data::swipeDirection(vx, vy), direction);
        QCOMPARE(Game2048Data::tileColor(2048, "#000"), QStringLiteral("#0D47A1"));
        // 4096 has no colour of its own, so the second argument comes back as the fallback.
        QCOMPARE(Game2048Data::tileColor(4096, "#000"), QStringLiteral("#000"));
    }

    void hardComputerReplies_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("reply");
        QTest::newRow("corner → centre") << "X........" << 4;
        QTest::newRow("other corner → centre") << "........X" << 4;
        // By symmetry the four corners are equally good here, yet the lowest index is expected.
        // The table therefore fixes the choice among equal moves too, and a changed search order
        // can fail these rows even if the play stays perfect.
        QTest::newRow("centre → 0") << "....X...." << 0;
        QTest::newRow("edge 1 → 0") << ".X......." << 0;
        QTest::newRow("edge 3 → 0") << "...X....." << 0;
        QTest::newRow("edge 5 → 2") << ".....X..." << 2;
        QTest::newRow("edge 7 → 1") << ".......X." << 1;
        // A corner would lose: with O in 2 and 4, X blocks at 6 and then threatens both 0-3-6 and
        // 6-7-8. An edge such as 1 avoids that.
        QTest::newRow("opposite corners → 1") << "X...O...X" << 1;
        // X threatens to complete 3-4-5, but O can finish 0-1-2 at once, so winning must come
        // before blocking.
        QTest::newRow("takes the win") << "OO.XX...X" << 2;
        QTest::newRow("blocks the loss") << "XX..O...." << 2;
    }
    void hardComputerReplies() {
        QFETCH(QString, board);
        QFETCH(int, reply);
        QCOMPARE(TicTacToeGame::minimaxMove(boardOf(board.toLatin1().constData())), reply);
    }

    void singlePlayerTurnsAndResets() {
        auto random = std::make_shared<test::ScriptedRandom>();
        TicTacToeGame game(random);
        game.setDifficulty("Hard");
        // On "Hard" an opening in the corner is answered in the centre, which is why the test can
        // wait for the mark in cell 4.
        game.tap(0);
        QVERIFY(game.computerPending());
        game.tap(1);  // O's turn: the person waits
        QCOMPARE(game.boardTexts().at(1), QString());
        QTRY_COMPARE(game.boardTexts().at(4), QStringLiteral("O"));
        QCOMPARE(game.currentPlayerText(), QStringLiteral("X"));
        game.tap(0);  // occupied
        QCOMPARE(game.currentPlayerText(), QStringLiteral("X"));

        // This tap starts another delayed reply, and the reset comes before it is due. The wait is
        // longer than the delay, so a reply that was not dropped would show up on the empty board.
        game.tap(8);
        game.resetBoard();  // within the 500 ms: no computer mark
        QTest::qWait(TicTacToeGame::kComputerDelayMs + 100);
        QCOMPARE(game.boardTexts(), QStringList(9, QString()));
        QCOMPARE(game.currentPlayerText(), QStringLiteral("X"));
    }

    void multiplayerCountsWinsAndDraws() {
        TicTacToeGame game;
        game.setMode("Multiplayer");
        QSignalSpy ended(&game, &TicTacToeGame::gameEnded);
        // X fills the ninth cell and completes a line: a win, not a draw.
        for (int cell : {1, 0, 3, 2, 6, 4, 7, 5, 8}) game.tap(cell);
        // X holds 1, 3, 6 and 7 before the last tap and completes 6-7-8 with cell 8. The board is
        // full at the same moment, so the win has to be looked for before the draw.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).toString(), QStringLiteral("X venceu!"));
        QCOMPARE(game.xWins(), 1);
        QCOMPARE(game.draws(), 0);
        game.resetBoard();
        // Here X ends with 0, 2, 3, 7, 8 and O with 1, 4, 5, 6, and neither holds a line. The
        // earlier win still counts afterwards, so resetBoard() must clear the board and not the
        // totals.
        for (int cell : {0, 4, 8, 1, 7, 6, 2, 5, 3}) game.tap(cell);
        QCOMPARE(ended.last().at(0).toString(), QStringLiteral("Empate!"));
        QCOMPARE(game.draws(), 1);
        QCOMPARE(game.xWins(), 1);
        QCOMPARE(game.boardTexts().count("X"), 5);  // the board stays until "Continuar"
    }

    void hardComputerNeverLoses() {
        // Every line of play of the person against the full search.
        int xWins = 0;
        // Tries each free cell for X, lets the computer answer and goes on from there. The board
        // is passed by value and each try works on its own copy, so no undoing is needed. The type
        // is written out as std::function because the lambda calls itself by name.
        std::function<void(TicTacToeGame::Board)> play = [&](TicTacToeGame::Board b) {
            for (int i = 0; i < 9; ++i) {
                if (b[i] != TicTacToeGame::Player::None) continue;
                auto next = b;
                next[i] = TicTacToeGame::Player::X;
                if (TicTacToeGame::checkWin(next, TicTacToeGame::Player::X)) { ++xWins; continue; }
                // A full board without a win for X is a draw. It must be skipped before
                // minimaxMove() is asked, since the result is used directly as an index and no
                // free cell would be left.
                if (std::none_of(next.begin(), next.end(), [](auto p) { return p == TicTacToeGame::Player::None; })) continue;
                next[TicTacToeGame::minimaxMove(next)] = TicTacToeGame::Player::O;
                if (TicTacToeGame::checkWin(next, TicTacToeGame::Player::O)) continue;
                play(next);
            }
        };
        play(boardOf("........."));
        QCOMPARE(xWins, 0);
    }

    void wordGuessesAreScored_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("marks");  // c = correct, p = present, a = absent
        // The target has one A, already matched by the first letter, but the two other As of the
        // guess are still marked present. A letter of the target is thus not used up by a match,
        // and repeated letters in a guess can each be marked.
        QTest::newRow("AMIGO / AMADA") << "AMIGO" << "AMADA" << "ccpap";
        QTest::newRow("exact") << "SALMO" << "SALMO" << "ccccc";
        QTest::newRow("none") << "JESUS" << "TRONO" << "aaaaa";
    }
    void wordGuessesAreScored() {
        QFETCH(QString, target);
        QFETCH(QString, guess);
        QFETCH(QString, marks);
        QString got;
        // The guess is the first argument and the target the second, the reverse of the order of
        // the columns in the table.
        for (auto r : WordGameStateData::score(guess, target))
            got += r == WordGameStateData::LetterResult::correct ? 'c' : r == WordGameStateData::LetterResult::present ? 'p' : 'a';
        QCOMPARE(got, marks);
    }

    void aNewWordNeverRepeatsTheLastTwo() {
        auto random = std::make_shared<test::ScriptedRandom>();
        WordGameStateData game(random);  // first draw: index 0, "CURAR"
        QCOMPARE(game.targetWord(), QStringLiteral("CURAR"));
        random->ints = {1};
        game.resetGame();
        QCOMPARE(game.targetWord(), QStringLiteral("JESUS"));
        random->ints = {0, 1, 0, 2};  // the two before are drawn again and refused
        game.resetGame();
        QCOMPARE(game.targetWord(), QStringLiteral("ALTAR"));
        // An empty queue shows that four draws were made: 0 and 1 were refused, 0 was refused
        // again, and 2 was taken. Had a repeated word been accepted, values would be left over.
        QVERIFY(random->ints.isEmpty());
        for (const QString& w : game.wordList()) {
            QCOMPARE(w.size(), 5);
            // The word list must keep to plain A to Z, because the game's keyboard input refuses
            // letters such as Ç. Words that need one are spelled without it, as in GRACA and UNCAO
            // below, or they could never be typed.
            for (QChar c : w) QVERIFY2(c >= u'A' && c <= u'Z', qPrintable(w));
        }
        QVERIFY(game.wordList().contains("GRACA") && game.wordList().contains("UNCAO"));
    }

    void lettersSubmitOnTheFifthAndStatesOnlyRise() {
        auto random = std::make_shared<test::ScriptedRandom>();
        WordGameStateData game(random);
        game.setTargetWord("AMIGO");
        QSignalSpy lost(&game, &WordGameStateData::lost);
        QSignalSpy won(&game, &WordGameStateData::won);
        // A refused key returns false: neither Ç nor a digit counts as input, and neither may show
        // up in the first guess below.
        QVERIFY(!game.handleKey(Qt::Key_Ccedilla, QStringLiteral("Ç")));
        QVERIFY(!game.handleKey(Qt::Key_1, QStringLiteral("1")));
        for (QChar c : QStringLiteral("gomia")) game.handleKey(0, QString(c));  // G present, O present, M present, I present, A present
        // The letters were typed in lower case and are stored in capitals. The fifth one submits
        // the guess without Enter and leaves the current guess empty.
        QCOMPARE(game.guesses(), QStringList({"GOMIA"}));
        QVERIFY(game.currentGuess().isEmpty());
        QCOMPARE(game.keyState("M"), QStringLiteral("present"));
        for (QChar c : QStringLiteral("AMADA")) game.addLetter(QString(c));  // M now correct
        QCOMPARE(game.keyState("M"), QStringLiteral("correct"));
        QCOMPARE(game.keyState("D"), QStringLiteral("absent"));
        for (QChar c : QStringLiteral("ZMZZZ")) game.addLetter(QString(c));
        QCOMPARE(game.keyState("M"), QStringLiteral("correct"));  // stays correct
        game.addLetter("X");
        game.handleKey(Qt::Key_Backspace, {});
        QVERIFY(game.currentGuess().isEmpty());
        game.handleKey(Qt::Key_Return, {});  // fewer than five: nothing
        QCOMPARE(game.guesses().size(), 3);
        // These are the fourth and fifth tries. The game is not lost yet, as a sixth is allowed
        // and is checked for a win first.
        for (const char* w : {"TTTTT", "UUUUU"}) for (QChar c : QString::fromLatin1(w)) game.addLetter(QString(c));
        QCOMPARE(lost.size(), 0);
        for (QChar c : QStringLiteral("AMIGO")) game.addLetter(QString(c));  // a right sixth try wins
        QCOMPARE(won.size(), 1);
        QVERIFY(game.ended());
        game.addLetter("A");  // the game is over: input stops
        QVERIFY(game.currentGuess().isEmpty());
        random->ints = {5};
        // A new game has to clear the guesses, the ended state and the key states alike, or the
        // keyboard would still show hints for the old word.
        game.resetGame();
        QVERIFY(!game.ended());
        QVERIFY(game.guesses().isEmpty());
        QVERIFY(game.keyState("M").isEmpty());
    }

    void everyWheelOffersFiveLettersWithTheRightOne() {
        games::GameRandom random;
        for (const auto& q : games::whoAmIQuestions()) {
            const auto wheels = games::generateLetterOptions(q.answer, random);
            QCOMPARE(wheels.size(), q.answer.size());
            for (int i = 0; i < wheels.size(); ++i) {
                // Counting through a set finds repeated letters: a wheel of five with one letter
                // twice would give 4. Real chance is used here, so the check covers every question
                // and not one chosen draw.
                QCOMPARE(QSet<QString>(wheels[i].begin(), wheels[i].end()).size(), 5);
                QVERIFY(wheels[i].contains(q.answer.mid(i, 1)));
                for (const QString& l : wheels[i]) QVERIFY(l.size() == 1 && l.at(0) >= u'A' && l.at(0) <= u'Z');
            }
        }
        // Fixes the size of the question table. The next test picks its questions by position, 25
        // and 26, so inserting an entry before them means adjusting those numbers too.
        QCOMPARE(games::whoAmIQuestions().size(), 59);
    }

    void whoAmICountsAndAsksTheAssistant() {
        userSM()->setCurrentUser(std::nullopt);
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        auto random = std::make_shared<test::ScriptedRandom>();
        random->ints = {25};  // "JO"; the wheels are drawn by chance
        // Only the choice of the question is scripted. A used-up script would go on returning 0,
        // the same draw each time, while a wheel needs five different letters, so the draws after
        // it use real chance.
        random->thenSystem = true;
        games::WhoAmIHomeController quiz(random);
        QCOMPARE(quiz.answer(), QStringLiteral("JO"));
        QCOMPARE(quiz.letterOptions().size(), 2);
        QCOMPARE(quiz.answeredCount(), 0);
        // Kept for comparison: the key must be a different one after the next question, whose
        // wheels are drawn anew.
        const int key = quiz.pickersKey();
        // Turn each wheel to its right letter.
        for (int p = 0; p < 2; ++p) quiz.selectLetter(p, int(quiz.letterOptions()[p].toStringList().indexOf(quiz.answer().mid(p, 1))));
        quiz.checkAnswer();
        // The second check of the same answer must not count again, so both totals stay at 1.
        quiz.checkAnswer();  // judged once
        QCOMPARE(quiz.resultMessage(), QStringLiteral("Parabéns! Você acertou!"));
        QCOMPARE(quiz.correctCount(), 1);
        QCOMPARE(quiz.answeredCount(), 1);

        random->ints = {26};  // "JEREMIAS"
        quiz.nextQuestion();
        QVERIFY(quiz.pickersKey() != key);
        QCOMPARE(quiz.selectedLetters().size(), 8);
        const QStringList first = quiz.letterOptions()[0].toStringList();
        // Takes position 1 if J is at position 0, and position 0 otherwise. The letters of a wheel
        // differ, so the one chosen is certain not to be J, however the wheel was drawn.
        quiz.selectLetter(0, first.at(0) == u"J" ? 1 : 0);  // a wrong first letter
        quiz.checkAnswer();
        QCOMPARE(quiz.resultMessage(), QStringLiteral("Você errou!\nA resposta correta era: JEREMIAS"));
        QCOMPARE(quiz.correctCount(), 1);
        QCOMPARE(quiz.answeredCount(), 2);
        QVERIFY(!quiz.signedIn());

        QSignalSpy pushed(routers::Router::instance(), &routers::Router::pushed);
        quiz.tryAgain();
        QTRY_COMPARE(pushed.size(), 1);
        // The clue travels to the assistant as the record of the pushed route. The push may come
        // later than the call, so the spy is polled first.
        QCOMPARE(pushed.at(0).at(0).toMap().value("record").toString(), quiz.clue());
    }

    void wordSearchPlacesEveryWordOfEveryTheme() {
        // With real chance, over the whole table: every word is placed, left to right, down or
        // down-right, and the grid is at least as wide as the longest word.
        auto random = games::GameRandom::system();
        for (const auto& theme : games::wordPuzzleThemes()) {
            for (const QString& level : games::wordPuzzleDifficulties()) {
                games::GameScreenWordPuzzleController game(random);
                game.setTheme(theme.name);
                game.setDificulty(level);
                QVERIFY(game.valid());
                game.setupGame();
                const QStringList all = games::wordPuzzleWords(theme.name, level);
                const QStringList words = game.wordsToFind();
                // The generator may drop a word it cannot place, so an equal list means that none
                // was lost for this theme and level.
                QCOMPARE(words, all);
                QVERIFY(game.gridSize() >= (level == u"Fácil" ? 8 : level == u"Médio" ? 10 : 12));
                for (const QString& w : words) {
                    bool seen = false;
                    // Tries every cell as a start and reads along each of the three directions
                    // until the word is found; one hit is enough.
                    for (int y = 0; y < game.gridSize() && !seen; ++y)
                        for (int x = 0; x < game.gridSize() && !seen; ++x)
                            for (auto dir : {games::WordDirection::horizontal, games::WordDirection::vertical, games::WordDirection::diagonal}) {
                                const QPoint step = games::WordSearchGenerator::stepOf(dir);
                                QString read;
                                for (int i = 0; i < w.size(); ++i) {
                                    const int cx = x + step.x() * i, cy = y + step.y() * i;
                                    // Only the right and lower edges need checking, because the
                                    // three directions never step left or up. Leaving the loop
                                    // early makes the text read shorter than the word, so it
                                    // cannot match by mistake.
                                    if (cx >= game.gridSize() || cy >= game.gridSize()) break;
                                    read += game.grid()[cy][cx];
                                }
                                if (read == w) { seen = true; break; }
                            }
                    QVERIFY2(seen, qPrintable(theme.name + ": " + w));
                }
            }
        }
    }

    void aWordThatFitsNowhereLeavesTheList() {
        // A 3 × 3 grid already full of X: only words of X fit.
        QList<QStringList> grid(3, QStringList(3, "X"));
        QVERIFY(!games::WordSearchGenerator::fits(grid, "AB", {0, 0}, games::WordDirection::horizontal));
        // A word may cross letters already in place if they are the same, so XX fits over the Xs
        // in (1,1) and (2,2). Starting at (2,2), the second letter would lie outside the grid, and
        // the word is refused.
        QVERIFY(games::WordSearchGenerator::fits(grid, "XX", {1, 1}, games::WordDirection::diagonal));
        QVERIFY(!games::WordSearchGenerator::fits(grid, "XX", {2, 2}, games::WordDirection::diagonal));
        // The nine-letter word cannot fit in a grid of side 3 and is left out of the placed words,
        // while "AB" still gets its place.
        games::WordSearchGenerator generator({"ABCDEFGHI", "AB"}, 3, std::make_shared<test::ScriptedRandom>());
        generator.generate();
        QCOMPARE(generator.placedWords(), QStringList({"AB"}));
        // The longest word widens the grid beyond the level's own side: 14 letters on a level of
        // side 10 give 14. An unknown level falls back to 10.
        QCOMPARE(games::GameScreenWordPuzzleController::sideFor("Médio", {"MISERICORDIOSO"}), 14);
        QCOMPARE(games::GameScreenWordPuzzleController::sideFor("outro", {"PAZ"}), 10);
    }

    void selectingFindsWordsEitherWay_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("found");
        QTest::newRow("left to right") << QPoint(0, 0) << QPoint(2, 0) << "LUZ";
        QTest::newRow("backwards") << QPoint(2, 0) << QPoint(0, 0) << "LUZ";
        // Points are column first, then row. Dragging from (0, 2) to (0, 0) reads I, E, L, so the
        // word is found only because the reverse reading is tried as well.
        QTest::newRow("up the column") << QPoint(0, 2) << QPoint(0, 0) << "LEI";
        QTest::newRow("up-left diagonal") << QPoint(2, 2) << QPoint(0, 0) << "LÃO";
        QTest::newRow("one cell") << QPoint(1, 1) << QPoint(1, 1) << "";
        // Two columns across and one row down is neither straight nor diagonal, so no word can be
        // read from it.
        QTest::newRow("off the lines") << QPoint(0, 0) << QPoint(2, 1) << "";
    }
    void selectingFindsWordsEitherWay() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, found);
        games::GameScreenWordPuzzleController game(std::make_shared<test::ScriptedRandom>());
        game.setGrid({{"L", "U", "Z"}, {"E", "Ã", "Q"}, {"I", "W", "O"}}, {"LUZ", "LEI", "LÃO"});
        QSignalSpy won(&game, &games::GameScreenWordPuzzleController::won);
        const double side = 300;  // 100 a cell
        // Aims at the middle of a cell: column 2 becomes 2 × 100 + 50 = 250 on a grid 300 wide.
        game.onPanStart(from.x() * 100 + 50, from.y() * 100 + 50, side);
        game.onPanUpdate(to.x() * 100 + 50, to.y() * 100 + 50, side);
        game.onPanEnd();
        QCOMPARE(game.foundTextList(), found.isEmpty() ? QStringList() : QStringList{found});
        // The same word again changes nothing.
        game.onPanStart(from.x() * 100 + 50, from.y() * 100 + 50, side);
        game.onPanUpdate(to.x() * 100 + 50, to.y() * 100 + 50, side);
        game.onPanEnd();
        QCOMPARE(game.foundLines().size(), found.isEmpty() ? 0 : 1);
        // At most one of the three words has been found, so the game must not be reported as won,
        // not even after the repeated drag.
        QCOMPARE(won.size(), 0);
        // Positions outside the grid are drawn back to its edge: -20 becomes column 0 and 900
        // becomes row 2.
        QCOMPARE(games::GameScreenWordPuzzleController::getGridPosition(-20, 900, side, 3), QPoint(0, 2));
    }

    void findingTheLastWordWins() {
        games::GameScreenWordPuzzleController game(std::make_shared<test::ScriptedRandom>());
        game.setTheme("Reis de Israel");
        game.setDificulty("Difícil");
        // Replaces the grid with a small one holding a single word, while the theme set before it
        // still supplies the name in the winning message.
        game.setGrid({{"A", "S", "A"}, {"X", "X", "X"}, {"X", "X", "X"}}, {"ASA"});
        QSignalSpy won(&game, &games::GameScreenWordPuzzleController::won);
        // Drags along the top row from right to left. "ASA" reads the same both ways, and it must
        // still be counted as one word.
        game.onPanStart(250, 50, 300);
        game.onPanUpdate(50, 50, 300);
        game.onPanEnd();
        QCOMPARE(won.size(), 1);
        QCOMPARE(won.at(0).at(0).toString(), QStringLiteral("Você encontrou todas as palavras do tema \"Reis de Israel\"!"));
        game.setTheme("Tema nenhum");
        QVERIFY(!game.valid());
    }

    void requiredLettersAndLevels_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("count");
        // A letter is needed as often as the answer that uses it most, not as often as in all of
        // them together. For "Reino" and "justiça" that is 5 + 7 letters less the shared i, so 11;
        // "pés" and "palavra" share the p, so 3 + 7 - 1 = 9.
        QTest::newRow("cansados oprimidos") << QStringList{"cansados", "oprimidos"} << 14;
        QTest::newRow("amou") << QStringList{"amou"} << 4;
        QTest::newRow("Reino justiça") << QStringList{"Reino", "justiça"} << 11;
        QTest::newRow("pés palavra") << QStringList{"pés", "palavra"} << 9;
    }
    void requiredLettersAndLevels() {
        QFETCH(QStringList, answers);
        QFETCH(int, count);
        QCOMPARE(games::calculateRequiredLettersCount(answers), count);
        // The level lists hold indices from 0; adding 1 makes the expected lists below read as
        // level numbers.
        const auto numbers = [](const QList<int>& idx) {
            QList<int> out;
            for (int i : idx) out.append(i + 1);
            return out;
        };
        QCOMPARE(numbers(games::WordleGameHomeController::levelsFor("facil")), QList<int>({1, 5, 6, 8, 10}));
        QCOMPARE(numbers(games::WordleGameHomeController::levelsFor("medio")), QList<int>({2, 7, 9, 11, 12, 13, 14}));
        QCOMPARE(numbers(games::WordleGameHomeController::levelsFor("dificil")), QList<int>({15, 16, 17, 18, 19, 20, 21, 23, 24}));
        // Every verse needs exactly one blank per answer, since blanks are filled by matching the
        // answers in order.
        for (const auto& level : games::biblePuzzles()) QCOMPARE(int(level.text.count("______")), int(level.answers.size()));
    }

    void wheelAnglesAndItsEdge() {
        // Six letters on a 300 wide wheel: radius 105, from the top clockwise every 60°.
        const double w = 300;
        for (int i = 0; i < 6; ++i) {
            const QPointF c = games::LetterWheel::centre(i, 6, w);
            const double degrees = std::atan2(c.y() - 150, c.x() - 150) * 180 / M_PI;
            // atan2 gives angles from -180 to 180, while the expected ones run up to 210. For i =
            // 5 it yields -150, and the remainder of the difference -360 by 360 is 0, so equal
            // directions match. The y axis points down, which makes growing angles run clockwise.
            QVERIFY(std::abs(std::remainder(degrees - (-90 + 60 * i), 360.0)) < 1e-6);
            QVERIFY(std::abs(std::hypot(c.x() - 150, c.y() - 150) - 105) < 1e-9);
        }
        const QPointF top = games::LetterWheel::centre(0, 6, w);
        // A letter is hit within a distance of less than 30 on this wheel: 29.99 counts and
        // exactly 30 does not. The middle of the wheel is 105 away from each letter and so hits
        // none.
        QCOMPARE(games::LetterWheel::hits(top + QPointF(29.99, 0), 6, w), QList<int>({0}));
        QVERIFY(games::LetterWheel::hits(top + QPointF(30, 0), 6, w).isEmpty());
        QVERIFY(games::LetterWheel::hits({150, 150}, 6, w).isEmpty());
    }

    void blanksFillInOrderAndWheelsStaySmall() {
        presenter::UiFeedback::instance()->resetForTests();
        const int mateus = int(games::WordleGameHomeController::levelsFor("dificil").indexOf(14)) >= 0 ? 14 : -1;
        QCOMPARE(mateus, 14);  // "Mateus 6:33"
        games::WordleGameScreenController game(games::GameRandom::system());
        // The limit on extra letters is set before setLevels(), which prepares the letters of the
        // first level.
        game.setProperty("maxExtraLetters", 3);
        game.setLevels({14, 4});
        QCOMPARE(game.reference(), QStringLiteral("Mateus 6:33"));
        // The two answers already need 11 letters, so none of the three allowed extras is added
        // here.
        QCOMPARE(game.shuffledLetters().size(), 11);
        game.onWordSelected("justiça");  // the second blank first: refused
        QVERIFY(game.filled().isEmpty());
        QSignalSpy completed(&game, &games::WordleGameScreenController::levelCompleted);
        game.onWordSelected("reino");
        QCOMPARE(game.filled(), QStringList({"Reino"}));
        // Typed letters pick wheel letters; Backspace undoes one; Enter submits.
        for (QChar c : QStringLiteral("justiçx")) game.handleKey(0, QString(c));
        // The x is on no letter of this wheel, so typing it changed nothing and the word stops at
        // six letters.
        QCOMPARE(game.word(), QStringLiteral("JUSTIÇ"));
        game.handleKey(Qt::Key_Backspace, {});
        game.handleKey(0, "ç");
        game.handleKey(0, "a");
        game.handleKey(Qt::Key_Return, {});
        QCOMPARE(game.filled(), QStringList({"Reino", "justiça"}));
        // The level is completed by the last blank and reported once; the word sent afterwards
        // must not fill or report anything more.
        QCOMPARE(completed.size(), 1);
        game.onWordSelected("reino");  // every blank filled: ignored
        QCOMPARE(game.filled().size(), 2);

        game.goToNextLevel();
        QCOMPARE(game.reference(), QStringLiteral("João 8:12"));
        QStringList letters = game.shuffledLetters();
        QCOMPARE(letters.size(), 6);  // l, u, z and three distractors under "dificil"'s 3
        for (const char* needed : {"l", "u", "z"}) QVERIFY(letters.contains(needed));
        QSignalSpy ended(&game, &games::WordleGameScreenController::seriesCompleted);
        // Two levels were given, so a further step after the second ends the series instead of
        // opening a level.
        game.goToNextLevel();
        QCOMPARE(ended.size(), 1);

        for (int level = 0; level < games::biblePuzzles().size(); ++level) {
            game.setProperty("maxExtraLetters", 5);
            game.setLevels({level});
            // Extra letters only fill a wheel up to 11. An answer set that needs more, such as 14
            // for "cansados oprimidos", keeps its required letters and gets no extras.
            QVERIFY(game.shuffledLetters().size() <= std::max(11, games::calculateRequiredLettersCount(games::biblePuzzles()[level].answers)));
        }
        // An unknown difficulty yields an empty map rather than a game without levels.
        QVERIFY(games::WordleGameHomeController().startGame("nenhuma").toMap().isEmpty());
    }
};

VELMAR_TEST_MAIN(TestGames)
#include "tst_games.moc"
