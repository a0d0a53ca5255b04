// The sign-in button, built from its template: what it shows while a sign-in or the cloud read is
// pending, the presses it ignores, and what a sign-in and a sign-out do.
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Prefab.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "services/cloudsave/CloudSaveComponents.h"
#include "services/cloudsave/SignInButton.h"
#include "tests/services/cloudsave/CloudFixture.h"
#include "ui/framework/FrameworkComponents.h"

namespace {

class SignInButtonTest : public CloudFixture {
 protected:
  // The component types are registered before AddButton builds the prefab from them. The local
  // progress is put at level 11, which the manual sign-in test later compares with a cloud copy at
  // 12.
  void SetUp() override {
    CloudFixture::SetUp();
    engine::TweenManager::Install(engine());
    engine::RegisterUiComponents();
    RegisterUiFrameworkComponents();
    RegisterCloudSaveComponents();
    PutFile("progress.bin", ProgressImage(11));
  }
  void AddButton() {
    auto prefab = engine::Prefab::Load("prefabs/SignInButton.json");
    ASSERT_TRUE(prefab);
    engine::GameObject* object = prefab->Instantiate();
    ASSERT_TRUE(object);
    button_ = object->GetComponent<SignInButton>();
    ASSERT_TRUE(button_);
    RunFrames(1);
  }
  // Invokes the click handler directly, without pointer input, so an ignored press is the
  // handler's own decision.
  void Press() { button_->gameObject().GetComponent<engine::Button>()->onClick.Invoke(); }
  std::string Label() { return button_->gameObject().Find("Text")->GetComponent<engine::Text>()->text; }
  float Alpha(const char* child) { return button_->gameObject().Find(child)->GetComponent<engine::CanvasGroup>()->alpha; }

  SignInButton* button_ = nullptr;
};

TEST_F(SignInButtonTest, WhilePendingShowsTheWaitIgnoresPressesAndSwitchesByItselfWhenOver) {
  // The sign-in is still pending at 0.5 s and has been answered by 3 s, which is 0.5 plus the 2.5
  // run after the press.
  client_.signIn.delaySeconds = 2;
  LaunchDevice();
  AddButton();
  button_->Refresh(true);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha("Wait"), 1);
  EXPECT_FLOAT_EQ(Alpha("Text"), 0);
  EXPECT_TRUE(button_->ShouldShowWait());

  Press();
  // The one entry is the sign-in already under way; a press that got through would make it two.
  EXPECT_EQ(client_.Count("signIn"), 1) << "a press while waiting does nothing";

  RunSeconds(2.5);
  EXPECT_FALSE(button_->ShouldShowWait());
  EXPECT_EQ(Label(), SignInButton::SIGN_OUT_TEXT);
  EXPECT_FLOAT_EQ(Alpha("Wait"), 0);
  EXPECT_FLOAT_EQ(Alpha("Text"), 1);
}

TEST_F(SignInButtonTest, SigningOutStopsUploadsAfterThreeTenthsOfASecond) {
  LaunchAndLoad();
  StartGameScene();
  AddButton();
  RunSeconds(1);
  ASSERT_TRUE(cloud_->IsUploadEnabled());

  Press();
  // The two checks fall on either side of the 0.3 s delay: uploads are still on at 0.25 s and off
  // at 0.35 s.
  RunSeconds(0.25);
  EXPECT_TRUE(cloud_->IsUploadEnabled());
  RunSeconds(0.1);
  EXPECT_FALSE(cloud_->IsUploadEnabled());
  EXPECT_EQ(Label(), SignInButton::SIGN_IN_TEXT);
  EXPECT_TRUE(cloud_->IsCloudSaveAvailable()) << "reads still come from the cloud copy until the next sign-in";
}

TEST_F(SignInButtonTest, AManualSignInAdoptsACopyFurtherAhead) {
  // The sign-in at launch must fail, so that the button offers signing in and the press starts a
  // new attempt.
  client_.signIn.fail = true;
  LaunchAndLoad();
  StartGameScene();
  AddButton();
  button_->Refresh(true);
  RunSeconds(1);
  ASSERT_EQ(Label(), SignInButton::SIGN_IN_TEXT);
  // The copy at level 12 is placed only after the launch has finished, so the manual sign-in is
  // what finds it.
  PutCloudBundle(Bundle(Files({{"progress.bin", ProgressImage(12)}})));

  // Cleared before the press, because the client copies the flag at the moment of the request.
  client_.signIn.fail = false;
  Press();
  RunSeconds(2);

  EXPECT_EQ(cloudSaveLoadedCount_, 1);
  EXPECT_EQ(levels_->commonLevelNumber, 12);
  EXPECT_TRUE(cloud_->IsUploadEnabled());
  EXPECT_EQ(Label(), SignInButton::SIGN_OUT_TEXT);
}

}  // namespace
