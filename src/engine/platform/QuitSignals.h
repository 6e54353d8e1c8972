#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, the terminal or the session closing) turned into a
// request that the loop takes at the end of its frame, so that the game can save before it quits,
// instead of the process ending at once. While one lives, these signals only note themselves; the
// handlers before it come back when it goes. One at a time per process.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that came since the last call, or 0.
    int take();
};

}  // namespace engine
