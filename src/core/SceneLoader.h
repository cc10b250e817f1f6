#pragma once

/// The names of the game's scenes.
namespace SceneLoader {

inline constexpr char CONTAINER[] = "Container";
inline constexpr char LOADER[] = "Loader";
inline constexpr char LOBBY[] = "Lobby";
inline constexpr char RECONNECT[] = "Reconnect";

/// Where the first scene lies in the source tree, for the build tools.
inline constexpr char CONATINER_PATH[] = "content/templates/scenes/Container.xml";

}  // namespace SceneLoader
