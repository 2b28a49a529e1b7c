#include "fish/FishSpriteFrameManager.h"

#include <string>

namespace {

const int kSpeciesCount = 224;

// The file key of every species and the variant sheets it has besides the
// normal one, by species number.
struct SpeciesSheets {
    const char* key;
    bool rare;
    bool superRare;
    bool gold;
};

const SpeciesSheets kSpecies[kSpeciesCount] = {
    {"neontetra", false, false, true},
    {"dwarf_pufferfish", false, false, true},
    {"corydoras_panda", false, false, true},
    {"g_gourami", false, false, true},
    {"threespot_damsel", false, false, true},
    {"t_pleco", false, false, true},
    {"rummynosetetra", false, false, true},
    {"angelfish", false, false, true},
    {"betta", false, false, true},
    {"guppy", false, false, true},
    {"manju", false, false, true},
    {"black_clownfish", false, false, false},
    {"bicolor", false, false, true},
    {"sarasahata", false, false, true},
    {"clownfish", true, true, true},
    {"paracanthurus_hepatus", true, true, true},
    {"frameangel", false, false, true},
    {"marquesas_butterflyfish", true, false, true},
    {"discus", true, true, true},
    {"akakukuri", true, false, true},
    {"comet", true, true, true},
    {"golden_butterflyfish", true, true, true},
    {"jelly_fish", false, false, true},
    {"renten", true, false, true},
    {"asian_arowana", true, true, true},
    {"mola", true, false, true},
    {"ping_pong_red", false, false, true},
    {"ping_pong_white", true, false, false},
    {"ping_pong_black", false, false, false},
    {"clione", true, false, true},
    {"azuredamsel", false, false, true},
    {"moorishidol", true, true, true},
    {"pandagoby", false, false, true},
    {"upa", true, true, true},
    {"stinkpot", false, false, true},
    {"ahli", true, false, true},
    {"fire_goby", true, false, true},
    {"bandit_angel", false, false, true},
    {"bee_shrimp", true, true, true},
    {"jelly_fish_y", true, true, false},
    {"redhawkfish", false, false, true},
    {"clown_sweetlips", true, true, true},
    {"seahorse", true, true, true},
    {"redlionfish", false, false, true},
    {"stingray", true, false, true},
    {"multiangel", false, false, true},
    {"glassfish_g", true, false, true},
    {"glassfish_p", false, false, false},
    {"mandarin", true, true, true},
    {"p_arowana", false, false, true},
    {"parrotfish", true, false, true},
    {"asfur", true, true, true},
    {"yellowhead", true, true, true},
    {"candy", false, false, true},
    {"koi", true, false, true},
    {"lobster", true, false, true},
    {"shrimp_goby", false, false, true},
    {"bullhead_shark", false, false, true},
    {"seaslug", true, true, false},
    {"tuna", false, false, false},
    {"cowfish", true, true, false},
    {"crab", true, false, false},
    {"leporinus", false, false, false},
    {"pink", true, true, false},
    {"kajiki", false, false, false},
    {"redcap", true, false, true},
    {"lumpfish", true, true, true},
    {"nautilus", false, false, false},
    {"mguppy", true, true, false},
    {"tukano", false, false, true},
    {"leafysea", true, false, false},
    {"dolphin", false, false, false},
    {"gardeneel", true, false, false},
    {"seabunny", true, false, false},
    {"seaturtle", false, false, false},
    {"blueseaslug", true, false, false},
    {"whitebetta", false, false, false},
    {"spottedjelly", true, true, false},
    {"white_dolphin", false, false, false},
    {"ayu", false, false, false},
    {"chromis", true, true, false},
    {"pinkguppy", true, true, false},
    {"reticulate", false, false, false},
    {"medaka", false, false, true},
    {"agass", true, true, true},
    {"longfin", true, false, false},
    {"endli", true, false, false},
    {"platy", true, true, false},
    {"b_discus", true, true, false},
    {"t_crab", false, false, false},
    {"orca", false, false, false},
    {"p_clownfish", true, false, true},
    {"z_pleco", false, false, false},
    {"s_gar", true, false, false},
    {"konpeito", false, false, false},
    {"octopus", true, false, false},
    {"penguin", false, false, false},
    {"j_tetra", true, true, false},
    {"y_peacock", false, false, false},
    {"rasbora", false, false, false},
    {"koibetta", true, true, false},
    {"mendako", true, true, false},
    {"oscar", false, false, false},
    {"australe", true, true, false},
    {"koiangel", true, true, false},
    {"w_shark", false, false, false},
    {"fp_goby", false, false, true},
    {"long_tetra", true, true, true},
    {"w_discus", true, false, false},
    {"s_sp2", false, false, false},
    {"s_clown", false, false, false},
    {"y_seaslug", true, true, false},
    {"w_discus_red", true, false, false},
    {"manta", false, false, false},
    {"j_m_shrimp", false, false, true},
    {"g_catfish", true, false, true},
    {"hari", false, false, false},
    {"aka", true, false, false},
    {"s_a_fish", true, false, false},
    {"g_snail", false, false, false},
    {"a_flog", true, false, false},
    {"q_angelfish", false, false, false},
    {"ryukin", true, false, true},
    {"c_tetra", false, false, true},
    {"c_angel", true, false, false},
    {"b_g_chromis", true, true, false},
    {"g_w_loach", true, false, false},
    {"c_triggerfish", false, false, false},
    {"t_clownfish", true, false, false},
    {"h_whale", false, false, false},
    {"m_snapper", false, false, false},
    {"l_butterflyfish", true, true, false},
    {"h_wrasse", true, false, false},
    {"f_b_newt", false, false, false},
    {"p_chub", false, false, false},
    {"b_angelfish", true, true, false},
    {"j_knifefish", true, false, false},
    {"opah", false, false, false},
    {"s_shrimpfish", false, false, false},
    {"leaf", true, false, false},
    {"p_angelfish", true, false, false},
    {"b_g_knifefish", false, false, false},
    {"b_wrasse", false, false, false},
    {"p_f_scorpionfish", true, false, false},
    {"w_b_boxfish", false, false, false},
    {"oarfish", true, false, false},
    {"y_coris", false, false, false},
    {"p_blenny", false, false, false},
    {"n_woodcat", true, false, false},
    {"coelacanth", true, false, false},
    {"e_b_ram", true, false, false},
    {"v_e_guppy", true, false, false},
    {"l_sand_diver", false, false, false},
    {"w_frogfish", true, false, false},
    {"o_wife", true, false, false},
    {"s_seal", false, false, false},
    {"r_shark", true, true, false},
    {"g_trevally", false, false, false},
    {"h_c_wrasse", true, false, false},
    {"i_jellyfish", false, false, false},
    {"r_krib", false, false, false},
    {"b_v_damsel", true, false, false},
    {"h_shrimp", true, false, false},
    {"t_rainbow", true, false, false},
    {"b_goat", false, false, false},
    {"h_s_eel", true, false, false},
    {"y_anthias", false, false, false},
    {"b_r_goby", false, false, false},
    {"b_basslet", true, false, false},
    {"f_e_jellyfish", true, false, false},
    {"r_leatherjacket", false, false, false},
    {"tetsugyo", false, false, false},
    {"betta_m", true, false, false},
    {"r_b_snail", true, false, false},
    {"v_s_puffer", false, false, false},
    {"semaprochilodus", true, false, false},
    {"pirarucu", true, false, false},
    {"t_cardinal", true, true, false},
    {"p_anthias", false, false, false},
    {"m_betta", true, false, false},
    {"b_b_shark", false, false, false},
    {"c_halfbeak", false, false, false},
    {"f_eel", true, false, false},
    {"b_w_catfish", true, false, false},
    {"y_a_b_fusilier", false, false, false},
    {"black_moor", true, false, false},
    {"b_foxface", true, false, false},
    {"paradox", false, false, false},
    {"h_penguin", false, false, false},
    {"pseudomugil_c", false, false, false},
    {"v_t_angelfish", true, true, false},
    {"b_sturgeon", false, false, false},
    {"d_goby", true, false, false},
    {"archer", true, false, false},
    {"b_h_goby", false, false, false},
    {"pm_angelfish", true, false, false},
    {"t_angelfish", false, false, false},
    {"f_butterfly", false, false, false},
    {"bh_wrasse", true, false, false},
    {"g_pipefish", false, false, false},
    {"r_splitfin", true, false, false},
    {"s_tang", true, false, false},
    {"s_hogfish", true, false, false},
    {"r_s_tilefish", false, false, false},
    {"p_triggerfish", false, false, false},
    {"p_tang", true, false, false},
    {"pristella_m_v", true, false, false},
    {"c_loach", false, false, false},
    {"b_shubunkin", true, false, false},
    {"r_beauty", false, false, false},
    {"t_barb", true, false, false},
    {"d_f_barb", false, false, false},
    {"f_hawkfish", false, false, false},
    {"c_killifish", true, false, false},
    {"g_soapfish", false, false, false},
    {"s_wrasse", true, false, false},
    {"s_snakehead", false, false, false},
    {"sp_hogfish", true, false, false},
    {"l_hogfish", false, false, false},
    {"t_p_cichlid", true, false, false},
    {"p_g_wrasse", false, false, false},
    {"a_butterfly", false, false, false},
    {"b_soapfish", false, false, false},
    {"o_angelfish", true, false, false},
};

enum Variant { NORMAL, RARE, SUPER_RARE, GOLD, VARIANTS };

const char* const kSuffixes[VARIANTS] = {"", "_r", "_sr", "_g"};

Variant variantOf(const SpeciesSheets& species, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    if (kind != 0 && species.gold) return GOLD;
    if (rank == 0) return NORMAL;
    if (rank == 1) return species.rare ? RARE : NORMAL;
    if (species.superRare) return SUPER_RARE;
    return species.rare ? RARE : NORMAL;
}

// Every name of every variant, built once; the texts live for the whole run.
struct SheetNames {
    std::string png[kSpeciesCount][VARIANTS];
    std::string plist[kSpeciesCount][VARIANTS];

    SheetNames() {
        for (int index = 0; index < kSpeciesCount; ++index) {
            for (int variant = 0; variant < VARIANTS; ++variant) {
                const std::string stem = std::string("sheet_fish_") + kSpecies[index].key + kSuffixes[variant];
                png[index][variant] = stem + ".png";
                plist[index][variant] = stem + ".plist";
            }
        }
    }
};

const SheetNames& sheetNames() {
    static const SheetNames names;
    return names;
}

}  // namespace

const char* FishSpriteFrameManager::getPngName(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                               Fish::FISH_KIND_TYPE kind) {
    if (type < 1 || type > kSpeciesCount) return "";
    const int index = type - 1;
    return sheetNames().png[index][variantOf(kSpecies[index], rank, kind)].c_str();
}

const char* FishSpriteFrameManager::getPlistName(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                 Fish::FISH_KIND_TYPE kind) {
    if (type < 1 || type > kSpeciesCount) return "";
    const int index = type - 1;
    return sheetNames().plist[index][variantOf(kSpecies[index], rank, kind)].c_str();
}
