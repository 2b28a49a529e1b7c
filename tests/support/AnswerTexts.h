/*
 * Every answer is put together by appending members to a JsonObjectText, which the row builders in
 * answertexts also return for nesting as objects. Each row builder takes a running index, and from
 * it come the record's id and, through vary, the changing field values, so no clock, random source
 * or shared state is involved. Ids tie the records together: boxes count up from 700, and fish and
 * items name their box by that id. Sign-in and reload answers share the friend and mailbox rows,
 * and the trade answer names fish and item ids that a sign-in answer hands out.
 */
#pragma once
// Server answers in the game server's record format, written as JSON text:
// sign-in answers of any size (up to the largest a player can have: nine
// aquariums full of fish and items, full friend, mailbox and challenge
// lists) and the smaller answers of reloads, per-response events, the like
// ranking and sales. Tests, the benchmark programs and the fuzz seeds share
// them. The content is made up but deterministic: the same shape gives the
// same bytes.

#include <cstdint>
#include <cstdio>
#include <string>

namespace testsupport {

// Appends the members of one JSON object; keys and texts are the program's own.
class JsonObjectText {
public:
    JsonObjectText& number(const std::string& key, int64_t value) {
        return raw(key, std::to_string(value));
    }
    JsonObjectText& decimal(const std::string& key, double value) {
        char text[32];
        // Three decimals are fixed, so 0.25 is written as 0.250 and finer detail is rounded away.
        // A very large value would be cut at 31 characters rather than overrun the buffer.
        std::snprintf(text, sizeof text, "%.3f", value);
        return raw(key, text);
    }
    JsonObjectText& text(const std::string& key, const std::string& value) {
        std::string quoted = "\"";
        for (char c : value) {
            // Only the quote and the backslash are escaped. Control characters such as a line
            // break pass through as they are, which JSON forbids inside a string, so the texts
            // must not hold them. UTF-8 names survive because no byte of a multi-byte character
            // equals either of the two.
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        return raw(key, quoted + "\"");
    }
    // Takes the text of `value` as it is now; members added to `value` later do not reach this
    // object.
    JsonObjectText& object(const std::string& key, const JsonObjectText& value) { return raw(key, value.str()); }
    // A key with any JSON value written as it stands.
    JsonObjectText& raw(const std::string& key, const std::string& json) {
        // The comma goes in front of each member but the first, so str() may be called at any
        // moment. Neither key nor value is checked, and a key given twice is written twice.
        if (!_members.empty()) _members += ',';
        _members += '"';
        _members += key;
        _members += "\":";
        _members += json;
        return *this;
    }
    std::string str() const { return "{" + _members + "}"; }

private:
    // The members joined by commas, without the outer braces; while it is empty, str() gives {}.
    std::string _members;
};

// How much a sign-in answer holds.
struct SignInShape {
    // The shapes below are filled by position, so moving a field changes their meaning without a
    // compile error.
    int waterBoxes;          // 1 to 9
    // Counted per box, so totals are products: largeSignIn gives 9 × 380 = 3420 fish and 9 × 300 =
    // 2700 items.
    int fishPerWaterBox;
    int itemsPerWaterBox;
    int friends;             // friend rows of all relation states
    int mailboxRows;         // "info_%d" rows of every kind
    int clearedChallenges;   // "mca_ids_%d"
    int receivedChallenges;  // "mra_ids_%d"
    int likedWaterBoxes;     // "favo_w_id_%d"
};

// A new player after the tutorial.
inline SignInShape smallSignIn() { return {1, 8, 6, 3, 4, 5, 3, 0}; }
// A player some months in.
inline SignInShape mediumSignIn() { return {4, 40, 30, 60, 50, 120, 100, 2}; }
// The most a player can have: about 1.9 MB of answer.
inline SignInShape largeSignIn() { return {9, 380, 300, 700, 700, 1500, 1500, 9}; }

namespace answertexts {

// Fixed rather than read from the clock, which keeps the bytes the same on every run. The changing
// stamps are offsets from it, subtracted for the past and added for the future.
constexpr int64_t kServerTime = 1767000000;  // the answers' "now"

// Cheap deterministic variety.
inline int vary(int index, int modulo) { return static_cast<int>((static_cast<uint32_t>(index) * 2654435761u) % modulo); }

// The pattern must hold exactly one %d, as the index is the only argument passed: "friend_%d" with
// 12 gives friend_12. A result over 47 characters would be cut, and cut keys could coincide.
inline std::string key(const char* pattern, int index) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, index);
    return text;
}

inline JsonObjectText friendRow(int index) {
    static const char* const names[] = {"みなみ", "Kai", "さんご礁", "Luna", "たつのおとしご", "Mio"};
    JsonObjectText row;
    // vary gives 0 to modulo - 1, so the added 1 lifts a range off zero: status runs from 1 to 3.
    // Index 0 varies to 0 for any modulo and gets status 1 and the first name; index 1 gets status
    // 2 and "Kai".
    row.number("friend_id", 5000 + index)
        .number("friend_member_id", 20000 + index * 7)
        .number("status", 1 + vary(index, 3))
        .text("friend_member_name", names[vary(index, 6)])
        .number("friend_member_total_experience", vary(index, 3000000))
        .number("friend_member_sign_in_stamp", kServerTime - vary(index, 90 * 86400))
        .number("friend_moss_count", vary(index, 12))
        .number("friend_hungry_per", vary(index, 101))
        .number("f_m_w_c", 1 + vary(index, 9));
    return row;
}

// A mailbox row; the kinds take turns.
inline JsonObjectText mailboxRow(int index) {
    static const int kinds[] = {1, 2, 9, 10, 20, 21, 30, 31, 99};
    // The modulus must match the length of the list. Index 2 gives kind 9, index 8 gives 99 and
    // index 9 starts over with 1, so nine rows in a run cover every kind.
    const int kind = kinds[index % 9];
    JsonObjectText row;
    row.number("info_id", 90000 + index)
        .number("info_type", kind)
        .number("info_status", vary(index, 2))
        .number("info_timestamp", kServerTime - vary(index, 40 * 86400));
    switch (kind) {
    case 9:
        row.number("info_bridge_login_bonus_rank", 1 + vary(index, 5)).number("info_bridge_login_bonus_count", 1 + vary(index, 30));
        break;
    case 10:
    case 20:
    case 21:
        row.number("info_bridge_present_diamond", vary(index, 50)).number("info_bridge_present_coin", vary(index, 5000));
        break;
    case 30:
        row.text("app_news_title", "Spring present / 春のプレゼント").number("app_news_coin", 1000).number("app_news_diamond", 10);
        break;
    case 31:
        row.number("info_bridge_favorite_ranking_year", 2026)
            .number("info_bridge_favorite_ranking_month", 1 + vary(index, 12))
            .number("info_bridge_favorite_ranking_rank", 1 + vary(index, 100))
            .number("info_bridge_favorite_ranking_gold_ticket", 1 + vary(index, 10));
        break;
    case 99:
        row.number("app_news_id", 300 + index).text("app_news_title", "New fish arrived / 新しい魚");
        break;
    // Kinds 1 and 2 end here and carry another member's details. A kind added to the list lands
    // here too unless it gets its own case.
    default:
        row.number("info_other_member_id", 30000 + index)
            .text("info_other_member_name", index % 2 ? "うみがめ" : "Nemo")
            .number("info_other_member_total_experience", vary(index, 500000))
            .number("info_other_member_sign_in_timestamp", kServerTime - vary(index, 86400 * 3));
        break;
    }
    return row;
}

inline JsonObjectText waterBox(int index) {
    JsonObjectText box;
    // signInAnswerText repeats the base 700 for the box of each fish and item and for the liked
    // boxes, so a new base has to be set there as well.
    box.number("w_i", 700 + index)
        .number("m_c", vary(index, 15))
        .number("d_e_c", vary(index, 40))
        .number("d_d_c", vary(index, 3))
        .number("w_l_d_l", vary(index, 3))
        .number("w_b_f", vary(index, 2));
    return box;
}

// The index counts through all boxes of an answer, not within one, because the fish's id is made
// from it.
inline JsonObjectText fishRecord(int index, int waterBoxId) {
    JsonObjectText fish;
    // fish_full_grown_timestamp lies between 43200 seconds before kServerTime and 43199 after, and
    // is drawn apart from fish_full_grown. fish_rank takes the first test that holds: index 0
    // gives 2, index 4 fails the modulo 11 test but passes the modulo 4 one and gives 1, and index
    // 1 passes neither and gives 0.
    fish.number("c_w_b_i", waterBoxId)
        .number("fish_id", 100000 + index)
        .number("fish_no", 1 + vary(index, 224))
        .number("kind_type", vary(index, 17) == 0 ? 1 : 0)
        .number("fish_hungry_percent_update_timestamp", kServerTime - vary(index, 7200))
        .number("fish_hungry_percent", vary(index, 101))
        .number("fish_full_grown", vary(index, 3) == 0 ? 0 : 1)
        .number("fish_full_grown_timestamp", kServerTime + vary(index, 86400) - 43200)
        .number("fish_shortest_born_timestamp", kServerTime + vary(index, 3600))
        .number("fish_born_step", vary(index, 2))
        .number("fish_lock", vary(index, 5) == 0 ? 1 : 0)
        .number("fish_scale_type", vary(index, 3))
        .number("fish_buy_timestamp", kServerTime - vary(index, 200 * 86400))
        .number("fish_rank", vary(index, 11) == 0 ? 2 : vary(index, 4) == 0 ? 1 : 0);
    return fish;
}

inline JsonObjectText itemRecord(int index, int waterBoxId) {
    JsonObjectText item;
    // item_x runs from -499.75 to 499.25, item_y from 80.5 to 379.5 and item_z from 0 to 0.999.
    // All of these fit the three places that decimal() writes, so nothing is rounded.
    item.number("c_w_b_i", waterBoxId)
        .number("item_id", 400000 + index)
        .number("item_no", 1 + vary(index, 316))
        .decimal("item_x", vary(index, 1000) - 500 + 0.25)
        .decimal("item_y", 80 + vary(index, 300) + 0.5)
        .decimal("item_z", vary(index, 1000) / 1000.0)
        .number("item_scale_type", vary(index, 3))
        .number("item_flip_x", vary(index, 2));
    return item;
}

// The own player's account keys of a sign-in answer.
inline void accountKeys(JsonObjectText& answer) {
    // These values do not follow the shape: a large sign-in with 3420 fish records still reports a
    // fish_count of 30.
    answer.number("exception", 0)
        .number("timestamp", kServerTime)
        .number("member_id", 123456)
        .text("friend_code", "AB12CD34")
        .text("extend_code", "pw5678xy")
        .text("code", "account-code-0123456789abcdef")
        .text("s_code", "secret-0123456789abcdef")
        .text("name", "さかなや")
        .number("total_experience", 603777)
        .number("fish_count", 30)
        .number("add_fish_count", 10)
        .number("item_count", 28)
        .number("add_item_count", 5)
        .number("friend_count", 50)
        .number("add_friend_count", 20)
        .number("gold", 125000)
        .number("purchase_gold", 3000)
        .number("diamond", 340)
        .number("purchase_diamond", 120)
        .number("gold_ticket", 7)
        .number("sign_in_timestamp", kServerTime - 3600)
        .number("member_event_bit", 5)
        .number("member_token_enable", 1)
        .number("login_count", 42)
        .number("fdtc", 1)
        .number("fdtmc", 5)
        .number("t_b_e_l", kServerTime - 86400)
        .number("x_e_t", kServerTime + 86400)
        .number("pickup1", kServerTime + 3600);
    // Both states occur: even missions get 0 and odd ones 1.
    for (int mission = 0; mission < 6; ++mission) answer.number(key("day_%d", mission), mission % 2);
}

inline void friendRows(JsonObjectText& answer, int count) {
    // Keys count from 0 without gaps, and a count of 0 writes no member at all.
    for (int i = 0; i < count; ++i) answer.object(key("friend_%d", i), friendRow(i));
}

inline void mailboxRows(JsonObjectText& answer, int count) {
    for (int i = 0; i < count; ++i) answer.object(key("info_%d", i), mailboxRow(i));
}

}  // namespace answertexts

