#pragma once

#include <string>

#include "Util/MessageLayerDelegate.h"
#include "Util/NetworkLayerDelegate.h"
#include "engine/EngineMacros.h"
#include "engine/Layer.h"
#include "network/JsonMap.h"
#include "network/ResourceManagerDelegate.h"
#include "network/ServerDelegate.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MessageLayer;
class NetworkLayer;
class ProgressNetworkLayer;

// The sign-in layer: the first scene of a device that holds an account, and
// where the game scenes return after a verdict. On entrance it throws the
// game model away and builds a fresh one for the stored account, waits for
// the host's reachability monitor, makes sure the image list's pictures are
// on the device (asking before it downloads), signs in, hands the answer to
// the game core and fades to the home scene. Main thread only.
class SignInScene : public engine::Layer,
                    public ServerDelegate,
                    public NetworkLayerDelegate,
                    public MessageLayerDelegate,
                    public ResourceManagerDelegate {
public:
    static constexpr float kReadyCheckSeconds = 0.5f;
    static constexpr float kMessageDelaySeconds = 0.2f;
    static constexpr float kRetrySeconds = 0.5f;
    static constexpr float kGameStartSeconds = 0.4f;
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr float kLoadingFrameSeconds = 0.2f;
    static constexpr int kLoadingFrames = 8;

    ENGINE_CREATE_FUNC(SignInScene)
    // A new, autoreleased scene holding the sign-in layer as its one child.
    static engine::Scene* scene();

    // Builds the loading screen and registers with the server client and
    // the image downloader.
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void delegate_startRequestIndicator() override {}
    void delegate_requestSuccess() override {}
    void delegate_requestFailed(const std::string& message) override;
    void delegate_reboot(const std::string& message) override;
    void delegage_offline(const std::string& message) override;
    void delegate_maintenance(const std::string& message) override;
    void delegate_update(const std::string& message) override;
    void delegate_extend(const std::string& message) override;
    void delegate_end(const std::string& message) override;
    void delegate_stopIndicator() override {}
    void delegate_closedMessageBoard() override {}
    void finishedResourceDownload() override;
    void progress(int remaining) override;

    // The app came back to the foreground: the sign-in step runs again.
    void foreground();
    // The next sign-in step only clears this hold, so the scene waits on its
    // loading screen until the app next returns from the background.
    void oneTimeBreakRequest() { _oneTimeBreak = true; }

    // Server-client targets.
    void responsedCheckOnline(JsonMap response);
    void responsedError();
    void responsedPlayerData(JsonMap response);
    void responsedErrorPlayerData();

    // How often the sign-in step ran.
    unsigned getRequestStepRuns() const { return _requestStepRuns; }
    bool isSigningIn() const { return _signingIn; }
    bool hasOneTimeBreak() const { return _oneTimeBreak; }
    engine::Sprite* getLoadingSprite() const { return _loadingSprite; }
    MessageLayer* getMessageLayer() const { return _messageLayer; }
    NetworkLayer* getNetworkLayer() const { return _networkLayer; }
    ProgressNetworkLayer* getDownloadLayer() const { return _downloadLayer; }

protected:
    SignInScene() = default;
    // Forgets the scene where it is still registered.
    ~SignInScene() override;

private:
    void _checkReady(float dt);
    // The sign-in step.
    void _requestServer();
    void _signIn();
    void _confirmDownload();
    void _agreeResourceDownload(engine::Ref* sender);
    void _clickedDownloadRetry(engine::Ref* sender);
    void _retryRequest(engine::Ref* sender);
    void _retryRequestMain(float dt);
    void _reset();
    void _openStorePage(engine::Ref* sender);
    void _showStorageMessage(float dt);
    void _showKeptOfflineMessage(float dt);
    void scheduleOnce_gameStart(float dt);
    void _stopNetworkIndicator();
    // Maintenance, moved account, end and update: stop and wait.
    void _stopWithMessage(const std::string& message, engine::SEL_CallFuncO selector);
    void _showLoading(bool shown);

    engine::Sprite* _loadingSprite = nullptr;      // children of the layer
    NetworkLayer* _networkLayer = nullptr;
    ProgressNetworkLayer* _downloadLayer = nullptr;
    MessageLayer* _messageLayer = nullptr;
    bool _signingIn = false;
    bool _oneTimeBreak = false;
    bool _downloadConfirm = false;
    std::string _offlineMessage;
    unsigned _requestStepRuns = 0;
};
