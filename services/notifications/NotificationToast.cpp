/*
 * Shows delivered notifications one at a time. The delivery listener calls Show, which either
 * starts the toast through Begin or queues it, and OnFrame drives the fade, ends the toast and
 * starts the next in line. `showing_` decides between those paths, and `shownAt_` is the time from
 * which the fade is computed.
 */
#include "services/notifications/NotificationToast.h"

#include <algorithm>

#include "engine/host/Engine.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void NotificationToast::OnFirstFrame() {
  // The panel starts out invisible and stays so until a toast is running.
  SetAlpha(0);
  // A banner over the game must never swallow a touch meant for it.
  if (engine::GameObject* panel = gameObject().Find("Panel")) {
    if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
      group->blocksRaycasts = false;
      group->interactable = false;
    }
  }
  service_ = engine::LocalNotifications::Current();
  if (!service_) return;
  // The listener holds a handle and tests it, so a delivery that arrives after this component is
  // gone does nothing.
  engine::Handle<NotificationToast> self(this);
  listener_ = service_->AddDeliveryListener([self](const engine::LocalNotification& notification) {
    if (self) self->Show(notification.title, notification.text, notification.color);
  });
}

void NotificationToast::OnDestroy() {
  // The service may have gone first when the host shuts down.
  if (service_ && engine::LocalNotifications::Current() == service_) service_->RemoveDeliveryListener(listener_);
}

void NotificationToast::Show(std::string title, std::string text, glm::vec4 color) {
  Toast toast{std::move(title), std::move(text), color};
  // Waiting toasts keep their order of arrival; nothing is dropped or merged, so equal
  // notifications show once each.
  if (showing_) {
    waiting_.push_back(std::move(toast));
    return;
  }
  Begin(std::move(toast));
}

void NotificationToast::Begin(Toast toast) {
  current_ = std::move(toast);
  showing_ = true;
  // Real time is used here and in OnFrame; both must read the same clock or the difference means
  // nothing.
  shownAt_ = engine::Engine::Get().clock().realtime();
  engine::GameObject& root = gameObject();
  // Each child is optional: one that is absent, or lacks its component, is skipped and the rest is
  // still filled in.
  if (auto* title = root.Find("Panel/Title")) {
    if (auto* label = title->GetComponent<engine::Text>()) label->text = current_.title;
  }
  if (auto* text = root.Find("Panel/Text")) {
    if (auto* label = text->GetComponent<engine::Text>()) label->text = current_.text;
  }
  if (auto* accent = root.Find("Panel/Accent")) {
    if (auto* image = accent->GetComponent<engine::Image>()) image->color = current_.color;
  }
}

void NotificationToast::OnFrame() {
  if (!showing_) return;
  double shown = engine::Engine::Get().clock().realtime() - shownAt_;
  if (shown >= SHOW_SECONDS) {
    SetAlpha(0);
    // `current_` is left as it is, so ShownTitle still gives the last title after the banner has
    // gone.
    showing_ = false;
    if (!waiting_.empty()) {
      Toast next = std::move(waiting_.front());
      waiting_.pop_front();
      // Begin does not touch the alpha, so the new toast begins at 0 and its fade starts with the
      // next frame.
      Begin(std::move(next));
    }
    return;
  }
  double fadeIn = shown / FADE_SECONDS;
  double fadeOut = (SHOW_SECONDS - shown) / FADE_SECONDS;
  // The smaller ramp wins. At 0.1 s they are 0.4 and 15.6, giving alpha 0.4; at 2 s both are 8,
  // clamped to 1; at 3.9 s the fade-out gives 0.4 again.
  SetAlpha(static_cast<float>(std::clamp(std::min(fadeIn, fadeOut), 0.0, 1.0)));
}

void NotificationToast::SetAlpha(float alpha) {
  if (engine::GameObject* panel = gameObject().Find("Panel")) {
    if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
  }
}
