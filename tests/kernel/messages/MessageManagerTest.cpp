/*
 * Checks named queries that one side asks and another answers. Listen stores a callable under a
 * name, in a table chosen by its return type; the matching Ask method calls it and hands back the
 * result. The tests vary what surrounds that: nobody answers, a fallback is given, a second
 * answerer turns up, or the answerer throws. MessageManager is reached by pointer or through its
 * static instance, which is ready without running a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "kernel/messages/MessageManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

class Queries : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    messages_ = &GameObject::Create("Managers").AddComponent<MessageManager>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Log::SetStderrEnabled(true);
  }
  std::vector<std::string> Errors() const { return log_.Texts(LogLevel::Error); }

  MessageManager* messages_ = nullptr;
};

TEST_F(Queries, AnswersComeFromTheAnswererAtTheMomentOfAsking) {
  int32_t level = 4;
  // Captured by reference: the change to 5 shows only if the callable is run again for the second
  // question.
  messages_->Listen("CommonLevel", [&] { return level; });
  EXPECT_EQ(messages_->AskInt("CommonLevel"), 4);
  level = 5;
  EXPECT_EQ(MessageManager::instance->AskInt("CommonLevel"), 5);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Queries, EveryAnswerTypeHasItsOwnTable) {
  int calls = 0;
  auto& panel = GameObject::Create("SkinsMenu");
  messages_->Listen("Same", [&] { ++calls; });
  messages_->Listen("Same", [] { return true; });
  messages_->Listen("Same", [] { return int32_t{7}; });
  messages_->Listen("Same", [] { return 0.5f; });
  messages_->Listen("Same", [&]() -> GameObject* { return &panel; });
  messages_->AskVoid("Same");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(messages_->AskBool("Same"));
  EXPECT_EQ(messages_->AskInt("Same"), 7);
  EXPECT_FLOAT_EQ(messages_->AskFloat("Same"), 0.5f);
  EXPECT_EQ(messages_->AskSceneObject("Same"), &panel);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(Queries, UnansweredQueriesLogAndGiveTheDefault) {
  messages_->AskVoid("Nobody");
  EXPECT_FALSE(messages_->AskBool("IsBonusLevel"));
  EXPECT_EQ(messages_->AskInt("CommonLevel"), 0);
  EXPECT_EQ(messages_->AskFloat("Speed"), 0.0f);
  EXPECT_EQ(messages_->AskSceneObject("SkinsMenu"), nullptr);
  // A miss logs one error that names the answer type, in the order asked; the asker gets false, 0
  // or null and no exception.
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "No listeners for void query \"Nobody\"", "No listeners for bool query \"IsBonusLevel\"",
                          "No listeners for int query \"CommonLevel\"", "No listeners for float query \"Speed\"",
                          "No listeners for GameObject query \"SkinsMenu\""}));
}

TEST_F(Queries, FallbacksAnswerUnansweredQueriesSilently) {
  // A fallback of 0 equals the plain default, so only the empty log at the end tells the two
  // apart.
  EXPECT_EQ(messages_->AskInt("NoInterentPopupSession", 0), 0);
  EXPECT_EQ(messages_->AskInt("NoInterentPopupLevel", 3), 3);
  EXPECT_FLOAT_EQ(messages_->AskFloat("Speed", 1.5f), 1.5f);
  messages_->Listen("Answered", [] { return int32_t{9}; });
  EXPECT_EQ(messages_->AskInt("Answered", 3), 9);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(Queries, SecondAnswererIsRefusedAndTheFirstKept) {
  messages_->Listen("IsPlaying", [] { return true; });
  messages_->Listen("IsPlaying", [] { return false; });
  EXPECT_TRUE(messages_->AskBool("IsPlaying"));
  EXPECT_EQ(Errors(), (std::vector<std::string>{"There is already a listener for query \"IsPlaying\""}));
}

TEST_F(Queries, AnAnswerersExceptionReachesTheAsker) {
  // The body has no return, so without `-> bool` the lambda would count as a void answerer and
  // AskBool would find none.
  messages_->Listen("Broken", []() -> bool { throw std::runtime_error("no"); });
  EXPECT_THROW(messages_->AskBool("Broken"), std::runtime_error);
}

}  // namespace