// The answer of sign-in, sign-up or account restore.
inline std::string signInAnswerText(const SignInShape& shape) {
    using namespace answertexts;
    JsonObjectText answer;
    accountKeys(answer);
    // The values count from 1 while the keys count from 0, so mca_ids_0 holds 1. Both lists start
    // at the same id: in smallSignIn 1 to 5 are cleared and 1 to 3 received.
    for (int i = 0; i < shape.clearedChallenges; ++i) answer.number(key("mca_ids_%d", i), 1 + i);
    for (int i = 0; i < shape.receivedChallenges; ++i) answer.number(key("mra_ids_%d", i), 1 + i);
    friendRows(answer, shape.friends);
    mailboxRows(answer, shape.mailboxRows);
    for (int box = 0; box < shape.waterBoxes; ++box) answer.object(key("waterbox_%d", box), waterBox(box));
    // Liked ids follow the numbering of the answer's own boxes; mediumSignIn likes 700 and 701,
    // two of its four.
    for (int i = 0; i < shape.likedWaterBoxes; ++i) answer.number(key("favo_w_id_%d", i), 700 + i);
    // These two run on across the boxes; starting again for each box would repeat keys and ids. In
    // mediumSignIn the second box begins with fish_40 and item_30.
    int fish = 0;
    int items = 0;
    for (int box = 0; box < shape.waterBoxes; ++box) {
        for (int i = 0; i < shape.fishPerWaterBox; ++i, ++fish) answer.object(key("fish_%d", fish), fishRecord(fish, 700 + box));
        for (int i = 0; i < shape.itemsPerWaterBox; ++i, ++items) answer.object(key("item_%d", items), itemRecord(items, 700 + box));
    }
    return answer.str();
}

