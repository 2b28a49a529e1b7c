// A store purchase end to end: the host hands the store's receipt to the
// library's entry point, the game core keeps it pending and posts it, the
// server checks the store's signature and credits the product once.
#include "e2e/E2eFixture.h"

#include <jni.h>

#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"

// The library's receipt entry point, as the host's class binds it.
extern "C" JNIEXPORT void JNICALL Java_jp_dovu_android_common_NativeCodeFromJava_checkReceipt(JNIEnv*, jclass, jstring,
                                                                                             jstring);

namespace e2etest {
namespace {

class ReceiptSessionTest : public E2eTest {
protected:
    // The host's receipt entry point, with the host's Java texts.
    void hostHandsOverReceipt(const std::string& data, const std::string& signature) {
        jclass fromJava = env()->FindClass("jp/dovu/android/common/NativeCodeFromJava");
        ASSERT_NE(fromJava, nullptr);
        jstring jsonText = env()->NewStringUTF(data.c_str());
        jstring signatureText = env()->NewStringUTF(signature.c_str());
        Java_jp_dovu_android_common_NativeCodeFromJava_checkReceipt(env(), fromJava, jsonText, signatureText);
        ASSERT_FALSE(env()->ExceptionCheck());
        env()->DeleteLocalRef(jsonText);
        env()->DeleteLocalRef(signatureText);
        env()->DeleteLocalRef(fromJava);
    }

    std::string storeSignature(const std::string& data) { return servers->signReceipt(data); }

    static std::string pendingReceipt() { return PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj); }

    int64_t storedDiamonds(int id) { return number(servers->state(id).get("member"), "purchase_diamond"); }
};

TEST_F(ReceiptSessionTest, ASignedReceiptIsCreditedOnceAndAForgedOneNever) {
    const Account account = signUp("Yui");
    const std::string receipt =
        "{\"orderId\":\"GPA.0001\",\"packageName\":\"jp.dovu.coralune\",\"productId\":\"201\",\"purchaseState\":0}";
    hostHandsOverReceipt(receipt, storeSignature(receipt));
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return player()->getBuyDiamond() == 20; }))
        << ::testing::PrintToString(log);
    EXPECT_EQ(player()->getDiamond(), 30);
    EXPECT_TRUE(pendingReceipt().empty());
    EXPECT_EQ(storedDiamonds(account.id), 20);
    expectModelMatchesServer();

    struct Case {
        const char* name;
        std::string data;
        std::string signature;
    };
    const std::string other =
        "{\"orderId\":\"GPA.0002\",\"packageName\":\"jp.dovu.coralune\",\"productId\":\"206\",\"purchaseState\":0}";
    const std::vector<Case> refused = {
        {"the same order again", receipt, storeSignature(receipt)},
        {"a signature of other data", other, storeSignature(receipt)},
        {"a signature not the store's", other, "c2lnbmF0dXJl"},
    };
    for (const Case& each : refused) {
        SCOPED_TRACE(each.name);
        const std::size_t logged = log.size();
        hostHandsOverReceipt(each.data, each.signature);
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return hasVerdictSince(logged); }))
            << ::testing::PrintToString(log);
        // The game cannot go on with a refused receipt: it signs in again, the receipt still pending.
        EXPECT_EQ(log[logged + 1].rfind("reboot:", 0), 0u) << ::testing::PrintToString(log);
        EXPECT_EQ(pendingReceipt(), each.data);
        EXPECT_EQ(storedDiamonds(account.id), 20);
        EXPECT_EQ(player()->getBuyDiamond(), 20);
    }
}

}  // namespace
}  // namespace e2etest
