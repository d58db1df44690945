#pragma once
// Installs the device bridge of this run (a GameJava over the app's window, data
// folder, --lang, engine and event pump) for as long as the object lives; the bridge
// is removed with it, before the engine it points at goes away.

namespace engine {
class Application;
}

namespace tripeaks {

class DesktopBridge {
public:
    explicit DesktopBridge(engine::Application& app);
    ~DesktopBridge();
    DesktopBridge(const DesktopBridge&) = delete;
    DesktopBridge& operator=(const DesktopBridge&) = delete;
};

}  // namespace tripeaks
