#pragma once

#include "Util/MenuButtonDelegate.h"
#include "Util/MessageLayerDelegate.h"
#include "Util/NetworkLayerDelegate.h"
#include "engine/EngineMacros.h"
#include "engine/Layer.h"
#include "network/JsonMap.h"
#include "network/ResourceManagerDelegate.h"
#include "network/ServerDelegate.h"

namespace engine {
class Scene;
}

class MessageLayer;
class NetworkLayer;
class ProgressNetworkLayer;

// The terms layer, the first scene of a device without an account: the terms
// board with the terms page, accept and decline. Accepting makes sure the
// image list's sprite-sheet pictures are on the device (asking before it
// downloads), then fades to the sign-up scene. It never leaves by itself
// after a failure: the player taps accept again.
class LegalScene : public engine::Layer,
                   public MenuButtonDelegate,
                   public MessageLayerDelegate,
                   public ServerDelegate,
                   public NetworkLayerDelegate,
                   public ResourceManagerDelegate {
public:
    enum ButtonTag { kTagTerms = 100, kTagAccept = 101, kTagDecline = 102 };

    ENGINE_CREATE_FUNC(LegalScene)

    // A new, autoreleased scene holding the terms layer as its one child.
    static engine::Scene* scene();

    bool init() override;
    void delegateClickedMenuButton(engine::Sprite* button) override;
    void delegate_closedMessageBoard() override;

    void delegate_startRequestIndicator() override;
    void delegate_requestSuccess() override;
    void delegate_requestFailed(const std::string& message) override;
    void delegate_reboot(const std::string& message) override;
    void delegage_offline(const std::string& message) override;
    void delegate_maintenance(const std::string& message) override;
    void delegate_update(const std::string& message) override;
    void delegate_extend(const std::string& message) override;
    void delegate_end(const std::string& message) override;
    void delegate_stopIndicator() override;

    void finishedResourceDownload() override;
    void progress(int remaining) override;

    // The online check's handlers.
    void responsedCheckOnline(JsonMap response);
    void responsedError();

    MessageLayer* getMessageLayer() const { return _messageLayer; }
    NetworkLayer* getNetworkLayer() const { return _networkLayer; }
    ProgressNetworkLayer* getProgressNetworkLayer() const { return _progressNetworkLayer; }

protected:
    // Loads the terms sheet.
    LegalScene();
    // Forgets its registrations with the server client and the image
    // downloader when they are still its own.
    ~LegalScene() override;

private:
    void _openTermsPage();
    void _accept();
    // The download question's OK.
    void _agreeResourceDownload(engine::Ref* sender);
    // The update verdict's OK.
    void _openStorePage(engine::Ref* sender);
    void _stopIndicator();
    void _showMessage(const std::string& text);
    // A failure: the indicator stops and the text shows, with no callback.
    void _showVerdict(const std::string& text);
    // Drops the terms sheet and fades to the sign-up scene.
    void _goToSignUp();

    MessageLayer* _messageLayer = nullptr;  // children of the layer
    NetworkLayer* _networkLayer = nullptr;
    ProgressNetworkLayer* _progressNetworkLayer = nullptr;
};
