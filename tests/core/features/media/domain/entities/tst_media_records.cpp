/*
 * Pins down the reading and writing rules of podcasts, episodes, channels, speakers, topics,
 * sermons, playlists, radios and worship broadcasts. Fixture items go through a round trip first,
 * then inline payloads isolate single rules: which key wins, what an absent value becomes, and
 * which kinds of value make the read throw. The record types differ on purpose-relevant points,
 * such as whether a church is required, optional or a plain id, so a rule shown for one type does
 * not carry over to another. Several checks pick fixture items by index and depend on their order.
 */
#include "tests/support/test_support.h"

#include "core/features/media/domain/entities/online_broadcast.h"
#include "core/features/media/domain/entities/podcast.h"
#include "core/features/media/domain/entities/sermon.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/record_checks.h"

using namespace velmar;

namespace {
// Returns the items array by value, so it outlives the temporary store it is read from. caseName
// is handed on to the store to pick another reply of the same endpoint, as "id-texts" does for
// playlists.
Json mediaFixtureItems(const char* endpoint, const std::string& caseName = {}) {
    return test::FixtureStore().message(endpoint, caseName)["items"];
}
}  // namespace

// The media catalogue's records: key fallbacks, the shapes a church or a channel arrives in,
// what must be there, and lists kept apart from absence.
class TestMediaRecords : public QObject {
    Q_OBJECT
private slots:
    // Every fixture item reads and writes back to an equal record.
    void fixturesRoundTrip() {
        // The range loop keeps the returned temporary alive until its last item. A failing QVERIFY
        // leaves the slot at once, so the types further down are not checked in that run.
        for (const Json& p : mediaFixtureItems("podcast/v1/dashboard-list")) QVERIFY(test::roundTrips<Podcast>(p));
        for (const Json& e : mediaFixtureItems("episode/v1/dashboard-list")) QVERIFY(test::roundTrips<Episode>(e));
        for (const Json& c : mediaFixtureItems("channel/v1/dashboard-list")) QVERIFY(test::roundTrips<Channel>(c));
        for (const Json& s : mediaFixtureItems("speakers/v1/dashboard-list")) QVERIFY(test::roundTrips<Speaker>(s));
        for (const Json& t : mediaFixtureItems("topic/v1/list")) QVERIFY(test::roundTrips<Topic>(t));
        for (const Json& s : mediaFixtureItems("sermon/v1/dashboard-list")) QVERIFY(test::roundTrips<Sermon>(s));
        for (const Json& p : mediaFixtureItems("playlist/v1/dashboard-list")) QVERIFY(test::roundTrips<Playlist>(p));
        for (const Json& r : mediaFixtureItems("online_radio/v1/dashboard-list")) QVERIFY(test::roundTrips<OnlineRadio>(r));
        for (const Json& w : mediaFixtureItems("online_worship/v1/dashboard-list")) QVERIFY(test::roundTrips<OnlineWorship>(w));
    }

