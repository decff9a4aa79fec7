#include "sim_handlers.h"

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

namespace velmar::sim {

namespace {

using Json = nlohmann::ordered_json;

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

struct StoredFiles {
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, std::string>> files;  // slot -> (mime type, bytes)
    std::map<std::string, std::string> slotTypes;                      // slot -> mime type asked for
};

}  // namespace

void registerSimHandlers(test::TestGateway& gateway, const test::FixtureStore& fixtures) {
    auto stored = std::make_shared<StoredFiles>();
    const std::string host = gateway.host().toStdString();

    // The upload addresses point back at this gateway, so a picked file really uploads.
    gateway.on("POST", "cloud/v1/get-upload-url", [fixtures, host, stored](const test::GatewayRequest& request) {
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
                stored->slotTypes[id] = file.value("mimeType", std::string("application/octet-stream"));
                out.push_back(one);
            }
        }
        return test::GatewayReply::envelope(out);
    });

    gateway.on("POST", "/_sim/upload", [host, stored](const test::GatewayRequest& request) {
        const std::string slot = safeId(request.param("slot"));
        const auto bytes = filePart(request);
        std::lock_guard lock(stored->mutex);
        const auto type = stored->slotTypes.find(slot);
        if (type == stored->slotTypes.end()) return test::GatewayReply::text(403, "unknown upload slot");
        if (!bytes) return test::GatewayReply::text(400, "missing file part");
        stored->files[slot] = {type->second, *bytes};
        return test::GatewayReply::json({{"file", {{"url", "http://" + host + "/_sim/file?id=" + slot}}}}, 201);
    });

    gateway.on("GET", "/_sim/file", [stored](const test::GatewayRequest& request) {
        std::lock_guard lock(stored->mutex);
        const auto it = stored->files.find(safeId(request.param("id")));
        if (it == stored->files.end()) return test::GatewayReply::empty(404);
        return test::GatewayReply::text(200, it->second.second, it->second.first);
    });
}

}  // namespace velmar::sim
