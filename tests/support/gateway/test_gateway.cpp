/*
 * Runs an HTTP server inside the process that gives scripted answers and records what it was
 * asked. The constructor routes the methods it registers to dispatch(), which copies the request,
 * records it, picks the handler for its method and path or else the fallback, and turns the
 * GatewayReply into a response. The GatewayReply factories only fill in fields; delays, drops and
 * slow bodies take effect in dispatch(). Server threads and test threads share the handlers, the
 * fallback and the record under m_mutex, while m_stopping tells bodies still being sent to give up
 * at shutdown.
 */
#include "tests/support/gateway/test_gateway.h"

#include <httplib.h>

#include <QByteArray>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

namespace velmar::test {

namespace {
// Ends, from the server's side, every connection this process accepted on address:port. The
// server's threads wait out their keep-alive time (5 s) on each connection a client keeps open,
// so without this every gateway's shutdown took five seconds. shutdown() leaves the descriptor
// to its thread, which sees the end of the stream and closes it.
void endAcceptedConnections(const std::string& address, int port) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    while (const dirent* entry = readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which are not numbers, and the descriptor of this directory listing
        // itself.
        if (end == entry->d_name || *end != '\0' || fd == dirfd(fds)) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        // Fails for a socket without a peer, so the listening socket is passed over.
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        char text[INET6_ADDRSTRLEN] = {};
        int localPort = 0;
        if (local.ss_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(&local);
            inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            localPort = ntohs(in->sin_port);
        } else if (local.ss_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(&local);
            inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            localPort = ntohs(in->sin6_port);
        } else {
            continue;
        }
        // Only the local end is compared. With the gateway on port 40000 and a client in this
        // process on 51000, the accepted socket matches and the client's own socket is left alone.
        if (localPort == port && address == text) shutdown(static_cast<int>(fd), SHUT_RDWR);
    }
    closedir(fds);
}

// The sizes are compared first so that std::equal cannot run past b; the casts are there because
// tolower is undefined for negative char values.
bool iequals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string GatewayRequest::header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (iequals(k, name)) return v;
    return {};
}

bool GatewayRequest::hasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return iequals(h.first, name); });
}

// For a repeated parameter this gives just one of its values; params holds them all.
std::string GatewayRequest::param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

// A body that is not valid JSON makes parse throw.
nlohmann::ordered_json GatewayRequest::json() const {
    if (body.empty()) return nullptr;
    return nlohmann::ordered_json::parse(body);
}

GatewayReply GatewayReply::json(const nlohmann::ordered_json& value, int status) {
    GatewayReply r;
    r.status = status;
    r.body = value.dump();
    return r;
}

// ordered_json keeps the keys in the order they are set, so "error" comes first in the text. A
// null extra adds no key.
GatewayReply GatewayReply::envelope(const nlohmann::ordered_json& message, const nlohmann::ordered_json& extra) {
    nlohmann::ordered_json j;
    j["error"] = false;
    j["message"] = message;
    if (!extra.is_null()) j["extra"] = extra;
    return json(j);
}

// With the default status of 200 the failure shows only in the body's "error": true.
GatewayReply GatewayReply::failure(const std::string& message, int status) {
    nlohmann::ordered_json j;
    j["error"] = true;
    j["message"] = message;
    return json(j, status);
}

GatewayReply GatewayReply::empty(int status) {
    GatewayReply r;
    r.status = status;
    return r;
}

GatewayReply GatewayReply::text(int status, const std::string& body, const std::string& contentType) {
    GatewayReply r;
    r.status = status;
    r.body = body;
    r.contentType = contentType;
    return r;
}

GatewayReply GatewayReply::transientFailure() {
    return text(500, R"({"error":"x-wix-function-user-error","message":"function failed"})", "application/json");
}

// Takes and returns the reply by value, so wrappers can be nested: delayed(envelope(true), 1200)
// keeps the envelope's status and body.
GatewayReply GatewayReply::delayed(GatewayReply reply, int delayMs) {
    reply.delayMs = delayMs;
    return reply;
}

// dispatch() returns before it looks at status, headers or body, so setting them on this reply has
// no effect; a delay still applies.
GatewayReply GatewayReply::dropped() {
    GatewayReply r;
    r.drop = true;
    return r;
}

GatewayReply GatewayReply::redirect(const std::string& location, int status) {
    // With a body of its own the reply's end is plain to the client, as a real server sends it.
    GatewayReply r = text(status, "Moved", "text/plain");
    r.headers.emplace_back("Location", location);
    return r;
}

