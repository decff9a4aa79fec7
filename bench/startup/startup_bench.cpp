// Times what a user waits for against the minimal window's first frame, alternating the
// programs: Velmar's first frame (signed out), and a signed-in cold start until "/home" draws
// the church list from the sample gateway. Each is timed to the frame that shows what it waits
// for (the moment the program writes to its mark file) and to its exit; prints the medians, the
// ratios and each one's peak memory. Every run uses private folders; the stored session lives
// in a Secret Service of the benchmark's own, inside its own D-Bus session.
//   velmar-bench-startup [runs=10] [folder of an earlier build]
// With an earlier build's folder, its Velmar joins the same alternation, so a change is
// measured before and after in one run. With VELMAR_BENCH_STEPS=1 each Velmar run also writes
// its start's timing marks (VELMAR_STARTUP_TRACE), and the median moment and resident memory of
// each step are printed after the figures. A run that fails is counted and left out of the figures;
// the benchmark then ends with status 1. VELMAR_BENCH_UNDER="<command> <arguments>" starts each
// Velmar run under that command (a profiler: scripts/startup-order), the minimal window as it is.
#include "plugins/preferences/preferences_plugin.h"
#include "plugins/secure_store/secure_store_plugin.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
// The sample gateway's demo account, as the program stores it after signing in.
constexpr const char* kStoredUser =
    R"({"_id":"user-demo-001","name":"Ana Souza","status":"active","email":"demo@velmar.app",)"
    R"("phone":"+5511987654321","username":"user-demo-001","_owner":"user-demo-001","visibility":true,)"
    R"("isEmailVerified":true})";
// What "/home" names its church list.
constexpr const char* kChurchListName = "churchesView";
constexpr int kRunTimeoutSeconds = 60;

struct Run {
    double ms = 0;       // to the exit
    double shownMs = -1; // to the frame awaited; -1 when the program wrote no mark
    long peakKb = 0;
    bool ok = false;
    std::string failure;  // how a run that is not ok ended
    // The start's marks in the order written: step, ms from the start, resident KiB then.
    struct Step {
        std::string name;
        double ms;
        long kb;
    };
    std::vector<Step> steps;
};

// A program and the environment it is started with (NAME=value, on top of this process's own).
struct Program {
    std::string label;
    std::string path;
    std::vector<std::string> env;
    bool velmar = true;  // started under VELMAR_BENCH_UNDER when it is set
};

// The words of VELMAR_BENCH_UNDER, split at spaces.
std::vector<std::string> commandUnder() {
    std::vector<std::string> words;
    const char* under = getenv("VELMAR_BENCH_UNDER");
    for (const QString& w : QString::fromLocal8Bit(under ? under : "").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words.push_back(w.toStdString());
    return words;
}

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> out = overrides;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&](const std::string& o) { return o.rfind(name + "=", 0) == 0; });
        if (!replaced) out.push_back(entry);
    }
    return out;
}

// The steady clock's reading the program wrote, in nanoseconds since the clock's start.
std::optional<long long> readMark(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    bool ok = false;
    const long long ns = file.readAll().trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(ns) : std::nullopt;
}

// The lines "<steady ns> <resident KiB> <step>" a traced start wrote.
std::vector<Run::Step> readSteps(const std::string& path, std::chrono::steady_clock::time_point start) {
    std::vector<Run::Step> steps;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return steps;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() < 3) continue;
        bool ok = false;
        const long long ns = fields[0].toLongLong(&ok);
        if (!ok) continue;
        const auto at = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(ns));
        QByteArray name = fields[2];
        for (qsizetype i = 3; i < fields.size(); ++i) name += ' ' + fields[i];
        steps.push_back({name.toStdString(), std::chrono::duration<double, std::milli>(at - start).count(),
                         fields[1].toLong()});
    }
    return steps;
}

