#pragma once
#include "platform/Color.h"

namespace ember {

/// The one widget kit of every screen: the spacing scale, the type sizes, the palette and the names of
/// the kit's pictures. Screens take their measures from here, so they share one rhythm, and a renamed
/// picture is one line to change.
struct UiTheme {
  /// The spacing scale, in reference units of the 1080 x 1920 screen.
  struct Space {
    static constexpr float kTight = 8;
    static constexpr float kSmall = 16;
    static constexpr float kMedium = 24;
    static constexpr float kLarge = 40;
    static constexpr float kHuge = 64;
    /// No control that takes a finger is smaller than this.
    static constexpr float kTouch = 96;
    static constexpr float kButtonHeight = 128;
    static constexpr float kButtonWidth = 480;
    static constexpr float kIconButton = 112;
    static constexpr float kSheetWidth = 920;
    static constexpr float kSheetTitle = 96;  ///< the frame's title band
    static constexpr float kScreenMargin = 24;
  };

  struct Type {
    static constexpr float kSmall = 32;
    static constexpr float kBody = 40;
    static constexpr float kButton = 48;
    static constexpr float kTitle = 60;
    static constexpr float kBanner = 96;
    static constexpr float kOutline = 4;
  };

  struct Colors {
    static constexpr platform::Color kInk{0x22 / 255.0f, 0x1a / 255.0f, 0x33 / 255.0f, 1};
    static constexpr platform::Color kPanel{0x2f / 255.0f, 0x27 / 255.0f, 0x50 / 255.0f, 1};
    static constexpr platform::Color kPaper{0xff / 255.0f, 0xf6 / 255.0f, 0xe3 / 255.0f, 1};
    static constexpr platform::Color kGold{0xff / 255.0f, 0xc9 / 255.0f, 0x3c / 255.0f, 1};
    static constexpr platform::Color kBlue{0x3f / 255.0f, 0x7f / 255.0f, 0xe0 / 255.0f, 1};
    static constexpr platform::Color kGreen{0x3f / 255.0f, 0xae / 255.0f, 0x62 / 255.0f, 1};
    static constexpr platform::Color kPurple{0x9b / 255.0f, 0x4f / 255.0f, 0xd6 / 255.0f, 1};
    static constexpr platform::Color kRed{0xd9 / 255.0f, 0x45 / 255.0f, 0x3d / 255.0f, 1};
    static constexpr platform::Color kGem{0x35 / 255.0f, 0xc8 / 255.0f, 0xf0 / 255.0f, 1};
    /// What dims the game behind a pop-up.
    static constexpr platform::Color kShade{0x22 / 255.0f, 0x1a / 255.0f, 0x33 / 255.0f, 0.6f};
  };

  /// The kit's pictures by role.
  struct Art {
    static constexpr const char* kPrimaryButton = "button_gold";
    static constexpr const char* kPrimaryPressed = "button_gold_pressed";
    static constexpr const char* kSecondaryButton = "button_blue";
    static constexpr const char* kSecondaryPressed = "button_blue_pressed";
    static constexpr const char* kConfirmButton = "button_green";
    static constexpr const char* kConfirmPressed = "button_green_pressed";
    static constexpr const char* kDangerButton = "button_red";
    static constexpr const char* kDangerPressed = "button_red_pressed";
    static constexpr const char* kDisabledButton = "button_grey";
    static constexpr const char* kIconButton = "button_round_blue";
    static constexpr const char* kPanel = "panel";
    static constexpr const char* kRaisedPanel = "panel_raised";
    static constexpr const char* kPaper = "sheet_paper";
    static constexpr const char* kSlot = "slot_dark";
    static constexpr const char* kPopupFrame = "popup_frame";
    static constexpr const char* kRibbon = "ribbon_gold";
    static constexpr const char* kTabOn = "tab_on";
    static constexpr const char* kTabOff = "tab_off";
    static constexpr const char* kToggleOn = "toggle_on";
    static constexpr const char* kToggleOff = "toggle_off";
    static constexpr const char* kSliderTrack = "slider_track";
    static constexpr const char* kSliderFill = "slider_fill";
    static constexpr const char* kSliderKnob = "slider_knob";
    static constexpr const char* kBarBack = "bar_back";
    static constexpr const char* kJoystickBase = "joystick_base";
    static constexpr const char* kJoystickHandle = "joystick_handle";
    static constexpr const char* kBadge = "badge_red";
  };
};

}  // namespace ember
