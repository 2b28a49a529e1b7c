// Compiled into every suite. Objects a test left autoreleased are released
// when the program's tests are over, as the next frame would, rather than
// being dropped with the pool's storage at exit (leaks to LeakSanitizer).
#include <gtest/gtest.h>

#include "engine/Ref.h"

namespace {

class PoolDrainedAtExit : public ::testing::Environment {
public:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

const ::testing::Environment* const kPoolDrained = ::testing::AddGlobalTestEnvironment(new PoolDrainedAtExit());

}  // namespace