    void keyFallbacksAndDefaults() {
        // Podcasts, episodes, playlists and broadcasts fall back to the underscored keys.
        const Podcast podcast = Podcast::fromMap(Json{{"_id", "p"}, {"title", "T"}, {"visibility", true},
                                                     {"owner", nullptr}, {"_owner", "u"}, {"_createdDate", "c"}});
        QCOMPARE(podcast.id, std::optional<QString>("p"));
        // The plain "owner" key is present but null, and null counts as missing here, so the value
        // comes from "_owner".
        QCOMPARE(podcast.owner, QStringLiteral("u"));
        QCOMPARE(podcast.createdAt, QStringLiteral("c"));
        QVERIFY(podcast.description.isEmpty() && podcast.cover.isEmpty() && podcast.church.isEmpty());
        // When both keys hold a value the plain one wins, giving "a" and not "b".
        QCOMPARE(Podcast::fromMap(Json{{"id", "a"}, {"_id", "b"}}).id, std::optional<QString>("a"));

        const OnlineRadio radio = OnlineRadio::fromMap(Json{{"_id", "x"}, {"_owner", "u"}, {"_createdDate", "d"},
                                                            {"createdAt", "first"}, {"_updatedAt", "e"}});
        // The same precedence holds for times: "createdAt" beats "_createdDate", while the update
        // time, given only as "_updatedAt", falls back to it.
        QCOMPARE(radio.createdAt, QStringLiteral("first"));
        QCOMPARE(radio.updatedAt, QStringLiteral("e"));
        const OnlineWorship empty = OnlineWorship::fromMap(Json::object());
        QVERIFY(empty.title.isEmpty() && empty.link.isEmpty() && empty.church.isEmpty() && empty.owner.isEmpty());
        // Absent values take two forms in one record: title, link, church and owner become empty
        // texts, while description, cover and id stay unset. The printed form shows the split,
        // with nothing after "title: " but null for the description.
        QVERIFY(!empty.visibility && !empty.description && !empty.cover && !empty.id);
        QVERIFY(empty.toString().startsWith("OnlineWorship(title: , description: null, link: "));

        // Channels, speakers, topics and sermons read owner and times from the plain keys only.
        const Channel channel = Channel::fromMap(Json{{"_id", "x"}, {"_owner", "u"}, {"_createdAt", "t"}});
        // Only the id falls back to its underscored key. The owner and creation time given below
        // "_owner" and "_createdAt" must not be picked up.
        QCOMPARE(channel.id, std::optional<QString>("x"));
        QVERIFY(!channel.owner && !channel.createdAt);
        const Topic topic = Topic::fromMap(Json{{"id", "t1"}, {"_owner", "u"}, {"_createdAt", "t"}});
        QVERIFY(!topic.owner && !topic.createdAt);
        const Speaker speaker = Speaker::fromMap(Json{{"_id", "s"}, {"name", nullptr}});
        // A null name becomes an empty text, while church, user and email stay unset and can be
        // told apart from empty values.
        QVERIFY(speaker.name.isEmpty() && !speaker.church && !speaker.user && !speaker.email);
        QVERIFY(speaker.toMap()["church"].is_null() && speaker.toMap()["user"].is_null());

        // An episode keeps absent texts absent and cuts a decimal duration.
        const Episode episode = Episode::fromMap(Json{{"duration", 12.9}});
        // The duration is an integer, so 12.9 is cut to 12 and not rounded to 13. Without the key
        // it is 0, not unset.
        QCOMPARE(episode.duration, qint64(12));
        QVERIFY(!episode.description && !episode.audioFile && !episode.videoFile);
        QVERIFY(episode.toMap()["audioFile"].is_null());
        QCOMPARE(Episode::fromMap(Json::object()).duration, qint64(0));
    }

    void linkedRecordShapes() {
        // A bare text is taken as the id of a church about which nothing else is known, a null
        // means no church, and an object is read in full. Null must not produce a church with an
        // empty id.
        QCOMPARE(Channel::fromMap(Json{{"church", "abc"}}).church->id, QStringLiteral("abc"));
        QVERIFY(!Channel::fromMap(Json{{"church", nullptr}}).church);
        QCOMPARE(Channel::fromMap(Json{{"church", Json{{"_id", "c"}, {"name", "IBE"}}}}).church->name, QStringLiteral("IBE"));

        // A playlist always holds a channel record, so absence shows in the channel's unset id. In
        // a channel or a sermon the linked record itself is optional.
        const Playlist byId = Playlist::fromMap(Json{{"channel", "c1"}});
        QCOMPARE(byId.channel.id, std::optional<QString>("c1"));
        QVERIFY(byId.channel.title.isEmpty());
        QVERIFY(!Playlist::fromMap(Json::object()).channel.id);

        // Church and channel both come as id texts, but a sermon requires its church and may lack
        // its channel, which is then written as null.
        const Sermon sermon = Sermon::fromMap(Json{{"church", "ibe-001"}, {"channel", "ch-9"}});
        QCOMPARE(sermon.church.id, QStringLiteral("ibe-001"));
        QCOMPARE(sermon.channel->id, std::optional<QString>("ch-9"));
        QVERIFY(Sermon::fromMap(Json{{"church", "c"}}).toMap()["channel"].is_null());

        // A speaker's user arrives by id or whole, and never keeps session tokens.
        const Json speakers = mediaFixtureItems("speakers/v1/dashboard-list");
        const Speaker whole = Speaker::fromMap(speakers[0]);
        QCOMPARE(whole.user->name, QStringLiteral("João Lima"));
        // Tokens are gone right after reading, not just on writing, so no code that holds a
        // Speaker can reach them.
        QVERIFY(!whole.user->accessToken);
        QCOMPARE(Speaker::fromMap(speakers[1]).user->id, QStringLiteral("user-carla"));
        QCOMPARE(Speaker::fromMap(speakers[1]).church->name, QStringLiteral("Igreja Batista Esperança"));
    }

