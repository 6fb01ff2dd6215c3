// Builders for the expected bytes of the player data files.
#pragma once

#include <cstdint>
#include <string>

namespace filebytes {

inline std::string u32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

inline std::string boolean(bool b) { return std::string(1, b ? '\1' : '\0'); }

// A length-prefixed string record with its terminating zero; four zeros when empty.
inline std::string str(const std::string& s) {
    if (s.empty()) return u32(0);
    return u32(static_cast<std::uint32_t>(s.size() + 1)) + s + std::string(1, '\0');
}

inline std::string zeros(std::size_t n) { return std::string(n, '\0'); }

}  // namespace filebytes