// The reload answer of the home scene's return and of a push reload.
inline std::string reloadAnswerText(int friends, int mailboxRows) {
    using namespace answertexts;
    JsonObjectText answer;
    // Read after a sign-in answer, this moves the account on: login_count goes from 42 to 43,
    // member_event_bit from 5 to 7, and sign_in_timestamp forward by an hour. Money and the
    // member's identity are left out.
    answer.number("exception", 0)
        .number("sign_in_timestamp", kServerTime)
        .number("login_count", 43)
        .number("fdtc", 0)
        .number("fdtmc", 5)
        .number("member_event_bit", 7)
        .number("t_b_e_l", kServerTime);
    // All six are 1, so after a sign-in answer missions 0, 2 and 4 change.
    for (int mission = 0; mission < 6; ++mission) answer.number(key("day_%d", mission), 1);
    friendRows(answer, friends);
    // The parameter mailboxRows hides the function of that name, so the call has to be qualified.
    answertexts::mailboxRows(answer, mailboxRows);
    return answer.str();
}

// An answer that reports cleared challenges, finished daily missions and a
// like-ranking placement, the events every answer may carry.
inline std::string responseEventsAnswerText() {
    using namespace answertexts;
    JsonObjectText answer;
    // Id 12 appears twice, and day_p_2 comes before day_p_0 with no day_p_1, so a reader meets
    // duplicates, a gap and keys out of order.
    answer.number("exception", 0)
        .number("pca_ids_0", 12)
        .number("pca_ids_1", 40)
        .number("pca_ids_2", 12)
        .raw("day_p_2", "1")
        .raw("day_p_0", "1")
        .number("gold", 4200)
        .number("f_r_in_y", 2026)
        .number("f_r_in_m", 11)
        .number("f_r_in_r", 3)
        .number("f_r_in_v", 812);
    return answer.str();
}

