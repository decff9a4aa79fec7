#include "tools/gateway-sim/sim_handlers.h"

#include "tools/gateway-sim/sample_records.h"
#include "tests/support/gateway/sample_pdf.h"

#include "core/shared/configs/deployment_settings.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <map>

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QMessageAuthenticationCode>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <random>
#include <set>
#include <vector>

namespace velmar::sim {

namespace {

using Json = nlohmann::ordered_json;
using test::GatewayReply;
using test::GatewayRequest;

constexpr int kAccessTokenSeconds = 3600;

// Signs the sample gateway's tokens; it protects nothing outside this machine.
const QByteArray& tokenSecret() {
    static const QByteArray secret = QUuid::createUuid().toByteArray();
    return secret;
}

QByteArray base64Url(const QByteArray& data) {
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::string signedJwt(const Json& payload) {
    const Json header{{"alg", "HS256"}, {"typ", "JWT"}};
    const QByteArray signingInput = base64Url(QByteArray::fromStdString(header.dump())) + '.' +
                                    base64Url(QByteArray::fromStdString(payload.dump()));
    const QByteArray mac = QMessageAuthenticationCode::hash(signingInput, tokenSecret(), QCryptographicHash::Sha256);
    return (signingInput + '.' + base64Url(mac)).toStdString();
}

std::string makeJwt(const std::string& subject, int lifetimeSeconds) {
    return signedJwt(Json{{"sub", subject},
                          {"exp", QDateTime::currentSecsSinceEpoch() + lifetimeSeconds},
                          {"jti", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()}});
}

// The subject of a token this gateway signed and that has not expired; "" for any other.
std::string subjectOfToken(const std::string& authorization) {
    const std::string prefix = "Bearer ";
    if (authorization.rfind(prefix, 0) != 0) return {};
    const QList<QByteArray> parts = QByteArray::fromStdString(authorization.substr(prefix.size())).split('.');
    if (parts.size() != 3) return {};
    const QByteArray mac =
        QMessageAuthenticationCode::hash(parts[0] + '.' + parts[1], tokenSecret(), QCryptographicHash::Sha256);
    if (base64Url(mac) != parts[2]) return {};
    const Json payload = Json::parse(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding).toStdString(),
                                     nullptr, false);
    if (!payload.is_object() || !payload.contains("sub") || !payload["sub"].is_string()) return {};
    if (payload.value("exp", 0LL) < QDateTime::currentSecsSinceEpoch()) return {};
    return payload["sub"].get<std::string>();
}

// The private half of the development password key; empty when the file cannot be read.
struct PrivateKey {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
};

const PrivateKey& privateKey() {
    static const PrivateKey loaded = [] {
        PrivateKey k;
        QFile file(QStringLiteral(VELMAR_SIM_PRIVATE_KEY));
        if (!file.open(QIODevice::ReadOnly)) return k;
        const QByteArray pem = file.readAll();
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
        k.key.reset(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
        return k;
    }();
    return loaded;
}

// RSA-OAEP (SHA-1), base64 in: what the client's encriptarTexto produces.
std::optional<std::string> decryptPassword(const std::string& base64) {
    EVP_PKEY* key = privateKey().key.get();
    if (!key) return std::nullopt;
    const QByteArray cipher = QByteArray::fromBase64(QByteArray::fromStdString(base64));
    if (cipher.isEmpty()) return std::nullopt;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key, nullptr), &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) <= 0)
        return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(cipher.constData());
    size_t outLen = 0;
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &outLen, in, size_t(cipher.size())) <= 0) return std::nullopt;
    std::string out(outLen, '\0');
    if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &outLen, in, size_t(cipher.size())) <= 0)
        return std::nullopt;
    out.resize(outLen);
    return out;
}

struct Account {
    Json user;
    std::string password;  // in clear only inside this sample process
    bool completed = true;
};

struct Accounts {
    std::shared_ptr<SampleRecords> records;  // profile changes saved during the run, when kept
    std::mutex mutex;
    std::map<std::string, Account> byEmail;
    std::map<std::string, std::string> emailByRefreshToken;
};

