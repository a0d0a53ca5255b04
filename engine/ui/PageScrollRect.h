#pragma once
// A scroll view whose content is a row (or column) of equal pages, the content's active children.
// Letting go ends on the nearest page, or on the next one in the direction of a quick fling; the
// move to a page eases out over snapDuration seconds of unscaled time. The page-changed event
// fires when the page to end on changes: at the release of a drag and on a move to a page.

#include "engine/ui/ScrollRect.h"

namespace engine {

class PageScrollRect final : public ScrollRect {
  COMPONENT_TYPE(PageScrollRect)
 public:
  float snapDuration = 0.25f;
  float flingSpeed = 500;  // canvas units per second that turn a release into a page step
  UiEvent<int> onPageChanged;

  int currentPage() const { return currentPage_; }
  int pageCount() const;
  // Moves to a page (clamped to the pages there are), eased or at once.
  void GoToPage(int page, bool animated = true);
  bool snapping() const { return snapping_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void ReadFields(FieldReader& fields) override;

 protected:
  void OnLateFrame() override;

 private:
  int PageAxis() const { return horizontal ? 0 : 1; }
  // Normalised position of a page along the paging axis; pages run left to right, top to bottom.
  float PagePosition(int page) const;
  int NearestPage() const;
  void SetCurrentPage(int page);

  int currentPage_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
};

}  // namespace engine
