#pragma once

/// How the game finds out that it reaches its server: a GET of this path, below the base address, gives this text.
namespace Probe {

inline constexpr char Path[] = "/ping";
inline constexpr char Answer[] = "quillmara";

}  // namespace Probe
