/*
 * Drives the toast through a recording notification service and checks what its panel shows over
 * time. The fixture builds the object tree by hand, Deliver sends a notification that is due at
 * once, and RunSeconds advances virtual time by whole frames. The checks leave slack around the
 * four seconds of a toast.
 */
#include "services/notifications/NotificationToast.h"

#include <gtest/gtest.h>

#include "engine/platform/RecordingLocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

class NotificationToastTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::LocalNotifications::SetCurrent(&service_);
    auto& root = engine::GameObject::Create("NotificationToast");
    auto& panel = engine::GameObject::Create("Panel", &root);
    group_ = &panel.AddComponent<engine::CanvasGroup>();
    accent_ = &engine::GameObject::Create("Accent", &panel).AddComponent<engine::Image>();
    title_ = &engine::GameObject::Create("Title", &panel).AddComponent<engine::Text>();
    text_ = &engine::GameObject::Create("Text", &panel).AddComponent<engine::Text>();
    // Added after the panel's children, so they exist when the component starts; the frame below
    // lets it run once.
    toast_ = &root.AddComponent<NotificationToast>();
    RunFrames(1);
  }
  void TearDown() override {
    // The engine goes first, so the service is still current while the toast is destroyed with it.
    EngineFixture::TearDown();
    engine::LocalNotifications::SetCurrent(nullptr);
  }
  void Deliver(int32_t id, const std::string& title) {
    engine::LocalNotification n;
    n.id = id;
    n.title = title;
    n.text = "text of " + title;
    n.color = {0.26f, 0.67f, 0.55f, 1};
    // Due at 10 and polled at 11, so the delivery happens within this call.
    n.fireTimeUtc = 10;
    service_.Send(n);
    service_.Poll(11);
  }
  // Adding 0.5 rounds to the nearest frame: 3.2 seconds are 192 frames even if the division lands
  // just below.
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / testing_support::FRAME_TIME + 0.5)); }

  engine::RecordingLocalNotifications service_;
  engine::CanvasGroup* group_ = nullptr;
  engine::Image* accent_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* text_ = nullptr;
  NotificationToast* toast_ = nullptr;
};

TEST_F(NotificationToastTest, ADeliveryShowsForAboutFourSecondsWithoutTakingInput) {
  EXPECT_EQ(group_->alpha, 0);
  Deliver(1, "First");
  RunSeconds(1);
  EXPECT_EQ(title_->text, "First");
  EXPECT_EQ(text_->text, "text of First");
  EXPECT_EQ(accent_->color, glm::vec4(0.26f, 0.67f, 0.55f, 1));
  EXPECT_EQ(group_->alpha, 1);
  EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(title_->gameObject()));
  RunSeconds(3.2);
  EXPECT_FALSE(toast_->IsShowing());
  EXPECT_EQ(group_->alpha, 0);
}

TEST_F(NotificationToastTest, DeliveriesTogetherShowOneAfterAnother) {
  Deliver(1, "First");
  Deliver(2, "Second");
  RunSeconds(2);
  EXPECT_EQ(title_->text, "First");
  // Five seconds in, the first toast's four are over and the second is on screen; after nine both
  // have ended.
  RunSeconds(3);
  EXPECT_TRUE(toast_->IsShowing());
  EXPECT_EQ(title_->text, "Second");
  RunSeconds(4);
  EXPECT_FALSE(toast_->IsShowing());
}

}  // namespace
