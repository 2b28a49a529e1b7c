#pragma once

namespace engine {
class String;
}

// The game's records on the device, over the engine's key-value store. Every
// write is flushed at once, so a record survives a crash right after it.
// So far only integer records are kept; the other kinds join them with their
// first owner.
class PNRecordIO {
public:
    // Stores the integer under `key` and flushes; always true.
    static bool write(engine::String* key, int value);
    // The stored integer, 0 when absent (or without a key).
    static int maxRecord(engine::String* key);

    PNRecordIO() = delete;
};
