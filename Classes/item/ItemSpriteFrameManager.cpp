#include "item/ItemSpriteFrameManager.h"

#include <string>

namespace {

const int kItemTypeCount = 316;

// The sheet key of every item type, by type number. It is the type's picture
// key except for five sheets named apart (15, 17, 31, 32 and 33).
const char* const kSheetKeys[kItemTypeCount] = {
    "stone", "amazon_sword", "wood_s", "water_bacopa", "wood_l", "stone_l", "bubble", "echinodorus", "pot",
    "microsorum", "c_t_w", "d_gigantea", "alveopora_verrilliana", "red_coral", "entacmaea-quadricolor",
    "red_watermill", "mushroom_coral_l", "tubesponge", "mushroom_coral_mini", "sea_anemone", "crocea_clam",
    "echino_opacus", "plane_yellow", "blue_tower", "moai", "large_coral_yellow", "large_coral_white",
    "large_coral_red", "large_coral_purple", "tablecoral", "tablecoral_green", "tablecoral_red", "tablecoral_yellow",
    "mossy_sandstone", "driftwood", "large_rock", "mossy_rock", "ludwigia", "bolbitis", "screw", "phoenix_moss",
    "moss_tree", "moss_tree_l", "cabomba", "piggy", "marimo", "marble", "mossy_branch", "hairgrass", "white_stone",
    "black_stone", "orange_coral", "red_seastar", "blue_coral", "block", "seaurchin", "bamboo", "lantern", "murex",
    "bivalve", "white_anemone", "green_coral", "blue_pot_coral", "xmastree", "giftbox", "santa", "snowman1",
    "snowman2", "rinpoko", "macaron", "giftbox_v", "polarbear", "cakepop", "rinpoko_v", "tbox", "barrel", "ship",
    "statue", "carriage", "castle", "tubesponge_b", "sea_anemone_y", "white_anemone_p", "beachball", "palmtree",
    "watermelon", "kuma_beach", "beachparasol", "red_coral_p", "screw_r", "cabomba_r", "hygrophila",
    "sunflower_coral", "elatine", "light_s", "light_s_green", "light_s_red", "light_s_yellow", "light_m",
    "light_m_green", "light_m_red", "light_m_yellow", "light_l", "light_l_green", "light_l_red", "light_l_yellow",
    "light_square", "light_square_green", "light_square_red", "light_square_yellow", "blyxa", "ohkostone",
    "bubblecoral", "glosso", "mushroom", "braincoral", "rotala", "duck", "xmastree16", "snowman16", "xmashouse",
    "santa16", "kuma_santa", "clover", "v_giant", "sandmountain", "strawberry", "capcake", "v_bear", "cakepops17",
    "giftbox_v_17", "kuma_cake", "m_thank_j", "m_thank_e", "lobelia", "miniduck", "mat", "m_friend_j", "m_friend_e",
    "frog", "bubblecoral_g", "sunflower", "furin", "w_balloon", "kuma_t", "hibiscus", "m_full_j", "m_full_e", "torii",
    "fuji", "p_bubblecoral", "sea_anemone_y2", "stonehenge", "pt_sponge", "crystal", "p_balloon", "h_ghost", "kuma_h",
    "castle_s", "h_beans", "xmastree17", "xmas_apple", "snowman17", "snowmat", "kuma_gift",
    "paracanthurus_hepatus_fig", "golden_butterflyfish_fig", "mola_fig", "jelly_fish_y_fig", "cakepops18", "c_cake",
    "giftbox_v_18", "v_panda", "kuma_ribbon", "lindernia_a", "s_c_coral", "c_balansae", "s_anemone", "g_caviar",
    "p_decussata", "u_mailbox", "diver_f", "cynarina_l", "anchor", "halimeda_m", "t_pillar", "firework", "sandcastle",
    "t_drink", "m_glory", "kuma_surfing", "sea_pen", "g_bottle", "live_rock_a", "b_pennywort", "m_refurbishing_j",
    "m_refurbishing_e", "lighthouse", "a_anemone", "sphinx", "p_tower", "h_candy", "s_light", "b_cat", "kuma_dracula",
    "xmastree18", "snowman18", "f_snow", "s_globe", "kuma_reindeer", "blue_seastar", "yellow_seastar", "b_plant",
    "bridge", "pyramid", "a_chocolates", "giftbox_v_19", "h_bubbles", "h_b_arch", "kuma_lovecup", "n_f_ornament",
    "s_p_urchin", "s_w_tanuki", "g_c_anemone", "dharma", "wakame", "scinaia_m", "s_volcano", "halycoryne_w",
    "g_a_plant", "a_reef", "dendrophyllia_c", "b_chair", "s_ice", "bamboo_g", "rainbow", "kuma_j_drum", "t_b_coral",
    "j_d_palace", "r_whip_coral", "p_shell", "nymphaea", "colosseum", "p_scarecrow", "g_cupcake", "s_sky", "h_fence",
    "kuma_frankenstein", "xmastree19", "snowman19", "s_c_gift_bag", "m_merry_christmas", "kuma_c_stocking", "mouse_f",
    "amethyst", "potamogeton_o", "c_cake_r", "giftbox_v_20", "i_love_coralune", "d_arch", "kuma_cupid", "l_coral",
    "bubble_g", "d_fossil", "bucephalandra_g_w", "echinopora_l", "a_reineckii", "e_actinostoloides", "sandbox_s",
    "coconut", "ice_c", "sunflower_b", "kuma_suikawari", "montipora_c", "n_scallop", "p_paeonia", "a_coral",
    "t_p_brothers", "h_cookies", "s_bubbles", "g_a_ghost", "kuma_mummy", "xmastree20", "snowman20", "c_s_light",
    "c_candles", "kuma_c_wreath", "h_turban", "p_helferi", "c_parfait", "giftbag_v_21", "l_bottle", "h_fireworks",
    "kuma_chocolate", "nymphaea_sp", "p_anemone", "h_Pinnatifida", "d_gigantea_r", "c_b_b_star", "l_t_o_pisa",
    "o_float", "ramune_d", "kuma_i_catching", "r_ramosior", "f_coral", "candlestick", "g_balloon", "kuma_pumpkin",
    "xmastree21", "snowman21", "kuma_angel", "g_beadmaking", "micranthemum_s_m_c", "cakepops22", "giftbox_v_22",
    "kuma_c_figure",
};

struct SheetNames {
    std::string png[kItemTypeCount];
    std::string plist[kItemTypeCount];

    SheetNames() {
        for (int index = 0; index < kItemTypeCount; ++index) {
            const std::string stem = std::string("sheet_item_") + kSheetKeys[index];
            png[index] = stem + ".png";
            plist[index] = stem + ".plist";
        }
    }
};

const SheetNames& sheetNames() {
    static const SheetNames names;
    return names;
}

}  // namespace

const char* ItemSpriteFrameManager::getPngName(Item::ITEM_TYPE type) {
    if (type < 1 || type > kItemTypeCount) return "";
    return sheetNames().png[type - 1].c_str();
}

const char* ItemSpriteFrameManager::getPlistName(Item::ITEM_TYPE type) {
    if (type < 1 || type > kItemTypeCount) return "";
    return sheetNames().plist[type - 1].c_str();
}