// The like page: this month's rows and last month's result.
inline std::string rankingAnswerText(int rows) {
    using namespace answertexts;
    JsonObjectText answer;
    answer.number("exception", 0).number("favo_y", 2026).number("favo_m", 12).number("favo_gt", kServerTime).number("favo_rgt", kServerTime - 86400);
    // Both lists get the same rows under different outer keys, so 10 rows asked for give 20
    // objects.
    for (const char* pattern : {"favo_r_%d", "favo_rr_%d"}) {
        for (int i = 0; i < rows; ++i) {
            JsonObjectText row;
            // Points fall by 3 a row, so they agree with the ranks and never tie: rank 1 has 5000
            // and rank 11 has 4970. With more than 1667 rows they would drop below zero.
            row.number("favo_r_id", i + 1)
                .number("favo_r_rank", i + 1)
                .number("favo_r_mid", 40000 + i)
                .number("favo_r_point", 5000 - i * 3)
                .text("favo_r_name", i % 2 ? "Coral" : "くらげ")
                .number("favo_r_exp", vary(i, 9000000));
            answer.object(key(pattern, i), row);
        }
    }
    return answer.str();
}

// A sale or purchase answer: money, capacities and the sold objects.
inline std::string tradeAnswerText() {
    using namespace answertexts;
    JsonObjectText answer;
    // The object ids are ones that fishRecord and itemRecord hand out: 100001 to 100003 are fish 1
    // to 3 and 400002 is item 2, so even smallSignIn contains them. The fish, item and friend
    // counts are each one above those in accountKeys.
    answer.number("exception", 0)
        .number("gold", 99000)
        .number("purchase_gold", 10)
        .number("diamond", 55)
        .number("purchase_diamond", 3)
        .number("gold_ticket", 2)
        .number("fish_count", 31)
        .number("add_fish_count", 10)
        .number("item_count", 29)
        .number("add_item_count", 5)
        .number("friend_count", 51)
        .number("add_friend_count", 20)
        .number("total_experience", 604000)
        .number("fish_id", 100003)
        .number("item_id", 400002)
        .number("sfs_did_0", 100001)
        .number("sfs_did_1", 100002)
        .number("member_event_bit", 7)
        .number("member_token_enable", 0);
    return answer.str();
}

}  // namespace testsupport
