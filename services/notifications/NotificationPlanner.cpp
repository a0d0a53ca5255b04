/*
 * Turns configured texts and the standard contexts into a list of notifications to schedule. Times
 * are settled first, each accepted one limiting the contexts after it; only then are texts
 * assigned, since delivery order isn't known earlier. Nothing is stored here: the caller passes in
 * the taken times and content index and does the scheduling.
 */
#include "services/notifications/NotificationPlanner.h"

#include <algorithm>
#include <numeric>

#include "kernel/random/QRandom.h"

std::vector<StandardContent> NotificationPlanner::ShuffledContents(std::span<const StandardContent> configured,
                                                                   int32_t seed) {
  std::vector<StandardContent> contents(configured.begin(), configured.end());
  // Numbered before the shuffle, so a content id names the configured position whatever the seed.
  for (size_t i = 0; i < contents.size(); ++i) contents[i].index = static_cast<int32_t>(i);
  Utils::QRandom::Shuffle(contents, seed);
  return contents;
}

int32_t NotificationPlanner::WrapContentIndex(int64_t index, int32_t count) {
  if (count <= 0) return 0;
  // The remainder takes the sign of the index, so negatives are lifted by count: with count 5, 7
  // gives 2 and -1 gives 4.
  int64_t wrapped = index % count;
  return static_cast<int32_t>(wrapped < 0 ? wrapped + count : wrapped);
}

std::vector<PlannedNotification> NotificationPlanner::Plan(const NotificationPlanInput& input,
                                                           const NotificationLimit& limit, std::vector<int64_t> taken,
                                                           std::span<const StandardContent> contents,
                                                           int32_t contentIndex) {
  // Also protects the lookup below, which would otherwise read element 0 of an empty span.
  if (contents.empty()) return {};
  std::vector<NotificationProposal> proposals;
  for (const auto& context : NotificationTables::StandardContexts()) {
    if (auto proposal = context->GetData(input, limit, taken)) {
      taken.push_back(proposal->dateTime);
      proposals.push_back(std::move(*proposal));
    }
  }

  // The texts follow each other in delivery order; the proposals stay in table order.
  std::vector<size_t> byTime(proposals.size());
  std::iota(byTime.begin(), byTime.end(), size_t{0});
  // Sorts positions, not proposals. Times 30, 10, 20 give byTime 1, 2, 0; with contentIndex 4 and
  // 5 contents, those proposals receive contents 4, 0 and 1. Equal times keep table order.
  std::stable_sort(byTime.begin(), byTime.end(),
                   [&](size_t a, size_t b) { return proposals[a].dateTime < proposals[b].dateTime; });
  auto count = static_cast<int32_t>(contents.size());
  std::vector<PlannedNotification> plan;
  plan.reserve(proposals.size());
  for (NotificationProposal& proposal : proposals)
    plan.push_back({std::move(proposal.contextId), proposal.dateTime, NotificationContent("", std::string(), std::string(), glm::vec4(1.0f))});
  for (size_t rank = 0; rank < byTime.size(); ++rank) {
    const StandardContent& source =
        contents[static_cast<size_t>(WrapContentIndex(int64_t{contentIndex} + static_cast<int64_t>(rank), count))];
    plan[byTime[rank]].content =
        NotificationContent(source.GetContentId(), source.title, source.text, source.feel);
  }
  return plan;
}
