// prefwriter FILE SECONDS: opens the preference store at FILE, continues from the last
// frame it holds, and commits one frame of changes after another (see
// PrefWriterFrames.h), printing "N" on stdout once frame N is committed and "E line"
// for any error the store logs. Runs until killed, at most SECONDS seconds, and is
// killed with the test that started it.

#include <sys/prctl.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "PrefWriterFrames.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: prefwriter FILE SECONDS\n");
        return 2;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            std::printf("E %.*s\n", static_cast<int>(line.size()), line.data());
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));

    engine::PrefStore store{std::string(argv[1])};
    for (int frame = store.GetInt(prefwriter::kFrameKey, 0) + 1;
         std::chrono::steady_clock::now() < deadline; ++frame) {
        prefwriter::ApplyFrame(store, frame);
        store.EndFrame();
        std::printf("%d\n", frame);
        // A pause now and then, so kills also land in checkpoints.
        if (frame % 32 == 0) {
            store.Sync();
        }
    }
    return 0;
}
