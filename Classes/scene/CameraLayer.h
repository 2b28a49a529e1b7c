#pragma once

#include <string>

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"

namespace engine {
class LabelAtlas;
class RenderTexture;
class Sprite;
}  // namespace engine

class MenuButton;

// What CameraLayer asks of and reports to the scene that shows it.
class CameraLayerDelegate {
public:
    virtual ~CameraLayerDelegate() = default;

    // A window-sized picture of the current aquarium; null when none can be made.
    virtual engine::RenderTexture* delegate_generateScreenShot() { return nullptr; }
    virtual void delegate_hiddenCameraLayer() {}
};

// The camera button at the bottom right of the home aquarium, the share-bonus
// bubble above it, and the board that shares or saves the picture just taken.
// Pictures are numbered JPEG files in the writable directory, counted by the
// "camera_count" record; the board is modal while it is shown.
class CameraLayer : public DelegateLayer<CameraLayerDelegate>, public MenuButtonDelegate {
public:
    static constexpr int kCameraTag = 120;
    static constexpr int kShareTag = 121;
    static constexpr int kSaveTag = 123;
    static constexpr int kCloseTag = 129;
    static constexpr int kBubbleCloseTag = 139;
    static constexpr int kTouchPriority = -180;
    static constexpr int kBoardTouchPriority = -181;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr const char* kCountRecord = "camera_count";
    static constexpr const char* kFileNamePattern = "coralune_%d.jpg";

    static CameraLayer* create(CameraLayerDelegate* delegate);

    virtual void hidden();
    virtual void show(bool immediate);
    virtual bool isBoardVisible();
    virtual void showTwitterBonusBoard();
    void reloadTwitterBonusValue();
    void twitterBonusCloseButton();
    void keyBackClickedForLayer();

    const std::string& getPicturePath() const { return _picturePath; }
    MenuButton* getCameraButton() const { return _camera; }
    engine::Sprite* getBubble() const { return _bubble; }
    engine::LabelAtlas* getBonusLabel() const { return _value; }
    MenuButton* getBubbleCloseButton() const { return _bubbleClose; }
    engine::Sprite* getDimmer() const { return _dimmer; }
    MenuButton* getShareButton() const { return _share; }
    MenuButton* getSaveButton() const { return _save; }
    MenuButton* getCloseButton() const { return _close; }

    void delegateClickedMenuButton(engine::Sprite* button) override;
    bool onTouchBegan(engine::Touch* touch) override;

protected:
    friend class DelegateLayer<CameraLayerDelegate>;
    CameraLayer() = default;
    bool init() override;
    void _takePicture();
    void _closeBoard();
    MenuButton* _button(const char* frameName, int tag, engine::Node* parent);

    std::string _picturePath;
    MenuButton* _camera = nullptr;
    engine::Sprite* _bubble = nullptr;
    engine::LabelAtlas* _value = nullptr;
    MenuButton* _bubbleClose = nullptr;
    engine::Sprite* _dimmer = nullptr;
    MenuButton* _close = nullptr;
    MenuButton* _share = nullptr;
    MenuButton* _save = nullptr;
};
