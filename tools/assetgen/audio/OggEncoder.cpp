/*
 * Encodes samples by writing them to a temporary WAV beside the target, running the external
 * oggenc on it and waiting for it to end, then deleting the WAV.
 */
#include "assetgen/audio/OggEncoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "assetgen/audio/WavWriter.h"

extern char** environ;

namespace assetgen {

namespace {

// Quality 5 (about 50 kbit/s for this mono 22 kHz music): lower settings smear the first samples
// enough to click where a loop starts again.
constexpr const char* OGG_QUALITY = "5";

void runOggenc(const std::filesystem::path& wav, const std::filesystem::path& ogg) {
    std::string in = wav.string(), out = ogg.string();
    std::string program = "oggenc", quiet = "-Q", quality = "-q", level = OGG_QUALITY, output = "-o";
    // The arguments go straight to the program without a shell, so spaces in paths need no
    // quoting. The strings own the buffers argv points to, and the list must end with a null
    // pointer.
    char* argv[] = {program.data(), quiet.data(), quality.data(), level.data(),
                    output.data(),  out.data(),   in.data(),      nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "oggenc", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    if (spawned != 0) {
        throw std::runtime_error("cannot run oggenc (install vorbis-tools: scripts/install-deps.sh): " +
                                 std::string(std::strerror(spawned)));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while oggenc is still running, so EINTR means wait
        // again.
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waiting for oggenc");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("oggenc failed on " + in + " (status " + std::to_string(status) + ")");
    }
}

}  // namespace

void writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    std::filesystem::path wav = path;
    // Appends to the whole name: a.ogg gives a.ogg.encoding.wav.
    wav += ".encoding.wav";
    writeWav(wav, samples, sampleRate);
    try {
        runOggenc(wav, path);
    } catch (...) {
        std::filesystem::remove(wav);
        throw;
    }
    std::filesystem::remove(wav);
}

}  // namespace assetgen
