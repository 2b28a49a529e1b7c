/*
 * Declares the game's static calls to the host's launcher class; there is no object to create and
 * no state to set up on the C++ side. Methods returning void only start something, and several
 * outcomes come back later through NativeCodeFromJava.cpp.
 */
#pragma once

#include <cstdint>
#include <string>

namespace dovunative {

// Store purchase, sharing, review, web views, versions, uptime, badges, text utilities,
// memory release and device probes of the host.
class NativeCodeLauncher {
public:
    static void showReviewAlert();
    static void showPelnaAppsAlert();
    static void showApps();
    static void showRankings();
    static void reportScore(int64_t score);
    static void preloadAppNotifier();
    static void showAppNotifier();
    // Kept in 64 bits to match the Java long that the host returns.
    static int64_t getSystemUptime();
    static void checkCompletedAchievement();
    static bool copyClipBoard(const std::string& text);
    static void initPush();
    static void purchase(int productNo);
    static void twitter(const std::string& picturePath, int level);
    static void facebook(const std::string& picturePath, int level);
    static void review();
    static void versionup();
    static void setIconBadgeNumber(int count);
    static float getOSVersion();
    static std::string getAppVersion();
    static void initPaymentObserver();
    static void openWebView(const std::string& url, const std::string& title);
    // No handle is returned, and the close, hide and show calls below take none, so callers cannot
    // address one of several views.
    static void openCustomWebView(const std::string& url, float x, float y, float width, float height);
    static void closeCustomWebView();
    static void hideCustomWebView();
    static void showCustomWebView();
    static int stringFindCount(const std::string& text, const std::string& part);
    // Returns the new text and leaves the argument unchanged.
    static std::string stringReplace(const std::string& text, const std::string& from, const std::string& to);
    static std::string urlEncode(const std::string& text);
    static void releaseMemory();
    static bool isSettingJapanese();
    static bool isSimulator();
    static bool checkStragePermission();

    // Answered on this platform without asking the host.
    static void reportAchievement(const std::string& identifier, float percent);
    static bool removeFilePath(const std::string& path);
    // Answers true without doing anything, so callers can treat the logout as done.
    static bool twitterLogout();
    static bool isiPhoneX();
    static bool isiPadPro129();
};

}  // namespace dovunative
