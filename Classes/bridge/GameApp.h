#pragma once

// The application object. Only the language flag lives here so far; the
// launch, background and foreground handlers join it with the start-up code.
class GameApp {
public:
    // Japanese until the launch learns that the device runs another language.
    GameApp();
    virtual ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The single application object, or null before it has been made.
    static GameApp* sharedApp();

    // true: Japanese texts and pictures, false: English. Fixed at launch.
    bool isAppJapanese() const { return _appJapanese; }

protected:
    // Written once by the launch handler; derived test apps set it directly.
    bool _appJapanese = true;
};
