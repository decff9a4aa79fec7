// Arbitrary reply text through the drive's readers: both cursor-page forms of folders and
// files, a created folder and the upload addresses. Failures must be exceptions the page can
// show; anything else (crash, sanitizer report) is a fault.
#include "core/features/cloud/data/usecase/remote_cloud_use_cases.h"
#include "core/features/cloud/data/usecase/remote_upload_url.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

namespace {
template <typename F>
void tolerate(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(data, data + size, nullptr, false);
    if (reply.is_discarded()) return 0;
    tolerate([&] { (void)MediaPageOf<CloudFolder>::convert(reply); });
    tolerate([&] {
        const ListResponseMedia<CloudFile> page = MediaPageOf<CloudFile>::convert(reply);
        for (const CloudFile& file : page.items) {
            (void)file.toString();
            (void)CloudFile::fromMap(file.toMap());
        }
    });
    tolerate([&] { (void)CloudFolder::fromMap(RecordOf<CloudFolder>::convert(reply).toMap()); });
    tolerate([&] { (void)UploadSlotsOf::convert(reply); });
    return 0;
}
