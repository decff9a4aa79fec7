#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace velmar::test {

// One request as the gateway received it.
struct GatewayRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // "/_functions/auth/v1/login"
    std::string query;   // the raw query text, as sent ("origin=app&skip=0")
    std::multimap<std::string, std::string> params;  // the decoded query parameters
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string body;
    // The parts of a multipart/form-data body, by field name (the body itself is then empty).
    struct Part {
        std::string filename, contentType, content;
    };
    std::multimap<std::string, Part> files;

    std::string header(const std::string& name) const;  // case-insensitive; "" when absent
    bool hasHeader(const std::string& name) const;
    std::string param(const std::string& name) const;   // "" when absent
    nlohmann::ordered_json json() const;                // the body parsed (null when empty)
};

// What the gateway answers.
struct GatewayReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;          // wait this long before answering (time-outs)
    bool drop = false;        // close the connection without a complete reply
    int trickleMs = 0;        // send the body one byte at a time, this far apart
    size_t streamedBytes = 0; // instead of body: this many bytes made as they go, sent chunked
    std::vector<std::pair<std::string, std::string>> headers;  // sent besides the content type

    static GatewayReply json(const nlohmann::ordered_json& value, int status = 200);
    // The service's envelope: {"error": false, "message": ...} (plus "extra" when given).
    static GatewayReply envelope(const nlohmann::ordered_json& message,
                                 const nlohmann::ordered_json& extra = nullptr);
    static GatewayReply failure(const std::string& message, int status = 200);
    static GatewayReply empty(int status);
    static GatewayReply text(int status, const std::string& body, const std::string& contentType = "text/plain");
    // The gateway's transient function failure: a 500 whose body carries its marker.
    static GatewayReply transientFailure();
    static GatewayReply delayed(GatewayReply reply, int delayMs);
    static GatewayReply dropped();
    // A redirect to location (a path on this gateway or a whole URL elsewhere).
    static GatewayReply redirect(const std::string& location, int status = 302);
    // The same reply with its body gzip-compressed and marked so.
    static GatewayReply gzipped(GatewayReply reply);
    static GatewayReply trickled(GatewayReply reply, int everyMs);
    // A large file held nowhere whole, without a length announced.
    static GatewayReply streamed(size_t bytes, const std::string& contentType = "application/octet-stream");
};

// An HTTP server on 127.0.0.1 with an ephemeral port, answering by method and path,
// keeping every request it receives. Handlers run on the server's threads.
class TestGateway {
public:
    using Handler = std::function<GatewayReply(const GatewayRequest&)>;

    // port 0: an ephemeral port. address: any loopback address ("127.0.0.2" is another host).
    explicit TestGateway(int port = 0, const std::string& address = "127.0.0.1");
    ~TestGateway();
    TestGateway(const TestGateway&) = delete;
    TestGateway& operator=(const TestGateway&) = delete;

    int port() const { return m_port; }
    QString host() const;     // "<address>:<port>", the value for VELMAR_GATEWAY_HOST
    QString baseUrl() const;  // "http://127.0.0.1:<port>/_functions/"

    // Path relative to "/_functions/" ("auth/v1/login"), or absolute when it starts with "/".
    // A later handler for the same method and path replaces the earlier one.
    void on(const std::string& method, const std::string& path, Handler handler);
    void reply(const std::string& method, const std::string& path, GatewayReply reply);
    // Answers in turn with each reply; the last one repeats.
    void replySequence(const std::string& method, const std::string& path, std::vector<GatewayReply> replies);
    // Answers what no handler takes (default: 404 with an empty body).
    void setFallback(Handler handler);
    // Drops every endpoint's own handler: each request goes to the fallback again.
    void clearHandlers();

    std::vector<GatewayRequest> requests() const;
    std::vector<GatewayRequest> requestsTo(const std::string& path) const;
    size_t requestCount() const;
    GatewayRequest lastRequest() const;
    void clearRequests();
    // The sample gateway keeps no record of what it serves.
    void setRecording(bool on) { m_recording = on; }
    // Points the program at this gateway (sets VELMAR_GATEWAY_HOST for this process).
    void useForThisProcess() const;

private:
    static std::string normalise(const std::string& path);
    void dispatch(const std::string& method, const void* req, void* res);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::string m_address;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Handler> m_handlers;
    Handler m_fallback;
    std::vector<GatewayRequest> m_requests;
    std::atomic<bool> m_recording{true};
};

}  // namespace velmar::test
