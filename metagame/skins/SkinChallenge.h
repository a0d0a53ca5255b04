#pragma once
// Unlock challenges: one per regular skin. Winning a skin in any way (buying it, a chest, a
// daily prize, the prize wheel) sets its challenge's progress to the target; reaching the target
// finishes the challenge once, which unlocks the skin. Only a load of the save file resets
// `finished`, so a skin locked again by a load can be won again.

#include <cstdint>
#include <string>

class SkinChallenge {
 public:
  virtual ~SkinChallenge() = default;

  virtual int32_t GetTargetProgress() const = 0;
  virtual void OnFinished() = 0;

  int32_t GetProgress() const { return progress; }
  // Stores any value (a lower one replaces a higher one); at the target it finishes, once.
  void SetProgress(int32_t progress);
  bool IsFinished() const { return finished; }
  // Stores the progress without finishing: a purchase writes the skin it bought before its picks
  // end; the SetProgress at the result, or the next load of the file, then unlocks it.
  void RecordProgress(int32_t value) { progress = value; }
  // The state before a saved progress is applied.
  void Reset();

 protected:
  int32_t progress = 0;
  bool finished = false;
};

// A challenge that unlocks one skin of one pack through the skins manager.
class SampleSkinChallenge : public SkinChallenge {
 public:
  SampleSkinChallenge(std::string skinType, std::string skinId)
      : skinType(std::move(skinType)), skinId(std::move(skinId)) {}

  const std::string& GetSkinType() const { return skinType; }
  const std::string& GetId() const { return skinId; }
  void OnFinished() override;

 private:
  std::string skinType;
  std::string skinId;
};

// The game's one kind: bought or won, progress 1 of 1.
class SampleSkinChallengeBuy final : public SampleSkinChallenge {
 public:
  using SampleSkinChallenge::SampleSkinChallenge;
  int32_t GetTargetProgress() const override { return 1; }
};
