#pragma once
// An application object of the chosen language, as the launch makes it, for
// suites that build screens without launching.

#include "bridge/GameApp.h"

namespace testsupport {

class LanguageTestApp : public GameApp {
public:
    explicit LanguageTestApp(bool japanese) { _appJapanese = japanese; }
};

}  // namespace testsupport
