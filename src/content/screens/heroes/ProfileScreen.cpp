/*
 * Builds the profile sheet and its two boxes, one for a new nickname and one for a new picture,
 * and hands the parts to one UI_ProfilePanel. The component sits on the root while everything
 * visible hangs under one layer, so switching that layer off hides the sheet and the boxes
 * together. Fixed texts are bound by number to the layer's ScreenWords; labels that depend on the
 * player start empty and go to the panel instead. Registration comes last, when the references are
 * set and the layer is hidden.
 */
#include "content/screens/heroes/HeroesLayout.h"
#include "content/screens/heroes/HeroesScreens.h"
#include "core/UIManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSignal.h"
#include "engine/ui/UiTheme.h"
#include "ui/lobby/community/Lobby.h"
#include "ui/lobby/heroes/ScreenWords.h"
#include "ui/lobby/heroes/UI_ProfilePanel.h"

namespace ember::content::heroes {

namespace {

using Space = UiTheme::Space;
using Type = UiTheme::Type;
using Colors = UiTheme::Colors;

// Numbers of the texts in heroes_profile.json, counted from 0 without gaps. Their order must match
// the table: a name put in the middle shifts the ones after it.
enum Word {
  kTitle,
  kLevel,
  kExperience,
  kChangeNickname,
  kNicknameTitle,
  kFree,
  kPrice,
  kConfirm,
  kCancel,
  kHint,
  kPictures,
  kPictureTitle,
  kPictureQuestion,
  kClose
};

// A dark label as wide as the sheet less its margins. It starts empty: the caller binds a word to
// it.
Label& InkCaption(Object& parent, std::string name, float height, float size = Type::kBody) {
  Label& label = ui::Caption(parent, std::move(name), "", size);
  RectTransform::Of(label.Owner()).SetSize({Space::kSheetWidth - 2 * Space::kLarge, height});
  label.color = Colors::kInk;
  return label;
}

/// Two buttons side by side: cancel, then the box's action.
void Choice(Object& sheet, ScreenWords& words, ui::Action cancel, ui::Action confirm) {
  // Takes the sheet that Box returns. The words of both buttons are fixed here, so the two boxes
  // differ only in the actions passed in.
  Object& row = ui::Row(sheet, "Buttons", Space::kButtonHeight, Space::kMedium);
  Button& no = ui::SecondaryButton(row, "Cancel", "", std::move(cancel));
  RectTransform::Of(no.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kCancel, *no.Owner().Find("Text")->Get<Label>());
  Button& yes = ui::PrimaryButton(row, "Confirm", "", std::move(confirm));
  RectTransform::Of(yes.Owner()).SetSize({380, Space::kButtonHeight});
  words.Bind(kConfirm, *yes.Owner().Find("Text")->Get<Label>());
}

// Makes a hidden full-size layer with a shade and a sheet on it, and returns the sheet, so that
// callers can add content straight to it. To show or hide the box they need the layer, which is
// the sheet's Parent().
Object& Box(Object& layer, std::string name, ScreenWords& words, int title) {
  // The layer's name is made before the name is moved into the sheet below: PopupChangePfp gives a
  // layer PopupChangePfpLayer holding a sheet PopupChangePfp.
  Object& box = layer.Child(name + "Layer");
  RectTransform::Of(box).Stretch();
  ui::Shade(box);
  Object& sheet = ui::Sheet(box, std::move(name), "");
  words.Bind(title, *sheet.Find("Title")->Get<Label>());
  box.SetActive(false);
  return sheet;
}

}  // namespace

UI_ProfilePanel& BuildProfileScreen(Object& canvas) {
  // Lives to the end of the function, so that the components come up with their references already
  // set.
  World::Batch batch(canvas.GetWorld());
  Object& root = ui::Screen(canvas, "ProfileScreen");
  UI_ProfilePanel& screen = root.Add<UI_ProfilePanel>();
  // The profile is a layer over the home page, with its boxes inside it.
  Object& layer = root.Child("All_ProfilePanel");
  RectTransform::Of(layer).Stretch();
  auto& words = layer.Add<ScreenWords>();
  words.texts = HeroTexts("heroes_profile.json");
  ui::Shade(layer);
  screen.all_ProfilePanel = layer;

  Object& sheet = ui::Sheet(layer, "Popup", "");
  words.Bind(kTitle, *sheet.Find("Title")->Get<Label>());
  Object& player = ui::Row(sheet, "Player", 176, Space::kMedium);
  screen.user_ProfileImage = PictureWell(player, "Picture", "Portrait", 176, "hero_00_portrait");
  Object& facts = player.Child("Facts");
  RectTransform::Of(facts).SetSize({600, 176});
  Label& name = InkWords(facts, "NickName", Type::kTitle, {600, 72});
  // Lets a long nickname shrink to the small size to fit its 600 by 72 box.
  name.minFontSize = Type::kSmall;
  screen.user_NickName = name;
  Label& levelWord = ui::Caption(facts, "LevelWord", "", Type::kBody);
  RectTransform::Of(levelWord.Owner()).Anchor({0, 0}, {200, 56}, {0, 76});
  levelWord.horizontal = Label::Align::Start;
  levelWord.color = Colors::kInk;
  words.Bind(kLevel, levelWord);
  Label& level = ui::Caption(facts, "Level", "", Type::kBody);
  RectTransform::Of(level.Owner()).Anchor({0, 0}, {200, 56}, {200, 76});
  level.horizontal = Label::Align::Start;
  level.color = Colors::kInk;
  screen.user_Level = level;
  Slider& exp = ui::Bar(facts, "Exp", "bar_fill_gem", {440, 36});
  RectTransform::Of(exp.Owner()).Anchor({0, 1}, {440, 36});
  // The bar is full at 100, so values for it are on a scale of 0 to 100.
  exp.maxValue = 100;
  screen.user_Exp = exp;
  Label& expText = ui::Caption(facts, "ExpText", "", Type::kSmall);
  RectTransform::Of(expText.Owner()).Anchor({1, 1}, {150, 40}, {0, 0});
  expText.color = Colors::kInk;
  screen.user_Exp_Text = expText;

  Button& rename =
      ui::SecondaryButton(sheet, "ChangeNickname", "", Bind(screen, &UI_ProfilePanel::ClickButton_ChangeNickname));
  RectTransform::Of(rename.Owner()).SetSize({560, Space::kButtonHeight});
  words.Bind(kChangeNickname, *rename.Owner().Find("Text")->Get<Label>());
  words.Bind(kPictures, InkCaption(sheet, "PicturesTitle", 56));
  Object& avatars = sheet.Child("Avatars");
  RectTransform::Of(avatars).SetSize({Space::kSheetWidth - 2 * Space::kLarge, 456});
  Grid& grid = avatars.Add<Grid>();
  grid.cellSize = {144, 144};
  grid.cellSpacing = {16, 16};
  // Five cells of 144 and four gaps of 16 take 784 across.
  grid.columns = 5;
  screen.avatarBundleHolder = avatars;
  // The one avatar built here. It sits inside the grid's holder and goes to the panel, fully
  // wired, as profileAvatarBundle.
  Object& avatarObject = avatars.Child("Avatar");
  avatarObject.Add<Image>("recruit_frame_normal");
  UI_ProfileAvatar& avatar = avatarObject.Add<UI_ProfileAvatar>();
  avatar.panel = screen;
  Image& hero = ui::Picture(avatarObject, "Hero", "", {112, 112});
  // The portrait and the check mark let touches through, so a tap anywhere on the cell reaches the
  // button on the avatar itself.
  hero.raycastTarget = false;
  hero.preserveAspect = true;
  avatar.heroImg = hero;
  Image& frame = ui::Picture(avatarObject, "Selected", "icon_check", {48, 48});
  RectTransform::Of(frame.Owner()).Anchor({1, 1}, {48, 48});
  frame.raycastTarget = false;
  avatar.frameImg = frame;
  avatarObject.Add<Button>().onClick.Add(Bind(avatar, &UI_ProfileAvatar::Click));
  screen.profileAvatarBundle = avatar;
  int tier = 0;
  // The order of the kinds is the tier number: tierFrames[0] is recruit_frame_normal and
  // tierFrames[3] is recruit_frame_legend.
  for (const char* kind : {"normal", "magic", "epic", "legend"})
    screen.tierFrames[tier++] = std::string("recruit_frame_") + kind;
  Button& close = ui::SecondaryButton(sheet, "Close", "", Bind(screen, &UI_ProfilePanel::ClickButton_Close));
  words.Bind(kClose, *close.Owner().Find("Text")->Get<Label>());

  Object& nickname = Box(layer, "PopupChangeNickname", words, kNicknameTitle);
  InputField& field = ui::TextField(nickname, "NewNickname", "", 12, {Space::kSheetWidth - 2 * Space::kLarge, 112});
  // The hint is looked up inside the finished field; a field without one just keeps no bound hint.
  if (Object* hint = field.Owner().Find("Area/Hint")) words.Bind(kHint, *hint->Get<Label>());
  screen.newNickname = field;
  Label& free = InkCaption(nickname, "FreeMessage", 64);
  words.Bind(kFree, free);
  // The panel gets the objects of the free and the price message rather than their labels: the
  // texts are fixed by their words, and what is left to change is which one shows.
  screen.nickNameFreeMessage = free.Owner();
  Label& pay = InkCaption(nickname, "PayMessage", 64);
  words.Bind(kPrice, pay);
  screen.nickNamePay = pay.Owner();
  Choice(nickname, words, Bind(screen, &UI_ProfilePanel::CancleChangeNickname),
         Bind(screen, &UI_ProfilePanel::Click_ChangeNickname));
  // The layer, not the sheet, so that the shade comes and goes with the box.
  screen.popupChangeNickname = nickname.Parent();

  // A child of the profile's layer like the nickname box, added after the sheet so that it lies
  // above it.
  Object& change = Box(layer, "PopupChangePfp", words, kPictureTitle);
  Image& chosen = ui::Picture(change, "NewPfp", "", {200, 200});
  chosen.preserveAspect = true;
  screen.newPfp = chosen;
  words.Bind(kPictureQuestion, InkCaption(change, "Question", 72));
  Choice(change, words, Bind(screen, &UI_ProfilePanel::CancleChangePfp),
         Bind(screen, &UI_ProfilePanel::ClickChange_ProfileImage));
  screen.popupChangePfp = change.Parent();
  layer.SetActive(false);

  lobby::Register(UIManager::Slot::Profile, screen);
  return screen;
}

}  // namespace ember::content::heroes
