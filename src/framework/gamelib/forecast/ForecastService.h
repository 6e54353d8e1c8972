#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "gamelib/forecast/Forecast.h"

// Runs forecasts off the display path: on worker threads of its own (of a lower priority than the
// game's, where the platform allows, so a display frame goes first), or, where there are no
// threads (the browser), in slices the host runs once per display frame. A forecast is handed in
// made (its snapshot taken on the game's thread) and belongs to the service from then on; its
// result comes back as a copy the game's thread may read at any time: first when its chart is
// done, last when it is finished. Forecasts whose chart is not done go first, oldest first, so a
// long look for a price never holds up a chart.
class ForecastService {
public:
    enum class Mode { WORKER_THREAD, SLICED };
    // Two workers: a board's "as is" and "with this action" are ready together.
    static constexpr int WORKERS = 2;
    using Ticket = std::uint64_t;

    // The browser build has no threads.
    static Mode platformMode();

    // `now` times the slices (injected by tests).
    explicit ForecastService(Mode mode, Forecast::SteadyNow now = steadyNow());
    // Stops the worker; forecasts not finished are dropped.
    ~ForecastService();
    ForecastService(const ForecastService&) = delete;
    ForecastService& operator=(const ForecastService&) = delete;

    Mode mode() const { return mode_; }
    Ticket submit(std::unique_ptr<Forecast> forecast);
    // Drops the forecast (running or not) and its result; an unknown ticket changes nothing.
    void cancel(Ticket ticket);
    // The latest result of the ticket: none until its chart is done.
    std::shared_ptr<const ForecastResult> result(Ticket ticket) const;
    // SLICED: runs forecasts on the calling thread until none is left or the budget is used; one
    // slice may overrun by the frames between two looks at the clock. WORKER_THREAD: nothing.
    void runSlice(std::chrono::nanoseconds budget);
    // Until the ticket's forecast is finished or dropped. SLICED runs it on the calling thread.
    void wait(Ticket ticket);
    // Forecasts handed in and neither finished nor dropped.
    std::size_t pending() const;

    static Forecast::SteadyNow steadyNow();

    // What a worker runs of one forecast before it looks for newer work.
    static constexpr std::chrono::milliseconds WORKER_SLICE{2};
    // Less than this left of a slice starts no other forecast.
    static constexpr std::chrono::microseconds MIN_SLICE{250};

private:
    struct Job {
        Ticket ticket;
        std::unique_ptr<Forecast> forecast;
        bool running = false;
        // Cancelled while a slice of it ran: dropped once the slice is over.
        bool cancelled = false;
        bool chartPublished = false;
    };

    // Under the lock: the job to run next, marked running, or nullptr.
    Job* pickLocked();
    // Runs one slice of a picked job outside the lock, then publishes and settles it under it.
    void runPicked(Job& job, std::chrono::nanoseconds budget, std::unique_lock<std::mutex>& lock);
    void workerLoop();

    const Mode mode_;
    Forecast::SteadyNow now;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::list<Job> jobs;
    std::unordered_map<Ticket, std::shared_ptr<const ForecastResult>> results;
    Ticket nextTicket = 1;
    bool stopping = false;
#ifndef __EMSCRIPTEN__
    std::vector<std::thread> workers;
#endif
};
