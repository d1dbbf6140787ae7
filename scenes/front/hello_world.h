#pragma once

#include <future>
#include <memory>

#include "common/scene_frame.h"
#include "engine/render_texture.h"

namespace tinselfit {

/// The main menu: the Santa picture with a pulsing play button on a blinking light, falling
/// snow, and the settings panel in the top-left corner with its sound switch and share button.
class HelloWorld final : public SceneFrame<HelloWorld> {
  public:
    /// Says so in the log when a share picture it was making is neither written nor shared.
    ~HelloWorld() override;
    /// Builds the panel closed: the sound and share buttons disabled behind the settings button;
    /// starts the music when the sound is on.
    void create_SettingPanel();
    /// The call-back of every panel button, told apart by tag.
    void ActionOnSettingPanel(engine::MenuItemImage& item);
    /// The settings, sound and share buttons shown / hidden.
    void ShowSettingPanel();
    void HideSettingPanel();
    /// The sound and share buttons enabled / disabled; the settings button always works.
    void EnabledPanel();
    void DisabledPanel();
    /// Touches on the layer again, after a share.
    void TouchEnable();
    /// The host's more-games button back, after a share.
    void More_delay();

  private:
    void build() override;
    void finishBuild() override;
    void touchBegan() override;
    void touchEnded() override;

    void openPanel();
    void closePanel();
    void switchSound();
    void share();
    /// Stops the panel's last sound and plays "other button.mp3", keeping its handle.
    void playPanelSound();
    /// Makes `sharePicture` if there is none.
    void prepareSharePicture();
    /// Keeps the menu without its light, play button and panel for `sharePicture` and draws its
    /// first band.
    void drawSharePicture();
    /// Copies out the share picture's last band and draws its next; once every band is copied,
    /// writes it. A picture that went with the graphics context is dropped (logged).
    void drawSharePictureBand();
    /// Reads `sharePicture` back and starts writing it as "Image_Save.png".
    void writeSharePicture();
    /// Hands the share picture to the host once its write has ended, now or in a later frame.
    void handSharePictureWhenWritten(const std::shared_future<bool>& written);
    /// Hands it to the host `framesLeft` frames from now, waiting there for its write.
    void handSharePictureAtFixedFrame(const std::shared_future<bool>& written, int framesLeft);
    /// The sound button's picture for `sound_On_Off`, for both looks.
    void showSoundState();
    /// Gives all three buttons their width / 768 across and `button` its height / 1024 x 0.8.
    void resetPanelScales(engine::MenuItemImage& button);

    /// 1 while the settings panel is open (opening, open or sharing).
    int panelOpen = 0;
    /// The handle of the last "other button.mp3" the panel started; 0: none.
    unsigned lastPanelSound = 0;

    engine::MenuItemImage* settingsButton = nullptr;
    engine::MenuItemImage* soundButton = nullptr;
    engine::MenuItemImage* shareButton = nullptr;
    engine::Menu* panelMenu = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* light = nullptr;
    /// The share picture's target: made when the panel opens, so that a share's touch does not
    /// pay for it, and let go when the panel closes (after a drawn picture has been read back).
    std::unique_ptr<engine::RenderTexture> sharePicture;
    /// A picture is kept or drawn into it and waits for its read-back.
    bool sharePictureDrawn = false;
    /// Share pictures being written whose host call has not come yet.
    int sharesBeingWritten = 0;
};

}  // namespace tinselfit