    void playlistSermonsComeFromEitherKey() {
        const Json items = mediaFixtureItems("playlist/v1/dashboard-list");
        // Whichever key the sermons arrive under, they end up in the same member. The second item
        // delivers its one sermon under the other key.
        QCOMPARE(Playlist::fromMap(items[0]).sermons.size(), size_t(2));
        QCOMPARE(Playlist::fromMap(items[0]).channel.title, QStringLiteral("Culto de Domingo"));
        QCOMPARE(Playlist::fromMap(items[1]).sermons.size(), size_t(1));  // "sermon_playlist"
        QCOMPARE(Playlist::fromMap(items[1]).sermons.front().id, std::optional<QString>("se-002"));
        // An empty list counts as an answer: the reader does not go on to "sermon_playlist"
        // because "sermons" has no elements.
        QVERIFY(Playlist::fromMap(items[2]).sermons.empty());  // an empty "sermons" wins
        // A sermon by id alone has no church: the whole playlist fails.
        const Json idTexts = mediaFixtureItems("playlist/v1/dashboard-list", "id-texts");
        // One unreadable sermon is not skipped. The exception passes through the playlist reader,
        // so callers get no partly filled playlist.
        QVERIFY_THROWS_EXCEPTION(std::exception, Playlist::fromMap(idTexts[0]));
    }

    void sermonListsAndOrder() {
        const Json items = mediaFixtureItems("sermon/v1/dashboard-list");
        const Sermon full = Sermon::fromMap(items[0]);
        QCOMPARE(full.speaker->size(), 2);
        QCOMPARE(full.playlist->front().title, QStringLiteral("Série Hebreus"));
        QCOMPARE(full.download->front().id, std::optional<QString>("dl-001"));
        QCOMPARE(*full.scripture, QStringList({"Hebreus 11:1-6", "Romanos 10:17"}));
        // The link is present but empty, and has to stay distinct from a sermon without a link.
        QVERIFY(full.link && full.link->isEmpty());
        QCOMPARE(full.owner, std::optional<QString>("user-ana"));

        // Both copies start from the same item and differ only in the erased key, so the
        // inequality below can come from nothing but a speaker list that is present in one and
        // absent in the other.
        Json emptySpeakers = items[1];
        Json noSpeakers = items[1];
        noSpeakers.erase("speaker");
        QVERIFY(Sermon::fromMap(emptySpeakers).speaker);
        QVERIFY(!Sermon::fromMap(noSpeakers).speaker);
        QVERIFY(!(Sermon::fromMap(emptySpeakers) == Sermon::fromMap(noSpeakers)));

        Json swapped = items[0];
        // The order of speakers is part of equality. The swap relies on the list having two
        // different speakers.
        std::swap(swapped["speaker"][0], swapped["speaker"][1]);
        QVERIFY(!(Sermon::fromMap(swapped) == full));
        QVERIFY(full.toString().startsWith("Sermon(church: Church("));
        const Json written = full.toMap();
        QCOMPARE(written.begin().key(), std::string("church"));
        // The id goes out under the plain key, never under "_id".
        QVERIFY(written.contains("id") && !written.contains("_id"));
    }

