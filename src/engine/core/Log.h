#pragma once
// The developer log: two levels, a fixed English line per event, printed to stderr
// unless a sink is installed (tests install one and assert on the exact lines).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces the output; returns the previous sink so it can be restored. An empty
    // sink means stderr.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