Run runOnce(const Program& program, const std::string& markPath, const std::string& tracePath) {
    Run run;
    std::remove(markPath.c_str());
    std::vector<std::string> overrides = program.env;
    overrides.push_back("VELMAR_SHOWN_MARK=" + markPath);
    if (!tracePath.empty()) {
        std::remove(tracePath.c_str());
        overrides.push_back("VELMAR_STARTUP_TRACE=" + tracePath);
    }
    std::vector<std::string> env = mergedEnvironment(overrides);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = program.velmar ? commandUnder() : std::vector<std::string>{};
    words.push_back(program.path);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // The programs' own console output would mix with the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    // A command to start it under is looked for on the PATH.
    const int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;

    // A run that never reaches what it waits for is ended rather than hanging the benchmark.
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(kRunTimeoutSeconds), [&] { return finished; }))
            kill(pid, SIGKILL);
    });
    int status = 0;
    rusage usage{};
    const bool waited = wait4(pid, &status, 0, &usage) == pid;
    const auto end = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    ended.notify_one();
    watchdog.join();
    if (!waited) {
        run.failure = "not awaited";
        return run;
    }
    run.ms = std::chrono::duration<double, std::milli>(end - start).count();
    if (const auto mark = readMark(markPath)) {
        const auto shown = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(*mark));
        run.shownMs = std::chrono::duration<double, std::milli>(shown - start).count();
    }
    run.peakKb = usage.ru_maxrss;
    if (!tracePath.empty()) run.steps = readSteps(tracePath, start);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status))
        run.failure = WTERMSIG(status) == SIGKILL && run.ms >= kRunTimeoutSeconds * 1000.0
            ? "ended after " + std::to_string(kRunTimeoutSeconds) + " s"
            : "signal " + std::to_string(WTERMSIG(status));
    else if (!run.ok)
        run.failure = "exit code " + std::to_string(WEXITSTATUS(status));
    return run;
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "velmar-bench-startup: %s\n", qPrintable(why));
    std::exit(1);
}

// Starts again inside a D-Bus session of its own, so the Secret Service it starts is private.
void reenterInOwnSession(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("VELMAR_BENCH_IN_SESSION")) return;
    setenv("VELMAR_BENCH_IN_SESSION", "1", 1);
    std::vector<char*> args{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("dbus-run-session", args.data());
    fail(QStringLiteral("dbus-run-session is needed (package dbus): %1").arg(QString::fromLocal8Bit(strerror(errno))));
}

void startSecretService(const QString& base) {
    QProcess keyring;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), base);
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(base).filePath(QStringLiteral("keyrings")));
    keyring.setProcessEnvironment(env);
    keyring.start(QStringLiteral("gnome-keyring-daemon"),
                  {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!keyring.waitForStarted()) fail(QStringLiteral("gnome-keyring-daemon could not be started"));
    keyring.write("velmar-bench");
    keyring.closeWriteChannel();
    // It forks into the background; the parent ends once the daemon answers.
    if (!keyring.waitForFinished(20000) || keyring.exitCode() != 0)
        fail(QStringLiteral("gnome-keyring-daemon did not start"));
}

