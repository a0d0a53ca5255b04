/*
 * Turns a drag scroll view into one that comes to rest on pages. Page indices map to normalised
 * positions on the paging axis, which is x whenever horizontal scrolling is on. A release picks a
 * page and GoToPage starts an eased move, which OnLateFrame then carries out in place of the base
 * class's inertia and spring until it ends or a new press cancels it.
 */
#include "engine/ui/PageScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int PageScrollRect::pageCount() const {
  RectTransform* c = content.Get();
  if (!c) return 0;
  int count = 0;
  // Inactive children take no page index, so hiding one shifts the indices of those after it.
  for (const auto& child : c->gameObject().children()) count += child->activeSelf() ? 1 : 0;
  return count;
}

float PageScrollRect::PagePosition(int page) const {
  int count = pageCount();
  if (count <= 1) return 0;
  // Three pages side by side sit at 0, 0.5 and 1; a single page returned above, which avoids
  // dividing by zero.
  float t = static_cast<float>(page) / static_cast<float>(count - 1);
  return PageAxis() == 0 ? t : 1 - t;  // a vertical view starts at its top
}

int PageScrollRect::NearestPage() const {
  int count = pageCount();
  if (count <= 1) return 0;
  float position = normalizedPosition()[PageAxis()];
  float t = PageAxis() == 0 ? position : 1 - position;
  // With four pages, 0.4 gives 1.2 and so page 1. The clamp matters when the content is pulled
  // past an end: -0.2 would round to page -1.
  return std::clamp(static_cast<int>(std::lround(t * static_cast<float>(count - 1))), 0, count - 1);
}

void PageScrollRect::SetCurrentPage(int page) {
  if (page == currentPage_) return;
  // Stored before the event fires, so a handler that reads currentPage() gets the new page.
  currentPage_ = page;
  onPageChanged.Invoke(page);
}

void PageScrollRect::GoToPage(int page, bool animated) {
  int count = pageCount();
  if (count == 0) return;
  page = std::clamp(page, 0, count - 1);
  // Leftover fling speed would otherwise carry the content on once the base motion resumes.
  velocity_ = glm::vec2(0);
  SetCurrentPage(page);
  if (!animated) {
    snapping_ = false;
    SetNormalizedPosition(PageAxis(), PagePosition(page));
    return;
  }
  snapping_ = true;
  snapFrom_ = normalizedPosition()[PageAxis()];
  snapTo_ = PagePosition(page);
  snapElapsed_ = 0;
}

void PageScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  ScrollRect::OnInitializePotentialDrag(data);
  snapping_ = false;
}

void PageScrollRect::OnEndDrag(PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  int target = NearestPage();
  // Read before GoToPage, which clears the velocity.
  float speed = velocity_[PageAxis()];
  // Content moving left (or up) brings the next page in.
  int step = PageAxis() == 0 ? (speed < 0 ? 1 : -1) : (speed > 0 ? 1 : -1);
  // currentPage_ is still the page from before the drag. A drag that already reached another page
  // gets no extra step, and a step past either end is clamped by GoToPage.
  if (std::abs(speed) >= flingSpeed && target == currentPage_) target += step;
  GoToPage(target, true);
}

void PageScrollRect::OnLateFrame() {
  if (!snapping_) {
    ScrollRect::OnLateFrame();
    return;
  }
  float dt = Engine::Get().clock().unscaledDeltaTime();
  snapElapsed_ += dt;
  float t = snapDuration > 0 ? std::min(1.0f, snapElapsed_ / snapDuration) : 1;
  // Cubic ease-out: halfway through the time, 1 - 0.125 puts the content at 87.5% of the way. At t
  // = 1 it lands on snapTo_.
  float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  SetNormalizedPosition(PageAxis(), snapFrom_ + (snapTo_ - snapFrom_) * eased);
  if (t >= 1) snapping_ = false;
}

void PageScrollRect::ReadFields(FieldReader& fields) {
  ScrollRect::ReadFields(fields);
  fields.Read("snapDuration", snapDuration);
  fields.Read("flingSpeed", flingSpeed);
}

}  // namespace engine
