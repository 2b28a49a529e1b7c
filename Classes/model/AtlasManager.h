#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
class LabelAtlas;
}  // namespace engine
class ProgressBar;

// The registries of the number labels and gauges that show the player's own
// account values. A screen registers a label when it builds it and
// unregisters it when it goes; a refresh rewrites every registered label of
// its kind from the signed-in player and the current own aquarium, also
// during a visit. A label's tag is its PNAtlas type, which fixes its text
// format, so one refresh serves labels of different looks.
//
// Each registration retains its label and needs its own unregistration, so a
// label a screen let go of is never written through a dangling pointer. Null
// is never registered; unregistering a label not held changes nothing.
class AtlasManager : public engine::Ref {
public:
    AtlasManager();
    ~AtlasManager() override;
    AtlasManager(const AtlasManager&) = delete;
    AtlasManager& operator=(const AtlasManager&) = delete;

    void addLevelAtlases(engine::LabelAtlas* label);
    void removeLevelAtlases(engine::LabelAtlas* label);
    // The level; three-digit levels at scale 0.9 so they fit.
    void refreshLevelAtlases();

    void addExperienceAtlases(engine::LabelAtlas* label);
    void removeExperienceAtlases(engine::LabelAtlas* label);
    // Experience in the level against the level's span.
    void refreshExperienceAtlases();

    void addGoldAtlases(engine::LabelAtlas* label);
    void removeGoldAtlases(engine::LabelAtlas* label);
    // Coins, free plus purchased.
    void refreshGoldAtlases();

    void addDiamondAtlases(engine::LabelAtlas* label);
    void removeDiamondAtlases(engine::LabelAtlas* label);
    // Diamonds, free plus purchased.
    void refreshDiamondAtlases();

    void addFishHolderAtlases(engine::LabelAtlas* label);
    void removeFishHolderAtlases(engine::LabelAtlas* label);
    // Fish in the current own aquarium against the fish capacity; the labels
    // keep their text while there is no current own aquarium.
    void refreshFishHolderAtlases();

    void addItemHolderAtlases(engine::LabelAtlas* label);
    void removeItemHolderAtlases(engine::LabelAtlas* label);
    // Items in the current own aquarium against the item capacity; likewise.
    void refreshItemHolderAtlases();

    void addFriendHolderAtlases(engine::LabelAtlas* label);
    void removeFriendHolderAtlases(engine::LabelAtlas* label);
    // Friends (relation state 3) against the friend capacity.
    void refreshFriendHolderAtlases();

    void addExperienceBars(ProgressBar* bar);
    void removeExperienceBars(ProgressBar* bar);
    // Experience in the level as a share of the span.
    void refreshExperienceBars();

private:
    engine::Array* _levelAtlases = nullptr;
    engine::Array* _experienceAtlases = nullptr;
    engine::Array* _goldAtlases = nullptr;
    engine::Array* _diamondAtlases = nullptr;
    engine::Array* _fishHolderAtlases = nullptr;
    engine::Array* _itemHolderAtlases = nullptr;
    engine::Array* _friendHolderAtlases = nullptr;
    engine::Array* _experienceBars = nullptr;
};