// "ana@velmar.app" -> "ana": a username the profile form accepts as it stands.
std::string usernameOf(const std::string& email) {
    std::string out;
    for (const char c : email.substr(0, email.find('@')))
        out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

Json makeUser(const std::string& id, const std::string& name, const std::string& email, const std::string& phone) {
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    return Json{{"_id", id},          {"name", name},       {"status", "active"},    {"email", email},
                {"phone", phone},     {"username", usernameOf(email)}, {"_owner", id}, {"_createdDate", now},
                {"_updatedDate", now}, {"visibility", true}, {"isEmailVerified", true}};
}

GatewayReply sessionReply(Accounts& accounts, const Account& account) {
    const std::string id = account.user.value("_id", std::string());
    const std::string refresh = makeJwt(id, 30 * 24 * 3600);
    accounts.emailByRefreshToken[refresh] = account.user.value("email", std::string());
    // A profile saved during the run is what the next sign-in brings back.
    Json user = account.user;
    if (accounts.records)
        if (const auto saved = accounts.records->record("users", id))
            for (auto it = saved->begin(); it != saved->end(); ++it)
                if (it.key() != "email") user[it.key()] = it.value();
    return GatewayReply::envelope(user, Json{{"accessToken", makeJwt(id, kAccessTokenSeconds)},
                                             {"refreshToken", refresh}});
}

// The e-mail check's integrity token: "valid" is "request" plus the offset both sides share.
// The people CPF check's block is built the same way, with its own offset.
std::string checkHash(bool accountCompleted, int offset = DeploymentSettings::emailCheckOffset()) {
    const qint64 request = QDateTime::currentMSecsSinceEpoch() % 1000000;
    const Json token{{"request", request},
                     {"valid", request + offset},
                     {"accountCompleted", accountCompleted}};
    return QByteArray::fromStdString(token.dump()).toBase64().toStdString();
}

std::string initialsOf(const std::string& name) {
    const QStringList words = QString::fromStdString(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out;
    for (const QString& w : words) {
        if (out.size() == 2) break;
        out += w.left(1).toUpper();
    }
    return out.toStdString();
}


void fill(Json& node, const std::map<std::string, std::string>& values) {
    if (node.is_string()) {
        std::string text = node.get<std::string>();
        for (const auto& [key, value] : values) {
            const std::string mark = "{{" + key + "}}";
            for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
        }
        node = text;
    } else if (node.is_structured()) {
        for (auto& child : node) fill(child, values);
    }
}

// The bytes of the part named "file" of a multipart body, or nothing.
std::optional<std::string> filePart(const test::GatewayRequest& request) {
    const auto it = request.files.find("file");
    if (it == request.files.end()) return std::nullopt;
    return it->second.content;
}

std::string safeId(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') out += c;
    return out.substr(0, 64);
}

// Rights saved through either editor, by (person, module): both lists answer with them.
struct SavedRights {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Json> rights;  // (user, module) -> READ/ADD/UPDATE/DELETE

    static Json fromEntry(const Json& sent) {
        const auto flag = [&sent](const char* key) { return sent.is_object() && sent.value(key, false); };
        return Json{{"READ", flag("read")}, {"ADD", flag("create")}, {"UPDATE", flag("update")}, {"DELETE", flag("delete")}};
    }
    // Each entry of a save names the other side of the pair under `key`.
    void keep(const Json& entries, const char* key, const std::function<std::pair<std::string, std::string>(std::string)>& pair) {
        if (!entries.is_array()) return;
        std::lock_guard lock(mutex);
        for (const Json& e : entries) {
            const std::string other = e.is_object() && e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : "";
            if (!other.empty()) rights[pair(other)] = fromEntry(e.value("permissions", Json()));
        }
    }
};

struct StoredFiles {
    // What an upload address was asked for.
    struct Slot {
        std::string mimeType, mediaType, fileName;
        std::string kind;            // "cloud" for the drive; "photo", "document", "download" for records
        std::string church, folder;  // folder "" at the top level
    };
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, std::string>> files;  // slot -> (mime type, bytes)
    std::map<std::string, Slot> issued;                                // by slot
    std::vector<nlohmann::ordered_json> photos;                        // uploaded for albums, newest first
};

// A folder id as the drive's records hold it: "" at the top level.
std::string folderOf(const Json& value) {
    const std::string id = value.is_string() ? value.get<std::string>() : std::string();
    return id == "null" ? std::string() : id;
}

// A picture made from its name: the same name always gives the same colours.
std::string pictureBytes(const std::string& name) {
    const uint seed = qHash(QByteArray::fromStdString(name));
    const QColor from = QColor::fromHsv(int(seed % 360), 150, 200);
    const QColor to = QColor::fromHsv(int((seed / 360 + 140) % 360), 180, 120);
    QImage image(480, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 480, 480);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    painter.fillRect(image.rect(), fill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPointF(140 + seed % 200, 160), 110, 110);
    painter.setBrush(QColor(255, 255, 255, 35));
    painter.drawEllipse(QPointF(340, 330 + seed % 80), 160, 160);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

// A one-page PDF that names the sample file it stands for. Written directly: the sample gateway
// runs without a GUI application, which Qt's PDF writer needs for its fonts.
std::string documentBytes(const std::string& name) {
    std::string safe;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_') safe += c;
    const std::string text = "BT /F1 18 Tf 56 760 Td (Documento de exemplo) Tj 0 -28 Td /F1 11 Tf (" + safe + ") Tj ET";
    return test::pdfOfObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    });
}

// A short melody (16-bit mono WAV) made from its name: a sermon or an episode plays for a few
// seconds, and the same name always plays the same notes.
std::string audioBytes(const std::string& name) {
    constexpr int kRate = 22050;
    constexpr int kNotes = 8;
    constexpr int kNoteSamples = kRate / 2;
    constexpr double kScale[] = {261.63, 293.66, 329.63, 392.00, 440.00, 523.25};  // a pentatonic run
    uint seed = qHash(QByteArray::fromStdString(name));
    QByteArray samples;
    samples.reserve(kNotes * kNoteSamples * 2);
    for (int n = 0; n < kNotes; ++n) {
        seed = seed * 1103515245u + 12345u;
        const double frequency = kScale[(seed >> 16) % std::size(kScale)];
        for (int i = 0; i < kNoteSamples; ++i) {
            const double t = double(i) / kRate;
            const double envelope = std::min(1.0, i / 400.0) * (1.0 - double(i) / kNoteSamples);
            const auto v = qint16(std::sin(2 * M_PI * frequency * t) * envelope * 12000);
            samples.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        }
    }
    const auto le = [](QByteArray& out, quint32 value, int bytes) {
        for (int b = 0; b < bytes; ++b) out.append(char((value >> (8 * b)) & 0xff));
    };
    QByteArray wav("RIFF");
    le(wav, quint32(36 + samples.size()), 4);
    wav.append("WAVEfmt ");
    le(wav, 16, 4);
    le(wav, 1, 2);  // PCM
    le(wav, 1, 2);  // mono
    le(wav, kRate, 4);
    le(wav, kRate * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav.append("data");
    le(wav, quint32(samples.size()), 4);
    wav.append(samples);
    return wav.toStdString();
}


// --- reports answer for the period asked --------------------------------------------------

// A date the client sent: "yyyy-MM-dd", or a moment with its offset (read in local time, as the
// page meant it).
QDate askedDate(const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (t.size() == 10) return QDate::fromString(t, Qt::ISODate);
    QDateTime moment = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!moment.isValid()) moment = QDateTime::fromString(t, Qt::ISODate);
    return moment.isValid() ? moment.toLocalTime().date() : QDate();
}

// The first days of the months the period touches, at most 36 (a longer period keeps its last
// 36 months).
std::vector<QDate> monthsOf(QDate start, QDate end) {
    std::vector<QDate> out;
    if (!start.isValid() || !end.isValid() || end < start) return out;
    for (QDate m(start.year(), start.month(), 1); m <= end; m = m.addMonths(1)) out.push_back(m);
    if (out.size() > 36) out.erase(out.begin(), out.end() - 36);
    return out;
}

// "out/26": how the service names a month on the reports' axes.
std::string monthLabel(QDate month) {
    static const char* const names[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
    return std::string(names[month.month() - 1]) + "/" + QString::number(month.year() % 100).rightJustified(2, u'0').toStdString();
}

double number(const Json& v) { return v.is_number() ? v.get<double>() : 0.0; }

// The report fixture's envelope with its message rewritten by `rewrite` for the period asked; the
// fixture as it stands when the period cannot be read.
GatewayReply periodReport(const test::FixtureStore& fixtures, const char* method, const char* endpoint,
                          const std::string& start, const std::string& end,
                          const std::function<void(Json&, QDate, QDate, const std::vector<QDate>&)>& rewrite) {
    auto reply = fixtures.find(method, endpoint);
    if (!reply) return GatewayReply::empty(404);
    const QDate from = askedDate(start), to = askedDate(end);
    const std::vector<QDate> months = monthsOf(from, to);
    Json envelope = Json::parse(reply->body, nullptr, false);
    if (months.empty() || !envelope.is_object() || !envelope.contains("message") || !envelope["message"].is_object())
        return *reply;
    rewrite(envelope["message"], from, to, months);
    return GatewayReply::json(envelope);
}

// Prayers: one timeline entry per month of the period, the fixture's months taken in turn, and
// the summary their sums.
void prayerReportFor(Json& report, QDate, QDate, const std::vector<QDate>& months) {
    const Json sample = report.value("timeline", Json::array());
    if (!sample.is_array() || sample.empty()) return;
    Json timeline = Json::array();
    double total = 0, prayed = 0, open = 0;
    for (size_t i = 0; i < months.size(); ++i) {
        Json entry = sample[i % sample.size()];
        entry["month"] = monthLabel(months[i]);
        total += number(entry.value("total", Json()));
        prayed += number(entry.value("prayed", Json()));
        open += number(entry.value("notPrayed", Json()));
        timeline.push_back(std::move(entry));
    }
    report["timeline"] = timeline;
    Json& summary = report["summary"];
    if (!summary.is_object()) summary = Json::object();
    const double people = number(summary.value("uniqueUsers", Json()));
    summary["totalPrayers"] = qint64(total);
    summary["totalPrayed"] = qint64(prayed);
    summary["totalNotPrayed"] = qint64(open);
    summary["uniqueUsers"] = qint64(std::min(people, total));
}

// Testimonies: the periods are the months asked ("2026-11"), each with the fixture's counts of a
// month in turn; the totals are their sums.
void testimonyReportFor(Json& report, QDate from, QDate to, const std::vector<QDate>& months) {
    const Json byPeriod = report.value("byCategoryAndPeriod", Json::object());
    const Json sampleData = byPeriod.value("data", Json::object());
    std::vector<Json> samples;
    for (const auto& [key, value] : sampleData.items()) samples.push_back(value);
    if (samples.empty()) return;
    Json periods = Json::array(), data = Json::object(), byCategory = Json::object();
    double total = 0;
    for (size_t i = 0; i < months.size(); ++i) {
        const std::string key = months[i].toString(QStringLiteral("yyyy-MM")).toStdString();
        periods.push_back(key);
        const Json& counts = samples[i % samples.size()];
        data[key] = counts;
        for (const auto& [category, count] : counts.items()) {
            byCategory[category] = number(byCategory.value(category, Json(0))) + number(count);
            total += number(count);
        }
    }
    for (auto& [category, count] : byCategory.items()) count = qint64(number(count));
    const double shareValidated = number(report.value("total", Json())) > 0
                                      ? number(report.value("validated", Json())) / number(report.value("total", Json()))
                                      : 0;
    const auto validated = qint64(std::round(total * shareValidated));
    report["total"] = qint64(total);
    report["validated"] = validated;
    report["notValidated"] = qint64(total) - validated;
    report["byCategory"] = byCategory;
    report["byCategoryAndPeriod"] = Json{{"periods", periods}, {"data", data}};
    report["period"] = Json{{"start", from.toString(Qt::ISODate).toStdString() + "T00:00:00.000"},
                            {"end", to.toString(Qt::ISODate).toStdString() + "T00:00:00.000"}};
}

// Pastoral care: the period's own dates, days and months, the fixture's monthly counts taken in
// turn, and the totals, quarters and averages that follow from them.
void pastoralCareReportFor(Json& report, QDate from, QDate to, const std::vector<QDate>& months) {
    const Json sampleMonths = report.value("attendancesByMonth", Json::object());
    std::vector<double> counts;
    for (const auto& [key, value] : sampleMonths.items()) counts.push_back(number(value));
    if (counts.empty()) return;
    Json byMonth = Json::object(), trend = Json::array(), quarters = Json::object();
    double total = 0;
    for (size_t i = 0; i < months.size(); ++i) {
        const auto count = qint64(counts[i % counts.size()]);
        const std::string label = monthLabel(months[i]);
        byMonth[label] = count;
        trend.push_back(Json{{"month", label}, {"count", count}});
        const std::string quarter = "T" + std::to_string((months[i].month() - 1) / 3 + 1) + "/" + std::to_string(months[i].year());
        quarters[quarter] = qint64(number(quarters.value(quarter, Json(0)))) + count;
        total += double(count);
    }
    const qint64 days = from.daysTo(to) + 1;
    report["totalAttendances"] = qint64(total);
    report["startDate"] = from.toString(Qt::ISODate).toStdString();
    report["endDate"] = to.toString(Qt::ISODate).toStdString();
    report["attendancesByMonth"] = byMonth;
    report["trendAnalysis"] = trend;
    report["attendancesByQuarter"] = quarters;
    report["totalDays"] = days;
    report["averageAttendancesPerDay"] = std::round(total / double(days) * 100) / 100;
}

// Finance: the days of the timeline fall inside the period asked, spread over it in the
// fixture's order.
void financeReportFor(Json& report, QDate from, QDate to, const std::vector<QDate>&) {
    Json& timeline = report["timeline"];
    if (!timeline.is_array() || timeline.empty()) return;
    const qint64 span = from.daysTo(to);
    const auto n = qint64(timeline.size());
    for (qint64 k = 0; k < n; ++k) {
        const QDate day = from.addDays(n == 1 ? span / 2 : span * k / (n - 1));
        timeline[size_t(k)]["date"] = QDateTime(day, QTime(12, 0)).toUTC().toString(Qt::ISODateWithMs).toStdString();
    }
}

}  // namespace

const std::vector<SampleAccount>& sampleAccounts() {
    // Each name matches its e-mail, initials and greeting.
    static const std::vector<SampleAccount> accounts{
        {"user-demo-001", "Ana Souza", "ana@velmar.app", "+5511987654321",
         "administradora da Igreja Batista Esperança", true, true},
        {"user-demo-003", "Carlos Pereira", "membro@velmar.app", "+5531998765432", "membro, sem igreja para administrar",
         true, false},
        {"user-demo-002", "Bruno Lima", "pendente@velmar.app", "+5521912345678", "cadastro por completar", false, false},
        // The platform's operator (the configured address) sees the administration panel.
        {"user-demo-004", "Operação Velmar", DeploymentSettings::operatorEmail().toStdString(), "+5511930000000",
         "operação da plataforma, com o Painel administrativo", true, false},
    };
    return accounts;
}

std::string sampleAccountsNotice() {
    std::string out = "velmar-gateway-sim: dados de exemplo, guardados só enquanto este gateway roda.\n";
    for (const SampleAccount& a : sampleAccounts())
        out += "velmar-gateway-sim: conta de exemplo " + a.email + " / " + kSamplePassword + " (" + a.role + ")\n";
    return out;
}

// The clips the sample gateway serves are made at build time beside it; the tests that build
// these handlers into themselves serve none.
QString simClipsFolder() {
#ifdef VELMAR_SIM_CLIPS_DIR
    return QStringLiteral(VELMAR_SIM_CLIPS_DIR);
#else
    return QString();
#endif
}

namespace {
constexpr std::string_view kSecureScheme = "https://";

bool hostChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }
// Bytes of UTF-8 letters count too: the drive's files are named in Portuguese ("Pregação.mp4").
bool pathChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '/' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// What the gateway serves for an address of the fixtures, by its extension.
struct SampleMedia {
    std::string_view extension;
    std::string_view served;  // the gateway's own address, the name following
};
constexpr SampleMedia kSampleMedia[] = {
    {".png", "/_sim/picture?name="},   {".jpeg", "/_sim/picture?name="}, {".jpg", "/_sim/picture?name="},
    {".pdf", "/_sim/document?name="},  {".mp3", "/_sim/audio?name="},    {".m4a", "/_sim/audio?name="},
    {".wav", "/_sim/audio?name="},     {".mp4", "/_sim/clip?name=video&of="}, {".mov", "/_sim/clip?name=video&of="},
};

// A sample address at `at` (where "https://" stands): a host of dotted labels, then a path of
// which the longest start ending in one of the extensions above is taken.
struct SampleAddress {
    size_t end = 0;     // one past the address; 0 when there is none
    size_t path = 0;    // where the path starts
    std::string_view served;
};

SampleAddress sampleAddressAt(const std::string& text, size_t at) {
    size_t i = at + kSecureScheme.size();
    size_t labels = 0;
    while (true) {
        const size_t label = i;
        while (i < text.size() && hostChar(text[i])) ++i;
        if (i == label) return {};
        ++labels;
        if (i < text.size() && text[i] == '.') {
            ++i;
            continue;
        }
        break;
    }
    if (labels < 2 || i >= text.size() || text[i] != '/') return {};
    const size_t path = ++i;
    while (i < text.size() && pathChar(text[i])) ++i;
    // The path's longest start that is followed by an extension the gateway makes files for.
    for (size_t k = i; k-- > path + 1;) {
        if (text[k] != '.') continue;
        for (const SampleMedia& media : kSampleMedia)
            if (text.compare(k, media.extension.size(), media.extension) == 0)
                return {k + media.extension.size(), path, media.served};
    }
    // A live stream has no extension; the sample hosts name what they carry.
    const std::string_view host(text.data() + at + kSecureScheme.size(), path - 1 - at - kSecureScheme.size());
    if (i > path && host.rfind("stream.", 0) == 0) return {i, path, "/_sim/audio?name="};
    if (i > path && host.rfind("videos.", 0) == 0) return {i, path, "/_sim/clip?name=video&of="};
    return {};
}
}  // namespace

