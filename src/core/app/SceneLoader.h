#pragma once

/// The names of the game's scenes.
namespace SceneLoader {

inline constexpr char CONTAINER[] = "Container";
inline constexpr char LOADER[] = "Loader";
inline constexpr char LOBBY[] = "Lobby";
inline constexpr char RECONNECT[] = "Reconnect";

}  // namespace SceneLoader
