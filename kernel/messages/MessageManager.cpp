/*
 * Keeps one table of answering functions per answer type and calls the matching one when a query
 * is asked. Listen picks the table from the answerer's return type and stores the function through
 * Register; the typed Ask methods look it up and run it on the spot, so nothing is cached between
 * two questions. A query must be asked with the type it was registered under, since the other
 * tables are not searched.
 */
#include "kernel/messages/MessageManager.h"

#include "engine/core/Log.h"
#include "kernel/app/Singleton.h"

engine::Handle<MessageManager> MessageManager::instance;

void MessageManager::OnCreate() { Singleton::SetInstance(this, instance); }

template <class Answer>
void MessageManager::Register(Table<Answer>& table, const std::string& query, std::function<Answer()> answerer) {
  // A second answerer is logged and discarded; it does not replace the first.
  if (table.contains(query)) {
    engine::Log::Error("There is already a listener for query \"" + query + "\"");
    return;
  }
  table.emplace(query, std::move(answerer));
}

template <class Answer>
Answer MessageManager::Ask(const Table<Answer>& table, const std::string& query, std::string_view typeWord) {
  auto found = table.find(query);
  if (found == table.end()) {
    engine::Log::Error("No listeners for " + std::string(typeWord) + " query \"" + query + "\"");
    // Gives false, 0 or a null pointer, and is also valid for void.
    return Answer();
  }
  return found->second();
}

// Listen is a template in the header and calls Register from other source files, so each answer
// type must be instantiated here or linking fails. Ask is used only in this file and needs none.
template void MessageManager::Register(Table<void>&, const std::string&, std::function<void()>);
template void MessageManager::Register(Table<bool>&, const std::string&, std::function<bool()>);
template void MessageManager::Register(Table<int32_t>&, const std::string&, std::function<int32_t()>);
template void MessageManager::Register(Table<float>&, const std::string&, std::function<float()>);
template void MessageManager::Register(Table<engine::GameObject*>&, const std::string&,
                                       std::function<engine::GameObject*()>);

void MessageManager::AskVoid(const std::string& query) { Ask(voidListeners_, query, "void"); }
bool MessageManager::AskBool(const std::string& query) { return Ask(boolListeners_, query, "bool"); }
int32_t MessageManager::AskInt(const std::string& query) { return Ask(intListeners_, query, "int"); }
float MessageManager::AskFloat(const std::string& query) { return Ask(floatListeners_, query, "float"); }
engine::GameObject* MessageManager::AskSceneObject(const std::string& query) {
  return Ask(sceneObjectListeners_, query, "GameObject");
}

int32_t MessageManager::AskInt(const std::string& query, int32_t fallback) {
  auto found = intListeners_.find(query);
  return found == intListeners_.end() ? fallback : found->second();
}

float MessageManager::AskFloat(const std::string& query, float fallback) {
  auto found = floatListeners_.find(query);
  return found == floatListeners_.end() ? fallback : found->second();
}