    void wrongKindsFailTheRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("podcast text visibility") << "podcast" << QByteArray(R"({"visibility": "true"})");
        QTest::newRow("episode text duration") << "episode" << QByteArray(R"({"duration": "12"})");
        QTest::newRow("channel number title") << "channel" << QByteArray(R"({"title": 5})");
        QTest::newRow("channel list church") << "channel" << QByteArray(R"({"church": []})");
        // A radio holds its church as a plain id text, so the object form that a channel accepts
        // is refused here.
        QTest::newRow("radio church object") << "radio" << QByteArray(R"({"church": {"id": "c"}})");
        QTest::newRow("worship text visibility") << "worship" << QByteArray(R"({"visibility": "yes"})");
        // A sermon's church is required, and null is treated like a missing key: both throw.
        QTest::newRow("sermon without church") << "sermon" << QByteArray(R"({"title": "x"})");
        QTest::newRow("sermon null church") << "sermon" << QByteArray(R"({"church": null})");
        // The valid church in this row and the next is needed because a sermon without one throws
        // anyway, which would hide the field under test. Speakers have to arrive whole, so an id
        // text is refused.
        QTest::newRow("sermon speaker by id") << "sermon" << QByteArray(R"({"church": "c", "speaker": ["sp-1"]})");
        QTest::newRow("sermon text visibility") << "sermon" << QByteArray(R"({"church": "c", "visibility": "true"})");
        QTest::newRow("speaker number email") << "speaker" << QByteArray(R"({"email": 5})");
        QTest::newRow("speaker list church") << "speaker" << QByteArray(R"({"church": []})");
        // The payload is valid JSON, but a lone text and not an object, so the reader must refuse
        // it before looking for keys.
        QTest::newRow("not an object") << "topic" << QByteArray(R"("tp-1")");
    }
    void wrongKindsFailTheRead() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, payload);
        // Parsing stays outside the checked call, so a malformed payload cannot pass as the
        // expected exception.
        const Json map = Json::parse(payload.toStdString());
        // The kind text picks the reader. A kind without a branch of its own ends up at Topic, so
        // a new one must be added here as well as in the table.
        const auto read = [&] {
            if (kind == "podcast") Podcast::fromMap(map);
            else if (kind == "episode") Episode::fromMap(map);
            else if (kind == "channel") Channel::fromMap(map);
            else if (kind == "radio") OnlineRadio::fromMap(map);
            else if (kind == "worship") OnlineWorship::fromMap(map);
            else if (kind == "sermon") Sermon::fromMap(map);
            else if (kind == "speaker") Speaker::fromMap(map);
            else Topic::fromMap(map);
        };
        QVERIFY_THROWS_EXCEPTION(std::exception, read());
    }

    void copiesKeepWhatTheFormDoesNotEdit() {
        const Channel stored = Channel::fromMap(mediaFixtureItems("channel/v1/dashboard-list")[1]);
        // The arguments are positional and replace the form's fields. Church, id and creation time
        // are not among them and must come over from the stored record.
        const Channel edited = stored.copyWith("Novo", std::nullopt, "capa.png", true);
        QCOMPARE(edited.church, stored.church);
        QCOMPARE(edited.id, stored.id);
        QCOMPARE(edited.createdAt, stored.createdAt);
        QCOMPARE(edited.title, QStringLiteral("Novo"));
        QVERIFY(!(edited == stored));

        const OnlineWorship worship = OnlineWorship::fromMap(mediaFixtureItems("online_worship/v1/dashboard-list")[0]);
        const OnlineWorship changed = worship.copyWith("Culto", QStringLiteral("d"), "link", std::nullopt, false);
        QCOMPARE(changed.owner, worship.owner);
        QCOMPARE(changed.church, worship.church);
        QCOMPARE(changed.id, worship.id);
        // The nullopt in fourth place must leave the result without a cover.
        QVERIFY(!changed.cover);

        Podcast a = Podcast::fromMap(mediaFixtureItems("podcast/v1/dashboard-list")[0]);
        Podcast b = a;
        // The update time takes part in equality, so two podcasts that differ only in it are
        // different records.
        b.updatedAt = QStringLiteral("later");
        QVERIFY(!(a == b));
        Episode e1 = Episode::fromMap(mediaFixtureItems("episode/v1/dashboard-list")[0]);
        Episode e2 = e1;
        // Adding one to whatever the fixture holds guarantees a different duration without
        // depending on its value.
        e2.duration += 1;
        QVERIFY(!(e1 == e2));
    }
};

VELMAR_TEST_MAIN(TestMediaRecords)
#include "tst_media_records.moc"
