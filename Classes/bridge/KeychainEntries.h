#pragma once

// The host keychain's entries of the game.
namespace KeychainEntries {

// The account code.
constexpr char kMemberCode[] = "member_code";
// The account secret the server issues ("s_code" of a player-data answer).
constexpr char kAccountSecret[] = "v51293";

}  // namespace KeychainEntries
