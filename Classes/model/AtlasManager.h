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
// its kind from the signed-in player, also during a visit. A label's tag is
// its PNAtlas type, which fixes its text format. So far: level, experience,
// coins and the experience gauges.
class AtlasManager : public engine::Ref {
public:
    AtlasManager();
    ~AtlasManager() override;
    AtlasManager(const AtlasManager&) = delete;
    AtlasManager& operator=(const AtlasManager&) = delete;

    // Each registration is retained and needs its own unregistration.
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

    void addExperienceBars(ProgressBar* bar);
    void removeExperienceBars(ProgressBar* bar);
    // Experience in the level as a share of the span.
    void refreshExperienceBars();

    // Not yet drawn: the diamond and capacity labels arrive with their
    // registries; the model already calls their refreshes.
    void refreshDiamondAtlases();
    void refreshFishHolderAtlases();
    void refreshItemHolderAtlases();
    void refreshFriendHolderAtlases();

private:
    engine::Array* _levelAtlases = nullptr;
    engine::Array* _experienceAtlases = nullptr;
    engine::Array* _goldAtlases = nullptr;
    engine::Array* _experienceBars = nullptr;
};
