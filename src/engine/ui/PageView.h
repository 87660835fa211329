#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSignal.h"

namespace ember {

/// Pages side by side that the player swipes through one at a time (the stage map). The pages are the
/// active children of `content`, each as wide as the window; a swipe past `swipeShare` of the width, or a
/// quick flick, turns one page, a shorter one springs back. `onPageChanged` runs when the page it settles
/// to changes, `onScrolled` whenever the content moves (with the new offset). Runs on unscaled time.
class PageView : public Behaviour<PageView>, public UiDragHandler, public UiPlacer {
public:
  Ref<RectTransform> content;
  float swipeShare = 0.2f;
  float flickSpeed = 1200;  ///< units a second, over the whole swipe
  float snapTime = 0.12f;
  UiSignal<int> onPageChanged;
  UiSignal<float> onScrolled;

  int PageCount() const;
  /// The page it shows or is heading for.
  int CurrentPage() const { return page_; }
  /// The page nearest to where the content is now.
  int NearestPage() const;
  void GoToPage(int page, bool animate = true);
  void NextPage() { GoToPage(page_ + 1); }
  void PreviousPage() { GoToPage(page_ - 1); }
  bool IsMoving() const { return moving_; }

  bool WantsDrag(glm::vec2 delta) const override;
  void OnBeginDrag(const UiPointer& pointer) override;
  void OnDrag(const UiPointer& pointer) override;
  void OnEndDrag(const UiPointer& pointer) override;
  void OnLateFrame() override;
  void PlaceChildren() override;

private:
  float PageWidth() const;
  float Offset() const;  ///< how far the content has moved left, in own units
  void SetOffset(float offset);
  void Settle(int page);

  int page_ = 0;
  bool dragging_ = false;
  bool moving_ = false;
  float dragStartOffset_ = 0;
  glm::vec2 pointerStart_{0, 0};
  float dragTime_ = 0;
  float springSpeed_ = 0;
};

}  // namespace ember
