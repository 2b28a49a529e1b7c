#pragma once

namespace engine {

// The application the engine drives: one object per process, made by the
// app when the host's drawing surface first exists. The engine calls its
// launch handler from `run`, and its background and foreground handlers when
// the host app leaves and returns. The frame loop itself belongs to the
// host's renderer (see HostSurface.h): `run` only launches.
class Application {
public:
    // The application made last and still alive, or null.
    static Application* getInstance();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Sets up everything and runs the first scene; false when the app cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls the launch handler once; later calls do nothing. Answers what the launch answered.
    bool run();
    bool hasLaunched() const { return _launched; }

private:
    bool _launched = false;
    bool _launchResult = false;
};

}  // namespace engine
