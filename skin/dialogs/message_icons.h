// The icons of the message kinds that the skin engine carries: the PNG bytes
// of skin/dialogs/icons, each kind at 32 and 64 pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace skin {

// The bytes of the icon file of that name ("message-error-32.png"), empty
// for a name the engine carries none of.
std::span<const std::uint8_t> MessageIconPicture(std::string_view fileName);

}  // namespace skin
