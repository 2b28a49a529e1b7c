#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// One call the host stand-in received: "Class.method" and the arguments as the host saw them, as texts
// (booleans "true"/"false", numbers as Java prints them).
struct HostCallRecord {
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const HostCallRecord& other) const {
        return method == other.method && arguments == other.arguments;
    }
};

void PrintTo(const HostCallRecord& call, std::ostream* out);

// Reads and steers the host stand-in in the running test JVM (jp.dovu.desktop.HostCalls and its settings).
class HostRecord {
public:
    // Every call so far, oldest first.
    static std::vector<HostCallRecord> calls();
    // Forgets the calls and every replaced answer, failure and setting made through here.
    static void reset();

    // From now on the method ("NativeCodeLauncher.getAppVersion") answers the value, parsed as its result type.
    static void answer(const std::string& method, const std::string& value);
    // From now on the text method answers null.
    static void answerNull(const std::string& method);
    // From now on the method throws.
    static void fail(const std::string& method);

    // How many of the texts handed between library and host are still held after a garbage collection.
    static int heldTexts();

    // The store stand-in (jp.dovu.desktop.DesktopStore): the product of the oldest purchase waiting in the
    // store's dialog, 0 when none waits.
    static int storeWaitingProduct();
    // Ends that purchase as the phone's store does: the receipt through the library's receipt entry point, or
    // the player's cancel through its cancel entry point. False when no purchase waits.
    static bool storeCompletesPurchase(const std::string& purchaseData, const std::string& signature);
    static bool storeCancelsPurchase();

    // A host setting: "coralune.language", "coralune.osVersion", "coralune.appVersion", "coralune.dataDir".
    static void setSetting(const std::string& name, const std::string& value);
};

}  // namespace testsupport