// A token the program takes as valid for a day (the sample gateway does not check them).
QString benchToken(const char* kind) {
    const auto part = [](const QByteArray& data) {
        return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QJsonObject payload{{QStringLiteral("sub"), QStringLiteral("user-demo-001")},
                              {QStringLiteral("kind"), QLatin1String(kind)},
                              {QStringLiteral("exp"), QDateTime::currentSecsSinceEpoch() + 24 * 3600}};
    return QString::fromLatin1(part(R"({"alg":"HS256","typ":"JWT"})") + '.' +
                               part(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + '.' + part("bench"));
}

// The stored session of a signed-in user: the user in the preferences, the tokens in the
// secure store, both written by the program's own plug-ins.
void storeSession() {
    velmar::plugins::PreferencesPlugin preferences;
    velmar::plugins::SecureStorePlugin secure;
    try {
        QCoro::waitFor(preferences.handle(QStringLiteral("set"), QVariantMap{{QStringLiteral("key"), QStringLiteral("user")},
                                                                             {QStringLiteral("value"), QString::fromUtf8(kStoredUser)}}));
        for (const char* key : {"accessToken", "refreshToken"}) {
            QCoro::waitFor(secure.handle(QStringLiteral("write"), QVariantMap{{QStringLiteral("key"), QLatin1String(key)},
                                                                              {QStringLiteral("value"), benchToken(key)}}));
        }
    } catch (const std::exception& e) {
        fail(QStringLiteral("the stored session could not be written: %1").arg(QString::fromUtf8(e.what())));
    }
}

// The sample gateway on a free port; returns its host:port.
QString startGateway(QProcess& gateway, const QString& program) {
    gateway.start(program, {QStringLiteral("--port"), QStringLiteral("0")});
    if (!gateway.waitForStarted()) fail(QStringLiteral("%1 could not be started").arg(program));
    static const QRegularExpression address(QStringLiteral("http://(127\\.0\\.0\\.1:\\d+)/"));
    QByteArray out;
    while (gateway.waitForReadyRead(20000)) {
        out += gateway.readAllStandardOutput();
        const auto match = address.match(QString::fromLatin1(out));
        if (match.hasMatch()) return match.captured(1);
    }
    fail(QStringLiteral("the sample gateway did not say where it listens"));
}

std::vector<std::string> folders(const QDir& base, const QString& name) {
    std::vector<std::string> env;
    for (const char* kind : {"config", "data", "cache"}) {
        const QString path = base.filePath(name + QLatin1Char('/') + QLatin1String(kind));
        base.mkpath(path);
        env.push_back(std::string("XDG_") + QByteArray(kind).toUpper().toStdString() + "_HOME=" + path.toStdString());
    }
    return env;
}

// A failed run is not measured but counted, so one crash does not lose the others' figures.
struct Series {
    std::vector<double> times;
    std::vector<double> shown;  // of the runs that wrote a mark
    std::vector<long> peaks;
    std::vector<std::string> failures;
    bool measured() const { return !times.empty(); }
    double medianMs() const { return median(times); }
    bool marked() const { return !shown.empty(); }
    double medianShownMs() const { return median(shown); }
    double peakMiB() const { return *std::max_element(peaks.begin(), peaks.end()) / 1024.0; }
    // Each step's moments and resident memory over the runs, steps in the order first seen
    // (a step marked twice in one run counts its first time).
    std::vector<std::string> stepOrder;
    std::map<std::string, std::vector<double>> stepMs;
    std::map<std::string, std::vector<long>> stepKb;
    void addSteps(const std::vector<Run::Step>& steps) {
        std::map<std::string, bool> seen;
        for (const Run::Step& s : steps) {
            if (seen[s.name]) continue;
            seen[s.name] = true;
            if (!stepMs.count(s.name)) stepOrder.push_back(s.name);
            stepMs[s.name].push_back(s.ms);
            stepKb[s.name].push_back(s.kb);
        }
    }
};

// Per step: its median moment, the time since the step before it and the median resident memory.
void printSteps(const std::string& label, const Series& s) {
    if (s.stepOrder.empty()) return;
    std::vector<std::pair<double, std::string>> order;
    for (const std::string& name : s.stepOrder) order.push_back({median(s.stepMs.at(name)), name});
    std::stable_sort(order.begin(), order.end());
    std::printf("\n%s, steps (median from the start; + since the step before; resident memory):\n", label.c_str());
    double previous = 0;
    for (const auto& [ms, name] : order) {
        std::printf("  %-44s %7.1f ms  +%6.1f ms  %6.1f MiB  (%zu runs)\n", name.c_str(), ms, ms - previous,
                    median(s.stepKb.at(name)) / 1024.0, s.stepMs.at(name).size());
        previous = ms;
    }
}
}  // namespace

int main(int argc, char** argv) {
    reenterInOwnSession(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QDir here(QCoreApplication::applicationDirPath());
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    QTemporaryDir scratch;
    if (!scratch.isValid()) fail(QStringLiteral("no temporary folder"));
    const QDir base(scratch.path());
    base.mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(base.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", qPrintable(base.filePath(QStringLiteral("runtime"))), 1);
    startSecretService(scratch.path());

    const std::vector<std::string> signedOut = folders(base, QStringLiteral("signed-out"));
    std::vector<std::string> signedIn = folders(base, QStringLiteral("signed-in"));
    for (const std::string& e : signedIn) {
        const auto at = e.find('=');
        setenv(e.substr(0, at).c_str(), e.substr(at + 1).c_str(), 1);
    }
    storeSession();

    QProcess gateway;
    const QString host = startGateway(gateway, here.filePath(QStringLiteral("velmar-gateway-sim")));
    signedIn.push_back("VELMAR_GATEWAY_HOST=" + host.toStdString());
    signedIn.push_back("VELMAR_CONNECTIVITY_HOST=127.0.0.1");
    signedIn.push_back(std::string("VELMAR_CLOSE_WHEN_SHOWN=") + kChurchListName);
    std::vector<std::string> firstFrame = signedOut;
    firstFrame.push_back("VELMAR_CLOSE_AFTER_FIRST_FRAME=1");

    const std::string velmar = here.filePath(QStringLiteral("Velmar")).toStdString();
    std::vector<Program> programs{
        {"minimal window", here.filePath(QStringLiteral("velmar-bench-minimal")).toStdString(), signedOut, false},
        {"Velmar, first frame", velmar, firstFrame},
        {"Velmar, signed in to \"/home\"", velmar, signedIn},
    };
    if (argc > 2) {
        const std::string earlier = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("Velmar")).toStdString();
        if (access(earlier.c_str(), X_OK) != 0) fail(QStringLiteral("no Velmar in %1").arg(QString::fromLocal8Bit(argv[2])));
        // Its own libraries first: a build from before they found each other beside themselves
        // ($ORIGIN) names the folder it was built in, which now holds this build's.
        const std::string own = "LD_LIBRARY_PATH=" + QDir(QString::fromLocal8Bit(argv[2])).absolutePath().toStdString();
        auto withOwn = [&own](std::vector<std::string> env) {
            env.push_back(own);
            return env;
        };
        programs.push_back({"earlier Velmar, first frame", earlier, withOwn(firstFrame)});
        programs.push_back({"earlier Velmar, \"/home\"", earlier, withOwn(signedIn)});
    }

    const std::string markPath = base.filePath(QStringLiteral("shown-mark")).toStdString();
    const bool traced = !qEnvironmentVariableIsEmpty("VELMAR_BENCH_STEPS");
    const std::string tracePath = traced ? base.filePath(QStringLiteral("start-trace")).toStdString() : std::string();
    // One unmeasured start each, so all meet the same warm file and shader caches.
    std::vector<Series> series(programs.size());
    for (size_t k = 0; k < programs.size(); ++k) {
        const Run r = runOnce(programs[k], markPath, k == 0 ? std::string() : tracePath);
        if (r.ok) continue;
        // Without the baseline no figure means anything.
        if (k == 0) fail(QStringLiteral("the minimal window did not start and close cleanly (%1)").arg(QString::fromStdString(r.failure)));
        series[k].failures.push_back(r.failure);
    }
    for (int i = 0; i < runs; ++i) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t which = (k + size_t(i)) % programs.size();
            const Run r = runOnce(programs[which], markPath, which == 0 ? std::string() : tracePath);
            if (!r.ok) {
                series[which].failures.push_back(r.failure);
                continue;
            }
            series[which].times.push_back(r.ms);
            if (r.shownMs >= 0) series[which].shown.push_back(r.shownMs);
            series[which].peaks.push_back(r.peakKb);
            series[which].addSteps(r.steps);
        }
    }
    gateway.terminate();
    gateway.waitForFinished();

    const char* platform = getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "display";
    std::printf("platform:          %s, %d runs each (alternating)\n", platform, runs);
    for (size_t k = 0; k < programs.size(); ++k) {
        if (series[k].measured() && series[k].marked())
            std::printf("%-40s median shown %7.1f ms, closed %7.1f ms, peak memory %6.1f MiB\n",
                        (programs[k].label + ":").c_str(), series[k].medianShownMs(), series[k].medianMs(),
                        series[k].peakMiB());
        else if (series[k].measured())
            std::printf("%-40s median shown     (no mark), closed %7.1f ms, peak memory %6.1f MiB\n",
                        (programs[k].label + ":").c_str(), series[k].medianMs(), series[k].peakMiB());
        else
            std::printf("%-40s no clean run\n", (programs[k].label + ":").c_str());
    }
    const Series& m = series[0];
    if (!m.measured()) fail(QStringLiteral("the minimal window did not close cleanly in any run"));
    // Every Velmar time against the minimal window's, shown against shown and closed against
    // closed; memory against its peak.
    for (size_t k = 1; k < programs.size(); ++k) {
        if (!series[k].measured()) continue;
        char shown[16] = "-";
        if (series[k].marked() && m.marked())
            std::snprintf(shown, sizeof shown, "%.2fx", series[k].medianShownMs() / m.medianShownMs());
        std::printf("%-40s shown %s, closed %.2fx, memory %.2fx\n", (programs[k].label + " / minimal:").c_str(),
                    shown, series[k].medianMs() / m.medianMs(), series[k].peakMiB() / m.peakMiB());
    }
    for (size_t k = 1; k < programs.size(); ++k) printSteps(programs[k].label, series[k]);
    bool clean = true;
    for (size_t k = 0; k < programs.size(); ++k) {
        if (series[k].failures.empty()) continue;
        clean = false;
        std::string how;
        for (const std::string& f : series[k].failures) how += (how.empty() ? "" : ", ") + f;
        std::printf("%-40s %zu run(s) failed, warm-up included: %s\n", (programs[k].label + ":").c_str(),
                    series[k].failures.size(), how.c_str());
    }
    return clean ? 0 : 1;
}
