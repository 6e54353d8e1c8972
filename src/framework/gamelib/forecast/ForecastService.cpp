/*
 * Runs queued forecasts a slice at a time, on worker threads or on the caller's, and publishes
 * copies of their results. A job enters through submit(), is chosen by pickLocked() and run by
 * runPicked(), and goes round again until it is finished or cancelled. One mutex guards the jobs,
 * the results and the stop flag, but is released while frames run; meanwhile the `running` mark
 * keeps other threads off that forecast. One condition variable serves both idle workers and
 * callers of wait(), which is why changes notify all.
 */
#include "gamelib/forecast/ForecastService.h"

#include <stdexcept>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

// A worker gives way to the game's thread: on Linux a thread has its own nice value.
void lowerThisThreadsPriority() {
#ifdef __linux__
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    // A higher nice value means a smaller share of the processor. The result is not checked: if
    // the call fails, the worker runs on at its usual priority.
    setpriority(PRIO_PROCESS, thread, 10);
#endif
}

}  // namespace

ForecastService::Mode ForecastService::platformMode() {
#ifdef __EMSCRIPTEN__
    return Mode::SLICED;
#else
    return Mode::WORKER_THREAD;
#endif
}

Forecast::SteadyNow ForecastService::steadyNow() {
    return [] { return std::chrono::steady_clock::now(); };
}

ForecastService::ForecastService(Mode mode, Forecast::SteadyNow theNow)
    : mode_(mode), now(std::move(theNow)) {
    if (mode_ != Mode::WORKER_THREAD) return;
#ifdef __EMSCRIPTEN__
    throw std::logic_error("ForecastService: this build has no threads, forecasts run in slices");
#else
    for (int i = 0; i < WORKERS; ++i)
        workers.emplace_back([this] {
            lowerThisThreadsPriority();
            workerLoop();
        });
#endif
}

ForecastService::~ForecastService() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock, so a worker cannot miss it between testing the flag and starting to
        // wait.
        stopping = true;
    }
    changed.notify_all();
#ifndef __EMSCRIPTEN__
    // Waits for the slices still running; the jobs may be destroyed only after that.
    for (std::thread& worker : workers) worker.join();
#endif
}

ForecastService::Ticket ForecastService::submit(std::unique_ptr<Forecast> forecast) {
    if (forecast == nullptr) throw std::invalid_argument("ForecastService::submit: no forecast");
    Ticket ticket = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Tickets start at 1, so 0 never names a forecast.
        ticket = nextTicket++;
        jobs.push_back(Job{ticket, std::move(forecast)});
    }
    changed.notify_all();
    return ticket;
}

void ForecastService::cancel(Ticket ticket) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        results.erase(ticket);
        for (auto it = jobs.begin(); it != jobs.end(); ++it) {
            if (it->ticket != ticket) continue;
            if (it->running) {
                // The running thread holds a reference to this job, so erasing it is left to
                // runPicked().
                it->cancelled = true;
            } else {
                jobs.erase(it);
            }
            break;
        }
    }
    changed.notify_all();
}

std::shared_ptr<const ForecastResult> ForecastService::result(Ticket ticket) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = results.find(ticket);
    // The entry outlives its job: a finished result stays here until cancel() removes it.
    return found == results.end() ? nullptr : found->second;
}

std::size_t ForecastService::pending() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::size_t count = 0;
    for (const Job& job : jobs) {
        if (!job.cancelled) ++count;
    }
    return count;
}

ForecastService::Job* ForecastService::pickLocked() {
    // A job that is not running is read by nobody else: its forecast may be looked at here.
    Job* later = nullptr;
    for (Job& job : jobs) {
        if (job.running || job.cancelled) continue;
        if (!job.forecast->result().chartDone) return &job;
        // Remembers the oldest job that only has goals left. If job 1 has its chart and job 2 does
        // not, job 2 is returned.
        if (later == nullptr) later = &job;
    }
    return later;
}

void ForecastService::runPicked(Job& job, std::chrono::nanoseconds budget,
                                std::unique_lock<std::mutex>& lock) {
    // Marked before the lock is released, so no other thread picks the job. The reference stays
    // valid meanwhile, because a std::list does not move its elements.
    job.running = true;
    lock.unlock();
    job.forecast->runFor(budget, now);
    lock.lock();
    job.running = false;
    const ForecastResult& result = job.forecast->result();
    // Publishes when the chart is first done and again at the finish, or just once when both fall
    // in one slice.
    if (!job.cancelled && ((result.chartDone && !job.chartPublished) || result.finished)) {
        results[job.ticket] = std::make_shared<const ForecastResult>(result);
        job.chartPublished = true;
    }
    if (job.cancelled || result.finished) {
        for (auto it = jobs.begin(); it != jobs.end(); ++it) {
            if (&*it == &job) {
                // `job` and `result` dangle from here on and must not be used again.
                jobs.erase(it);
                break;
            }
        }
    }
    changed.notify_all();
}

void ForecastService::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        Job* job = pickLocked();
        if (job == nullptr) {
            changed.wait(lock);
            continue;
        }
        runPicked(*job, WORKER_SLICE, lock);
    }
}

void ForecastService::runSlice(std::chrono::nanoseconds budget) {
    if (mode_ != Mode::SLICED) return;
    // Taken before the lock, so time spent waiting for the mutex counts against the budget.
    const auto end = now() + budget;
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        // What is left of the budget goes to another forecast only when it holds a run of frames.
        const auto left = end - now();
        // If a 4 ms budget has 3 ms left, the next pick gets those 3 ms; with 0.1 ms left the
        // slice ends.
        if (left < MIN_SLICE) break;
        Job* job = pickLocked();
        if (job == nullptr) break;
        runPicked(*job, left, lock);
    }
}

void ForecastService::wait(Ticket ticket) {
    const auto waiting = [&] {
        for (const Job& job : jobs) {
            if (job.ticket == ticket) return true;
        }
        return false;
    };
    if (mode_ == Mode::SLICED) {
        while (true) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                // The lock must be released before runSlice(), which takes the same non-recursive
                // mutex. An unknown ticket returns at once.
                if (!waiting()) return;
            }
            runSlice(std::chrono::seconds(1));
        }
    }
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return !waiting(); });
}
