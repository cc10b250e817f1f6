#pragma once

/// The live event that the server has scheduled.
struct EventInfo {
    int seq = 0;
    /// The `eEventType` of the event, and of its skin (0 for none).
    int id = 0;
    int skin_id = 0;
    /// In Unix seconds.
    double start_time = 0;
    double end_time = 0;
};
