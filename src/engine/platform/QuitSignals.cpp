#include "engine/platform/QuitSignals.h"

#include <signal.h>

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

constexpr int CAUGHT[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read by the loop: an atomic that needs no lock is safe in a handler.
std::atomic<int> pending{0};
static_assert(std::atomic<int>::is_always_lock_free);
bool installed = false;
struct sigaction before[sizeof CAUGHT / sizeof CAUGHT[0]];

extern "C" void noteSignal(int signal) {
    pending.store(signal);
}

}  // namespace

QuitSignals::QuitSignals() {
    if (installed) throw std::logic_error("Only one engine::QuitSignals may exist at a time");
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Calls that the signal interrupts go on (a save being written, the loop's wait).
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < sizeof CAUGHT / sizeof CAUGHT[0]; ++i)
        sigaction(CAUGHT[i], &action, &before[i]);
    pending.store(0);
    installed = true;
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < sizeof CAUGHT / sizeof CAUGHT[0]; ++i)
        sigaction(CAUGHT[i], &before[i], nullptr);
    installed = false;
}

int QuitSignals::take() {
    return pending.exchange(0);
}

}  // namespace engine