test::GatewayReply withLocalPictures(test::GatewayReply reply, const std::string& host) {
    if (reply.contentType != "application/json") return reply;
    // Sample pictures, documents (PDFs), audio and video are made here, so the program shows and
    // plays them offline.
    // Scanned by hand: a regular expression over a long list took the gateway milliseconds a reply.
    const std::string& body = reply.body;
    std::string out;
    size_t last = 0;
    for (size_t at = body.find(kSecureScheme); at != std::string::npos; at = body.find(kSecureScheme, at + 1)) {
        const SampleAddress address = sampleAddressAt(body, at);
        if (!address.end) continue;
        std::string name = body.substr(address.path, address.end - address.path);
        std::replace(name.begin(), name.end(), '/', '-');
        out.append(body, last, at - last);
        out += "http://" + host;
        out += address.served;
        out += name;
        last = address.end;
        at = address.end - 1;
    }
    if (last == 0) return reply;
    out.append(body, last, std::string::npos);
    reply.body = std::move(out);
    return reply;
}

void registerSimHandlers(test::TestGateway& gateway, const test::FixtureStore& fixtures,
                         std::shared_ptr<SampleRecords> records) {
    // Every reply, whichever handler made it, names only pictures and media this gateway serves.
    const std::string host = gateway.host().toStdString();
    const auto on = [&gateway, host](const std::string& method, const std::string& path, test::TestGateway::Handler handler) {
        gateway.on(method, path, [handler = std::move(handler), host](const GatewayRequest& r) {
            return withLocalPictures(handler(r), host);
        });
    };
    auto accounts = std::make_shared<Accounts>();
    accounts->records = std::move(records);
    for (const SampleAccount& a : sampleAccounts()) {
        // An operator address set to one of the other accounts' leaves that account as it is.
        if (a.email.empty() || accounts->byEmail.count(a.email)) continue;
        Json user = makeUser(a.id, a.name, a.email, a.phone);
        user["nickname"] = a.name.substr(0, a.name.find(' '));  // what the profile shows under the picture
        accounts->byEmail[a.email] = Account{user, kSamplePassword, a.completed};
    }

    on("GET", "auth/v1/check-email-exists", [accounts](const GatewayRequest& r) {
        const std::string email = r.param("email");
        std::lock_guard lock(accounts->mutex);
        const auto it = accounts->byEmail.find(email);
        if (it == accounts->byEmail.end())
            return GatewayReply::envelope(Json{{"email", email}, {"avatar", ""}, {"userExists", false}, {"hash", "e30="}});
        const std::string name = it->second.user.value("name", std::string());
        return GatewayReply::envelope(Json{{"email", email},
                                           {"avatar", initialsOf(name)},
                                           {"userExists", true},
                                           {"hash", checkHash(it->second.completed)}});
    });

    // people: the CPF check knows one registered person; any other CPF comes back as the
    // message, which the client reads as "not registered".
    on("POST", "peoples/v1/check-if-exists", [](const GatewayRequest& r) {
        const Json body = r.json();
        const std::string document = body.is_object() ? body.value("documentNumber", std::string()) : std::string();
        const QString digits = QString::fromStdString(document).remove(QRegularExpression(QStringLiteral("\\D")));
        if (digits != QLatin1String("52998224725")) return GatewayReply::failure(document);
        const Json payload{{"email", "pendente@velmar.app"},
                           {"documentNumber", document},
                           {"church", body.value("church", std::string())},
                           {"type", "cpf"},
                           {"hash", checkHash(true, DeploymentSettings::peopleCheckOffset())}};
        return GatewayReply::envelope(signedJwt(payload));
    });

    // Linking settles a link: a request the church approves, or an invitation it confirms with
    // the person's code, makes the person one of the church's people.
    on("POST", "peoples/v1/link", [accounts, fixtures](const GatewayRequest& r) {
        if (!accounts->records) return fixtures.find("post", "peoples/v1/link").value_or(GatewayReply::empty(404));
        Json body = r.json();
        GatewayRequest copy = r;
        if (body.is_object()) {
            body["status"] = "accepted";
            body["approvalCode"] = nullptr;
            copy.body = body.dump();
        }
        return accounts->records->answer(copy, "peoples/v1/link").value_or(GatewayReply::empty(404));
    });
    // A person the church registers itself has nobody to wait for: the link is settled at once.
    on("POST", "peoples/v1/insert", [accounts, fixtures](const GatewayRequest& r) {
        if (!accounts->records) return fixtures.find("post", "peoples/v1/insert").value_or(GatewayReply::empty(404));
        const auto inserted = accounts->records->answer(r, "peoples/v1/insert");
        if (!inserted) return GatewayReply::empty(404);
        const Json envelope = Json::parse(inserted->body, nullptr, false);
        if (!envelope.is_object() || envelope.value("error", true) || !envelope["message"].is_object()) return *inserted;
        GatewayRequest settle = r;
        settle.method = "PUT";
        settle.body = Json{{"id", envelope["message"].value("_id", std::string())}, {"status", "accepted"}}.dump();
        return accounts->records->answer(settle, "peoples/v1/update").value_or(*inserted);
    });

    on("POST", "auth/v1/login", [accounts](const GatewayRequest& r) {
        const Json body = r.json();
        if (!body.is_object()) return GatewayReply::failure("Dados de acesso ausentes.");
        const std::string email = body.value("email", std::string());
        const std::optional<std::string> password = decryptPassword(body.value("password", std::string()));
        if (body.value("did", std::string()).empty() || body.value("userAgent", std::string()).empty())
            return GatewayReply::failure("Dispositivo não identificado.");
        std::lock_guard lock(accounts->mutex);
        const auto it = accounts->byEmail.find(email);
        if (it == accounts->byEmail.end() || !password || *password != it->second.password)
            return GatewayReply::json(Json{{"code", 4033}}, 403);
        return sessionReply(*accounts, it->second);
    });

    on("POST", "auth/v1/refresh-token", [accounts](const GatewayRequest& r) {
        const Json body = r.json();
        const std::string refresh = body.is_object() ? body.value("refreshToken", std::string()) : std::string();
        std::lock_guard lock(accounts->mutex);
        // A refresh token this run issued renews the session until it expires, however often it
        // is shown: a second copy of the program on the same stored session, or a renewal whose
        // answer never arrived, still holds the earlier one.
        const auto known = accounts->emailByRefreshToken.find(refresh);
        if (known == accounts->emailByRefreshToken.end() || subjectOfToken("Bearer " + refresh).empty())
            return GatewayReply::failure("Sessão expirada. Entre novamente.");
        const auto account = accounts->byEmail.find(known->second);
        if (account == accounts->byEmail.end()) return GatewayReply::failure("Sessão expirada. Entre novamente.");
        return sessionReply(*accounts, account->second);
    });

    on("POST", "auth/v1/register", [accounts](const GatewayRequest& r) {
        const Json body = r.json();
        if (!body.is_object()) return GatewayReply::failure("Dados de cadastro ausentes.");
        const std::string email = body.value("email", std::string());
        const std::string name = body.value("name", std::string());
        const std::optional<std::string> password = decryptPassword(body.value("password", std::string()));
        if (!password) return GatewayReply::failure("Não foi possível ler a senha enviada.");
        if (password->size() < 8) return GatewayReply::failure("Senha muito curta");
        if (email.empty() || name.empty()) return GatewayReply::failure("Nome e e-mail são obrigatórios.");
        std::lock_guard lock(accounts->mutex);
        if (accounts->byEmail.count(email)) return GatewayReply::failure("Já existe uma conta com este e-mail.");
        const std::string id = "user-" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString();
        Json user = makeUser(id, name, email, body.value("phone", std::string()));
        user["documentNumber"] = body.value("documentNumber", std::string());
        user["documentType"] = body.value("documentType", std::string());
        user["birthday"] = body.value("birthday", std::string());
        user["isEmailVerified"] = false;
        Account& account = accounts->byEmail[email];
        account = Account{user, *password, true};
        return sessionReply(*accounts, account);
    });

    on("GET", "auth/v1/forgot-password", [](const GatewayRequest&) { return GatewayReply::empty(200); });

    // A password change: the session names the account, and only its current password lets it change.
    on("POST", "auth/v1/redefine-password", [accounts](const GatewayRequest& r) {
        const std::string subject = subjectOfToken(r.header("Authorization"));
        if (subject.empty()) return GatewayReply::failure("Sessão expirada. Entre novamente.");
        const Json body = r.json();
        if (!body.is_object()) return GatewayReply::failure("Dados da senha ausentes.");
        const std::optional<std::string> current = decryptPassword(body.value("old", std::string()));
        const std::optional<std::string> next = decryptPassword(body.value("new", std::string()));
        if (!current || !next) return GatewayReply::failure("Não foi possível ler a senha enviada.");
        if (next->size() < 8) return GatewayReply::failure("Senha muito curta");
        std::lock_guard lock(accounts->mutex);
        for (auto& [email, account] : accounts->byEmail) {
            if (account.user.value("_id", std::string()) != subject) continue;
            if (*current != account.password) return GatewayReply::failure("A senha atual está incorreta.");
            account.password = *next;
            return GatewayReply::envelope(true);
        }
        return GatewayReply::failure("Sessão expirada. Entre novamente.");
    });

    // support: the assistants answer a conversation's last question after a few polls; a
    // question that asks for no answer ("sem resposta") is never answered.
    struct Threads {
        std::mutex mutex;
        int next = 1;
        std::map<std::string, Json> messages;  // thread id -> list
        std::map<std::string, int> polls;      // thread id -> polls since its last question
    };
    auto threads = std::make_shared<Threads>();
    const auto nerioMessage = [](const std::string& thread, int index, const std::string& role, const std::string& text) {
        return Json{{"id", thread + "-m" + std::to_string(index)}, {"object", "thread.message"},
                    {"createdAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString()},
                    {"threadId", thread}, {"role", role},
                    {"content", Json::array({Json{{"type", "text"}, {"text", Json{{"value", text}, {"annotations", Json::array()}}}}})},
                    {"attachments", Json::array()}, {"metadata", Json::object()}};
    };
    const auto nerioReply = [](const std::string& thread, const Json& list) {
        const std::string first = list.empty() ? "" : list.front().value("id", std::string());
        const std::string last = list.empty() ? "" : list.back().value("id", std::string());
        return GatewayReply::envelope(list, Json{{"id", thread}, {"firstId", first}, {"lastId", last}, {"hasMore", false}});
    };
    const auto nerioAsk = [threads, nerioMessage, nerioReply](const GatewayRequest& r, bool opening) {
        const Json body = r.json();
        const std::string content = body.is_object() ? body.value("content", std::string()) : std::string();
        if (content.empty()) return GatewayReply::failure("Escreva sua pergunta.");
        std::lock_guard lock(threads->mutex);
        std::string thread = opening || !body.is_object() ? std::string() : body.value("id", std::string());
        if (opening) thread = "thr-sim-" + std::to_string(threads->next++);
        if (!threads->messages.count(thread)) {
            if (!opening) return GatewayReply::failure("Conversa não encontrada.");
            threads->messages[thread] = Json::array();
        }
        Json& list = threads->messages[thread];
        list.push_back(nerioMessage(thread, int(list.size()), "user", content));
        threads->polls[thread] = 0;
        return nerioReply(thread, list);
    };
    on("POST", "nerio/v1/create", [nerioAsk](const GatewayRequest& r) { return nerioAsk(r, true); });
    on("POST", "nerio/v1/insert-message", [nerioAsk](const GatewayRequest& r) { return nerioAsk(r, false); });
    on("GET", "nerio/v1/list-messages", [threads, nerioMessage, nerioReply](const GatewayRequest& r) {
        const std::string thread = r.param("id");
        std::lock_guard lock(threads->mutex);
        const auto found = threads->messages.find(thread);
        if (found == threads->messages.end()) return GatewayReply::failure("Conversa não encontrada.");
        Json& list = found->second;
        const Json& last = list.back();
        const std::string question = last["content"][0]["text"].value("value", std::string());
        const bool pending = last.value("role", std::string()) == "user";
        if (pending && question.find("sem resposta") == std::string::npos && ++threads->polls[thread] >= 3) {
            const std::string agent = r.param("agent");
            const std::string name = agent == "lumenAi" ? "Assistente Bíblico" : agent == "tobin" ? "Tobin"
                                     : agent == "corvel" ? "Corvel" : "Nerio";
            // On one line and without edge blanks: the bold markers hold only around words.
            const std::string quoted = QString::fromStdString(question).simplified().toStdString();
            list.push_back(nerioMessage(thread, int(list.size()), "assistant",
                "## Resposta do " + name + "\n\nSobre **" + quoted + "**: veja os passos\u3010" "4:0\u2020source\u3011:\n\n"
                "1. Abra o módulo no painel da igreja.\n2. Siga as orientações na tela.\n\n"
                "Mais detalhes em [nossa central](https://velmar.app/ajuda)."));
        }
        return nerioReply(thread, list);
    });
    // support: a category's questions, and the search over every category.
    on("GET", "faq_question/v1/list", [fixtures](const GatewayRequest& r) {
        Json message = fixtures.message("faq_question/v1/list");
        const std::string category = r.param("id");
        const QString search = QString::fromStdString(r.param("search"));
        Json kept = Json::array();
        for (const Json& q : message["items"]) {
            const Json& c = q["category"];
            const std::string id = c.is_string() ? c.get<std::string>() : c.value("_id", std::string());
            if (!category.empty() && category != "null" && id != category) continue;
            if (!search.isEmpty() && search != u"null" &&
                !QString::fromStdString(q.value("title", std::string())).contains(search, Qt::CaseInsensitive))
                continue;
            kept.push_back(q);
        }
        message["items"] = kept;
        return GatewayReply::envelope(pageOf(message, r));
    });

    auto stored = std::make_shared<StoredFiles>();

    // The upload addresses point back at this gateway, so a picked file really uploads.
    on("POST", "cloud/v1/get-upload-url", [fixtures, host, stored](const test::GatewayRequest& request) {
        const Json body = request.json();
        const Json slot = fixtures.message("cloud/v1/get-upload-url").at(0);
        Json out = Json::array();
        if (body.is_object() && body.contains("filesData") && body["filesData"].is_array()) {
            for (const Json& file : body["filesData"]) {
                const std::string id = safeId(file.value("fileId", std::string()));
                if (id.empty()) return test::GatewayReply::failure("fileId inválido");
                Json one = slot;
                fill(one, {{"host", host}, {"fileId", id}, {"mediaType", file.value("mediaType", std::string())},
                           {"mimeType", file.value("mimeType", std::string())}});
                std::lock_guard lock(stored->mutex);
                stored->issued[id] = {file.value("mimeType", std::string("application/octet-stream")),
                                      file.value("mediaType", std::string()), file.value("fileName", std::string()),
                                      body.value("type", std::string()), folderOf(body.value("id", Json())),
                                      folderOf(body.value("folderId", Json()))};
                out.push_back(one);
            }
        }
        return test::GatewayReply::envelope(out);
    });

    // cloud: a cursor asks for the next page, which the "@last" fixture of each list holds; the
    // first page is the run's, with its new and removed folders and files.
    const auto cloudPage = [fixtures, accounts](const char* method, const char* endpoint, bool cursorInBody) {
        return [fixtures, accounts, method, endpoint, cursorInBody](const test::GatewayRequest& request) {
            std::string cursor = request.param("cursor");
            if (cursorInBody) {
                const Json body = request.json();
                const auto it = body.is_object() ? body.find("cursor") : body.end();
                cursor = it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
            }
            const bool next = !cursor.empty() && cursor != "null";
            // Folders and files share the drive's path, so a new folder would join the files and
            // an uploaded file the folders; a file is what has a media type. A folder shows what
            // lies in it only: the sample's own items and the root's next page lie at the root.
            const bool files = std::string(endpoint).find("list-files") != std::string::npos;
            const std::string folder =
                folderOf(cursorInBody ? request.json().value("folderId", Json()) : Json(request.param("folderId")));
            const auto ofThisFolder = [files, folder](const test::GatewayReply& reply) {
                Json envelope = Json::parse(reply.body, nullptr, false);
                Json* message = envelope.is_object() && envelope.contains("message") ? &envelope["message"] : nullptr;
                Json* items = message && message->is_object() ? &(*message)["items"] : message;
                if (!items || !items->is_array()) return reply;
                Json kept = Json::array();
                for (const Json& item : *items) {
                    if (!item.is_object() || item.contains("mediaType") != files) continue;
                    if (folderOf(item.value("parentFolderId", Json())) == folder) kept.push_back(item);
                }
                *items = std::move(kept);
                return test::GatewayReply::json(envelope);
            };
            if (!next && accounts->records)
                if (auto reply = accounts->records->answer(request, endpoint)) return ofThisFolder(*reply);
            const auto page = fixtures.find(method, endpoint, next ? "last" : "");
            if (!page) return test::GatewayReply::empty(404);
            return folder.empty() ? *page : ofThisFolder(*page);
        };
    };
    // cloud: a new folder is named and placed with the drive's own keys.
    on("POST", "cloud/v1/create-folder", [accounts, fixtures](const GatewayRequest& r) {
        if (!accounts->records) return fixtures.find("post", "cloud/v1/create-folder").value_or(GatewayReply::empty(404));
        const Json body = r.json();
        if (!body.is_object()) return GatewayReply::failure("Dados da pasta ausentes.");
        GatewayRequest named = r;
        const Json parent = body.value("folderId", Json());
        named.body = Json{{"church", body.value("church", Json())},
                          {"displayName", body.value("title", Json())},
                          {"parentFolderId", parent.is_string() ? parent : Json("")}}.dump();
        return accounts->records->answer(named, "cloud/v1/create-folder").value_or(GatewayReply::empty(404));
    });
    on("GET", "cloud/v1/list-folders", cloudPage("get", "cloud/v1/list-folders", false));
    on("POST", "cloud/v1/list-files", cloudPage("post", "cloud/v1/list-files", true));
    // content: an album's photos are the files of its folder, but the request names the album,
    // not the folder; the photos uploaded to the folder come first on the first page.
    on("POST", "album/v1/list-files", [fixtures, accounts, stored](const GatewayRequest& request) {
        const Json body = request.json();
        const Json cursor = body.is_object() ? body.value("cursor", Json()) : Json();
        const bool next = cursor.is_string() && !cursor.get<std::string>().empty() && cursor != "null";
        std::string folder;
        if (accounts->records && body.is_object())
            if (const auto album = accounts->records->record("album", folderOf(body.value("id", Json()))))
                folder = folderOf(album->value("folderId", Json()));
        std::optional<GatewayReply> page;
        if (!next && accounts->records) page = accounts->records->answer(request, "album/v1/list-files");
        if (!page) page = fixtures.find("post", "album/v1/list-files", next ? "last" : "");
        if (!page) return GatewayReply::empty(404);
        Json envelope = Json::parse(page->body, nullptr, false);
        Json* message = envelope.is_object() && envelope.contains("message") ? &envelope["message"] : nullptr;
        Json* items = message && message->is_object() ? &(*message)["items"] : message;
        if (!items || !items->is_array()) return *page;
        Json kept = Json::array();
        if (!next) {
            std::lock_guard lock(stored->mutex);
            for (const Json& photo : stored->photos)
                if (!folder.empty() && photo.value("parentFolderId", std::string()) == folder) kept.push_back(photo);
        }
        bool sampleOnes = false;
        for (const Json& item : *items)
            if (item.is_object() && !folder.empty() && folderOf(item.value("parentFolderId", Json())) == folder) {
                kept.push_back(item);
                sampleOnes = true;
            }
        *items = std::move(kept);
        // The sample's next page lies in the same folder as its first: another album has none.
        if (!sampleOnes && message->is_object()) {
            (*message)["next"] = "";
            (*message)["hasNext"] = false;
        }
        return GatewayReply::json(envelope);
    });

    // account: the receivables page by page, 200 at a time: a full first page, a short second
    // one, then nothing.
    on("GET", "church/v1/payables", [fixtures](const test::GatewayRequest& request) {
        const std::string skip = request.param("skip");
        if (skip == "1") return fixtures.find("get", "church/v1/payables", "page200").value_or(test::GatewayReply::empty(404));
        if (skip == "2") return fixtures.find("get", "church/v1/payables").value_or(test::GatewayReply::empty(404));
        return test::GatewayReply::envelope(Json::array());
    });

    // finance: an account's month is the sample's figures for the account asked; the records
    // would answer the account itself, which the account's page refuses.
    on("GET", "finance/v1/balance/account", [fixtures](const test::GatewayRequest& request) {
        const auto reply = fixtures.find("get", "finance/v1/balance/account");
        if (!reply) return test::GatewayReply::empty(404);
        Json envelope = Json::parse(reply->body, nullptr, false);
        if (!envelope.is_object() || !envelope.contains("message") || !envelope["message"].is_object()) return *reply;
        for (const char* key : {"account", "church"})
            if (const std::string v = request.param(key); !v.empty() && v != "null") envelope["message"][key] = v;
        for (const char* key : {"month", "year"}) {
            bool ok = false;
            const int v = QString::fromStdString(request.param(key)).toInt(&ok);
            if (ok) envelope["message"][key] = v;
        }
        return test::GatewayReply::json(envelope);
    });

    // account: a receivable's charge by its "charge"; the "id" beside it is the church's, which
    // the records would answer instead. A boleto's charge is its own sample, any other the card's.
    on("GET", "church/v1/charge", [fixtures](const test::GatewayRequest& request) {
        const std::string caseName = request.param("charge") == "ch_2" ? "boleto" : "";
        return fixtures.find("get", "church/v1/charge", caseName).value_or(test::GatewayReply::empty(404));
    });

    // wallet: 59 withdrawals, 30 a page by "page"; a church per state of its payment account
    // (ibe-002 unregistered, ibe-003 refused, ibe-004 pending, any other approved).
    on("GET", "church/v1/list-withdrawals", [fixtures](const test::GatewayRequest& request) {
        const auto all = fixtures.find("get", "church/v1/list-withdrawals", "pages");
        if (!all) return test::GatewayReply::empty(404);
        const Json list = Json::parse(all->body).value("message", Json::array());
        long long page = 1;
        try {
            page = std::max(1LL, std::stoll(request.param("page")));
        } catch (const std::exception&) {
        }
        Json slice = Json::array();
        for (long long i = (page - 1) * 30; i < std::min<long long>(page * 30, static_cast<long long>(list.size())); ++i)
            slice.push_back(list[size_t(i)]);
        return test::GatewayReply::envelope(slice);
    });
    on("GET", "church/v1/consult", [fixtures, accounts, host](const test::GatewayRequest& request) {
        static const std::map<std::string, std::string> states{
            {"ibe-002", "unregistered"}, {"ibe-003", "refused"}, {"ibe-004", "pending"}};
        auto state = states.find(request.param("church"));
        // The unregistered church, once it registers during the run, is read as it now stands.
        if (state != states.end() && state->second == "unregistered") {
            const auto stored = accounts->records->record("church", state->first);
            const Json recipient = stored ? stored->value("recipientId", Json()) : Json();
            if (recipient.is_string() && !recipient.get<std::string>().empty()) state = states.end();
        }
        // Any other church is the sample's record of that id, as every other read.
        if (state == states.end())
            if (auto reply = accounts->records->answer(request, "church/v1/consult")) return *reply;
        return fixtures.find("get", "church/v1/consult", state == states.end() ? std::string() : state->second)
            .value_or(test::GatewayReply::empty(404));
    });

    // prayers: the chips ask for prayed ("finished") or not yet prayed ("unfinished") requests,
    // which the service tells by who marked them prayed.
    on("GET", "prayer/v1/dashboard-list", [accounts, fixtures](const GatewayRequest& r) {
        if (!accounts->records) return fixtures.find("get", "prayer/v1/dashboard-list").value_or(GatewayReply::empty(404));
        const std::string type = r.param("type");
        GatewayRequest whole = r;
        for (const char* key : {"type", "skip", "limit"}) whole.params.erase(key);
        auto reply = accounts->records->answer(whole, "prayer/v1/dashboard-list");
        if (!reply) return GatewayReply::empty(404);
        Json envelope = Json::parse(reply->body, nullptr, false);
        if (!envelope.is_object() || !envelope.contains("message")) return *reply;
        Json& message = envelope["message"];
        if ((type == "finished" || type == "unfinished") && message.is_object() && message.contains("items")) {
            Json kept = Json::array();
            for (const Json& p : message["items"]) {
                const Json by = p.value("validatedBy", Json());
                const bool prayed = (by.is_string() && !by.get<std::string>().empty()) || by.is_object();
                if (prayed == (type == "finished")) kept.push_back(p);
            }
            message["items"] = std::move(kept);
        }
        envelope["message"] = pageOf(message, r);
        return GatewayReply::json(envelope);
    });

    // permissions: the sample church's administrator holds every right on every module the
    // church has, so each of its pages opens from the program's menus; the others keep the
    // fixtures' mixed rights.
    const auto administrator = [] {
        for (const SampleAccount& a : sampleAccounts())
            if (a.managesChurch) return a;
        return SampleAccount{};
    }();
    const auto churchModules = [accounts](const GatewayRequest& r) {
        GatewayRequest modules = r;
        for (const char* key : {"user", "module", "skip", "limit"}) modules.params.erase(key);
        const auto reply = accounts->records->answer(modules, "permission/v1/list-modules-by-church");
        const Json envelope = reply ? Json::parse(reply->body, nullptr, false) : Json();
        const Json message = envelope.is_object() ? envelope.value("message", Json()) : Json();
        return message.is_object() ? message.value("items", Json::array()) : message.is_array() ? message : Json::array();
    };
    const Json allRights{{"READ", true}, {"ADD", true}, {"UPDATE", true}, {"DELETE", true}};
    auto saved = std::make_shared<SavedRights>();
    const auto text = [](const Json& body, const char* key) {
        return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
    };
    on("POST", "permission/v1/update-by-user", [accounts, saved, text](const GatewayRequest& r) {
        const Json body = r.json();
        const std::string user = text(body, "userId");
        if (!user.empty()) saved->keep(body.value("modules", Json()), "moduleId", [&user](std::string m) { return std::pair{user, m}; });
        return accounts->records->answer(r, "permission/v1/update-by-user").value_or(GatewayReply::empty(404));
    });
    on("POST", "permission/v1/update-by-module", [accounts, saved, text](const GatewayRequest& r) {
        const Json body = r.json();
        const std::string module = text(body, "moduleId");
        if (!module.empty()) saved->keep(body.value("users", Json()), "userId", [&module](std::string u) { return std::pair{u, module}; });
        return accounts->records->answer(r, "permission/v1/update-by-module").value_or(GatewayReply::empty(404));
    });
    // The id a row of either list goes by ("_id", or "id" for some modules).
    const auto rowId = [](const Json& row) { return row.value("_id", row.value("id", std::string())); };
    on("GET", "permission/v1/list-modules-by-user", [accounts, administrator, churchModules, allRights, saved, rowId](const GatewayRequest& r) {
        const std::string user = r.param("user");
        if (user != administrator.id) {
            auto reply = accounts->records->answer(r, "permission/v1/list-modules-by-user");
            if (!reply) return GatewayReply::empty(404);
            Json envelope = Json::parse(reply->body, nullptr, false);
            if (!envelope.is_object() || !envelope.contains("message") || !envelope["message"].is_array()) return *reply;
            Json& rows = envelope["message"];
            // The fixture's rows go by the sample church's own module ids, so the module's page
            // lists the person with the rights saved from the person's page.
            const Json modules = churchModules(r);
            for (Json& row : rows) {
                if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) continue;
                for (const Json& m : modules)
                    if (m.is_object() && m.value("title", Json()) == row["name"]) {
                        row.erase("id");
                        row["_id"] = rowId(m);
                        break;
                    }
            }
            std::lock_guard lock(saved->mutex);
            std::set<std::string> listed;
            for (Json& row : rows) {
                listed.insert(rowId(row));
                if (const auto it = saved->rights.find({user, rowId(row)}); it != saved->rights.end()) row["permission"] = it->second;
            }
            // A module given to the person on a save joins the person's list.
            for (const auto& [key, rights] : saved->rights) {
                if (key.first != user || listed.count(key.second)) continue;
                std::string name = key.second;
                for (const Json& m : modules)
                    if (rowId(m) == key.second) name = m.value("title", name);
                rows.push_back(Json{{"name", name}, {"_id", key.second}, {"resource", key.second}, {"permission", rights}});
            }
            return GatewayReply::json(envelope);
        }
        Json rows = Json::array();
        for (const Json& module : churchModules(r)) {
            const std::string id = module.value("_id", module.value("id", std::string()));
            rows.push_back(Json{{"name", module.value("title", std::string())}, {"_id", id},
                                {"resource", id.rfind("mod-", 0) == 0 ? id.substr(4) : id}, {"permission", allRights}});
        }
        return GatewayReply::envelope(rows);
    });
    on("GET", "permission/v1/list-users-by-module", [accounts, administrator, churchModules, allRights, saved, rowId](const GatewayRequest& r) {
        auto reply = accounts->records->answer(r, "permission/v1/list-users-by-module");
        if (!reply) return GatewayReply::empty(404);
        Json envelope = Json::parse(reply->body, nullptr, false);
        Json* items = envelope.is_object() && envelope.contains("message")
                          ? (envelope["message"].is_object() ? &envelope["message"]["items"] : &envelope["message"])
                          : nullptr;
        if (!items || !items->is_array()) return *reply;
        // The rows name the module asked for, and the administrator with every right on it.
        const std::string moduleId = r.param("module");
        std::string moduleName;
        for (const Json& module : churchModules(r))
            if (module.value("_id", module.value("id", std::string())) == moduleId) moduleName = module.value("title", std::string());
        for (Json& row : *items) {
            if (moduleName.empty() || !row.contains("permission") || !row["permission"].is_object()) continue;
            row["permission"]["name"] = moduleName;
            row["permission"]["id"] = moduleId;
            if (row.value("name", std::string()) == administrator.name) {
                row["_id"] = administrator.id;
                row["permission"]["permission"] = allRights;
            }
        }
        std::lock_guard lock(saved->mutex);
        std::set<std::string> listed;
        for (Json& row : *items) {
            listed.insert(rowId(row));
            if (row.contains("permission") && row["permission"].is_object())
                if (const auto it = saved->rights.find({rowId(row), moduleId}); it != saved->rights.end())
                    row["permission"]["permission"] = it->second;
        }
        // A person given the module on a save joins the module's list, under the person's name.
        Json people;
        for (const auto& [key, rights] : saved->rights) {
            if (key.second != moduleId || listed.count(key.first)) continue;
            if (people.is_null()) {
                GatewayRequest church = r;
                for (const char* k : {"module", "skip", "limit"}) church.params.erase(k);
                const auto found = accounts->records->answer(church, "permission/v1/list-users-by-church");
                const Json e = found ? Json::parse(found->body, nullptr, false) : Json();
                people = e.is_object() ? e.value("message", Json::array()) : Json::array();
            }
            std::string name = key.first;
            for (const Json& p : people.is_array() ? people : Json::array())
                if (rowId(p) == key.first) name = p.value("name", name);
            items->push_back(Json{{"name", name}, {"_id", key.first},
                                  {"permission", Json{{"name", moduleName}, {"id", moduleId}, {"resource", moduleId}, {"permission", rights}}}});
        }
        return GatewayReply::json(envelope);
    });
    // The modules the administrator has no right on yet: none.
    on("GET", "moduleChurch/v1/list-by-church-without-permissions", [accounts, administrator](const GatewayRequest& r) {
        if (r.param("user") == administrator.id) return GatewayReply::envelope(Json::array());
        return accounts->records->answer(r, "moduleChurch/v1/list-by-church-without-permissions").value_or(GatewayReply::empty(404));
    });

    // The store: installing copies the catalogue module into the church under the module's own
    // name and icon, so the installed list shows it as the store offered it; the store offers
    // only what is not installed, and an uninstalled module comes back to it.
    on("POST", "moduleChurch/v1/install", [accounts](const GatewayRequest& r) {
        const Json body = r.json();
        const auto text = [&body](const char* key) {
            return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
        };
        const std::optional<Json> module =
            accounts->records ? accounts->records->record("moduleChurch", text("module")) : std::nullopt;
        if (!module) return accounts->records ? accounts->records->answer(r, "moduleChurch/v1/install").value_or(GatewayReply::empty(404))
                                              : GatewayReply::empty(404);
        if (module->value("availability", std::string()) != "available")
            return GatewayReply::failure("Este aplicativo não está disponível para instalação.");
        GatewayRequest copy = r;
        copy.body = Json{{"title", module->value("title", std::string())},
                         {"description", module->value("description", std::string())},
                         {"icon", module->value("icon", std::string())},
                         {"module", *module},
                         {"church", text("church")}}
                        .dump();
        return accounts->records->answer(copy, "moduleChurch/v1/install").value_or(GatewayReply::empty(404));
    });
    on("GET", "moduleChurch/v1/not-installed", [accounts, fixtures](const GatewayRequest& r) {
        if (!accounts->records) return fixtures.find("get", "moduleChurch/v1/not-installed").value_or(GatewayReply::empty(404));
        const auto reply = accounts->records->answer(r, "moduleChurch/v1/not-installed");
        if (!reply) return GatewayReply::empty(404);
        GatewayRequest asked;
        asked.method = "GET";
        asked.params.emplace("church", r.param("church"));
        std::set<std::string> installed;
        if (const auto list = accounts->records->answer(asked, "moduleChurch/v1/installed")) {
            const Json envelope = Json::parse(list->body, nullptr, false);
            const Json message = envelope.is_object() ? envelope.value("message", Json()) : Json();
            for (const Json& row : message.is_object() ? message.value("items", Json::array()) : message) {
                if (!row.is_object() || !row.contains("module")) continue;
                const Json& m = row["module"];
                installed.insert(m.is_string() ? m.get<std::string>() : m.is_object() ? m.value("_id", m.value("id", std::string())) : "");
            }
        }
        Json envelope = Json::parse(reply->body, nullptr, false);
        if (!envelope.is_object() || !envelope.contains("message")) return *reply;
        Json& message = envelope["message"];
        Json& items = message.is_object() ? message["items"] : message;
        if (!items.is_array()) return *reply;
        const size_t before = items.size();
        Json kept = Json::array();
        for (const Json& m : items)
            if (!installed.count(m.value("_id", m.value("id", std::string())))) kept.push_back(m);
        if (message.is_object() && message.contains("totalCount") && message["totalCount"].is_number_integer())
            message["totalCount"] = message["totalCount"].get<long long>() - static_cast<long long>(before - kept.size());
        items = std::move(kept);
        return GatewayReply::json(envelope);
    });

    // Registering the payment account opens it on the church: a recipient under analysis and the
    // bank account sent. The rest of the body (the holder's name, e-mail, document and address)
    // is the holder's, and leaves the church's own as it was.
    on("POST", "church/v1/register-payments", [accounts](const GatewayRequest& r) {
        if (!accounts->records) return GatewayReply::empty(404);
        const Json body = r.json();
        if (!body.is_object()) return accounts->records->answer(r, "church/v1/register-payments").value_or(GatewayReply::empty(404));
        const auto text = [&body](const char* key) {
            return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
        };
        const std::string churchId = text("church");
        Json kept{{"church", churchId}};
        for (auto it = body.begin(); it != body.end(); ++it)
            if (it.key().rfind("bankAccount", 0) == 0) kept[it.key()] = it.value();
        const std::optional<Json> church = accounts->records->record("church", churchId);
        if (church) {
            const Json recipient = church->value("recipientId", Json());
            if (!recipient.is_string() || recipient.get<std::string>().empty()) {
                kept["recipientId"] = "re_sim-" + churchId;
                kept["status"] = "pending";
                kept["kycDetails"] = Json{{"status", "pending"}, {"statusReason", "in_analysis"}};
            }
            const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
            if (!text("bankAccountAccountNumber").empty())
                kept["defaultBankAccount"] = Json{{"id", "ba_sim-" + churchId},
                                              {"bank", text("bankAccountBank")},
                                              {"branchNumber", text("bankAccountBranchNumber")},
                                              {"accountNumber", text("bankAccountAccountNumber")},
                                              {"accountCheckDigit", text("bankAccountAccountCheckDigit")},
                                              {"holderName", text("bankAccountHolderName")},
                                              {"holderDocument", text("bankAccountHolderDocument")},
                                              {"holderType", text("bankAccountHolderType")},
                                              {"status", "active"},
                                              {"type", text("bankAccountType")},
                                              {"createdAt", now},
                                              {"updatedAt", now}};
        }
        GatewayRequest copy = r;
        copy.body = kept.dump();
        return accounts->records->answer(copy, "church/v1/register-payments").value_or(GatewayReply::empty(404));
    });

    // A notification's link to a member's page ("/u/<id>/...") leads to the signed-in person's
    // own page: the sample links were written for one account.
    on("GET", "notification/v1/list", [accounts, fixtures](const GatewayRequest& r) {
        auto reply = accounts->records ? accounts->records->answer(r, "notification/v1/list")
                                       : fixtures.find("get", "notification/v1/list");
        if (!reply) return GatewayReply::empty(404);
        const std::string subject = subjectOfToken(r.header("Authorization"));
        Json envelope = Json::parse(reply->body, nullptr, false);
        if (subject.empty() || !envelope.is_object() || !envelope.contains("message")) return *reply;
        Json& message = envelope["message"];
        Json& items = message.is_object() ? message["items"] : message;
        if (!items.is_array()) return *reply;
        for (Json& n : items) {
            if (!n.is_object() || !n.contains("link") || !n["link"].is_string()) continue;
            const std::string link = n["link"].get<std::string>();
            if (link.rfind("/u/", 0) != 0) continue;
            const size_t end = link.find('/', 3);
            n["link"] = "/u/" + subject + (end == std::string::npos ? std::string() : link.substr(end));
        }
        return GatewayReply::json(envelope);
    });

    // reports: each answers for the period the page asks.
    on("GET", "prayer/v1/report", [fixtures](const GatewayRequest& r) {
        return periodReport(fixtures, "get", "prayer/v1/report", r.param("startDate"), r.param("endDate"), prayerReportFor);
    });
    on("GET", "testimony/v1/report", [fixtures](const GatewayRequest& r) {
        return periodReport(fixtures, "get", "testimony/v1/report", r.param("startDate"), r.param("endDate"), testimonyReportFor);
    });
    on("GET", "pastoral_care/v1/report", [fixtures](const GatewayRequest& r) {
        return periodReport(fixtures, "get", "pastoral_care/v1/report", r.param("startDate"), r.param("endDate"),
                            pastoralCareReportFor);
    });
    on("POST", "finance/v1/transaction/reports", [fixtures](const GatewayRequest& r) {
        const Json body = r.json();
        const auto text = [&body](const char* key) {
            return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
        };
        return periodReport(fixtures, "post", "finance/v1/transaction/reports", text("startDate"), text("endDate"),
                            financeReportFor);
    });

    // "/home": the churches the signed-in person manages; the plain member manages none.
    on("GET", "church/v1/dashboard", [accounts, fixtures](const GatewayRequest& r) {
        const std::string subject = subjectOfToken(r.header("Authorization"));
        const auto& all = sampleAccounts();
        const auto account = std::find_if(all.begin(), all.end(), [&subject](const SampleAccount& a) { return a.id == subject; });
        if (account != all.end() && !account->managesChurch)
            return GatewayReply::envelope(Json{{"items", Json::array()}, {"totalCount", 0}, {"totalPages", 0}});
        if (!accounts->records) return fixtures.find("get", "church/v1/dashboard").value_or(GatewayReply::empty(404));
        return accounts->records->answer(r, "church/v1/dashboard").value_or(GatewayReply::empty(404));
    });

    // member: the sample's pending donation and ticket order turn paid after a few polls, so
    // the pending page can be seen settling.
    auto pendingPolls = std::make_shared<std::pair<std::mutex, std::map<std::string, int>>>();
    const auto settlingFind = [fixtures, pendingPolls, accounts](std::string endpoint, std::string pendingId) {
        return [fixtures, pendingPolls, accounts, endpoint, pendingId](const test::GatewayRequest& request) {
            if (request.param("id") != pendingId)
                return accounts->records->answer(request, endpoint).value_or(test::GatewayReply::empty(404));
            int polls = 0;
            {
                std::lock_guard lock(pendingPolls->first);
                polls = ++pendingPolls->second[endpoint];
            }
            auto reply = fixtures.find("get", endpoint, polls > 5 ? "paid" : "pending");
            if (!reply) return test::GatewayReply::empty(404);
            // Once paid, the member's list, where the waiting page lands, shows it paid too.
            if (polls > 5 && accounts->records) {
                const Json paid = Json::parse(reply->body, nullptr, false);
                const std::string module = endpoint.substr(0, endpoint.find('/'));
                if (auto listed = accounts->records->record(module, pendingId);
                    listed && paid.is_object() && paid.contains("message") && paid["message"].is_object()) {
                    (*listed)["paymentStatus"] = paid["message"].value("paymentStatus", std::string("paid"));
                    accounts->records->update(endpoint.substr(0, endpoint.rfind('/')), *listed);
                }
            }
            // The charge is for the record's own amount and falls due a few days from now.
            Json envelope = Json::parse(reply->body, nullptr, false);
            Json* charge = envelope.is_object() && envelope.contains("message") && envelope["message"].is_object()
                               ? &envelope["message"]
                               : nullptr;
            if (!charge || !charge->contains("lastTransaction") || !(*charge)["lastTransaction"].is_object()) return *reply;
            Json& last = (*charge)["lastTransaction"];
            if (charge->contains("amount")) last["amount"] = (*charge)["amount"];
            last["expiresAt"] = QDateTime::currentDateTimeUtc().addDays(3).toString(Qt::ISODate).toStdString();
            return test::GatewayReply::json(envelope);
        };
    };
    on("GET", "donation_detail/v1/find", settlingFind("donation_detail/v1/find", "dd-u01"));
    on("GET", "ticket_details/v1/find", settlingFind("ticket_details/v1/find", "td-u01"));
    // member: an order's admissions are its own: one per ticket it holds (none once its payment
    // did not stand), after the sample admissions, each with an id of the form the door's
    // scanner reads. An order the samples do not know keeps the admissions listed for it.
    on("GET", "ticket_detail_individual/v1/list-by-ticket-detail", [fixtures, accounts](const test::GatewayRequest& request) {
        const std::string endpoint = "ticket_detail_individual/v1/list-by-ticket-detail";
        const std::string orderId = request.param("id");
        const Json listed = fixtures.message(endpoint);
        const Json templates = listed.is_object() ? listed.value("items", Json::array()) : Json::array();
        Json items = Json::array();
        for (const Json& a : templates)
            if (a.value("ticketDetail", std::string()) == orderId) items.push_back(a);
        const std::optional<Json> order = accounts->records->record("ticket_details", orderId);
        if (items.empty() && order && !templates.empty()) {
            const std::string status = order->value("paymentStatus", std::string());
            const bool stood = status != "canceled" && status != "refunded" && status != "chargedback";
            const int count = stood && (*order)["numberOfTickets"].is_number_integer() ? (*order)["numberOfTickets"].get<int>() : 0;
            for (int i = 0; i < count; ++i) {
                Json a = templates.at(size_t(i) % templates.size());
                std::string hex = QCryptographicHash::hash(QByteArray::fromStdString(orderId + "/" + std::to_string(i)),
                                                           QCryptographicHash::Md5).toHex().toStdString();
                hex[12] = '4';
                hex[16] = '8';
                a["_id"] = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" + hex.substr(20, 12);
                a["ticketDetail"] = orderId;
                a.erase("validatedBy");
                items.push_back(std::move(a));
            }
        }
        const auto total = items.size();
        return test::GatewayReply::envelope(Json{{"items", std::move(items)}, {"totalCount", total}, {"totalPages", total ? 1 : 0}});
    });
    // member: a member's own lists answer only the signed-in member's id; another id (or no
    // session) gets an empty page. The sample lists stand for whoever is signed in.
    const auto ownList = [accounts](std::string endpoint) {
        return [accounts, endpoint](const test::GatewayRequest& request) {
            const std::string subject = subjectOfToken(request.header("Authorization"));
            if (subject.empty() || request.param("id") != subject)
                return GatewayReply::envelope(Json{{"items", Json::array()}, {"totalCount", 0}, {"totalPages", 0}});
            return accounts->records->answer(request, endpoint).value_or(test::GatewayReply::empty(404));
        };
    };
    on("GET", "donation_detail/v1/list-by-user", ownList("donation_detail/v1/list-by-user"));
    on("GET", "ticket_details/v1/list-by-user", ownList("ticket_details/v1/list-by-user"));

    on("POST", "/_sim/upload", [host, stored, accounts](const test::GatewayRequest& request) {
        const std::string slot = safeId(request.param("slot"));
        const auto bytes = filePart(request);
        std::lock_guard lock(stored->mutex);
        const auto issued = stored->issued.find(slot);
        if (issued == stored->issued.end()) return test::GatewayReply::text(403, "unknown upload slot");
        if (!bytes) return test::GatewayReply::text(400, "missing file part");
        const StoredFiles::Slot& asked = issued->second;
        stored->files[slot] = {asked.mimeType, *bytes};
        // The file's name closes the address, as the service's addresses end in the file's
        // extension; forms that check a picture's address by its extension accept it.
        const std::string name = asked.fileName.empty() ? request.param("filename") : asked.fileName;
        std::string url = "http://" + host + "/_sim/file?id=" + slot;
        if (!name.empty())
            url += "&name=" + QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
        // A file sent to the drive is one of its files from now on, and a photo sent to an
        // album's folder one of the album's; a record's attachment is neither.
        const bool toDrive = asked.kind == "cloud" && accounts->records;
        const bool toAlbum = asked.kind == "photo" && !asked.folder.empty();
        if (toDrive || toAlbum) {
            const std::string when = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
            const std::string type = QString::fromStdString(asked.mediaType).toUpper().toStdString();
            const bool picture = type == "IMAGE";
            Json file{{"createdDate", when}, {"id", slot}, {"updatedDate", when}, {"displayName", name},
                      {"hash", QCryptographicHash::hash(QByteArray::fromStdString(*bytes), QCryptographicHash::Md5)
                                   .toHex().toStdString()},
                      {"labels", Json::array()}, {"media", Json::object()}, {"mediaType", type},
                      {"operationStatus", "READY"}, {"parentFolderId", asked.folder},
                      {"isPrivate", request.param("isPrivate") == "true"}, {"siteId", "site-" + asked.church},
                      {"sizeInBytes", std::to_string(bytes->size())}, {"sourceUrl", ""}, {"state", "OK"},
                      {"thumbnailUrl", picture ? url : ""}, {"url", url}};
            if (toDrive) accounts->records->insert("cloud/v1", std::move(file));
            else stored->photos.insert(stored->photos.begin(), std::move(file));
        }
        return test::GatewayReply::json({{"file", {{"url", url}}}}, 201);
    });

    // explore: a deck holds the cards of its type; the feed's clips are served from the build.
    on("GET", "cards/v1/list", [fixtures](const GatewayRequest& r) {
        Json message = fixtures.message("cards/v1/list");
        const std::string type = r.param("type");
        Json kept = Json::array();
        for (const Json& card : message["items"])
            if (type.empty() || type == "null" || card.value("cardType", std::string()) == type) kept.push_back(card);
        message["items"] = kept;
        message["totalCount"] = kept.size();
        return GatewayReply::envelope(pageOf(message, r));
    });
    on("GET", "explore/v1/list", [fixtures, host](const GatewayRequest& r) {
        Json message = fixtures.message("explore/v1/list");
        for (Json& item : message["items"]) {
            const std::string kind = item.value("type", std::string()) == "short" ? "short" : "video";
            fill(item, {{"clip", "http://" + host + "/_sim/clip?name=" + kind}});
        }
        return GatewayReply::envelope(pageOf(message, r));
    });
    on("GET", "/_sim/clip", [](const test::GatewayRequest& request) {
        const std::string name = request.param("name");
        if (name != "short" && name != "video") return test::GatewayReply::empty(404);
        QFile clip(simClipsFolder() + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".mp4"));
        if (!clip.open(QIODevice::ReadOnly)) return test::GatewayReply::empty(404);
        return test::GatewayReply::text(200, clip.readAll().toStdString(), "video/mp4");
    });

    on("GET", "/_sim/picture", [](const test::GatewayRequest& request) {
        const std::string name = request.param("name");
        if (name.empty() || name.size() > 128) return test::GatewayReply::empty(404);
        return test::GatewayReply::text(200, pictureBytes(name), "image/png");
    });

    on("GET", "/_sim/audio", [](const test::GatewayRequest& request) {
        const std::string name = request.param("name");
        if (name.empty() || name.size() > 128) return test::GatewayReply::empty(404);
        return test::GatewayReply::text(200, audioBytes(name), "audio/wav");
    });

    on("GET", "/_sim/document", [](const test::GatewayRequest& request) {
        const std::string name = request.param("name");
        if (name.empty() || name.size() > 128) return test::GatewayReply::empty(404);
        return test::GatewayReply::text(200, documentBytes(name), "application/pdf");
    });

    // church: the outside bank-list service of the payment-account wizard, for
    // VELMAR_BANK_LIST_HOST pointed at the sample gateway.
    on("GET", "/api/banks/v1", [fixtures](const test::GatewayRequest&) {
        return fixtures.find("get", "banks/v1/list").value_or(test::GatewayReply::empty(404));
    });

    on("GET", "/_sim/file", [stored](const test::GatewayRequest& request) {
        std::lock_guard lock(stored->mutex);
        const auto it = stored->files.find(safeId(request.param("id")));
        if (it == stored->files.end()) return test::GatewayReply::empty(404);
        return test::GatewayReply::text(200, it->second.second, it->second.first);
    });
}

}  // namespace velmar::sim
