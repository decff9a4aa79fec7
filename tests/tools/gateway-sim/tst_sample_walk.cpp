#include "dashboard/settings/routers/route_table.h"
#include "tools/gateway-sim/sample_records.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <map>

using namespace velmar;
using Json = nlohmann::ordered_json;

namespace {

// --- the pages' links, read from their sources ---------------------------------------------

// A page links a route when its QML file, or anything it uses (QML types, controllers and the
// C++ they include), holds the route as text: whole ("/igreja/:churchId/news"), as a template
// ("/igreja/%1/%2/detalhes/%3" with "news" among the texts), or in pieces joined at run time
// ("/igreja/" + id + "/manager/peoples" + "/add").
class SourceLinks {
public:
    explicit SourceLinks(const QString& root) : m_root(root) {
        static const QStringList skipped{"build", ".git", "tests", "bench", "tools", "dashboard/settings/routers"};
        QDirIterator it(root, {"*.qml", "*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        static const QRegularExpression classDecl(QStringLiteral(R"re(\bclass\s+(\w+)\s*(?:final\s*)?[:{])re"));
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(root).relativeFilePath(path);
            if (std::any_of(skipped.begin(), skipped.end(), [&rel](const QString& s) { return rel.startsWith(s); }))
                continue;
            m_byName[QFileInfo(path).fileName()] << path;
            if (path.endsWith(QLatin1String(".h")))
                for (const auto& m : classDecl.globalMatch(text(path))) m_byClass[m.captured(1)] << path;
        }
    }

    QStringList filesNamed(const QString& name) const { return m_byName.value(name); }

    // The routes of `patterns` that the file and what it uses link.
    QSet<QString> linksOf(const QString& file, const QStringList& patterns) {
        QSet<QString> seen{file}, words;
        QSet<QString> pieces;
        QStringList todo{file};
        while (!todo.isEmpty()) {
            const Scan& s = scan(todo.takeLast());
            words.unite(s.words);
            pieces.unite(s.pieces);
            for (const QString& d : s.deps)
                if (!seen.contains(d)) {
                    seen.insert(d);
                    todo << d;
                }
        }
        struct Piece {
            bool anchored;
            QStringList segments;
        };
        QList<Piece> split;
        for (const QString& p : pieces) {
            const QStringList segments = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (!segments.isEmpty()) split.append({p.startsWith(QLatin1Char('/')), segments});
        }
        static const QRegularExpression placeholder(QStringLiteral("^%\\d$"));
        const auto same = [&words](const QString& piece, const QString& route) {
            if (route.startsWith(QLatin1Char(':'))) return true;
            if (placeholder.match(piece).hasMatch()) return words.contains(route);
            return piece == route;
        };
        const auto fits = [&same](const QStringList& piece, const QStringList& route, qsizetype at) {
            if (at + piece.size() > route.size()) return false;
            for (qsizetype i = 0; i < piece.size(); ++i)
                if (!same(piece[i], route[at + i])) return false;
            return true;
        };
        QSet<QString> out;
        for (const QString& pattern : patterns) {
            const QStringList route = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (route.isEmpty()) continue;
            // covered[i]: the route's first i segments can be written from the texts.
            QList<bool> covered(route.size() + 1, false);
            for (const Piece& p : split)
                if (p.anchored && fits(p.segments, route, 0)) covered[p.segments.size()] = true;
            for (qsizetype i = 1; i < route.size(); ++i) {
                if (!covered[i]) continue;
                // A parameter or a single word comes from a value; anything longer from a text.
                if (route[i].startsWith(QLatin1Char(':')) || words.contains(route[i])) covered[i + 1] = true;
                for (const Piece& p : split)
                    if (fits(p.segments, route, i)) covered[i + p.segments.size()] = true;
            }
            if (covered.last()) out.insert(pattern);
        }
        return out;
    }

private:
    struct Scan {
        QStringList deps;
        QSet<QString> words, pieces;
    };

    static QString text(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    const Scan& scan(const QString& path) {
        if (const auto it = m_scans.find(path); it != m_scans.end()) return it->second;
        static const QRegularExpression word(QStringLiteral(R"re("([a-z][a-z-]*)")re"));
        static const QRegularExpression piece(QStringLiteral(R"re("([a-z/][^"\s]*/[^"\s]*|/[a-z][^"\s]*)")re"));
        static const QRegularExpression qmlType(QStringLiteral(R"re(\b([A-Z]\w+)\s*\{)re"));
        // A page file named by its name or by its resource address (\x22 is a quote: moc
        // reads the quotes of raw strings as its own).
        static const QRegularExpression qmlFile(QStringLiteral(R"re(\x22(?:[^\x22\s]*/)?(\w+)\.qml\x22)re"));
        static const QRegularExpression include(QStringLiteral(R"re(#include\s+"([^"]+)")re"));
        const QString t = text(path);
        Scan s;
        for (const auto& m : word.globalMatch(t)) s.words.insert(m.captured(1));
        for (const auto& m : piece.globalMatch(t)) s.pieces.insert(m.captured(1).section(QLatin1Char('?'), 0, 0));
        if (path.endsWith(QLatin1String(".qml"))) {
            for (const auto& m : qmlType.globalMatch(t)) {
                s.deps << filesNamed(m.captured(1) + QStringLiteral(".qml")) << m_byClass.value(m.captured(1));
            }
        }
        for (const auto& m : qmlFile.globalMatch(t)) s.deps << filesNamed(m.captured(1) + QStringLiteral(".qml"));
        if (!path.endsWith(QLatin1String(".qml"))) {
            for (const auto& m : include.globalMatch(t)) {
                const QString stem = QFileInfo(m.captured(1)).completeBaseName();
                s.deps << filesNamed(stem + QStringLiteral(".h")) << filesNamed(stem + QStringLiteral(".cpp"));
            }
            if (path.endsWith(QLatin1String(".h"))) {
                const QString source = path.chopped(2) + QStringLiteral(".cpp");
                if (QFileInfo::exists(source)) s.deps << source;
            }
        }
        return m_scans.emplace(path, std::move(s)).first->second;
    }

    QString m_root;
    QHash<QString, QStringList> m_byName;
    QHash<QString, QStringList> m_byClass;
    std::map<QString, Scan> m_scans;
};

// The addresses the modules of a section list open.
QStringList moduleUrls(const Json& message) {
    const Json& sections = message.is_object() && message.contains("items") ? message["items"] : message;
    QStringList out;
    for (const Json& section : sections)
        for (const Json& module : section.value("module", Json::array()))
            out << QString::fromStdString(module.value("url", std::string()));
    return out;
}

bool linkMatches(const QString& link, const QString& pattern) {
    const QStringList a = link.section(QLatin1Char('?'), 0, 0).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList b = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!link.startsWith(QLatin1Char('/')) || a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!b[i].startsWith(QLatin1Char(':')) && a[i] != b[i]) return false;
    return true;
}

// The endpoint files the sample gateway answers from: "x.json" or "x.post.json", or its "@sample".
struct ListFixture {
    std::string endpoint, method;
    Json message;
};
std::vector<ListFixture> listFixtures(const test::FixtureStore& fixtures) {
    std::vector<ListFixture> out;
    QDirIterator it(QString::fromStdString(fixtures.dir()), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    std::set<std::string> seen;
    while (it.hasNext()) {
        const QString rel = QDir(QString::fromStdString(fixtures.dir())).relativeFilePath(it.next());
        static const QRegularExpression name(QStringLiteral(R"re(^(.+?)(?:@[\w-]+)?(?:\.(get|post|put|delete|patch))?\.json$)re"));
        const auto m = name.match(rel);
        if (!m.hasMatch()) continue;
        const std::string endpoint = m.captured(1).toStdString();
        const std::string method = m.captured(2).isEmpty() ? "get" : m.captured(2).toStdString();
        if (!seen.insert(method + ' ' + endpoint).second) continue;
        auto reply = fixtures.find(method, endpoint, "sample");
        if (!reply) reply = fixtures.find(method, endpoint);
        if (!reply || reply->status != 200) continue;
        const Json envelope = Json::parse(reply->body, nullptr, false);
        if (!envelope.is_object() || !envelope.contains("message")) continue;
        const Json& message = envelope["message"];
        const Json& items = message.is_object() && message.contains("items") ? message["items"] : message;
        // Lists of records, each with its id (a series of days is no list a filter narrows).
        if (!items.is_array() || items.size() < 2 || !items.front().is_object()) continue;
        if (!items.front().contains("_id") && !items.front().contains("id")) continue;
        out.push_back({endpoint, method, message});
    }
    return out;
}

const Json& itemsOf(const Json& message) { return message.is_object() ? message["items"] : message; }

}  // namespace

// The sample data walked as a person would: from "/home", through the menus, cards and buttons
// of each page, every route opens; and every list the gateway serves narrows when filtered.
class TestSampleWalk : public QObject {
    Q_OBJECT
private slots:
    void everyRouteIsReachedFromHome() {
        SourceLinks sources(QStringLiteral(VELMAR_SOURCE_DIR));
        QStringList patterns;
        for (const routers::RouteDef& r : routers::routeTable()) patterns << r.pattern;

        std::map<QString, QSet<QString>> links;  // route -> routes its page opens
        for (const routers::RouteDef& r : routers::routeTable()) {
            for (const QString& file : sources.filesNamed(QFileInfo(r.url).fileName()))
                links[r.pattern].unite(sources.linksOf(file, patterns));
            // A fixed page property that names a route ("/"'s signed-out page) is a way there too.
            for (const QVariant& v : r.arguments)
                for (const QString& p : patterns)
                    if (linkMatches(v.toString(), p)) links[r.pattern].insert(p);
        }
        // The menus the service lays out: the church home's sections and the member's profile.
        const auto sectionLinks = [&](const char* endpoint, QStringList at) {
            const QStringList urls = moduleUrls(m_fixtures.message(endpoint, "sample"));
            QVERIFY(!urls.isEmpty());
            for (const QString& url : urls)
                for (const QString& p : patterns)
                    if (linkMatches(url, p))
                        for (const QString& page : at) links[page].insert(p);
        };
        sectionLinks("module_section/v1/dashboard", {"/igreja/:churchId"});
        sectionLinks("module_section/v1/list", {"/u/:userId/profile/my", "/u/:userId/my-profile"});

        // Besides "/home", the program opens these itself: the start page, and the page of a
        // church that cannot be found.
        QStringList todo{"/home", "/", "/church-not-found"};
        QSet<QString> reached(todo.begin(), todo.end());
        while (!todo.isEmpty())
            for (const QString& next : links[todo.takeLast()])
                if (!reached.contains(next)) {
                    reached.insert(next);
                    todo << next;
                }
        // Routes no page links, each for its reason: shown inside another page's shell, opened
        // by a redirect, or only on platforms this build is not for.
        static const QSet<QString> notLinked{
            "/igreja/:churchId/manager/peoples/report",     // the people module's "Relatórios" shell entry
            "/igreja/:churchId/account/payments",           // a payment's details without a payment
            "/igreja/:churchId/events/qr-scanner",          // platforms with a camera scanner
            "/auth/user/new-password",                      // a page nothing leads to
            "/u/:userId/profile/schedules/detalhes/:scheduleId",  // its list is a coming-soon page
        };
        QStringList missing;
        for (const QString& p : patterns)
            if (!reached.contains(p) && !notLinked.contains(p)) missing << p;
        QVERIFY2(missing.isEmpty(), qPrintable("no way in: " + missing.join(", ")));
    }

    // Every list the sample gateway serves narrows by some value its records hold.
    void everyListNarrowsWhenFiltered() {
        const auto lists = listFixtures(m_fixtures);
        QVERIFY(lists.size() > 40);
        QStringList unfiltered;
        for (const ListFixture& list : lists) {
            const Json& items = itemsOf(list.message);
            bool narrowed = false;
            for (auto it = items.front().begin(); it != items.front().end() && !narrowed; ++it) {
                if (!it->is_string() && !it->is_boolean()) continue;
                test::GatewayRequest request;
                request.method = list.method == "get" ? "GET" : "POST";
                const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
                if (request.method == "GET") request.params.emplace(it.key(), value);
                else request.body = Json{{it.key(), *it}}.dump();
                const Json answer = sim::filteredList(list.message, request);
                const Json& kept = itemsOf(answer);
                narrowed = !kept.empty() && kept.size() < items.size();
            }
            if (!narrowed) unfiltered << QString::fromStdString(list.method + ' ' + list.endpoint);
        }
        QVERIFY2(unfiltered.isEmpty(), qPrintable("lists no filter narrows: " + unfiltered.join(", ")));
    }

    // What a filter keeps: the records holding the value, by the rules the pages' filters need.
    void filterKeeps_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("ids");
        const QStringList all{"a", "b", "c"};
        QTest::newRow("chip in the query") << "visibility=true" << "" << QStringList{"a", "c"};
        QTest::newRow("plural key, list of values, nested field")
            << "" << R"({"genders": ["female", "other"], "limit": 20})" << QStringList{"a", "b"};
        QTest::newRow("linked record by id") << "category=cat-2" << "" << QStringList{"b"};
        QTest::newRow("search over every text, any case") << "search=JOÃO" << "" << QStringList{"c"};
        QTest::newRow("all and null ask nothing") << "status=all&type=null" << "" << all;
        QTest::newRow("the church scopes, not filters") << "church=other" << "" << all;
        QTest::newRow("a key no record holds") << "orderBy=name" << "" << all;
        QTest::newRow("dates are ranges") << "startDate=2026-01-01T00:00:00Z" << "" << all;
        QTest::newRow("value none holds") << "status=archived" << "" << QStringList{};
    }
    void filterKeeps() {
        QFETCH(QString, query);
        QFETCH(QString, body);
        QFETCH(QStringList, ids);
        const Json items = Json::parse(R"([
            {"_id": "a", "visibility": true, "status": "open", "startDate": "2026-02-01T00:00:00Z",
             "user": {"name": "Ana", "gender": "female"}, "category": {"_id": "cat-1"}},
            {"_id": "b", "visibility": false, "status": "open", "startDate": "2026-03-01T00:00:00Z",
             "user": {"name": "Bia", "gender": "other"}, "category": {"_id": "cat-2"}},
            {"_id": "c", "visibility": true, "status": "closed", "startDate": "2026-04-01T00:00:00Z",
             "user": {"name": "João", "gender": "male"}, "category": {"_id": "cat-1"}}])");
        test::GatewayRequest request;
        request.method = body.isEmpty() ? "GET" : "POST";
        request.body = body.toStdString();
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts))
            request.params.emplace(pair.section(QLatin1Char('='), 0, 0).toStdString(),
                                   pair.section(QLatin1Char('='), 1).toStdString());
        QStringList kept;
        const Json answer = sim::filteredList(Json{{"items", items}}, request);
        for (const Json& r : answer["items"])
            kept << QString::fromStdString(r["_id"].get<std::string>());
        QCOMPARE(kept, ids);
    }

private:
    test::FixtureStore m_fixtures;
};

VELMAR_TEST_MAIN(TestSampleWalk)
#include "tst_sample_walk.moc"