GatewayReply GatewayReply::gzipped(GatewayReply reply) {
    z_stream z{};
    // 15 + 16: a gzip wrapper rather than a bare zlib stream.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib could not start");
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room to
    // complete; the string is then cut to the bytes written.
    std::string out(deflateBound(&z, reply.body.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(reply.body.data());
    z.avail_in = static_cast<uInt>(reply.body.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int done = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Checked after deflateEnd so that zlib's state is released before the throw as well.
    if (done != Z_STREAM_END) throw std::runtime_error("zlib could not compress the body");
    reply.body = std::move(out);
    reply.headers.emplace_back("Content-Encoding", "gzip");
    return reply;
}

GatewayReply GatewayReply::trickled(GatewayReply reply, int everyMs) {
    reply.trickleMs = everyMs;
    return reply;
}

GatewayReply GatewayReply::streamed(size_t bytes, const std::string& contentType) {
    GatewayReply reply;
    reply.contentType = contentType;
    reply.streamedBytes = bytes;
    return reply;
}

// Throws when the address or port cannot be bound. Returns only once the server is running, so a
// request can be sent straight away.
TestGateway::TestGateway(int port, const std::string& address)
    : m_server(std::make_unique<httplib::Server>()), m_address(address) {
    m_fallback = [](const GatewayRequest&) { return GatewayReply::empty(404); };
    auto handler = [this](const char* method) {
        return [this, method](const httplib::Request& req, httplib::Response& res) { dispatch(method, &req, &res); };
    };
    m_server->Get(".*", handler("GET"));
    m_server->Post(".*", handler("POST"));
    m_server->Put(".*", handler("PUT"));
    m_server->Delete(".*", handler("DELETE"));
    m_server->Patch(".*", handler("PATCH"));
    m_server->Options(".*", handler("OPTIONS"));
    // Replies go out unencoded unless a test encodes them: Qt 6.4 now and then crashes in its
    // brotli decoder on a reply that follows a redirect, and the server brotli-encodes whatever
    // the client accepts.
    m_server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        // This runs before routing, so Accept-Encoding is also absent from the headers that
        // handlers and the record see.
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_server->set_keep_alive_max_count(1000);
    // Without it a reply's second write waits for the client's delayed acknowledgement (~40 ms).
    m_server->set_tcp_nodelay(true);
    if (port == 0) {
        m_port = m_server->bind_to_any_port(m_address);
    } else {
        // Failure becomes -1 here so that the check below covers both ways of binding.
        m_port = m_server->bind_to_port(m_address, port) ? port : -1;
    }
    if (m_port <= 0) throw std::runtime_error("the gateway could not listen on " + m_address);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestGateway::~TestGateway() {
    // The order matters: the flag makes running content providers stop at their next call, ending
    // the connections wakes threads idling in keep-alive, and the join comes last because those
    // threads use this object's members. A handler or delay in progress is still waited for.
    m_stopping = true;
    m_server->stop();
    endAcceptedConnections(m_address, m_port);
    if (m_thread.joinable()) m_thread.join();
}

QString TestGateway::host() const { return QStringLiteral("%1:%2").arg(QString::fromStdString(m_address)).arg(m_port); }

QString TestGateway::baseUrl() const { return QStringLiteral("http://%1/_functions/").arg(host()); }

// "a/v1/b" becomes "/_functions/a/v1/b"; "/a" stays as it is. Registration and lookups both go
// through here, so they agree on the key.
std::string TestGateway::normalise(const std::string& path) {
    return path.rfind('/', 0) == 0 ? path : "/_functions/" + path;
}

// May be called while the server is answering: dispatch() copies the handler under the same lock,
// so a request already under way finishes with the old one.
void TestGateway::on(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[{method, normalise(path)}] = std::move(handler);
}

void TestGateway::reply(const std::string& method, const std::string& path, GatewayReply reply) {
    on(method, path, [reply](const GatewayRequest&) { return reply; });
}

void TestGateway::replySequence(const std::string& method, const std::string& path,
                                std::vector<GatewayReply> replies) {
    // dispatch() copies the handler for each request, so the list and the counter sit behind
    // shared pointers; a counter held by value would start from 0 in every copy.
    auto shared = std::make_shared<std::vector<GatewayReply>>(std::move(replies));
    auto next = std::make_shared<std::atomic<size_t>>(0);
    on(method, path, [shared, next](const GatewayRequest&) {
        // With two replies the calls use index 0, 1, 1 and so on. The counter is atomic because
        // several server threads may ask at once.
        const size_t i = std::min(next->fetch_add(1), shared->size() - 1);
        return (*shared)[i];
    });
}

void TestGateway::clearHandlers() {
    std::lock_guard lock(m_mutex);
    m_handlers.clear();
}

void TestGateway::setFallback(Handler handler) {
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

// Returns a copy, since server threads may append to the record as soon as the lock is released.
std::vector<GatewayRequest> TestGateway::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Matches the path alone: requests of any method count, whatever their query.
std::vector<GatewayRequest> TestGateway::requestsTo(const std::string& path) const {
    const std::string full = normalise(path);
    std::lock_guard lock(m_mutex);
    std::vector<GatewayRequest> out;
    for (const auto& r : m_requests)
        if (r.path == full) out.push_back(r);
    return out;
}

size_t TestGateway::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

GatewayRequest TestGateway::lastRequest() const {
    std::lock_guard lock(m_mutex);
    return m_requests.empty() ? GatewayRequest{} : m_requests.back();
}

void TestGateway::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Changes the environment of the whole process, so call it before the code under test reads the
// variable.
void TestGateway::useForThisProcess() const { qputenv("VELMAR_GATEWAY_HOST", host().toUtf8()); }

// Runs on the server's threads, possibly several at once, so anything shared is touched under the
// lock or is atomic.
void TestGateway::dispatch(const std::string& method, const void* rawReq, void* rawRes) {
    const auto& req = *static_cast<const httplib::Request*>(rawReq);
    auto& res = *static_cast<httplib::Response*>(rawRes);

    GatewayRequest r;
    r.method = method;
    r.path = req.path;
    r.body = req.body;
    for (const auto& [name, f] : req.files) r.files.emplace(name, GatewayRequest::Part{f.filename, f.content_type, f.content});
    const auto q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [k, v] : req.params) r.params.emplace(k, v);
    // httplib keeps headers in a sorted map; the order sent is not kept by it.
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);

    Handler handler;
    {
        // The lock covers only recording and lookup. The handler and the delay run outside it, so
        // a slow answer does not hold up other requests and a handler may call on() or requests()
        // without deadlock.
        std::lock_guard lock(m_mutex);
        if (m_recording) m_requests.push_back(r);
        auto it = m_handlers.find({method, r.path});
        handler = it != m_handlers.end() ? it->second : m_fallback;
    }
    GatewayReply reply = handler(r);
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    if (reply.drop) {
        // A content provider that gives up makes the server close the connection mid-reply.
        res.set_content_provider(
            1024, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name.c_str(), value);
    // A body sent as it stands: one already encoded (the server would compress it again), or
    // one that trickles.
    const bool encoded = std::any_of(reply.headers.begin(), reply.headers.end(),
                                     [](const auto& h) { return iequals(h.first, "Content-Encoding"); });
    if ((reply.trickleMs > 0 || encoded) && !reply.body.empty()) {
        // The provider is called after this function has returned, so it shares ownership of the
        // body instead of referring to the local reply.
        auto body = std::make_shared<std::string>(reply.body);
        const int every = reply.trickleMs;
        res.set_content_provider(body->size(), reply.contentType.c_str(),
                                 [this, body, every](size_t offset, size_t length, httplib::DataSink& sink) {
                                     if (every > 0) std::this_thread::sleep_for(std::chrono::milliseconds(every));
                                     if (m_stopping) return false;
                                     // While trickling, each call writes one byte and the next
                                     // offset follows from it: five bytes at 100 ms take about 500
                                     // ms. Otherwise all that is asked for goes out at once.
                                     return sink.write(body->data() + offset, every > 0 ? 1 : length);
                                 });
        return;
    }
    if (reply.streamedBytes > 0) {
        const size_t total = reply.streamedBytes;
        res.set_chunked_content_provider(reply.contentType, [this, total](size_t offset, httplib::DataSink& sink) {
            // One block serves all streamed replies, so size costs no memory. For 150000 bytes the
            // writes are 65536, 65536 and 18928, then done() ends the chunked body.
            static const std::string piece(64 * 1024, 'x');
            if (m_stopping) return false;
            if (offset >= total) {
                sink.done();
                return true;
            }
            return sink.write(piece.data(), std::min(piece.size(), total - offset));
        });
        return;
    }
    // Must follow the streamed case, whose body is empty too.
    if (reply.body.empty()) return;
    // httplib cuts the body to a requested range but sends the status it is given; a player
    // that seeks or plays again asks for a range and gives up on a 200.
    if (reply.status == 200 && !req.ranges.empty()) res.status = 206;
    res.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace velmar::test
