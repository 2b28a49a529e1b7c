#pragma once

// Every record key of the game, with its kind and meaning. The owner named
// in brackets writes it and decides its use. Hint flags are 0 (absent) until
// their hint was shown, then 1.
namespace PNRecordKeys {

// integer: the player's account id, 0 = no account (sign-up scene; read by the launch and the sign-in scene).
constexpr char kMemberId[] = "member_id";
// text: only on installs updated from an older version, the account code; the launch moves it into the
// keychain entry of the same name. The account code itself lives in the keychain.
constexpr char kMemberCode[] = "member_code";
// integer: 1 once install tracking was started on a launch without an account (launch).
constexpr char kFirstStart[] = "first_start";
// integer: art size chosen at first launch, 1 SD, 2 HD, 0 not chosen (launch; read by the image downloader).
constexpr char kIsHd[] = "is_hd";
// integer: 0 sound effects on, 1 off (settings screen through Sound::switchSound).
constexpr char kSoundStatus[] = "sound_status";
// integer: 1 once the player agreed to write a review (host entry reviewYes).
constexpr char kReview[] = "review";
// integer hint flags of the friend and challenge screens (game core).
constexpr char kFriendHelp[] = "friend_help";
constexpr char kChallengeHelp[] = "challenge_help";
// long: share-bonus marker, the last accepted "t_b_e_l", raised by 100 when the board is dismissed (game core).
constexpr char kTwitterBonus[] = "twitter_bonus";
// text: a store purchase waiting for the server's confirmation, its data and signature; empty once
// confirmed (game core).
constexpr char kAppAndroidPj[] = "app_android_pj";
constexpr char kAppAndroidPs[] = "app_android_ps";
// integer: newest like-history entry already seen, sent back at sign-in as "favo_l_latest_id" (like data).
constexpr char kHistoryLatestId[] = "history_latest_id";
// integer: unseen like-history entries on the badge, stored at most 50 (like data).
constexpr char kHistoryBadgeCount[] = "history_badge_count";
// integer: photos saved; the next one is "coralune_%d.jpg" with the stored value + 1 (camera).
constexpr char kCameraCount[] = "camera_count";
// integer, one key per daily mission number: 1 = its pop-up is not shown again (daily-mission pop-up).
constexpr char kDailyPopupFormat[] = "daily_popup_%d";
// integer: 1 = the event notice pop-up is not shown again (event notice pop-up).
constexpr char kInfoPopupIos8[] = "info_popup_ios8";
// integer: home-scene starts after the tutorial (home scene).
constexpr char kBootCount[] = "boot_count";
// integer hint flags of the home and visit scenes; the sign-up scene sets some of them.
constexpr char kWaterboxAdd1[] = "waterbox_add_1";
constexpr char kWaterboxAdd2[] = "waterbox_add_2";
constexpr char kLightAdd1[] = "light_add_1";
constexpr char kLightAdd2[] = "light_add_2";
constexpr char kBoxAdd1[] = "box_add_1";
constexpr char kBoxAdd2[] = "box_add_2";
constexpr char kDropitemHelp[] = "dropitem_help";
constexpr char kFavoriteRankingPage[] = "favorite_ranking_page";
constexpr char kFavoriteMethod[] = "favorite_method";
constexpr char kDailyMission[] = "daily_mission";
constexpr char kGoldFish[] = "gold_fish";
// integer hint flag: the shop's notice on limited goods (shop).
constexpr char kShopVa2022[] = "shop_va_2022";

}  // namespace PNRecordKeys
