#pragma once

// The fish base class. So far only the identity types that the image
// downloader and the sheet names use; the class itself comes with the fish
// family.
class Fish {
public:
    // The species, 1 to 224.
    typedef int FISH_TYPE;
    // 0 normal, 1 rare, 2 super-rare.
    typedef int FISH_RANK;
    // 0 normal, 1 gold.
    typedef int FISH_KIND_TYPE;
};
