/*
 * Feeds literal inputs to the functions that lay out the dashboard's sections and open churches,
 * and compares what they return. A slot with a matching _data slot runs once per row, with the
 * columns fetched by name. Layout, texts and markup are checked through return values alone, with
 * no gateway or window. The slots that open a church also go through the SettingsSMStore and
 * ChurchSMStore singletons, whose contents outlive a slot, so each of them sets or resets what it
 * depends on before it looks at the result.
 */
#include "tests/support/test_support.h"

#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/presenter/sections/section_rules.h"
#include "core/shared/presenter/sections/section_states.h"

using namespace velmar;
using namespace velmar::presenter::sections;

class TestSectionRules : public QObject {
    Q_OBJECT
private slots:
    // Codes are matched exactly: "lgm01" and " LGM01" find nothing, so neither case nor blanks are
    // forgiven. DIVIDER and LHC01 also expect an empty name, the same answer as the unknown LGM99.
    void everyCodeDrawsItsComponent_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("component");
        // These codes are also the names of their components, so one string serves as row name,
        // input and expected result; the box codes below need a pair each.
        for (const char* c : {"LGM01", "LGM02", "LGM03", "LGM04", "LHM01", "LHM02", "LHM03", "LHM04", "LHM05", "LHM06",
                              "LHM07", "LVM01", "LVM02", "LVM03", "LVM04", "LVC01", "LHWS01"})
            QTest::newRow(c) << QString::fromLatin1(c) << QString::fromLatin1(c);
        QTest::newRow("verse") << "VERSE_BOX" << "VerseBox";
        QTest::newRow("my churches") << "MY_CHURCH_BOX" << "MyChurchBox";
        QTest::newRow("search") << "SEARCH_BOX" << "SearchBox";
        QTest::newRow("assistant") << "LUMEN_AI_BOX" << "LumenAiBox";
        QTest::newRow("divider") << "DIVIDER" << "";
        QTest::newRow("LHC01") << "LHC01" << "";
        QTest::newRow("lower case") << "lgm01" << "";
        QTest::newRow("leading blank") << " LGM01" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("unknown") << "LGM99" << "";
    }
    void everyCodeDrawsItsComponent() {
        QFETCH(QString, code);
        QFETCH(QString, component);
        QCOMPARE(componentFor(code), component);
        // The extension is added only to a name that exists: VERSE_BOX gives "VerseBox.qml", while
        // an unknown code gives an empty string and not a bare ".qml".
        QCOMPARE(SectionRules().componentFile(code), component.isEmpty() ? QString() : component + ".qml");
    }

    void sectionsWithoutModulesAreLeftOutAndGapsFollowTheBox() {
        // Builds a section with as many identical modules as asked for; only their number matters
        // here, and 0 leaves an empty list.
        auto section = [](const char* widget, int modules) {
            QVariantList list;
            for (int i = 0; i < modules; ++i) list << QVariantMap{{"title", "m"}};
            return QVariantMap{{"widget", widget}, {"module", list}};
        };
        // Five sections go in, two of them without modules, and three come out. Their gaps, in
        // drawing order, are 36, 0 and 0.
        const QVariantList drawn = SectionRules().drawnSections(
            {section("VERSE_BOX", 0), section("LHM01", 1), section("MY_CHURCH_BOX", 1), section("LVM03", 2),
             section("SEARCH_BOX", 0)});
        QCOMPARE(drawn.size(), 3);
        QList<qreal> gaps;
        for (const QVariant& d : drawn) gaps << d.toMap().value("gap").toReal();
        QCOMPARE(gaps, (QList<qreal>{36, 0, 0}));
        QCOMPARE(gapAfter("MY_CHURCH_BOX", false), 0);
        // A blank, the literal text "null" and an empty string count as no text, so a header made
        // of these alone is hidden. One real text is enough to show it, as the next check does
        // with the description.
        QVERIFY(!headerShown({{"icon", " "}, {"title", "null"}, {"description", ""}}));
        QVERIFY(headerShown({{"description", "Agenda"}}));
    }

    // A breakpoint belongs to the narrower side: LGM02 has 1 column at 150 and 2 at 151. Each code
    // has its own steps, so a width of 330 gives 2 columns for LGM03 but 1 for LGM04. The "widest"
    // rows hold the top counts expected: 14, 9 and 6.
    void gridsCountColumnsByWidth_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("LGM02 at a breakpoint") << "LGM02" << 150.0 << 1;
        QTest::newRow("LGM02 past it") << "LGM02" << 151.0 << 2;
        QTest::newRow("LGM02 1000") << "LGM02" << 1000.0 << 7;
        QTest::newRow("LGM02 widest") << "LGM02" << 2301.0 << 14;
        QTest::newRow("LGM03 330") << "LGM03" << 330.0 << 2;
        QTest::newRow("LGM03 widest") << "LGM03" << 1301.0 << 9;
        QTest::newRow("LGM04 330") << "LGM04" << 330.0 << 1;
        QTest::newRow("LGM04 900") << "LGM04" << 900.0 << 3;
        QTest::newRow("LGM04 widest") << "LGM04" << 1651.0 << 6;
    }
    void gridsCountColumnsByWidth() {
        QFETCH(QString, code);
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(gridColumns(code, width), columns);
    }

    void layoutNumbers() {
        // LGM01: 1 column up to 825, 2 up to 1650, then 3; 25 between items.
        QCOMPARE(lgm01Columns(825), 1);
        QCOMPARE(lgm01ItemWidth(825), 825.0);
        // One unit past the breakpoint there are two columns with one space between them: (826 -
        // 25) / 2 = 400.5. At 1651 there are three columns and two spaces, hence the 50 taken off
        // in the next check.
        QCOMPARE(lgm01ItemWidth(826), 400.5);
        QCOMPARE(lgm01ItemWidth(1651), (1651.0 - 50) / 3);
        QCOMPARE(gridHorizontalSpacing("LGM02"), 10.0);
        QCOMPARE(gridVerticalSpacing("LGM02"), 25.0);
        QCOMPARE(gridVerticalSpacing("LGM03"), 10.0);
        QCOMPARE(gridHorizontalSpacing("LGM04"), 25.0);
        // Strips.
        QCOMPARE(lhm05Width(1000, 1), 950.0);
        // With two items the card narrows from 950 to 340 on a width of 1000, but at 300 both
        // counts give 290.
        QCOMPARE(lhm05Width(1000, 2), 340.0);
        QCOMPARE(lhm05Width(300, 1), 290.0);
        QCOMPARE(lhm05Width(300, 2), 290.0);
        QCOMPARE(lhm03Width(1000, 1), 630.0);
        QCOMPARE(lhm03Width(400, 2), 330.0);
        // The three widths cover the middle and both limits: 300 gives 240, which is 80 %, while
        // 1000 stops at 320 and 100 is held up at 180.
        QCOMPARE(scheduleCardWidth(1000), 320.0);
        QCOMPARE(scheduleCardWidth(300), 240.0);
        QCOMPARE(scheduleCardWidth(100), 180.0);
        // The user's churches: one card as wide as the window (at most 400), else 82 %.
        QCOMPARE(myChurchCardWidth(360, 1), 360.0);
        QCOMPARE(myChurchCardWidth(1000, 1), 400.0);
        // 82 % of 400 is 328. A second church also brings the row padding of 24, which a single
        // card does without.
        QCOMPARE(myChurchCardWidth(400, 2), 328.0);
        QCOMPARE(myChurchRowPadding(1), 0.0);
        QCOMPARE(myChurchRowPadding(2), 24.0);
        QCOMPARE(verseColumnWidth(1400), 480.0);
        QCOMPARE(verseColumnWidth(360), 360.0);
    }

    void churchTexts() {
        // The rest of each word is lowered, accented letters included (Ç becomes ç), and the
        // double blank between words is kept.
        QCOMPARE(capitalizeEachWord("IGREJA BATISTA  ESPERANÇA"), QStringLiteral("Igreja Batista  Esperança"));
        QCOMPARE(categoryLabel(QVariant()), QStringLiteral("Sem categoria"));
        QCOMPARE(categoryLabel("jehovahsWitness"), QStringLiteral("Testemunhas de Jeová"));
        // A category with no label of its own is shown as its raw code; only a missing one becomes
        // "Sem categoria".
        QCOMPARE(categoryLabel("quaker"), QStringLiteral("quaker"));
        // The limit is a length: six characters are too few for a logo address, seven are enough.
        QVERIFY(!logoShown("abcdef"));
        QVERIFY(logoShown("abcdefg"));
        QCOMPARE(verseShareText("Romanos 15:13", "Que o Deus"), QStringLiteral("Romanos 15:13\nQue o Deus"));
    }

    // Markup from the service shows as its words, emoji kept; plain texts and the rest of the
    // module (links and their markers) pass untouched.
    void modulesShowTheWordsOfMarkedUpTexts() {
        // The second title holds both "<" and ">" without being markup; cutting everything between
        // them would leave only "5  3". The "<b>" inside the url must survive too, because it is
        // part of a link and not a text to show.
        const QVariantList shown = shownModules(QVariantList{
            QVariantMap{{"title", "Testemunhos"}, {"description", QString::fromUtf8("<b>Histórias</b> de fé 🙏")},
                        {"url", "/igreja/:churchId/testimonials?t=<b>"}},
            QVariantMap{{"title", "5 < 6 e 7 > 3"}, {"description", QVariant()}}});
        const QVariantMap first = shown[0].toMap();
        QCOMPARE(first.value("description").toString(), QString::fromUtf8("Histórias de fé 🙏"));
        QCOMPARE(first.value("title").toString(), QStringLiteral("Testemunhos"));
        QCOMPARE(first.value("url").toString(), QStringLiteral("/igreja/:churchId/testimonials?t=<b>"));
        QCOMPARE(shown[1].toMap().value("title").toString(), QStringLiteral("5 < 6 e 7 > 3"));
        // A null description stays null and does not turn into an empty string.
        QVERIFY(shown[1].toMap().value("description").isNull());
    }

    // Days of the week count from 1 for Sunday to 7 for Saturday. Without a startTime the day
    // stands alone, with no " · " after it, and the "9h" of the daily row is not expected in its
    // text. An unknown frequency leaves the day empty but still gets a sentence for its period.
    void scheduleCardShowsTheScheduleOwnFields_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("period");
        QTest::newRow("weekly sunday") << R"({"title":"Culto","dayOfWeek":1,"startTime":"19:00","frequency":"weekly","interval":1})"
                                       << "Domingo · 19:00" << "Todo domingo";
        QTest::newRow("every fifteen days") << R"({"title":"Culto","dayOfWeek":7,"frequency":"biweekly","interval":1})"
                                            << "Sábado" << "A cada 15 dias, todo sábado";
        QTest::newRow("monthly") << R"({"title":"Culto","dayOfMonth":1,"frequency":"monthly"})" << "Dia 1" << "Todo dia 1 do mês";
        QTest::newRow("time from the service") << R"({"title":"Culto","startTime":"9h","frequency":"daily"})"
                                               << "Todos os dias" << "Programação diária";
        QTest::newRow("unknown frequency") << R"({"title":"Culto","frequency":"custom"})" << "" << "Frequência não especificada";
    }
    void scheduleCardShowsTheScheduleOwnFields() {
        QFETCH(QString, json);
        QFETCH(QString, day);
        QFETCH(QString, period);
        // The row's JSON is decoded by Schedule::fromMap first, so a field lost in decoding fails
        // here as well as a wrong wording.
        const QVariantMap texts = scheduleTexts(Schedule::fromMap(Json::parse(json.toStdString())));
        QCOMPARE(texts.value("dayText").toString(), day);
        QCOMPARE(texts.value("nameText").toString(), QStringLiteral("Culto"));
        QCOMPARE(texts.value("periodText").toString(), period);
    }

    // The stored copy wins only when other churches are shown and its update time is the later
    // one. A card without a time keeps its own data. The names "card" and "stored" tell which copy
    // was taken.
    void dashboardCardOpensTheFreshestCopy_data() {
        QTest::addColumn<bool>("showOthers");
        QTest::addColumn<QString>("cardUpdated");
        QTest::addColumn<QString>("storedUpdated");
        QTest::addColumn<QString>("opened");
        QTest::newRow("others hidden") << false << "2026-01-01T00:00:00Z" << "2026-06-01T00:00:00Z" << "card";
        QTest::newRow("stored is newer") << true << "2026-01-01T00:00:00Z" << "2026-06-01T00:00:00Z" << "stored";
        QTest::newRow("card is newer") << true << "2026-06-01T00:00:00Z" << "2026-01-01T00:00:00Z" << "card";
        QTest::newRow("no update time") << true << "" << "2026-06-01T00:00:00Z" << "card";
    }
    void dashboardCardOpensTheFreshestCopy() {
        QFETCH(bool, showOthers);
        QFETCH(QString, cardUpdated);
        QFETCH(QString, storedUpdated);
        QFETCH(QString, opened);
        Church card("ibe-001", "batistaesperanca", "card", std::nullopt);
        card.updatedAt = cardUpdated;
        const QVariantList stored{QVariantMap{{"id", "ibe-001"}, {"name", "stored"}, {"updatedAt", storedUpdated}}};
        QCOMPARE(dashboardChoice(card, stored, showOthers).name, opened);

        // The same choice is now made through the stores, which openFromDashboard reads in place
        // of arguments.
        SettingsSMStore::instance()->setShowOtherChurches(showOthers);
        SettingsSMStore::instance()->setChurches(stored);
        // Filled on purpose: opening a church must empty the dashboard's sections, and the check
        // below would prove nothing on a list that was empty already.
        SettingsSMStore::instance()->setSectionsDashboard({QVariantMap{{"widget", "LGM01"}}});
        QCOMPARE(openFromDashboard(card).value("location").toString(), QStringLiteral("/igreja/ibe-001"));
        QVERIFY(SettingsSMStore::instance()->sectionsDashboard().isEmpty());
        QCOMPARE(ChurchSMStore::instance()->current()->name, opened);
    }

    void unavailableChurchOfAListOpensNothing() {
        // An earlier slot may have left a church open; without the reset, the check that none is
        // current could fail for that reason.
        ChurchSMStore::instance()->reset();
        Church hidden("ipr-002", "renovo", "Renovo", std::nullopt);
        hidden.visibility = false;
        QVERIFY(openFromList(hidden).isEmpty());
        QVERIFY(!ChurchSMStore::instance()->current());
        Church open = hidden;
        open.visibility = true;
        const QVariantMap navigation = openFromList(open);
        // The address is built from the id "ipr-002", not from the "renovo" given beside it.
        QCOMPARE(navigation.value("location").toString(), QStringLiteral("/igreja/ipr-002"));
        QCOMPARE(navigation.value("record").value<Church>(), open);
        QCOMPARE(ChurchSMStore::instance()->current()->id, QStringLiteral("ipr-002"));
    }

    // With equal ids, the open church's fields are laid over the card's: the name becomes "Novo",
    // and the logo, which the open church lacks, stays the card's. With another id the card comes
    // back unchanged.
    void dashboardCardShowsTheOpenChurchOnlyWhenItIsTheSame() {
        const QVariantMap card{{"id", "ibe-001"}, {"name", "Antigo"}, {"logo", "https://x.example/l.png"}};
        QCOMPARE(dashboardShown(card, {{"id", "ibe-001"}, {"name", "Novo"}}).value("name").toString(), QStringLiteral("Novo"));
        QCOMPARE(dashboardShown(card, {{"id", "ibe-001"}, {"name", "Novo"}}).value("logo"), card.value("logo"));
        QCOMPARE(dashboardShown(card, {{"id", "outra"}, {"name", "Novo"}}), card);
    }
};

VELMAR_TEST_MAIN(TestSectionRules)
#include "tst_section_rules.moc"
