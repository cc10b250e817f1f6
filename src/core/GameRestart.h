#pragma once

/// The in-process restart: the running game is torn down and started again from its first scene.
class GameRestart {
public:
    virtual ~GameRestart() = default;

    /// Only plain singletons live on.
    virtual void Reconnect() = 0;
};
