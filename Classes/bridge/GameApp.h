#pragma once

#include <string>

#include "engine/Application.h"

namespace engine {
class Scene;
}

// The application object the engine drives. Made once, when the host's
// drawing surface first exists (see AppEntries.cpp); its launch handler fixes
// everything that stays fixed for the life of the process: the language, the
// network worker, the search paths, the art size, the design resolution and
// layout factors, the frame rate, advertising, the always-loaded sheets, the
// sounds and the first scene.
class GameApp : public engine::Application {
public:
    // Japanese until the launch learns that the device runs another language.
    GameApp();
    ~GameApp() override;

    // The application object, or null before it has been made.
    static GameApp* sharedApp();

    bool applicationDidFinishLaunching() override;
    // Pauses the engine, then the sound effects.
    void applicationDidEnterBackground() override;
    // Tells the running scene, then resumes the engine and the sound effects.
    void applicationWillEnterForeground() override;

    // true: Japanese texts and pictures, false: English. Fixed at launch.
    bool isAppJapanese() const { return _appJapanese; }
    // The surface's frame height over its width (below 1 on a landscape screen); 0 without a view.
    float getAspectRatio() const;

protected:
    // Written once by the launch handler; derived test apps set it directly.
    bool _appJapanese = true;

private:
    void _startNetwork();
    // HD or SD art: the stored choice, else chosen once by the OS version and stored.
    bool _chooseArtSize();
    void _setUpDirector();
    void _setUpAdvertising();
    void _loadAlwaysLoadedSheets();
    // The account code: moves one left in the record store by an older
    // install into the keychain, then reads the keychain.
    std::string _migrateAccountCode();
    engine::Scene* _chooseFirstScene(const std::string& accountCode);
};
