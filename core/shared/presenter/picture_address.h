#pragma once

namespace velmar::presenter {

// The program's own pictures are addressed "image://picture/<resource path>" and served by
// PictureProvider (picture_provider.h); this header is for those who only need the address.
inline constexpr const char kPictureHost[] = "picture";

}  // namespace velmar::presenter
